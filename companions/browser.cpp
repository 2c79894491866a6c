#include <cstdlib>

#include "companions/companions.h"
#include "companions/notice.h"
#include "companions/user_tool.h"
#include "platform/file.h"
#include "platform/names.h"

namespace tarvo::companions {
namespace {

constexpr std::string_view self = "tvob";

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
  if (!is_less) wait_for_reader();
  return EXIT_SUCCESS;
}

}  // namespace tarvo::companions
