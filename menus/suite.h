// The six menus.
#pragma once

#include "menus/shell.h"

namespace tarvo::menus {

// The definitions are constexpr, so the menus are ready before any dynamic initialisation runs.
extern const ShellMenu suite_menu;
extern const ShellMenu contact_menu;
extern const ShellMenu property_menu;
extern const ShellMenu vital_menu;
extern const ShellMenu guide_menu;
extern const ShellMenu demo_menu;

}  // namespace tarvo::menus
