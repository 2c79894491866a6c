// The contact log: one record for each business contact.
#pragma once

#include "logs/layout.h"

namespace tarvo {

inline constexpr field_def contrecno{"contrecno", FieldType::int32, 4, 0};
inline constexpr field_def contlname{"contlname", FieldType::text, 18, 4};
inline constexpr field_def contfname{"contfname", FieldType::text, 12, 22};
inline constexpr field_def contmi{"contmi", FieldType::text, 1, 34};
inline constexpr field_def contfirm{"contfirm", FieldType::text, 30, 35};
inline constexpr field_def contaddr01{"contaddr01", FieldType::text, 30, 65};
inline constexpr field_def contaddr02{"contaddr02", FieldType::text, 30, 95};
inline constexpr field_def contcity{"contcity", FieldType::text, 20, 125};
inline constexpr field_def contstate{"contstate", FieldType::text, 3, 145};
inline constexpr field_def contzip{"contzip", FieldType::text, 9, 148};
inline constexpr field_def contnation{"contnation", FieldType::text, 15, 157};
inline constexpr field_def conttel{"conttel", FieldType::real64, 8, 172};
inline constexpr field_def contfax{"contfax", FieldType::real64, 8, 180};
inline constexpr field_def conservice{"conservice", FieldType::text, 20, 188};
inline constexpr field_def contrevise{"contrevise", FieldType::date, 6, 208};
inline constexpr field_def contdetl01{"contdetl01", FieldType::text, 55, 214};
inline constexpr field_def contdetl02{"contdetl02", FieldType::text, 55, 269};

inline constexpr field_def cont_record_fields[] = {
    contrecno,  contlname,  contfname,  contmi,     contfirm,   contaddr01,
    contaddr02, contcity,   contstate,  contzip,    contnation, conttel,
    contfax,    conservice, contrevise, contdetl01, contdetl02};

inline constexpr LogKey cont_record_keys[] = {
    {contrecno, "Record Number"}, {contlname, "Last Name"},
    {contfirm, "Firm Name"},      {contcity, "Town/City"},
    {contstate, "State"},         {contzip, "Zip Code"},
    {contnation, "Country"},      {conservice, "Service/Speciality"},
};

inline constexpr LogLayout cont_record{.base_name = "TVOCONT",
                                       .reclen = 324,
                                       .log_fields = cont_record_fields,
                                       .log_keys = cont_record_keys,
                                       .revised = contrevise};

}  // namespace tarvo
