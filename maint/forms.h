// The entry forms of the four logs.
#pragma once

#include "maint/description.h"

namespace tarvo::maint {

extern const FormDescription contact_form;
extern const FormDescription property_form;
extern const FormDescription vital_form;
extern const FormDescription guide_form;

}  // namespace tarvo::maint
