#include <cstdio>
#include <cstdlib>

#include "companions/companions.h"
#include "companions/complaint.h"
#include "companions/user_tool.h"
#include "platform/names.h"
#include "platform/streams.h"

namespace tarvo::companions {
namespace {

constexpr std::string_view self = "tvob";

void wait_for_enter() {
  platform::print_error("To Continue, Press Enter");
  for (int c = 0; c != '\n' && c != EOF;) c = std::getchar();
}

}  // namespace

int browser(const platform::Arguments& arguments) {
  if (arguments.size() != 1) return complain(self, "usage: tvob FILE");
  const std::string& name = arguments.front();
  const auto path = platform::host_path(name);
  if (!path || !platform::open_file(name, platform::Open::read)) {
    return complain_of_error(self, "cannot read " + name);
  }

  // Only less can be made to wait at the end of the text. After any other pager the wait is ours.
  UserTool pager = user_tool({"PAGER"}, {"less", "more"});
  const bool is_less = ('/' + pager.name).ends_with("/less");
  if (is_less) pager.options.insert(pager.options.end(), {"-+F", "-+E"});
  if (!pager.run_on(*path, self)) return EXIT_FAILURE;
  if (!is_less && platform::is_interactive()) wait_for_enter();
  return EXIT_SUCCESS;
}

}  // namespace tarvo::companions
