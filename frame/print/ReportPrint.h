#pragma once
// The print dialog of a calculator's report: the print dialog base with
// the report's own texts, localised by their tags and never shown (the
// page title, the input and the result section titles), localised as
// form 3000 with the font layout when it shows, the header lines of the
// report as the dialog's fields give them, and Print, Preview and PrintSet
// on the report form the dialog fills.
#include "FrmPrintSave.h"
#include "PrintRes.h"

namespace vrx::frame {

// The titles of a report form from its report's texts: the page title,
// the title, registrant and date lines, the calculator's name and the
// section titles (labels and members of the names written below).
template <class ReportForm, class ReportData>
void FillReportTitles(ReportForm& f, const ReportData& d) {
    f.LblPageTile->setCaption(d.pageTitle);
    f.LblTitle->setCaption(d.titleLine);
    f.LblRegistrant->setCaption(d.registrantLine);
    f.LblDate->setCaption(d.dateLine);
    f.LblModalName->setCaption(d.calculatorName);
    f.LblInputTitle->setCaption(d.inputTitle);
    f.LblResultTitle->setCaption(d.resultTitle);
    f.QuickRep1->setReportTitle(d.pageTitle);
}

class TFrmReportPrint : public TFrmPrintSave {
    Q_OBJECT
public:
    // A derived dialog adds its controls and then calls doCreate().
    explicit TFrmReportPrint(QWidget* parent = nullptr);

    ui::TLabel *lblRepTtile, *lblInput, *lblOutput;

    // Run when the dialog shows.
    virtual void FormShow();

    // Caption, ":" and the text of the title, the registrant and the date.
    QString titleLine() const;
    QString registrantLine() const;
    QString dateLine() const;
    // The comment's lines as one comma text.
    QString commentText() const;
    // A report's texts that come from this dialog, into the members of
    // these names: the page and section titles, the header lines, the comment.
    template <class ReportData>
    void takeDialogTexts(ReportData& d) const {
        d.pageTitle = lblRepTtile->caption();
        d.titleLine = titleLine();
        d.registrantLine = registrantLine();
        d.dateLine = dateLine();
        d.inputTitle = lblInput->caption();
        d.resultTitle = lblOutput->caption();
        d.comment = commentText();
    }

    void btnPrintClick() override;
    void btnPreviewClick() override;
    void btnPrintSetClick() override;

protected:
    // The report form, made when there is none.
    virtual TPrintResForm& reportForm() = 0;
    // The report form filled with what the report shows now.
    virtual void fillReport() = 0;
};

}  // namespace vrx::frame
