#include "maint/operations.h"

#include <vector>

#include "maint/field_entry.h"
#include "maint/form.h"
#include "runtime/dates.h"
#include "runtime/draw.h"
#include "runtime/field_editor.h"
#include "runtime/keys.h"
#include "runtime/message.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace tarvo::maint {
namespace {

constexpr int delete_topic = 4;
constexpr int change_topic = 5;
constexpr int recno_key = 1;

void show_entry_keys(std::string_view operation) {
  show_keys("^F1^ Help  ^Tab^ Back  ^Enter^ Accept  ^Esc^ Exit> " + std::string(operation) + ' ');
}

int step_field(int last_key, int field_no) {
  return last_key == KTAB ? field_no - 1 : field_no + 1;
}

int browse_key() {
  show_keys("^Enter^ Next  ^Tab^ Prev  ^Esc^ Exit > INQUIRE ");
  for (;;) {
    const int key = get_key();
    if (key == KENTER || key == KTAB || key == KESC) return key;
  }
}

bool confirm_delete() { return ask_yes_no(delete_topic, "Really Delete This Record ? "); }

}  // namespace

void Operations::add_records() {
  log_rec_.clear();
  show_prompt();
  show_entry_keys("ADD");
  // A record that could not be stored is offered again as it was typed.
  while (enter_fields(Entry::add, 1)) {
    if (finish_change(ADDREC8(log_fd_, log_rec_.bytes()))) log_rec_.clear();
  }
  clear_form();
}

void Operations::inquire_records() {
  const auto search = begin_search();
  if (!search) return;
  show_keys("^Tab^ Previous ^Enter^ Next  ^Esc^ Exit> INQUIRE ");
  for (int key = search_key(search->key); key != KESC;) {
    const bool found = read_record(key, search->match);
    UNLOCK8(log_fd_);
    if (!found) clear_fields(form_);
    key = found ? browse_key() : search_key(search->key);
  }
  clear_form();
}

void Operations::change_records() {
  const auto search = begin_search();
  if (!search) return;
  show_field_numbers(form_, true);
  for (;;) {
    show_entry_keys("CHANGE");
    log_rec_.clear();
    clear_fields(form_);
    const int key = search_key(search->key);
    if (key == KESC) break;
    if (!read_record(key, search->match)) continue;
    edit_record();
    log_rec_.set_text(form_.layout.revised, pic_date("", stored_date));
    const bool write = ask_yes_no(change_topic, " Write Changes Back To File? ");
    finish_change(write ? UPDREC8(log_fd_, log_rec_.bytes()) : UNLOCK8(log_fd_));
    show_prompt();
  }
  clear_form();
  show_field_numbers(form_, false);
}

void Operations::delete_records() {
  const auto search = begin_search();
  if (!search) return;
  show_entry_keys("DELETE");
  for (;;) {
    clear_fields(form_);
    const int key = search_key(search->key);
    if (key == KESC) break;
    if (read_record(key, search->match)) {
      finish_change(confirm_delete() ? DELREC8(log_fd_) : UNLOCK8(log_fd_));
    }
  }
  clear_form();
}

int Operations::last_field() const { return first_typed_field - 1 + length(form_.fields); }

// Leads through the fields from `field_no` on. True after Enter on the last one, false after Esc.
// Going back from the first typed field passes the two that are not typed, and comes to it again.
bool Operations::enter_fields(Entry mode, int field_no) {
  if (mode == Entry::add) clear_fields(form_);
  while (field_no <= last_field()) {
    if (field_no < first_typed_field) {
      if (mode == Entry::add) {
        const auto recno = next_recno(1);
        if (!recno) return false;
        log_rec_.set_integer(form_.layout.recno(), *recno);
        log_rec_.set_text(form_.layout.revised, pic_date("", stored_date));
      }
      show_field(recno_field(form_), log_rec_);
      show_field(revised_field(form_), log_rec_);
      field_no = first_typed_field;
    }
    const int key = enter_field(form_.fields[to_size(field_no - first_typed_field)], log_rec_);
    if (key == KESC) return false;
    field_no = step_field(key, field_no);
  }
  return true;
}

// One more than the highest number in the log. Nothing, after a message, when that is not to be
// had.
std::optional<std::int32_t> Operations::next_recno(std::int32_t first) {
  Record last(form_.layout);
  Status status = SELECTINX8(log_fd_, recno_key);
  if (status == IOGOOD) status = LASTKEY8(log_fd_, last.bytes());
  UNLOCK8(log_fd_);
  if (status == IOEOF) return first;
  const std::int32_t highest = last.integer(form_.layout.recno());
  if (screen_error(highest == INT32_MAX ? IOERROR : status)) return std::nullopt;
  return highest + 1;
}

// The number is typed on the key-help line, right after its last word.
std::optional<int> Operations::select_field_no() const {
  show_keys("^F1^ Help   ^Esc^ Write   ^Number^ Select:> CHANGE ");
  for (std::string text;
       input_field(message_row, 39, ATTR_REVERSE, 2, change_topic, "0I+", text, {KESC}) != KESC;) {
    const int number = str_to_long(text);
    if (number >= 1 && number <= last_field()) return number;
    show_message(formatted("Valid Responses Are %d Thru %d Or Esc", 1, last_field()));
  }
  return std::nullopt;
}

// Goes round the fields until Esc.
void Operations::edit_record() {
  auto field_no = select_field_no();
  if (!field_no) return;
  show_keys("^F1^ Help  ^Enter^ Next  ^Tab^ Prev  ^Esc^ Write> CHANGE ");
  while (enter_fields(Entry::change, *field_no)) field_no = 1;
}

std::optional<KeySelection> Operations::begin_search() {
  std::vector<key_choice> key_choices;
  for (const LogKey& key : form_.layout.log_keys) {
    key_choices.push_back({padded(key.label, form_.key_label_width)});
  }
  const auto search = select_key(key_choices);
  if (!search || screen_error(SELECTINX8(log_fd_, search->key))) return std::nullopt;
  log_rec_.clear();
  show_prompt();
  return search;
}

// The search value is typed into the key's own field.
int Operations::search_key(int key) {
  const field_def& field = form_.layout.log_keys[to_size(key - 1)].field;
  const auto typed = std::ranges::find(form_.fields, field, &FormField::field);
  return enter_field(typed != form_.fields.end() ? *typed : recno_field(form_), log_rec_);
}

// Reads what the last key asks for and shows it. False, after a message, when there is none.
bool Operations::read_record(int last_key, Match match) {
  const auto read = last_key == KENTER      ? NEXTKEY8
                    : last_key == KTAB      ? PREVKEY8
                    : match == Match::exact ? EXACTKEY8
                                            : PARTKEY8;
  const bool steps_from_nowhere = last_key == KTAB && !has_position(log_fd_);
  const Status status = steps_from_nowhere ? IONOKEY : read(log_fd_, log_rec_.bytes());
  show_record(form_, log_rec_);
  return !screen_error(status);
}

// Brings a change to the disk, or says why it was refused. True when the log holds it.
bool Operations::finish_change(Status status) const {
  if (screen_error(status)) return false;
  if (sync_file(log_fd_) != IOGOOD) show_message("I/O ERROR ... The Change May Not Be On The Disk");
  return true;
}

void Operations::clear_form() const {
  show_prompt();
  clear_fields(form_);
}

}  // namespace tarvo::maint
