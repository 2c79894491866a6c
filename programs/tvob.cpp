/*
 * Runs the browser with the arguments after the program's name.
 */
#include "companions/companions.h"

int main(int argc, char** argv) { return tarvo::companions::browser({argv + 1, argv + argc}); }
