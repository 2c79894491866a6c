// What the record manager answers, and how the programs tell the user.
#pragma once

#include <cstdint>
#include <string>

namespace tarvo {

enum Status : std::int16_t {
  IOGOOD = 0,
  IOERROR = -1,
  IONOFILE = -2,
  IOBADOPEN = -3,
  IOINDEXPOSN = -4,
  IONOKEY = -5,
  IODUP = -6,
  IOTOF = -7,
  IOEOF = -8,
  IOLOCKED = -9,
  IONOLOCK = -10,
  IONONEXT = -11,
  IONOLOGON = -20,
  IO_NO_ADMIN = -80,
  IOADD = -90,
};

std::string stat_name(int status);

// Each shows the message of a status, and gives true for any status but IOGOOD. To a report or a
// batch, IONOKEY and IOEOF are no news and show nothing.
bool screen_error(int status);
bool report_error(int status);
bool batch_error(int status);

}  // namespace tarvo
