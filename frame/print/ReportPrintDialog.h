#pragma once
// The print dialog of a calculator whose report takes its titles from the
// dialog: the print dialog base with the three texts of the report (page
// title, input and result section titles; localised by their tags, never
// shown) and its showing (localised, laid out for the font size and, as
// the calculator wants it, titled with the page title and centred or
// keeping its own title "Print" and place); the header lines of the report
// as the dialog's fields give them; and Print, Preview and PrintSet on the
// report form a derived dialog gives. A library keeps one such dialog and
// one report form between showings (KeptUntilExit, ShowKeptDialog). The
// classic report forms build their page header and footer here too.
#include "FrameExport.h"
#include "FrmPrintSave.h"
#include "PrintRes.h"

#include <QCoreApplication>
#include <QPointer>
#include <type_traits>

namespace vrx::frame {

// How a print dialog titles itself when it shows.
enum class TPrintDialogTitle {
    PageTitle,  // the report's page title, the dialog centred on the screen
    Print,      // its own title "Print" (tag 820010005), where it was left
};

class VRX_FRAME_EXPORT TReportPrintDialog : public TFrmPrintSave {
    Q_OBJECT
public:
    // `name`: the dialog's name. A derived dialog adds its controls and
    // then calls doCreate().
    explicit TReportPrintDialog(const char* name, QWidget* parent = nullptr,
                                TPrintDialogTitle title = TPrintDialogTitle::PageTitle);

    ui::TLabel *lblInput, *lblOutput, *lblRepTtile;

    void FormShow();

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

    // Print and Preview fill the report form first (fillReport), PrintSet
    // does not; without a report form (printForm) they do nothing.
    void btnPrintClick() override;
    void btnPreviewClick() override;
    void btnPrintSetClick() override;

protected:
    // The report form the buttons work on, made when there is none.
    virtual TPrintResForm* printForm() { return nullptr; }
    // The report form filled with what the report shows now.
    virtual void fillReport() {}

private:
    TPrintDialogTitle title_;
};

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

// The page header and footer of the classic report forms (composition,
// GLS). Header band (84 high): the logo, the centred page title with the
// date, and the title, registrant and date lines between two rules. Footer band (56
// high): the comment (two lines, under the name given) and the version.
struct ReportPageHeader {
    report::TQRBand* band = nullptr;
    report::TQRLabel *LblPageTile = nullptr, *LblTitle = nullptr, *LblRegistrant = nullptr, *LblDate = nullptr;
    report::TQRSysData* QRSysData1 = nullptr;
};
VRX_FRAME_EXPORT ReportPageHeader AddReportPageHeader(report::TQuickRep* rep);
struct ReportPageFooter {
    report::TQRBand* band = nullptr;
    report::TQRLabel *comment = nullptr, *labVersion = nullptr;
};
VRX_FRAME_EXPORT ReportPageFooter AddReportPageFooter(report::TQuickRep* rep, const QString& commentName);
// The suite's logo in a report's page header: "ReportLogo" of the skin
// pictures, `height` report pixels high at (x, y), as wide as its
// proportions make it.
VRX_FRAME_EXPORT report::TQRImage* AddReportLogo(QWidget* band, const QString& name, int x, int y, int height);
// A label of a report at a fixed size.
VRX_FRAME_EXPORT report::TQRLabel* ReportText(QWidget* band, const QString& name, int x, int y, int w, int h = 18);
// A line or box of a report.
VRX_FRAME_EXPORT
report::TQRShape* ReportShape(QWidget* band, const QString& name, report::TQRShapeType type, int x, int y, int w,
                              int h);
// A section title of the classic forms: white bold text on black.
VRX_FRAME_EXPORT void ReportSectionStyle(report::TQRLabel* label);

// The library's one object of class T, made on first use and freed when
// the application ends (a dialog or report form kept between showings). A
// report form comes in the current language.
template <class T>
T& KeptUntilExit() {
    static QPointer<T> kept;
    if (!kept) {
        kept = new T();
        qAddPostRoutine([] { delete kept.data(); });
    }
    if constexpr (std::is_base_of_v<TPrintResForm, T>)
        kept->Localize();
    return *kept;
}

// Shows the library's kept dialog of class T modally over `window`: the
// dialog reads the window while it shows (setWindow) and lets it go after.
template <class T, class Window>
void ShowKeptDialog(Window& window) {
    T& dialog = KeptUntilExit<T>();
    dialog.setWindow(&window);
    dialog.showModal();
    dialog.setWindow(nullptr);
}

}  // namespace vrx::frame
