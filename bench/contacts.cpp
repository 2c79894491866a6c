/*
 * Makes contacts out of nothing but their numbers, and fills and walks logs of them through the
 * record manager's own calls. A number seeds the hash, the hash picks the words, and the record
 * goes to ADDREC8 as bytes. Each status passes through a check that ends the process, so a failed
 * call cannot become a figure.
 */
#include "bench/contacts.h"

#include <algorithm>
#include <iostream>
#include <numeric>
#include <random>

namespace tarvo::bench {
namespace {

std::uint64_t scramble(std::uint64_t x) {
  x = (x ^ x >> 30) * 0xBF58476D1CE4E5B9;
  x = (x ^ x >> 27) * 0x94D049BB133111EB;
  return x ^ x >> 31;
}

// One of `choices` words.
std::string word(std::uint64_t seed, std::uint64_t choices, int letters) {
  std::string text;
  // The start value alone decides the letters, so equal remainders give equal words: 50 choices
  // start from 50 to 99. Adding `choices` also avoids 0, which scramble maps to itself.
  for (std::uint64_t x = scramble(seed) % choices + choices; letters > 0; --letters) {
    x = scramble(x);
    text += static_cast<char>('A' + x % 26);
  }
  return text;
}

}  // namespace

Record contact(int recno) {
  constexpr struct {
    field_def field;
    std::uint64_t choices;
    int letters;
  } texts[] = {{contlname, 20'000, 8},   {contfname, 2'000, 6}, {contfirm, 10'000, 16},
               {contaddr01, 90'000, 20}, {contcity, 1'000, 10}, {contstate, 50, 2},
               {contzip, 30'000, 5},     {contnation, 20, 7},   {conservice, 200, 12},
               {contdetl01, 90'000, 40}};
  Record record(cont_record);
  record.set_integer(contrecno, recno);
  record.set_text(contrevise, "910315");
  record.set_real(conttel, 5550000000.0 + recno);
  // Contact 1 uses seeds 17 to 26 and contact 2 uses 33 to 42, so no two fields share a seed.
  for (auto seed = static_cast<std::uint64_t>(recno) * 16; const auto& text : texts) {
    record.set_text(text.field, word(++seed, text.choices, text.letters));
  }
  return record;
}

std::vector<int> shuffled(int count) {
  std::vector<int> numbers(static_cast<std::size_t>(count));
  std::iota(numbers.begin(), numbers.end(), 1);
  std::shuffle(numbers.begin(), numbers.end(), std::mt19937(1991));
  return numbers;
}

int filled_log(int count) {
  const int fd = open_log_file(cont_record, OpenMode::fresh);
  for (int recno = 1; recno <= count; ++recno) {
    require(ADDREC8(fd, contact(recno).bytes()) == IOGOOD, "add");
  }
  return fd;
}

int walk(int fd, int key) {
  Record record(cont_record);
  require(SELECTINX8(fd, key) == IOGOOD, "choose a key");
  int count = 0;
  // Any status but IOGOOD ends the walk, so the count shows how far it came.
  for (Status s = RESET_FILE8(fd, record.bytes()); s == IOGOOD; s = NEXTKEY8(fd, record.bytes())) {
    ++count;
  }
  return count;
}

void require(bool condition, const char* what) {
  if (condition) return;
  std::cerr << "failed to " << what << '\n';
  std::abort();
}

}  // namespace tarvo::bench
