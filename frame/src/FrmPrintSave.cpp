/*
 * Builds the fixed 443 by 352 form that collects a report's title, registrant, date and comment,
 * and offers HTML export, print setup, print, preview and close. The constructor places each
 * control with PlaceControl at fixed coordinates, caps the three text fields with their length
 * constants, and routes each button's OnClick to a member handler. FormCreate runs through
 * OnCreate and blanks the fields, and OnShow centres the form on screen.
 */
#include "FrmPrintSave.h"

#include "PlaceControl.h"

namespace vrx::frame {

TFrmPrintSave::TFrmPrintSave(QWidget* parent) : ui::TForm(parent) {
    setObjectName(QStringLiteral("FrmPrintSave"));
    setFixedSize(443, 352);
    QWidget* area = this;
    lblPrintTitle = PlaceControl<ui::TLabel>(area, "lblPrintTitle", 830000001, 24, 28, 80, 17);
    lblPrintTitle->setCaption(QStringLiteral("Title"));
    edtTitle = PlaceControl<ui::TEdit>(area, "edtTitle", 0, 120, 24, 290, 21);
    edtTitle->setMaxLength(kTitleLength);
    LblRegistrant = PlaceControl<ui::TLabel>(area, "LblRegistrant", 830000002, 24, 60, 80, 17);
    LblRegistrant->setCaption(QStringLiteral("Registrant"));
    edtReg = PlaceControl<ui::TEdit>(area, "edtReg", 0, 120, 56, 290, 21);
    edtReg->setMaxLength(kRegistrantLength);
    lblDate = PlaceControl<ui::TLabel>(area, "lblDate", 830000003, 24, 92, 80, 17);
    lblDate->setCaption(QStringLiteral("Date"));
    dtpDate = PlaceControl<ui::TDateTimePicker>(area, "dtpDate", 0, 120, 88, 140, 21);
    LblComment = PlaceControl<ui::TLabel>(area, "LblComment", 830000004, 24, 124, 80, 17);
    LblComment->setCaption(QStringLiteral("Comment"));
    memComment = PlaceControl<ui::TMemo>(area, "memComment", 0, 120, 120, 290, 90);
    memComment->setMaxLength(kCommentLength);

    btnSave = PlaceControl<ui::TButton>(area, "btnSave", 830000005, 24, 240, 126, 30);
    btnSave->setCaption(QStringLiteral("Export to HTML"));
    btnPrintSet = PlaceControl<ui::TButton>(area, "btnPrintSet", 830000006, 158, 240, 122, 30);
    btnPrintSet->setCaption(QStringLiteral("PrintSet"));
    btnPrint = PlaceControl<ui::TButton>(area, "btnPrint", 830000007, 288, 240, 122, 30);
    btnPrint->setCaption(QStringLiteral("Print"));
    btnPreview = PlaceControl<ui::TButton>(area, "btnPreview", 830000008, 158, 280, 122, 30);
    btnPreview->setCaption(QStringLiteral("Preview"));
    btnClose = PlaceControl<ui::TButton>(area, "btnClose", 830000009, 288, 280, 122, 30);
    btnClose->setCaption(QStringLiteral("Close"));

    // The lambdas capture this and call the member handlers, so each click runs on this form.
    btnSave->OnClick = [this](ui::Component*) { btnSaveClick(); };
    btnPrintSet->OnClick = [this](ui::Component*) { btnPrintSetClick(); };
    btnPrint->OnClick = [this](ui::Component*) { btnPrintClick(); };
    btnPreview->OnClick = [this](ui::Component*) { btnPreviewClick(); };
    btnClose->OnClick = [this](ui::Component*) { btnCloseClick(); };
    OnCreate = [this](ui::Component*) { FormCreate(); };
    OnShow = [this](ui::Component*) { centerOnScreen(); };
}

void TFrmPrintSave::FormCreate() {
    // The fields are cleared on every OnCreate, so text from an earlier use does not carry over,
    // and the date starts at the current day.
    edtTitle->setText(QString());
    edtReg->setText(QString());
    memComment->setText(QString());
    dtpDate->setDate(QDate::currentDate());
}

void TFrmPrintSave::btnCloseClick() { close(); }

// The date is formatted as a four-digit year, then month and day, each zero-padded and joined by
// dashes.
QString TFrmPrintSave::dateText() const { return dtpDate->date().toString(QStringLiteral("yyyy-MM-dd")); }

}  // namespace vrx::frame
