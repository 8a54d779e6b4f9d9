#pragma once
// The agreement's print: one report page with the upper part of the
// picture and, on a page of its own, the rest (a child band that starts a
// new page), previewed for the user to print.
#include "report/Report.h"
#include "ui/Form.h"

#include <QImage>

namespace vrx::mainprog {

class TFrmPrintAgree : public ui::TForm {
    Q_OBJECT
public:
    explicit TFrmPrintAgree(QWidget* parent = nullptr);

    report::TQuickRep* QuickRep1;
    report::TQRBand* QRBand1;
    report::TQRImage* QRImage1;
    report::TQRChildBand* ChildBand1;
    report::TQRImage* QRImage2;

    // The picture split at the row (one band when the row does not split it).
    void setPicture(const QImage& picture, int splitRow);
};

// The report of the picture split at the row, shown in the preview, then freed.
void PreviewAgreement(QWidget* owner, const QString& title, const QImage& picture, int splitRow);

}  // namespace vrx::mainprog
