// The vital records log: the records that the office cannot do without. Byte 213 is unused.
#pragma once

#include "logs/layout.h"

namespace tarvo {

inline constexpr field_def vrecno{"vrecno", FieldType::int32, 4, 0};
inline constexpr field_def vrtype{"vrtype", FieldType::text, 1, 4};
inline constexpr field_def vrdescname{"vrdescname", FieldType::text, 30, 5};
inline constexpr field_def vrname{"vrname", FieldType::text, 40, 35};
inline constexpr field_def vrpriority{"vrpriority", FieldType::text, 1, 75};
inline constexpr field_def vrstatus{"vrstatus", FieldType::text, 1, 76};
inline constexpr field_def vrarchived{"vrarchived", FieldType::text, 20, 77};
inline constexpr field_def vrrevised{"vrrevised", FieldType::date, 6, 97};
inline constexpr field_def vrdetl01{"vrdetl01", FieldType::text, 55, 103};
inline constexpr field_def vrdetl02{"vrdetl02", FieldType::text, 55, 158};

inline constexpr field_def vr_record_fields[] = {vrecno,     vrtype,   vrdescname, vrname,
                                                 vrpriority, vrstatus, vrarchived, vrrevised,
                                                 vrdetl01,   vrdetl02};

inline constexpr LogKey vr_record_keys[] = {
    {vrecno, "Record Number"},      {vrtype, "Type Of Record"}, {vrdescname, "Descriptive Name"},
    {vrname, "Filename Of Record"}, {vrpriority, "Priority"},   {vrstatus, "Status"},
    {vrarchived, "Archived At"},
};

inline constexpr LogLayout vr_record{.base_name = "TVOVR",
                                     .reclen = 214,
                                     .log_fields = vr_record_fields,
                                     .log_keys = vr_record_keys,
                                     .revised = vrrevised};

}  // namespace tarvo
