// Typing one field of a record.
#pragma once

#include "logs/record.h"
#include "maint/description.h"

namespace tarvo::maint {

// Gives 0 after Enter with a value that passed the field's check, else KTAB or KESC. Only such a
// value enters the record; a refused one is offered again.
int enter_field(const FormField& field, Record& record);

}  // namespace tarvo::maint
