// The office guides log: one record for each guide or manual.
#pragma once

#include "logs/layout.h"

namespace tarvo {

inline constexpr field_def ogrecno{"ogrecno", FieldType::int32, 4, 0};
inline constexpr field_def ogofgn{"ogofgn", FieldType::text, 30, 4};
inline constexpr field_def ogarea{"ogarea", FieldType::text, 20, 34};
inline constexpr field_def ogfreq{"ogfreq", FieldType::text, 1, 54};
inline constexpr field_def ogauthor{"ogauthor", FieldType::text, 30, 55};
inline constexpr field_def ogfile{"ogfile", FieldType::text, 40, 85};
inline constexpr field_def ogrevise{"ogrevise", FieldType::date, 6, 125};
inline constexpr field_def ogsum01{"ogsum01", FieldType::text, 55, 131};
inline constexpr field_def ogsum02{"ogsum02", FieldType::text, 55, 186};
inline constexpr field_def ogsum03{"ogsum03", FieldType::text, 55, 241};

inline constexpr field_def og_record_fields[] = {ogrecno, ogofgn,   ogarea,  ogfreq,  ogauthor,
                                                 ogfile,  ogrevise, ogsum01, ogsum02, ogsum03};

inline constexpr LogKey og_record_keys[] = {
    {ogrecno, "Record Number"}, {ogofgn, "Office Guide Name"}, {ogarea, "Area"},
    {ogfreq, "Use Frequency"},  {ogauthor, "Contact/Author"},  {ogfile, "Filename"},
};

inline constexpr LogLayout og_record{.base_name = "TVOOG",
                                     .reclen = 296,
                                     .log_fields = og_record_fields,
                                     .log_keys = og_record_keys,
                                     .revised = ogrevise};

}  // namespace tarvo
