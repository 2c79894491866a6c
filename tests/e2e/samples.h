// One record for each log: how it is typed, stored and listed.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "maint/forms.h"

namespace tarvo::test {

struct Sample {
  const char* program;
  const maint::FormDescription& form;
  char menu_letter;
  std::string keys;
  // Where the record has other bytes than NUL, apart from its number and date.
  std::vector<std::pair<std::size_t, std::string>> stored;
  std::size_t date_offset;
  std::string report;  // from the title to the totals, with MM/DD/YY for today

  std::string listing() const { return program + std::string("l"); }
};

inline std::ostream& operator<<(std::ostream& out, const Sample& sample) {
  return out << sample.program;
}

const std::vector<Sample>& samples();

}  // namespace tarvo::test
