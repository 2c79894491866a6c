/*
 * Hands control to the tree program, which takes no arguments here.
 */
#include "tree/tree.h"

int main() { tarvo::tree::tree_main(); }
