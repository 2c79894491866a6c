/*
 * Runs the shared menu shell with the contact menu.
 */
#include "menus/suite.h"

int main() { tarvo::menus::shell_main(tarvo::menus::contact_menu); }
