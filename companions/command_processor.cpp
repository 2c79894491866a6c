/*
 * Runs one command line that is either del, type or a program, with its output sent to a file or
 * the printer if asked. The arguments are joined to one line, parsed into a Command and passed to
 * one of three functions. These share with_output, which opens the target, lets the work write to
 * it and closes it. Text with other shell characters is refused before anything runs.
 */
#include <algorithm>
#include <cstdlib>

#include "companions/companions.h"
#include "companions/notice.h"
#include "platform/ascii.h"
#include "platform/printer.h"
#include "platform/streams.h"
#include "platform/writer.h"

namespace tarvo::companions {
namespace {

using platform::Arguments;
using platform::Writer;

constexpr std::string_view self = "tvocmd";

struct Command {
  std::string name;
  Arguments arguments;
  // Empty when the line has no ">", and the output then goes to standard output.
  std::optional<std::string> target{};
};

std::optional<Command> parse(std::string_view line) {
  if (line.find_first_of("<|&;\r\n") != std::string_view::npos) return std::nullopt;
  const auto arrow = line.find('>');
  // Without an arrow this is substr(0, npos), the whole line. "type A.TXT > PRN" gives the name
  // type, the argument A.TXT and the target PRN.
  const Arguments words = split(line.substr(0, arrow));
  if (words.empty()) return std::nullopt;
  Command command{words.front(), {words.begin() + 1, words.end()}};
  if (arrow == std::string_view::npos) return command;
  const Arguments targets = split(line.substr(arrow + 1));
  // The first and the last ">" must be the same one, which rules out ">>" as well as a second
  // target.
  if (targets.size() != 1 || line.rfind('>') != arrow) return std::nullopt;
  command.target = targets.front();
  return command;
}

std::unique_ptr<platform::File> open_target(const std::optional<std::string>& target) {
  constexpr std::string_view printer_names[] = {"PRN", "PRN:", "LPT1", "LPT1:"};
  if (!target) return platform::standard_output();
  if (std::ranges::count(printer_names, upcase(*target)) > 0) return platform::open_printer();
  // A temporary file is named by a program, so a link under its name is none of the user's doing.
  using platform::Links;
  const Links links = upcase(*target).ends_with(".TMP") ? Links::refused : Links::followed;
  return platform::open_file(*target, platform::Open::overwrite, links);
}

// Opens the target only now, when the command is known to have something to work on.
int with_output(const Command& command, const std::function<int(Writer&)>& work) {
  Writer output(open_target(command.target));
  // The work does not start when the target could not be opened, so no program runs for output
  // that has nowhere to go.
  const int exit_code = output.failed() ? EXIT_FAILURE : work(output);
  // The exit code of the work counts only once the output is closed without error, since a write
  // may fail as late as that.
  if (output.close()) return exit_code;
  return complain(self, "cannot write " + command.target.value_or("the output"));
}

int del(const Command& command) {
  if (command.arguments.size() != 1) return complain(self, "usage: del FILE");
  const std::string& name = command.arguments.front();
  if (!platform::remove_file(name)) return complain_of_error(self, "cannot delete " + name);
  // Nothing is written, but a target is still opened, and only after the file has been deleted. A
  // failed del leaves the target untouched.
  return with_output(command, [](Writer&) { return EXIT_SUCCESS; });
}

int type(const Command& command) {
  if (command.arguments.size() != 1) return complain(self, "usage: type FILE");
  const std::string& name = command.arguments.front();
  // All of it is read first: the target may be the same file, and half a print job is of no use.
  const auto text = platform::read_file(name);
  if (!text) return complain_of_error(self, "cannot read " + name);
  return with_output(command, [&text](Writer& output) {
    output.write(*text);
    return EXIT_SUCCESS;
  });
}

int start(const Command& command) {
  // An empty result means that the program did not run at all. One that ran and failed passes its
  // own exit code on without a complaint.
  const auto result = [&command](std::optional<int> exit_code) {
    return exit_code ? *exit_code : complain_of_error(self, "cannot run " + command.name);
  };
  const auto path = platform::find_program(command.name);
  if (!path) return result(std::nullopt);
  if (!command.target) return result(platform::run(*path, command.arguments));
  return with_output(command, [&](Writer& output) {
    return result(platform::run_and_read(*path, command.arguments, platform::Voice::normal,
                                         [&output](std::string_view bytes) {
                                           output.write(bytes);
                                           // Tells the reader whether the target still takes
                                           // bytes, so that a full disk need not be fed to the
                                           // end.
                                           return !output.failed();
                                         }));
  });
}

}  // namespace

int command_processor(const Arguments& arguments) {
  if (arguments.size() < 2 || !equal_ignoring_case(arguments.front(), "/C")) {
    return complain(self, "usage: tvocmd /C COMMAND");
  }
  std::string line;
  // The words "type", "A.TXT", ">PRN" become "type A.TXT >PRN " and are split anew, so the arrow
  // may stand apart or touch a word. An argument with a blank inside comes apart here.
  for (const std::string& word : std::span(arguments).subspan(1)) line.append(word).append(" ");
  const auto command = parse(line);
  if (!command)
    return complain(self, "a command is a program, del or type, with at most one \">\"");
  // The built-in names are tried first and in either case, so a program called del or type is not
  // reached by its bare name.
  if (equal_ignoring_case(command->name, "del")) return del(*command);
  if (equal_ignoring_case(command->name, "type")) return type(*command);
  return start(*command);
}

}  // namespace tarvo::companions
