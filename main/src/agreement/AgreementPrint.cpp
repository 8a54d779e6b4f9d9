/*
 * Builds a two-band report for the agreement picture: a detail band for the upper part and a child
 * band forced onto a new page for the rest. The bands take their font from the default language's
 * section. PreviewAgreement builds the report on the stack, sets title and picture, previews it
 * and frees it on return.
 */
#include "AgreementPrint.h"

#include "Agreement.h"
#include "os/IniFile.h"
#include "locale/SystemSettings.h"

namespace vrx::mainprog {

namespace {
constexpr int kImageLeft = 75;
}

TFrmPrintAgree::TFrmPrintAgree(QWidget* parent) : ui::TForm(parent) {
    setObjectName(QStringLiteral("FrmPrintAgree"));
    QuickRep1 = new report::TQuickRep(this, QStringLiteral("QuickRep1"));
    QuickRep1->setMarginsMm(10, 10, 10, 10);
    QRBand1 = new report::TQRBand(QuickRep1, report::TQRBandType::rbDetail, QStringLiteral("QRBand1"));
    QRBand1->setBounds(0, 0, 718, 1045);
    QRImage1 = new report::TQRImage(QRBand1, QStringLiteral("QRImage1"));
    ChildBand1 = new report::TQRChildBand(QuickRep1, QRBand1, QStringLiteral("ChildBand1"));
    ChildBand1->setForceNewPage(true);
    ChildBand1->setWidth(718);
    QRImage2 = new report::TQRImage(ChildBand1, QStringLiteral("QRImage2"));

    // The report's font from the settings file, for whatever text it holds.
    const os::IniFile ini(frame::SystemIniPath());
    // The language comes from [System] DefaultLanguage; AgreementTexts turns it into one of the
    // known languages.
    const AgreementTexts texts(ini.readString(QStringLiteral("System"), QStringLiteral("DefaultLanguage"),
                                              QStringLiteral("English")));
    for (ui::Control* c : std::initializer_list<ui::Control*>{QuickRep1, QRBand1, ChildBand1}) {
        // Each control's current font is the fall-back, so a section without FontName or Charset
        // leaves it unchanged.
        c->setFontName(texts.fontName(c->tfont().name));
        c->setFontCharset(texts.charset(c->tfont().charset));
    }
    doCreate();
}

void TFrmPrintAgree::setPicture(const QImage& picture, int splitRow) {
    const AgreementParts parts = SplitAgreement(picture, splitRow);
    QRImage1->setPicture(parts.first);
    QRImage1->setBounds(kImageLeft, 0, parts.first.width(), parts.first.height());
    // The child band is enabled only when the split gave a second part; a null second image has
    // width and height 0.
    ChildBand1->setEnabled(!parts.second.isNull());
    QRImage2->setPicture(parts.second);
    QRImage2->setBounds(kImageLeft, 0, parts.second.width(), parts.second.height());
    // The child band is as high as the lower part: 175 rows for a 1200-row picture split at 1025.
    ChildBand1->setHeight(parts.second.height());
}

void PreviewAgreement(QWidget* owner, const QString& title, const QImage& picture, int splitRow) {
    TFrmPrintAgree report(owner);
    report.QuickRep1->setReportTitle(title);
    report.setPicture(picture, splitRow);
    report.QuickRep1->preview();
}

}  // namespace vrx::mainprog
