/*
 * Runs the tree lister with the arguments after the program's name.
 */
#include "companions/companions.h"

int main(int argc, char** argv) { return tarvo::companions::tree_lister({argv + 1, argv + argc}); }
