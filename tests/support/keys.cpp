/*
 * Turns the tests' key notation into terminal bytes, with one string for each key so that a key
 * can be sent or decoded by itself.
 */
#include "tests/support/keys.h"

#include <map>

namespace tarvo::test {

std::vector<std::string> key_bytes(std::string_view keys) {
  static const std::map<std::string_view, std::string> named = {
      {"{Esc}", "\x1b"},    {"{Up}", "\x1b[A"},    {"{Down}", "\x1b[B"},  {"{Right}", "\x1b[C"},
      {"{Left}", "\x1b[D"}, {"{Home}", "\x1b[H"},  {"{End}", "\x1b[F"},   {"{Ins}", "\x1b[2~"},
      {"{Del}", "\x1b[3~"}, {"{PgUp}", "\x1b[5~"}, {"{PgDn}", "\x1b[6~"}, {"{ShiftTab}", "\x1b[Z"},
      {"{F1}", "\x1bOP"},   {"{F2}", "\x1bOQ"},    {"{F10}", "\x1b[21~"}, {"{Alt-x}", "\x1bx"},
      {"{é}", "é"}};
  std::vector<std::string> bytes;
  while (!keys.empty()) {
    // "{Up}" takes four characters and "a" one. Without a closing brace, npos + 1 is 0, so the key
    // is empty and at() throws, as it does for an unknown name.
    const std::string_view key = keys.substr(0, keys.front() == '{' ? keys.find('}') + 1 : 1);
    bytes.push_back(key.size() == 1 ? std::string(key) : named.at(key));
    keys.remove_prefix(key.size());
  }
  return bytes;
}

std::string repeat(std::string_view text, int times) {
  std::string result;
  for (int i = 0; i < times; ++i) result += text;
  return result;
}

}  // namespace tarvo::test
