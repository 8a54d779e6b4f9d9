#include "ReportPrintDialog.h"

#include "DisplayFnc.h"
#include "FontSet.h"
#include "MainDB.h"
#include "PlaceControl.h"
#include "Version.h"
#include "os/NumberText.h"

namespace vrx::frame {

TReportPrintDialog::TReportPrintDialog(const char* name, QWidget* parent) : TFrmPrintSave(parent) {
    setObjectName(QString::fromLatin1(name));
    QWidget* area = panClient;
    lblRepTtile = PlaceControl<ui::TLabel>(area, "lblRepTtile", 820030001, 0, 0, 10, 10);
    lblRepTtile->setCaption(QStringLiteral("Calculation Report"));
    lblInput = PlaceControl<ui::TLabel>(area, "lblInput", 820010001, 0, 0, 10, 10);
    lblInput->setCaption(QStringLiteral("Input"));
    lblOutput = PlaceControl<ui::TLabel>(area, "lblOutput", 820010013, 0, 0, 10, 10);
    lblOutput->setCaption(QStringLiteral("Calculation Result"));
    for (ui::TLabel* l : {lblRepTtile, lblInput, lblOutput})
        l->setVisible(false);
    OnShow = [this](ui::Component*) { FormShow(); };
}

void TReportPrintDialog::FormShow() {
    if (TVrxDataModule* dm = DataModule())
        LocalizeForm(*this, 3000, dm->QryTemp, Settings().languageName, hintLineHandler());
    try {
        ApplyFontSet(*this);
    } catch (const os::ConvertError&) {
        // A damaged layout file leaves the design layout.
    }
    lblTitle->setCaption(lblRepTtile->caption());
    centerOnScreen();
}

}  // namespace vrx::frame
