// A stack of unused places, linked through their first four bytes. Its head is in the index header.
#pragma once

#include "recmgr/staged_file.h"

namespace tarvo {

class FreeList {
 public:
  // The places lie in `places` from offset `first` on, and each has `place_size` bytes.
  FreeList(StagedFile& index, std::int64_t head_pos, StagedFile& places, std::int64_t first,
           std::size_t place_size)
      : index_(index), head_pos_(head_pos), places_(places), first_(first), size_(place_size) {}

  [[nodiscard]] bool push(Offset place);
  // The place freed last, or `nowhere` when there is none. Nothing when the list is broken.
  std::optional<Offset> pop();

 private:
  StagedFile& index_;
  std::int64_t head_pos_;
  StagedFile& places_;
  std::int64_t first_;
  std::size_t size_;
};

}  // namespace tarvo
