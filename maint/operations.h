// Add, Inquire, Change and Delete on an open log. Each runs until the user leaves it with Esc.
#pragma once

#include <optional>

#include "logs/record.h"
#include "maint/description.h"
#include "runtime/key_selection.h"

namespace tarvo::maint {

class Operations {
 public:
  Operations(const FormDescription& form, int fd)
      : form_(form), log_fd_(fd), log_rec_(form.layout) {}

  void add_records();
  void inquire_records();
  void change_records();
  void delete_records();

 private:
  enum class Entry { add, change };

  int last_field() const;
  bool enter_fields(Entry mode, int field_no);
  std::optional<std::int32_t> next_recno(std::int32_t first);
  std::optional<int> select_field_no() const;
  void edit_record();

  std::optional<KeySelection> begin_search();
  int search_key(int key);
  bool read_record(int last_key, Match match);
  bool finish_change(Status status) const;
  void clear_form() const;

  const FormDescription& form_;
  const int log_fd_;
  Record log_rec_;  // what the form shows, and what every search and change goes through
};

}  // namespace tarvo::maint
