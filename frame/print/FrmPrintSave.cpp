/*
 * Builds the base print dialog: four labelled inputs with fixed length limits and five skin
 * buttons on the shell's client panel, each button routed to a virtual handler. A derived
 * calculator dialog overrides the handlers; here only Close does anything. FormCreate resets the
 * inputs each time the form is created, and LocalizeAndApplyFontSet translates the captions from
 * the database and applies the font layout.
 */
#include "FrmPrintSave.h"

#include "locale/DisplayFnc.h"
#include "locale/FontSet.h"
#include "locale/MainDB.h"
#include "layout/PlaceControl.h"
#include "locale/SystemSettings.h"
#include "os/NumberText.h"

namespace vrx::frame {

TFrmPrintSave::TFrmPrintSave(QWidget* parent) : TFrmShell(parent) {
    setObjectName(QStringLiteral("FrmPrintSave"));
    setFixedSize(443, 352);
    // Work area: 435 by 295 inside the shell's bars and borders.
    QWidget* area = panClient;
    lblPrintTitle = PlaceControl<ui::TLabel>(area, "lblPrintTitle", 830000001, 24, 20, 80, 17);
    lblPrintTitle->setCaption(QStringLiteral("Title"));
    edtTitle = PlaceInput<ui::TEdit>(area, "edtTitle", 120, 16, 290, 21);
    edtTitle->setMaxLength(kTitleLength);
    LblRegistrant = PlaceControl<ui::TLabel>(area, "LblRegistrant", 830000002, 24, 50, 80, 17);
    LblRegistrant->setCaption(QStringLiteral("Registrant"));
    edtReg = PlaceInput<ui::TEdit>(area, "edtReg", 120, 46, 290, 21);
    edtReg->setMaxLength(kRegistrantLength);
    lblDate = PlaceControl<ui::TLabel>(area, "lblDate", 830000003, 24, 80, 80, 17);
    lblDate->setCaption(QStringLiteral("Date"));
    dtpDate = PlaceInput<ui::TDateTimePicker>(area, "dtpDate", 120, 76, 140, 21);
    LblComment = PlaceControl<ui::TLabel>(area, "LblComment", 830000004, 24, 110, 80, 17);
    LblComment->setCaption(QStringLiteral("Comment"));
    memComment = PlaceInput<ui::TMemo>(area, "memComment", 120, 106, 290, 80);
    memComment->setMaxLength(kCommentLength);

    // The two left columns are wide enough for the longest translations
    // ("Als HTML exportieren", "Configurar impresora").
    btnSave = PlaceSkinButton(area, "btnSave", 830000005, 14, 206, 138, "Export to HTML");
    btnPrintSet = PlaceSkinButton(area, "btnPrintSet", 830000006, 158, 206, 138, "PrintSet");
    btnPrint = PlaceSkinButton(area, "btnPrint", 830000007, 302, 206, 122, "Print");
    btnPreview = PlaceSkinButton(area, "btnPreview", 830000008, 158, 246, 138, "Preview");
    btnClose = PlaceSkinButton(area, "btnClose", 830000009, 302, 246, 122, "Close");

    // Each click goes through a virtual function, so a derived dialog's overrides receive it
    // without any rewiring.
    btnSave->OnClick = [this](ui::Component*) { btnSaveClick(); };
    btnPrintSet->OnClick = [this](ui::Component*) { btnPrintSetClick(); };
    btnPrint->OnClick = [this](ui::Component*) { btnPrintClick(); };
    btnPreview->OnClick = [this](ui::Component*) { btnPreviewClick(); };
    btnClose->OnClick = [this](ui::Component*) { btnCloseClick(); };
}

void TFrmPrintSave::FormCreate() {
    TFrmShell::FormCreate();
    // Clearing the fields here rather than in the constructor resets them on every FormCreate.
    edtTitle->setText(QString());
    edtReg->setText(QString());
    memComment->setText(QString());
    dtpDate->setDate(QDate::currentDate());
    centerOnScreen();
}

void TFrmPrintSave::btnCloseClick() { close(); }

void TFrmPrintSave::LocalizeAndApplyFontSet() {
    // Without a data module the captions stay as the constructor set them, and the font layout is
    // still applied.
    if (TVrxDataModule* dm = DataModule())
        LocalizeForm(*this, 3000, dm->QryTemp, Settings().languageName, hintLineHandler());
    try {
        ApplyFontSet(*this);
    } catch (const os::ConvertError&) {
        // A damaged layout file leaves the design layout.
    }
}

// A four-digit year with zero-padded month and day, the same whatever the locale.
QString TFrmPrintSave::dateText() const { return dtpDate->date().toString(QStringLiteral("yyyy-MM-dd")); }

}  // namespace vrx::frame
