#pragma once
// The print dialog base: title, registrant, date and comment of a report,
// and the buttons Export to HTML, PrintSet, Print, Preview and Close. Each
// calculator derives its print dialog and handles the first four buttons.
#include "FrameExport.h"
#include "skin/FrmShell.h"
#include "ui/Controls.h"
#include "ui/ShellControls.h"

namespace vrx::frame {

class VRX_FRAME_EXPORT TFrmPrintSave : public TFrmShell {
    Q_OBJECT
public:
    // A derived dialog adds its controls and then calls doCreate().
    explicit TFrmPrintSave(QWidget* parent = nullptr);

    static constexpr int kTitleLength = 23, kRegistrantLength = 20, kCommentLength = 100;

    ui::TLabel* lblPrintTitle;
    ui::TLabel* LblRegistrant;
    ui::TLabel* lblDate;
    ui::TLabel* LblComment;
    ui::TEdit* edtTitle;
    ui::TEdit* edtReg;
    ui::TDateTimePicker* dtpDate;
    ui::TMemo* memComment;
    TSkinButton* btnSave;
    TSkinButton* btnPrintSet;
    TSkinButton* btnPrint;
    TSkinButton* btnPreview;
    TSkinButton* btnClose;

    // The shell's creation, then title, registrant and comment emptied and
    // the date set to today.
    void FormCreate() override;
    virtual void btnCloseClick();
    virtual void btnSaveClick() {}
    virtual void btnPrintSetClick() {}
    virtual void btnPrintClick() {}
    virtual void btnPreviewClick() {}

    // The chosen date as the reports print it ("yyyy-mm-dd").
    QString dateText() const;

    // What a print dialog does when it shows: localised (form 3000, the
    // data module's QryTemp, the current language, the hint line) and laid
    // out by the font layout (a damaged layout file leaves the design's).
    void LocalizeAndApplyFontSet();
};

}  // namespace vrx::frame
