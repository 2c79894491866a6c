#include "tree/tree.h"

#include "menus/devices.h"
#include "platform/memory.h"
#include "platform/name_lock.h"
#include "platform/streams.h"
#include "tree/entry.h"
#include "tree/listing_file.h"
#include "tree/output.h"
#include "tree/screens.h"

namespace tarvo::tree {
namespace {

enum Item { display_item = 1, print_item, write_item, overview_item, quit_item };

constexpr std::string_view items[] = {" &Display TVOREE     ", " &Print TVOREE       ",
                                      " &Write TVOREE       ", " &System Overview    ",
                                      " &Quit               "};

// One run: the questions, the listing file, and then what `use` does with it.
void compile_and_write(Run& run, void (*use)(const Run&) = nullptr) {
  constexpr int least_free_bytes = 100;
  select_source_drive(run);
  select_target_drive(run);
  const bool has_room = menus::drive_free_bytes(run.target_drive) >= least_free_bytes;
  if (!has_room && !free_space_warning(run)) return;
  enter_user_id(run);

  // The listing's lock covers the temporary file too, and lasts while the listing is being read.
  const auto lock = platform::NameLock::take(run.listing_name());
  if (!lock) {
    report_failure(run.listing_name() + " Is In Use Elsewhere.");
  } else if (write_user_id(run) && compile_tree(run) && use != nullptr) {
    use(run);
  }
}

}  // namespace

void tree_main() {
  platform::when_out_of_memory([] {
    constexpr int insufficient_memory = 8;  // DOS's number for it
    platform::print_error("Memory Allocation Error\n");
    return insufficient_memory;
  });
  Run run;
  menus::menu_main([&run] { tree_menu(run); });
}

void tree_menu(Run& run) {
  draw_menu_screen();
  switch (menus::choose({3, 2}, items, menus::reverse_bar)) {
    case display_item: compile_and_write(run, display_tree); break;
    case print_item: compile_and_write(run, print_tree); break;
    case write_item: compile_and_write(run); break;
    case overview_item: menus::show_overview(); break;
    case quit_item: menus::exit_screen();
    default: break;
  }
}

}  // namespace tarvo::tree
