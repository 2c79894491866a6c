/*
 * Registers a wrapper for the platform's files that asks a test's function, before a read, write
 * or sync, whether it is to fail. That function sits in one variable shared by the wrappers, so
 * replacing it also changes the answers for files that are already wrapped. A failed transfer
 * gives the caller no value or false.
 */
#include "tests/support/faulty_disk.h"

#include <cerrno>

#include "platform/file.h"

namespace tarvo::test {
namespace {

using platform::File;

std::function<bool(std::string_view, Transfer)> fault;

class FaultyFile final : public File {
 public:
  FaultyFile(std::string_view name, std::unique_ptr<File> real)
      : name_(name), real_(std::move(real)) {}

  std::optional<std::size_t> read_at(std::int64_t offset, std::span<char> buffer) override {
    return fails(Transfer::read) ? std::nullopt : real_->read_at(offset, buffer);
  }
  bool write_at(std::int64_t offset, std::string_view bytes) override {
    const bool whole = !fails(Transfer::write);
    // The real write stands first in the &&, so half of the bytes land even when the transfer is
    // to fail: of 5 bytes, 2.
    return real_->write_at(offset, whole ? bytes : bytes.substr(0, bytes.size() / 2)) && whole;
  }
  bool write(std::string_view bytes) override {
    const bool whole = !fails(Transfer::write);
    return real_->write(whole ? bytes : bytes.substr(0, bytes.size() / 2)) && whole;
  }
  std::optional<std::int64_t> size() override { return real_->size(); }
  bool truncate(std::int64_t size) override { return real_->truncate(size); }
  // The real file is not synced; the test's function alone decides the result.
  bool sync() override { return !fails(Transfer::sync); }
  bool lock() override { return real_->lock(); }
  bool close() override { return real_->close(); }

 private:
  bool fails(Transfer transfer) const {
    if (!fault || !fault(name_, transfer)) return false;
    errno = EIO;
    return true;
  }

  std::string name_;
  std::unique_ptr<File> real_;
};

}  // namespace

void set_disk_fault(std::function<bool(std::string_view, Transfer)> fails) {
  fault = std::move(fails);
  platform::set_file_wrapper([](std::string_view name, std::unique_ptr<File> real) {
    return std::make_unique<FaultyFile>(name, std::move(real));
  });
}

}  // namespace tarvo::test
