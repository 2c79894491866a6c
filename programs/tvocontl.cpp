/*
 * Runs the shared listing program with the contact report.
 */
#include "listing/listing.h"
#include "listing/reports.h"

int main() { tarvo::listing::list_main(tarvo::listing::contact_report); }
