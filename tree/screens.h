// The tree utility's title screen, help boxes and messages.
#pragma once

#include "menus/frame.h"
#include "tree/run.h"

namespace tarvo::tree {

inline constexpr std::string_view title_label = "TVOREE Utility Program";
inline constexpr menus::Look box_look{{menus::white, menus::red}, {menus::black, menus::grey}};
inline constexpr menus::Look listing_look{{menus::yellow, menus::red}, {menus::black, menus::grey}};
// Where the cursor waits while nothing is typed, and where the words of a command appear.
inline constexpr menus::Place corner{24, 80};

void draw_menu_screen();
// The title screen of a run's steps, which has no hint about Esc.
void draw_run_header();

enum class HelpKey { source_drive, target_drive, user_id };
void context_help(HelpKey help_key);

void file_created_box(const Run& run);
// Row 4: the listing file and the user.
void show_run(std::string_view file_label, const Run& run);

// Each gives whether the user wants to go on.
bool free_space_warning(const Run& run);
bool printer_not_ready();

// "Cannot Write NAME." and the like.
std::string cannot(const char* verb, const std::string& name);
// Waits for a key and gives false, for the step that has failed to hand on.
bool report_failure(const std::string& what);

}  // namespace tarvo::tree
