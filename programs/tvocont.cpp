/*
 * Runs the shared log program with the contact form.
 */
#include "maint/forms.h"
#include "maint/maint.h"

int main() { tarvo::maint::log_main(tarvo::maint::contact_form); }
