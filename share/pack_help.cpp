// pack_help BASE SOURCE...
//
// Packs help texts into BASE.HLP and BASE.NDX. In a source, a line "[26 27]" starts the text of
// those topics, and "[name]" a passage that later texts take in with a line "@name". What stands
// before the first such line is a comment.

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>

#include "help/help_pair.h"
#include "runtime/text.h"

namespace {

using namespace tarvo;
using Texts = std::map<std::string, std::string>;

[[noreturn]] void fail(const std::string& where, const std::string& what) {
  std::cerr << where << ": " << what << '\n';
  std::exit(EXIT_FAILURE);
}

// The empty lines that part one text from the next belong to neither.
void end_texts(const std::vector<std::string>& names, Texts& texts) {
  for (const std::string& name : names) {
    std::string& text = texts[name];
    while (text.ends_with("\r\n\r\n")) text.resize(text.size() - 2);
  }
}

void read_source(const std::string& path, Texts& texts) {
  std::ifstream source(path);
  if (!source) fail(path, "cannot be read");
  std::vector<std::string> names;
  for (std::string line; std::getline(source, line);) {
    if (line.starts_with('[') && line.ends_with(']')) {
      end_texts(names, texts);
      names = split(line, "[ ]");
      for (const std::string& name : names) {
        if (!texts.emplace(name, "").second) fail(path, "a second text for " + name);
      }
    } else if (line.starts_with('@')) {
      const auto passage = texts.find(line.substr(1));
      if (passage == texts.end()) fail(path, "no such passage: " + line);
      for (const std::string& name : names) texts[name] += passage->second;
    } else if (!names.empty()) {
      // One blank on either side keeps the text off the frame.
      if (length(line) > default_help_hdr.width - 4) fail(path, "too wide: " + line);
      for (const std::string& name : names)
        texts[name] += (line.empty() ? "" : " ") + line + "\r\n";
    }
  }
  end_texts(names, texts);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) fail("pack_help", "usage: pack_help BASE SOURCE...");
  const std::string base = argv[1];
  Texts texts;
  for (const char* path : std::span(argv + 2, argv + argc)) read_source(path, texts);
  std::map<int, std::string> topics;
  for (const auto& [name, text] : texts) {
    if (is_digit(name.front())) topics[std::atoi(name.c_str())] = text;
  }

  platform::remove_file(base + ".HLP");
  HelpPair pair(base);
  if (!pair.open_or_create()) fail(base, "cannot be created");
  // In the order of their numbers and without gaps, so that the index can be rebuilt from them.
  for (const auto& [topic, text] : topics) {
    HelpEntry entry{.topic = topic, .text = text + form_feed};
    if (!pair.add_help(topic - 1) || !pair.append_entry(entry)) fail(base, "cannot be written");
  }
}
