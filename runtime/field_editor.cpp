/*
 * Reads one typed entry or a YES/NO answer in the current window. input_field() hands the stored
 * text to a LineEditor, which edits its own copy, and repeats the pass until check_field() accepts
 * the text or an exit key abandons it. Both entry functions pass their last key to set_end_key(),
 * and all fields share one insert mode.
 */
#include "runtime/field_editor.h"

#include "runtime/draw.h"
#include "runtime/field_check.h"
#include "runtime/keys.h"
#include "runtime/text.h"

namespace tarvo {
namespace {

constexpr char pad_char = '_';
constexpr int pad_attr = ATTR_BRIGHT;

bool insert_mode = true;

bool is_among(int key, ExitKeys keys) { return std::ranges::find(keys, key) != keys.end(); }

// A text and a cursor, which stays inside the field and never passes the end of the text.
class LineEditor {
 public:
  LineEditor(int row, int col, int attr, int width, std::string_view initial)
      : row_(row), col_(col), attr_(attr), width_(width), initial_(initial), edit_buf_(initial) {}

  std::string& text() { return edit_buf_; }

  // Edits from the first column until Enter, which gives 0, or an exit key.
  int run_pass(int topic, ExitKeys exit_keys) {
    cursor_ = 0;
    set_cursor_type(CursorType::visible);
    for (;;) {
      draw();
      const int key = get_key();
      // A percent sign is dropped before the exit keys are looked at, so it can neither be typed
      // nor end a field.
      if (key == '%') continue;
      if (is_among(key, exit_keys)) return key;
      if (key == KENTER) return 0;
      if (key == KF1) {
        request_help(topic);
      } else if (key >= ' ') {
        type(static_cast<char>(key));
      } else {
        edit(key);
      }
    }
  }

 private:
  int size() const { return length(edit_buf_); }
  // Just after the text, or the last column of a full field: at width 5, "abc" gives 3 and "abcde"
  // gives 4.
  int end_position() const { return std::min(size(), width_ - 1); }

  void draw() const {
    print_at(row_, col_, attr_, edit_buf_);
    repeat_char(row_, col_ + size(), pad_attr, width_ - size(), pad_char);
    goto_rc(row_, col_ + cursor_);
  }

  // Overwriting at the end of the text appends, as there is nothing to replace. In a full field an
  // insertion is refused, but overwriting still works.
  void type(char ch) {
    if (insert_mode && size() >= width_) {
      beep();
      return;
    }
    edit_buf_.replace(to_size(cursor_), insert_mode ? 0 : 1, 1, ch);
    cursor_ = std::min(cursor_ + 1, width_ - 1);
  }

  void edit(int key) {
    switch (key) {
      case KBS:
        // In the first column the cursor cannot go back, and the character under it is deleted.
        cursor_ = std::max(cursor_ - 1, 0);
        edit_buf_.erase(to_size(cursor_), 1);
        break;
      case KDEL:
        // Past the end of the text the last character goes: in "abc", Del at 3 or at 2 leaves
        // "ab", with the cursor at 2 or at 1.
        edit_buf_.erase(to_size(std::min(cursor_, size() - 1)), 1);
        if (cursor_ >= size() && cursor_ > 0) --cursor_;
        break;
      case KLEFT: cursor_ = cursor_ > 0 ? cursor_ - 1 : end_position(); break;
      case KRIGHT: cursor_ = cursor_ + 1 < size() ? cursor_ + 1 : 0; break;
      case KHOME: cursor_ = 0; break;
      case KEND: cursor_ = end_position(); break;
      case KUP:
      case KDOWN:
        edit_buf_ = key == KUP ? initial_ : "";
        cursor_ = 0;
        break;
      case KINS: insert_mode = !insert_mode; break;
      default: break;
    }
  }

  const int row_;
  const int col_;
  const int attr_;
  const int width_;
  const std::string initial_;
  std::string edit_buf_;
  int cursor_ = 0;
};

}  // namespace

int input_field(int row, int col, int attr, int width, int topic, std::string_view type,
                std::string& value, ExitKeys exit_keys) {
  const InputType field(type);
  const auto stored = [&] { return get_field(value).substr(0, to_size(width)); };
  const auto store = [&](std::string_view text) {
    value = text;
    // A record field keeps its full width: "AB" at width 4 gets two NULs, which stored() cuts off
    // again.
    if (field.record_field) value.resize(to_size(width));
  };
  if (field.starts_empty) store("");

  const ScopedCursor cursor(CursorType::hidden);
  LineEditor editor(row, col, attr, width, stored());
  std::string& text = editor.text();
  int key = 0;
  do {
    // A zero is cleared so that typing starts in an empty field; an entry left empty becomes "0"
    // again before the check.
    if (field.is_number() && text == "0") text.clear();
    key = editor.run_pass(topic, exit_keys);
    if (field.is_number() && text.empty()) text = "0";
  } while (key == 0 && !check_field(text, field));

  if (key == 0) store(text);
  // This applies after an exit key too, if the value is still empty.
  if (stored().empty() && field.default_letter != 0) store({&field.default_letter, 1});
  // Draws the stored value and not the edited text, so that an abandoned edit disappears.
  print_padded(row, col, attr, width, stored());
  set_end_key(key);
  return key;
}

// Y and N answer at once. A blank switches the answer shown, which Enter or an exit key then
// returns. end_key() gives the very key, KENTER included, and not 0.
bool input_yesno(int row, int col, int attr, int topic, bool flag, ExitKeys exit_keys) {
  const auto draw = [&] { put_padded(row, col, attr, 3, flag ? "YES" : "NO"); };
  const ScopedCursor cursor(CursorType::visible);
  int key = 0;
  for (bool answered = false; !answered;) {
    draw();
    goto_rc(row, col);
    key = get_key();
    if (key == 'Y' || key == 'y' || key == 'N' || key == 'n') {
      flag = key == 'Y' || key == 'y';
      answered = true;
    } else if (key == ' ') {
      flag = !flag;
    } else if (key == KF1) {
      request_help(topic);
    } else {
      answered = key == KENTER || is_among(key, exit_keys);
    }
  }
  draw();
  set_end_key(key);
  return flag;
}

void set_insert_mode(bool on) { insert_mode = on; }

}  // namespace tarvo
