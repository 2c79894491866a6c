/*
 * Puts a companion's failure into one line on standard error, and returns EXIT_FAILURE so that a
 * caller can complain and return in one statement.
 */
#include "companions/complaint.h"

#include <cstdlib>

#include "platform/streams.h"

namespace tarvo::companions {

int complain(std::string_view program, std::string_view text) {
  platform::print_error(std::string(program).append(": ").append(text) + '\n');
  return EXIT_FAILURE;
}

int complain_of_error(std::string_view program, std::string_view text) {
  const std::string reason = platform::last_error().message();
  return complain(program, std::string(text).append(": ").append(reason));
}

}  // namespace tarvo::companions
