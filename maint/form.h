// Drawing the entry form in the base window.
#pragma once

#include "logs/record.h"
#include "maint/description.h"

namespace tarvo::maint {

// The two fields that every form has below its box.
FormField recno_field(const FormDescription& form);
FormField revised_field(const FormDescription& form);

void draw_form(const FormDescription& form);
void clear_fields(const FormDescription& form);
void show_field(const FormField& field, const Record& record);
void show_record(const FormDescription& form, const Record& record);
void show_field_numbers(const FormDescription& form, bool on);

// Without a prompt, just clears the line.
void show_prompt(std::string_view prompt = {}, std::string_view hint = {});

}  // namespace tarvo::maint
