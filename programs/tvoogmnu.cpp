/*
 * Runs the shared menu shell with the guide menu.
 */
#include "menus/suite.h"

int main() { tarvo::menus::shell_main(tarvo::menus::guide_menu); }
