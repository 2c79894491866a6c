// The writes of one change to a pair, which wait in memory until all of them are known.
//
// They are made in the order in which they were queued, whichever file they go to, and undone in
// the opposite order. A change that stops between two writes thus leaves its first so many.
#pragma once

#include <string>
#include <vector>

#include "platform/file.h"

namespace tarvo {

class WriteQueue {
 public:
  struct Write {
    platform::File* file = nullptr;
    std::int64_t offset = 0;
    std::string bytes;
    std::string replaced;  // empty while that is not known
    bool is_growth = false;
  };

  void push(Write&& write);
  void discard() { queued_.clear(); }

  // Turns bytes read from the file into what they will be after the commit.
  void preview(const platform::File& file, std::int64_t offset, std::span<char> buffer) const;
  // Where the last growth of the file ends; 0 when it has none.
  std::int64_t grown_size(const platform::File& file) const;

  // Makes all the writes, or undoes those that it has made.
  [[nodiscard]] bool commit();
  // Goes on with an undo that the disk has refused. No change may begin until this has succeeded.
  [[nodiscard]] bool undo();

 private:
  std::vector<Write> queued_;
  std::vector<Write> to_undo_;
};

}  // namespace tarvo
