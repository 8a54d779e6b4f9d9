#include "FrmPrintSave.h"

namespace vrx::frame {

namespace {

template <class T>
T* place(QWidget* parent, const char* name, int tag, int left, int top, int width, int height) {
    auto* c = new T(parent, QString::fromLatin1(name));
    c->setBounds(left, top, width, height);
    if (tag)
        c->setTag(tag);
    return c;
}

}  // namespace

TFrmPrintSave::TFrmPrintSave(QWidget* parent) : ui::TForm(parent) {
    setObjectName(QStringLiteral("FrmPrintSave"));
    setFixedSize(443, 352);
    QWidget* area = this;
    lblPrintTitle = place<ui::TLabel>(area, "lblPrintTitle", 830000001, 24, 28, 80, 17);
    lblPrintTitle->setCaption(QStringLiteral("Title"));
    edtTitle = place<ui::TEdit>(area, "edtTitle", 0, 120, 24, 290, 21);
    edtTitle->setMaxLength(kTitleLength);
    LblRegistrant = place<ui::TLabel>(area, "LblRegistrant", 830000002, 24, 60, 80, 17);
    LblRegistrant->setCaption(QStringLiteral("Registrant"));
    edtReg = place<ui::TEdit>(area, "edtReg", 0, 120, 56, 290, 21);
    edtReg->setMaxLength(kRegistrantLength);
    lblDate = place<ui::TLabel>(area, "lblDate", 830000003, 24, 92, 80, 17);
    lblDate->setCaption(QStringLiteral("Date"));
    dtpDate = place<ui::TDateTimePicker>(area, "dtpDate", 0, 120, 88, 140, 21);
    LblComment = place<ui::TLabel>(area, "LblComment", 830000004, 24, 124, 80, 17);
    LblComment->setCaption(QStringLiteral("Comment"));
    memComment = place<ui::TMemo>(area, "memComment", 0, 120, 120, 290, 90);
    memComment->setMaxLength(kCommentLength);

    btnSave = place<ui::TButton>(area, "btnSave", 830000005, 24, 240, 126, 30);
    btnSave->setCaption(QStringLiteral("Export to HTML"));
    btnPrintSet = place<ui::TButton>(area, "btnPrintSet", 830000006, 158, 240, 122, 30);
    btnPrintSet->setCaption(QStringLiteral("PrintSet"));
    btnPrint = place<ui::TButton>(area, "btnPrint", 830000007, 288, 240, 122, 30);
    btnPrint->setCaption(QStringLiteral("Print"));
    btnPreview = place<ui::TButton>(area, "btnPreview", 830000008, 158, 280, 122, 30);
    btnPreview->setCaption(QStringLiteral("Preview"));
    btnClose = place<ui::TButton>(area, "btnClose", 830000009, 288, 280, 122, 30);
    btnClose->setCaption(QStringLiteral("Close"));

    btnSave->OnClick = [this](ui::Component*) { btnSaveClick(); };
    btnPrintSet->OnClick = [this](ui::Component*) { btnPrintSetClick(); };
    btnPrint->OnClick = [this](ui::Component*) { btnPrintClick(); };
    btnPreview->OnClick = [this](ui::Component*) { btnPreviewClick(); };
    btnClose->OnClick = [this](ui::Component*) { btnCloseClick(); };
    OnCreate = [this](ui::Component*) { FormCreate(); };
    OnShow = [this](ui::Component*) { centerOnScreen(); };
}

void TFrmPrintSave::FormCreate() {
    edtTitle->setText(QString());
    edtReg->setText(QString());
    memComment->setText(QString());
    dtpDate->setDate(QDate::currentDate());
}

void TFrmPrintSave::btnCloseClick() { close(); }

QString TFrmPrintSave::dateText() const { return dtpDate->date().toString(QStringLiteral("yyyy-MM-dd")); }

}  // namespace vrx::frame
