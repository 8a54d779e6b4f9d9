#pragma once
// What the GLS report shows of the window.
#include "GlsReport.h"

namespace vrx::gls {

class TGLSForm;

// The report's content as the window shows it: the page in front, its
// mode, its inputs as shown ("-" for the unknown) and the mode's results
// (the print dialog adds its title, registrant, date and comment).
GlsReportData WindowReport(const TGLSForm& window);

}  // namespace vrx::gls
