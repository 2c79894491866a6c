// Gathers small writes into large ones, and remembers whether any has failed.
#pragma once

#include <memory>
#include <string>

#include "platform/file.h"

namespace tarvo::platform {

class Writer {
 public:
  // Without a file, it has failed from the start.
  explicit Writer(std::unique_ptr<File> file) : file_(std::move(file)), failed_(!file_) {}

  void write(std::string_view bytes);
  bool failed() const { return failed_; }
  // Whether everything has reached the file. What is still gathered is lost without this call.
  [[nodiscard]] bool close();

 private:
  void flush();

  std::unique_ptr<File> file_;
  std::string gathered_;
  bool failed_;
};

}  // namespace tarvo::platform
