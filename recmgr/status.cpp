/*
 * Turns record manager statuses into names and user messages through one table. The public
 * functions look the status up with text_of(), and the error functions pass its message to
 * show_status(), which builds a generic text where it gets none. Reports and batches share a
 * stricter route that keeps a specific message only for the entries marked for it.
 */
#include "recmgr/status.h"

#include "platform/ascii.h"
#include "runtime/message.h"

namespace tarvo {
namespace {

struct StatusText {
  int status = IOGOOD;
  std::string_view name;
  std::string_view message{};
  // While false, a report or batch shows the generic text instead of the message: IOLOCKED gives
  // "Report Error -9".
  bool also_in_reports = false;
};

constexpr StatusText status_texts[] = {
    {IOGOOD, "IOGOOD"},
    {IOERROR, "IOERROR", "I/O ERROR", true},
    {IONOFILE, "IONOFILE", "Can't Find File", true},
    {IOBADOPEN, "IOBADOPEN"},
    {IOINDEXPOSN, "IOINDEXPOSN", "Enter a Value of ESC to Exit"},
    {IONOKEY, "IONOKEY", "Record Does Not Exist"},
    {IODUP, "IODUP", "Record Exists - Duplicate Key Value"},
    {IOTOF, "IOTOF", "Top of File"},
    {IOEOF, "IOEOF", "End of File"},
    {IOLOCKED, "IOLOCKED", "Record Locked by Another User"},
    {IONOLOCK, "IONOLOCK"},
    {IONONEXT, "IONONEXT", "No More Matching Records"},
    {IONOLOGON, "IONOLOGON", "Invalid Logon - Aborting", true},
    {IO_NO_ADMIN, "IO_NO_ADMIN"},
    {IOADD, "IOADD", "Enter a Value of ESC to Exit"},
};

StatusText text_of(int status) {
  for (const StatusText& text : status_texts) {
    if (text.status == status) return text;
  }
  // An unlisted status gets empty texts, from which stat_name() makes, for example, "<stat=5>".
  return {};
}

bool show_status(int status, std::string_view message, const char* context) {
  if (status == IOGOOD) return false;
  // Without a message the context and the number stand in, as in "Screen Error -3" for IOBADOPEN.
  show_message(message.empty() ? formatted("%s Error %d", context, status) : message);
  return true;
}

bool unattended_error(int status, const char* context) {
  if (status == IONOKEY || status == IOEOF) return true;
  const StatusText text = text_of(status);
  return show_status(status, text.also_in_reports ? text.message : "", context);
}

}  // namespace

std::string stat_name(int status) {
  const std::string_view name = text_of(status).name;
  return name.empty() ? formatted("<stat=%d>", status) : std::string(name);
}

bool screen_error(int status) { return show_status(status, text_of(status).message, "Screen"); }

bool report_error(int status) { return unattended_error(status, "Report"); }

bool batch_error(int status) { return unattended_error(status, "Batch"); }

}  // namespace tarvo
