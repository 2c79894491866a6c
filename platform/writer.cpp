/*
 * Passes bytes on once 16384 have gathered, or at close(). After a failure later bytes are
 * dropped; without a file that holds from the start, so flush() never uses a null pointer.
 */
#include "platform/writer.h"

namespace tarvo::platform {

void Writer::write(std::string_view bytes) {
  constexpr std::size_t batch = 16384;
  gathered_ += bytes;
  if (gathered_.size() >= batch) flush();
}

void Writer::flush() {
  failed_ = failed_ || !file_->write(gathered_);
  gathered_.clear();
}

bool Writer::close() {
  flush();
  if (file_ && !file_->close()) failed_ = true;
  return !failed_;
}

}  // namespace tarvo::platform
