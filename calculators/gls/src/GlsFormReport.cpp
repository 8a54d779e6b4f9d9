// What the GLS report shows of the window: the page in front, its mode,
// its inputs as shown ("-" for the unknown) and the mode's results.
#include "GlsForm.h"

#include "Version.h"

namespace vrx::gls {

namespace {

// A null unit gives an empty unit column. The caption may come from any control, such as a label,
// a radio or the tab heading.
GlsReportLine Line(const ui::Control* caption, const QString& value, const ui::TLabel* unit) {
    return {caption->caption(), value, unit ? unit->caption() : QString()};
}

// A field's line: its text, or "-" for a field left out (when `dash`).
GlsReportLine FieldLine(const ui::Control* caption, const ui::TRichEdit* field, const ui::TLabel* unit, bool dash) {
    return Line(caption, ReportValue(field->isEnabled(), field->text(), dash), unit);
}

}  // namespace

// Builds the report from what the window shows, not from the engine's inputs. The medium is the
// tab caption, the mode is the caption of the checked radio on the front page, each page's rows
// are in their on-screen order, and the results follow the current mode's result list.
GlsReportData TGLSForm::reportData() const {
    GlsReportData d;
    d.calculatorName = lblSubTitle->caption();
    const Page page = activePage();
    // The tab's caption is padded for the tab; the report line starts at its text.
    d.medium = PageControl1->activePage() ? PageControl1->activePage()->caption().trimmed() : QString();
    // Any page other than gas or liquid takes the steam heading.
    const ui::TLabel* required = page == Page::Gas ? LblGas_Rp : page == Page::Liquid ? LblLiquid_Rp : LblStream_Rp;
    d.requiredCaption = required->caption();
    // A radio counts only when its grandparent is the front tab. Radios sit on the mode panel that
    // addModes puts on the page, so the panel is the parent and the page the grandparent. When
    // more than one matches, the last one in this list wins.
    for (ui::TRadioButton* r :
         {RbGas_Flow, RbGas_Conductance, RbGas_P1, RbGas_P2, RbLiquid_Flowrate, RbLiquid_Cofficient, RbLiquid_DiffPress,
          RbStream_Flowrate, RbStream_Coefficient, RbStream_P1, RbStream_P2})
        if (r->checked() && r->parentWidget()->parentWidget() == PageControl1->activePage())
            d.modeCaption = r->caption();
    // Gas and liquid open with the medium's name, which has no unit. Steam has no medium list and
    // starts at P1.
    switch (page) {
        case Page::Gas:
            d.inputs = {
                {Line(LblGas_Selection, CmbGas_Selection->text(), nullptr),
                 FieldLine(LblGas_G, EdtGas_G, nullptr, false), FieldLine(LblGas_P1, EdtGas_P1, BtnGas_P1, false),
                 FieldLine(LblGas_P2, EdtGas_P2, BtnGas_P2, false), FieldLine(RbGas_C, EdtGas_C, BtnGas_C, true),
                 FieldLine(RbGas_S, EdtGas_S, BtnGas_S, true), FieldLine(LblGas_B, EdtGas_B, nullptr, false),
                 FieldLine(LblGas_T, EdtGas_T, BtnGas_T, false), FieldLine(LblGas_Q, EdtGas_Q, BtnGas_Q, true)}};
            break;
        case Page::Liquid:
            d.inputs = {{Line(LblLiquid_Selection, CmbLiquid_Selection->text(), nullptr),
                         FieldLine(LblLiquid_G, EdtLiquid_G, nullptr, false),
                         FieldLine(LblLiquid_dP, EdtLiquid_dP, BtnLiquid_dP, true),
                         FieldLine(LblLiquid_Av, EdtLiquid_Av, BtnLiquid_Av, true),
                         FieldLine(LblLiquid_Q, EdtLiquid_Q, BtnLiquid_Q, true)}};
            break;
        case Page::Steam:
            d.inputs = {{FieldLine(LblStream_P1, EdtStream_P1, BtnStream_P1, true),
                         FieldLine(LblStream_P2, EdtStream_P2, BtnStream_P2, false),
                         FieldLine(LblStream_Av, EdtStream_Av, BtnStream_Av, true),
                         FieldLine(LblStream_Q, EdtStream_Q, BtnStream_Q, true)}};
            break;
    }
    // The indices point into Results. The loop stops at whichever is shorter, the mode's list or
    // d.results, so a mode with more results than d.results has room for loses the extra ones.
    // Entries past the mode's count keep their default value.
    const std::vector<int>& results = ModeOf(mode_).results;
    for (size_t i = 0; i < results.size() && i < d.results.size(); ++i) {
        const ResultRow& row = Results.at(results[i]);
        d.results[i] = {row.label->caption(), row.field->text(), row.unit->caption()};
    }
    // Only the version text comes from the settings. The "Version: " prefix is fixed.
    d.version = QStringLiteral("Version: ") + frame::Settings().versionText;
    return d;
}

}  // namespace vrx::gls
