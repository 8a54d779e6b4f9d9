#pragma once
// The parts of a report's print dialog and report form that the classic
// reports (composition, GLS, flow) share: the dialog's hidden texts of the
// page title and the two section titles, localised with the dialog; the
// header texts made from the dialog's fields; Print, Preview and PrintSet
// on the report the calculator fills; and the report's page header (title,
// date, title-registrant-date line between two rules) and page footer
// (comment and version).
#include "FrmPrintSave.h"
#include "report/Report.h"

namespace vrx::frame {

// The texts of a report's header as the dialog gives them.
struct ReportHeaderTexts {
    QString pageTitle;
    QString titleLine, registrantLine, dateLine;  // caption + ":" + text
    QString inputTitle, resultTitle;
    QString comment;  // the comment's lines as one comma text
};

class TReportPrintDialog : public TFrmPrintSave {
    Q_OBJECT
public:
    // A derived dialog adds its own controls and then calls doCreate().
    explicit TReportPrintDialog(const QString& name, QWidget* parent = nullptr);

    // Localised by their tags, never shown.
    ui::TLabel *lblRepTtile, *lblInput, *lblOutput;

    // Localisation (text category 3000) and font layout; the dialog is
    // titled with the page title and centred.
    void FormShow();
    ReportHeaderTexts headerTexts() const;

    void btnPrintClick() override;
    void btnPreviewClick() override;
    void btnPrintSetClick() override;

protected:
    // The report filled from the window and the dialog, and its report.
    virtual void fillReport() = 0;
    virtual report::TQuickRep& quickRep() = 0;
};

// A label of a report at a fixed size.
report::TQRLabel* ReportText(QWidget* band, const QString& name, int x, int y, int w, int h = 18);
// A section title: white bold text on black.
void ReportSectionStyle(report::TQRLabel* label);

// The page header band (84 high): the centred page title with the date,
// and the title, registrant and date lines between two rules.
struct ReportPageHeader {
    report::TQRBand* band = nullptr;
    report::TQRLabel *LblPageTile = nullptr, *LblTitle = nullptr, *LblRegistrant = nullptr, *LblDate = nullptr;
    report::TQRSysData* QRSysData1 = nullptr;
};
ReportPageHeader AddReportPageHeader(report::TQuickRep* rep);
// The page footer band (56 high): the comment (two lines) and the version.
struct ReportPageFooter {
    report::TQRBand* band = nullptr;
    report::TQRLabel *comment = nullptr, *labVersion = nullptr;
};
ReportPageFooter AddReportPageFooter(report::TQuickRep* rep, const QString& commentName);
// Fills the header labels and gives the report its title.
void FillReportPageHeader(const ReportPageHeader& header, report::TQuickRep* rep, const ReportHeaderTexts& texts);

}  // namespace vrx::frame
