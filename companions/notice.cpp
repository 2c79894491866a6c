/*
 * Prints a companion's complaints on standard error, and can hold the screen until they have been
 * read.
 */
#include "companions/notice.h"

#include <cstdio>
#include <cstdlib>

#include "platform/streams.h"

namespace tarvo::companions {

int complain(std::string_view program, std::string_view text) {
  platform::print_error(std::string(program).append(": ").append(text) + '\n');
  return EXIT_FAILURE;
}

int complain_of_error(std::string_view program, std::string_view text) {
  // Fetched before the printing, which might set another error.
  const std::string reason = platform::last_error().message();
  return complain(program, std::string(text).append(": ").append(reason));
}

void wait_for_reader() {
  if (!platform::is_interactive()) return;
  platform::print_error("To Continue, Press Enter");
  // An int, so that EOF differs from all characters; closed input ends the wait too.
  for (int c = 0; c != '\n' && c != EOF;) c = std::getchar();
}

}  // namespace tarvo::companions
