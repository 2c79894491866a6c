// Four small programs that the suite starts. Each takes its arguments and gives its exit code, and
// has said why on standard error when that is not 0.
#pragma once

#include "platform/program.h"

namespace tarvo::companions {

// tvocmd /C COMMAND: a program with its arguments, del or type, with at most one ">" to a file or
// to PRN. It is not a shell and calls none.
int command_processor(const platform::Arguments& arguments);

// tvod [X:]: the drive's directories and files, in lines of plain ASCII that fit 80 columns.
int tree_lister(const platform::Arguments& arguments);

// tvob FILE: shows the file in the user's pager.
int browser(const platform::Arguments& arguments);

// tvoe FILE: has the user's editor edit a file whose lines end in CR LF.
int editor(const platform::Arguments& arguments);

}  // namespace tarvo::companions
