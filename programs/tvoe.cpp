/*
 * Runs the editor with the arguments after the program's name.
 */
#include "companions/companions.h"

int main(int argc, char** argv) { return tarvo::companions::editor({argv + 1, argv + argc}); }
