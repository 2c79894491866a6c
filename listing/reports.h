// The reports of the four logs.
#pragma once

#include "listing/description.h"

namespace tarvo::listing {

extern const ReportDescription contact_report;
extern const ReportDescription property_report;
extern const ReportDescription vital_report;
extern const ReportDescription guide_report;

}  // namespace tarvo::listing
