// What the GLS report shows of the window: the page in front, its mode,
// its inputs as shown ("-" for the unknown) and the mode's results.
#include "GlsWindowReport.h"

#include "GlsForm.h"

#include "locale/SystemSettings.h"

namespace vrx::gls {

namespace {

// Builds one report line from the caption control's caption, the value and the unit label's
// caption. A null unit, as for the selection combo and G, leaves the unit column empty.
GlsReportLine Line(const ui::Control* caption, const QString& value, const ui::TLabel* unit) {
    return {caption->caption(), value, unit ? unit->caption() : QString()};
}

// A field's line: its text, or "-" for a field left out (when `dash`).
GlsReportLine FieldLine(const ui::Control* caption, const ui::TRichEdit* field, const ui::TLabel* unit, bool dash) {
    // Only the lines built here with dash true can show "-": gas C, S and Q, liquid dP, Av and Q,
    // and steam P1, Av and Q.
    return Line(caption, ReportValue(field->isEnabled(), field->text(), dash), unit);
}

}  // namespace

// Reads the widgets as they stand, with no recalculation. The front page picks the required-result
// label and the list of input lines. The result rows come from the window's current mode.
GlsReportData WindowReport(const TGLSForm& w) {
    GlsReportData d;
    d.calculatorName = w.lblSubTitle->caption();
    const Page page = w.activePage();
    const ui::TTabSheet* front = w.PageControl1->activePage();
    // The tab's caption is padded for the tab; the report line starts at its text.
    d.medium = front ? front->caption().trimmed() : QString();
    // Any page other than gas or liquid takes the steam label.
    const ui::TLabel* required =
        page == Page::Gas ? w.LblGas_Rp : page == Page::Liquid ? w.LblLiquid_Rp : w.LblStream_Rp;
    d.requiredCaption = required->caption();
    // Each page keeps its own checked radio, so the loop takes a caption only from a checked radio
    // whose grandparent is the front tab sheet. If no radio matches, modeCaption keeps its
    // default.
    for (ui::TRadioButton* r : w.pages().modeRadios())
        if (r->checked() && r->parentWidget()->parentWidget() == front)
            d.modeCaption = r->caption();
    switch (page) {
        case Page::Gas:
            d.inputs = {{Line(w.LblGas_Selection, w.CmbGas_Selection->text(), nullptr),
                         FieldLine(w.LblGas_G, w.EdtGas_G, nullptr, false),
                         FieldLine(w.LblGas_P1, w.EdtGas_P1, w.BtnGas_P1, false),
                         FieldLine(w.LblGas_P2, w.EdtGas_P2, w.BtnGas_P2, false),
                         FieldLine(w.RbGas_C, w.EdtGas_C, w.BtnGas_C, true),
                         FieldLine(w.RbGas_S, w.EdtGas_S, w.BtnGas_S, true),
                         FieldLine(w.LblGas_B, w.EdtGas_B, nullptr, false),
                         FieldLine(w.LblGas_T, w.EdtGas_T, w.BtnGas_T, false),
                         FieldLine(w.LblGas_Q, w.EdtGas_Q, w.BtnGas_Q, true)}};
            break;
        case Page::Liquid:
            d.inputs = {{Line(w.LblLiquid_Selection, w.CmbLiquid_Selection->text(), nullptr),
                         FieldLine(w.LblLiquid_G, w.EdtLiquid_G, nullptr, false),
                         FieldLine(w.LblLiquid_dP, w.EdtLiquid_dP, w.BtnLiquid_dP, true),
                         FieldLine(w.LblLiquid_Av, w.EdtLiquid_Av, w.BtnLiquid_Av, true),
                         FieldLine(w.LblLiquid_Q, w.EdtLiquid_Q, w.BtnLiquid_Q, true)}};
            break;
        case Page::Steam:
            d.inputs = {{FieldLine(w.LblStream_P1, w.EdtStream_P1, w.BtnStream_P1, true),
                         FieldLine(w.LblStream_P2, w.EdtStream_P2, w.BtnStream_P2, false),
                         FieldLine(w.LblStream_Av, w.EdtStream_Av, w.BtnStream_Av, true),
                         FieldLine(w.LblStream_Q, w.EdtStream_Q, w.BtnStream_Q, true)}};
            break;
    }
    // Copies only as many lines as both sequences hold. Extra result lines are dropped, and slots
    // beyond them keep their defaults.
    const std::vector<GlsReportLine> results = w.resultRows().lines(w.currentMode());
    for (size_t i = 0; i < results.size() && i < d.results.size(); ++i)
        d.results[i] = results[i];
    // The version line is the fixed prefix followed by the settings' version text.
    d.version = QStringLiteral("Version: ") + frame::Settings().versionText;
    return d;
}

}  // namespace vrx::gls
