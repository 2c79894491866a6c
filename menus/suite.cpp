/*
 * Holds the six menus as constant tables in the form that shell_main() serves. The suite's menu
 * reaches the four logs through submenus, while each log's own menu comes from one template,
 * filled with that log's programs. The menus only refer to their item tables, which live as long
 * as the program.
 */
#include "menus/suite.h"

namespace tarvo::menus {
namespace {

constexpr LogPrograms contact_log{"Contact Log", "tvocont", "tvocontl"};
constexpr LogPrograms guide_log{"Office Guides Log", "tvoog", "tvoogl"};
constexpr LogPrograms property_log{"Property Book Log", "tvopb", "tvopbl"};
constexpr LogPrograms vital_log{"Vital Records Log", "tvovr", "tvovrl"};

// Such a bar shows only in that its item's hot letter is not highlighted.
constexpr Colours plain_bar{white, black};

// An item without an action runs its program, since that is the default. Spaces bring the texts to
// one length, and each hot letter occurs once in the table; a new item should keep to both.
constexpr ShellItem suite_items[] = {
    {.text = " &Contact Log      ", .action = Action::log_submenu, .log = contact_log},
    {.text = " &Office Guides Log", .action = Action::log_submenu, .log = guide_log},
    {.text = " &Property Book Log", .action = Action::log_submenu, .log = property_log},
    {.text = " &Vital Records Log", .action = Action::log_submenu, .log = vital_log},
    {.text = " TVOREE &Utility   ", .program = "tvoree"},
    {.text = " &System Overview  ", .action = Action::overview},
    {.text = " &Quit             ", .action = Action::quit},
};

// The log is a template parameter, so every log gets an array of its own with static storage, to
// which a menu's span can point.
template <const LogPrograms& log>
constexpr ShellItem log_menu[5] = {
    {.text = " &Maintain Log    ", .program = log.maintenance},
    {.text = " &Log Listings    ", .program = log.listing},
    {.text = " &TVOREE Utility  ", .program = "tvoree"},
    {.text = " &System Overview ", .action = Action::overview},
    {.text = " &Quit            ", .action = Action::quit},
};

constexpr ShellItem demo_items[] = {
    {.text = " &System Overview", .action = Action::overview},
    {.text = " &TVOREE Utility ", .program = "tvoree"},
    {.text = " &Quit          ", .action = Action::quit},
};

}  // namespace

// A constexpr variable would be local to this file; the extern declarations in the header make
// these visible to the programs.
constexpr ShellMenu suite_menu{"Compact Edition", suite_items, plain_bar};
constexpr ShellMenu contact_menu{"Contact Log File", log_menu<contact_log>};
constexpr ShellMenu property_menu{"Property Book Log File", log_menu<property_log>, plain_bar};
constexpr ShellMenu vital_menu{"Vital Records Log File", log_menu<vital_log>, plain_bar};
constexpr ShellMenu guide_menu{"Office Guides Log File", log_menu<guide_log>};
constexpr ShellMenu demo_menu{"System Overview Demonstration", demo_items};

}  // namespace tarvo::menus
