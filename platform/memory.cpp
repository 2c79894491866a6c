#include "platform/memory.h"

#include <cstdlib>
#include <new>
#include <string>

#include "platform/screen.h"

namespace tarvo::platform {
namespace {

int (*say_last_words)() = nullptr;

// Given up when memory runs out, so that there is enough to say so.
std::string reserve;

void out_of_memory() {
  std::set_new_handler([] { std::_Exit(EXIT_FAILURE); });
  std::string().swap(reserve);
  release_terminal(Leave::below_screen);
  std::exit(say_last_words());
}

}  // namespace

void when_out_of_memory(int (*last_words)()) {
  constexpr std::size_t reserve_size = 100'000;
  reserve.reserve(reserve_size);
  say_last_words = last_words;
  std::set_new_handler(out_of_memory);
}

}  // namespace tarvo::platform
