/*
 * Runs the command processor with the arguments after the program's name.
 */
#include "companions/companions.h"

int main(int argc, char** argv) {
  return tarvo::companions::command_processor({argv + 1, argv + argc});
}
