// The property book: one record for each item that the office owns. Byte 161 is unused.
#pragma once

#include "logs/layout.h"

namespace tarvo {

inline constexpr field_def pbrecno{"pbrecno", FieldType::int32, 4, 0};
inline constexpr field_def pbitemname{"pbitemname", FieldType::text, 40, 4};
inline constexpr field_def pblocation{"pblocation", FieldType::text, 30, 44};
inline constexpr field_def pbpriority{"pbpriority", FieldType::text, 1, 74};
inline constexpr field_def pbvendor{"pbvendor", FieldType::text, 30, 75};
inline constexpr field_def pbmake{"pbmake", FieldType::text, 20, 105};
inline constexpr field_def pbmodel{"pbmodel", FieldType::text, 20, 125};
inline constexpr field_def pbserialno{"pbserialno", FieldType::text, 16, 145};
inline constexpr field_def pbacqryear{"pbacqryear", FieldType::int16, 2, 162};
inline constexpr field_def pbactcost{"pbactcost", FieldType::real32, 4, 164};
inline constexpr field_def pbcurvalue{"pbcurvalue", FieldType::real32, 4, 168};
inline constexpr field_def pbrevise{"pbrevise", FieldType::date, 6, 172};
inline constexpr field_def pbdetl01{"pbdetl01", FieldType::text, 55, 178};
inline constexpr field_def pbdetl02{"pbdetl02", FieldType::text, 55, 233};

inline constexpr field_def pb_record_fields[] = {
    pbrecno,    pbitemname, pblocation, pbpriority, pbvendor, pbmake,   pbmodel,
    pbserialno, pbacqryear, pbactcost,  pbcurvalue, pbrevise, pbdetl01, pbdetl02};

inline constexpr LogKey pb_record_keys[] = {
    {pbrecno, "Record Number"},
    {pbitemname, "Descriptive Item Name"},
    {pblocation, "Location Of Item"},
    {pbpriority, "Priority"},
    {pbvendor, "Vendor"},
    {pbmake, "Factory Make"},
    {pbmodel, "Model"},
};

inline constexpr LogLayout pb_record{.base_name = "TVOPB",
                                     .reclen = 288,
                                     .log_fields = pb_record_fields,
                                     .log_keys = pb_record_keys,
                                     .revised = pbrevise};

}  // namespace tarvo
