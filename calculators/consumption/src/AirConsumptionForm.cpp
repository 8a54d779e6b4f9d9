#include "AirConsumptionForm.h"

#include "AirCompressedDialog.h"
#include "CalcEntry.h"
#include "DisplayFnc.h"
#include "FormInfo.h"
#include "HistoryFiles.h"
#include "FontSet.h"
#include "MainDB.h"
#include "SystemSummary.h"
#include "UFunc.h"
#include "Version.h"
#include "os/AppPaths.h"
#include "os/NumberText.h"

#include <QApplication>
#include <QCursor>
#include <QFile>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>

#include <array>

namespace vrx::consumption {

TAirConsumptionForm* AirConsumptionForm = nullptr;

namespace {

using frame::TSkinButton;
using frame::TUnitControl;

constexpr ui::TColor kPageColor = 14737632;  // the work area's grey
constexpr ui::TColor kPanelColor = 15790320;
constexpr ui::TColor kHeaderColor = 10841658;
constexpr int kRowHeight = 28;

QString Q(const char* s) { return QString::fromLatin1(s); }

ui::TLabel* MakeLabel(QWidget* parent, const char* name, int tag, const QString& caption, int x, int y) {
    auto* l = new ui::TLabel(parent, Q(name));
    l->setTag(tag);
    l->setCaption(caption);
    l->setTransparent(true);
    l->setBounds(x, y, l->width(), l->height());
    return l;
}

ui::TRichEdit* MakeNumber(QWidget* parent, const char* name, int item, int x, int y, int w = 110) {
    auto* e = new ui::TRichEdit(parent, Q(name));
    e->setTag(item);
    e->setLineWrapMode(QTextEdit::NoWrap);
    e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    e->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    e->setAcceptRichText(false);
    e->setTabChangesFocus(true);
    e->document()->setDocumentMargin(1);
    e->setAlignment(ui::TAlignment::taRightJustify);
    e->setColor(ui::clWhite);
    e->setBounds(x, y, w, 22);
    return e;
}

ui::TComboBox* MakeList(QWidget* parent, const char* name, int x, int y, int w, bool visible) {
    auto* c = new ui::TComboBox(parent, Q(name));
    c->setStyle(ui::TComboBoxStyle::csDropDownList);
    c->setBounds(x, y, w, 22);
    c->setVisible(visible);
    return c;
}

ui::TButton* MakeButton(QWidget* parent, const char* name, int tag, const QString& caption, int x, int y, int w,
                        int h = 26) {
    auto* b = new ui::TButton(parent, Q(name));
    b->setTag(tag);
    b->setCaption(caption);
    b->setBounds(x, y, w, h);
    return b;
}

TSkinButton* MakeSkin(QWidget* parent, const char* name, int tag, const QString& caption, int x, int y,
                      int w = 128) {
    auto* b = new TSkinButton(parent, Q(name));
    b->setSkinButtonStyle(frame::TSkinButtonStyle::sbsBtn);
    b->setTag(tag);
    b->setCaption(caption);
    b->setBounds(x, y, w, 34);
    return b;
}

ui::TPanel* MakePanel(QWidget* parent, const char* name, int tag, const QString& caption, ui::TColor color,
                      ui::TBevelCut bevel) {
    auto* p = new ui::TPanel(parent, Q(name));
    p->setTag(tag);
    p->setCaption(caption);
    p->setBevelOuter(bevel);
    p->setColor(color);
    return p;
}

// The check-box glyphs of the list, drawn by the platform's style.
QPixmap CheckGlyph(bool checked) {
    QPixmap pm(13, 13);
    pm.fill(Qt::white);
    QPainter p(&pm);
    QStyleOptionButton o;
    o.rect = QRect(0, 0, 13, 13);
    o.state = QStyle::State_Enabled | (checked ? QStyle::State_On : QStyle::State_Off);
    QApplication::style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &o, &p);
    return pm;
}

// The default of an item (database value, calculation unit) in the unit the
// field shows.
double DefaultInCurrentUnit(TUnitControl& uc, int item, double base) {
    frame::TMyItem* e = TUnitControl::Item(item);
    if (!e || e->CurUnit == e->BaseUnit)
        return base;
    double v = base;
    return uc.ConvertValue(e->Category, e->BaseUnit, e->CurUnit, base, v) ? v : base;
}

// Shared fields: remembered and restored around every kind and type switch.
constexpr int kSharedItems[] = {item::LeftInner, item::LeftLength, item::LeftSupply, item::RightInner,
                                item::RightLength, item::RightSupply, item::Rod};
constexpr int kRestoredItems[] = {item::LeftInner, item::LeftLength, item::LeftSupply, item::RightInner,
                                  item::RightLength, item::RightSupply, item::Rod, item::GripperLeftVolume,
                                  item::GripperRightVolume};

}  // namespace

// =================================================================== layout

TAirConsumptionForm::TAirConsumptionForm(QWidget* parent) : frame::TfrmVrxCalcformFrame(parent) {
    setObjectName(QStringLiteral("AirConsumptionForm"));
    lblSubTitle->setTag(800010007);
    lblSubTitle->setCaption(QStringLiteral("Air Consumption"));
    QWidget* main = pnlShellMain->qwidget();
    Notebook1 = new ui::TPageControl(main, QStringLiteral("Notebook1"));
    Notebook1->tabBar()->hide();
    Notebook1->setDocumentMode(true);
    Notebook1->setBounds(0, 0, 1012, 644);
    PageInput = new ui::TTabSheet(Notebook1, QStringLiteral("Input"));
    PageInput->setCaption(QStringLiteral("Input"));
    PageResult = new ui::TTabSheet(Notebook1, QStringLiteral("Result"));
    PageResult->setCaption(QStringLiteral("Result"));
    for (ui::TTabSheet* p : {PageInput, PageResult})
        p->setColor(kPageColor);
    buildInputPage();
    buildResultPage();
    doCreate();
}

TAirConsumptionForm::~TAirConsumptionForm() {
    if (AirConsumptionForm == this)
        AirConsumptionForm = nullptr;
}

void TAirConsumptionForm::buildInputPage() {
    QWidget* page = PageInput->qwidget();

    // Kind buttons: one is always down.
    const char* kindNames[] = {"BtnCylinder", "BtnRotary", "BtnAirgripper", "BtnAirblow"};
    const char* kindCaptions[] = {"Cylinder", "Rotary actuator", "Air gripper", "Air blow"};
    ui::TSpeedButton* kinds[4];
    for (int k = 0; k < 4; ++k) {
        auto* b = new ui::TSpeedButton(page, Q(kindNames[k]));
        b->setTag(800160051 + k);
        b->setCaption(Q(kindCaptions[k]));
        b->setGroupIndex(1);
        b->setBounds(12 + k * 166, 10, 160, 34);
        b->setFontStyle(true, false, false);
        b->OnClick = [this, k](ui::Component*) { BtnKindClick(static_cast<Kind>(k)); };
        kinds[k] = b;
    }
    BtnCylinder = kinds[0];
    BtnRotary = kinds[1];
    BtnAirgripper = kinds[2];
    BtnAirblow = kinds[3];
    BtnCylinder->setDown(true);

    // The kind notebook.
    auto* kindPanel = MakePanel(page, "PnlKind", 0, QString(), kPanelColor, ui::TBevelCut::bvLowered);
    kindPanel->setBounds(12, 52, 490, 170);
    NtChangePage = new ui::TPageControl(kindPanel->qwidget(), QStringLiteral("NtChangePage"));
    NtChangePage->tabBar()->hide();
    NtChangePage->setDocumentMode(true);
    NtChangePage->setBounds(2, 2, 486, 166);
    for (int k = 0; k < 4; ++k) {
        NtPages[k] = new ui::TTabSheet(NtChangePage, QStringLiteral("Nt%1").arg(k));
        NtPages[k]->setColor(kPanelColor);
    }
    const int lx = 12, ex = 232, ux = 350;
    auto row = [&](QWidget* p, int y, const char* lbl, int lblTag, const QString& caption, const char* edt, int item,
                   const char* unit, ui::TRichEdit*& field) {
        MakeLabel(p, lbl, lblTag, caption, lx, y + 3);
        field = MakeNumber(p, edt, item, ex, y);
        if (unit)
            MakeLabel(p, unit, item, QString(), ux, y + 3);
    };

    // Cylinder.
    QWidget* p0 = NtPages[0]->qwidget();
    MakeLabel(p0, "LblNt0_Type", 800160020, QStringLiteral("Type"), lx, 13);
    CmbNt0_Type = MakeList(p0, "CmbNt0_Type", ex, 10, 240, true);
    MakeLabel(p0, "LblNt0_Series", 800160033, QStringLiteral("Series"), lx, 0)->setVisible(false);
    CmbNt0_Series = MakeList(p0, "CmbNt0_Series", ex, 0, 240, false);
    MakeButton(p0, "BitBtn2", 0, QStringLiteral("x"), ex + 244, 0, 20)->setVisible(false);
    MakeLabel(p0, "LblNt0_Model", 800160026, QStringLiteral("Model"), lx, 0)->setVisible(false);
    CmbNt0_Model = MakeList(p0, "CmbNt0_Model", ex, 0, 240, false);
    MakeButton(p0, "BitBtn3", 0, QStringLiteral("x"), ex + 244, 0, 20)->setVisible(false);
    row(p0, 10 + 1 * kRowHeight + 14, "LblNt0_Cylinder", 800160010, QStringLiteral("Cylinder bore"), "EdtNt0_Cylinder",
        item::Bore, "BtnNt0_Cylinder", EdtNt0_Cylinder);
    row(p0, 10 + 2 * kRowHeight + 14, "LblNt0_Rod", 800160011, QStringLiteral("Rod diameter"), "EdtNt0_Rod",
        item::Rod, "BtnNt0_Rod", EdtNt0_Rod);
    row(p0, 10 + 3 * kRowHeight + 14, "LblNt0_Stroke", 800160012, QStringLiteral("Stroke"), "EdtNt0_Stroke",
        item::Stroke, "BtnNt0_Stroke", EdtNt0_Stroke);

    // Rotary actuator.
    QWidget* p1 = NtPages[1]->qwidget();
    MakeLabel(p1, "LblNt1_Type", 800160020, QStringLiteral("Type"), lx, 13);
    CmbNt1_Type = MakeList(p1, "CmbNt1_Type", ex, 10, 240, true);
    CmbNt1_Series = MakeList(p1, "CmbNt1_Series", ex, 0, 240, false);
    MakeButton(p1, "BitBtn4", 0, QStringLiteral("x"), ex + 244, 0, 20)->setVisible(false);
    CmbNt1_Model = MakeList(p1, "CmbNt1_Model", ex, 0, 240, false);
    MakeButton(p1, "btnmodel", 0, QStringLiteral("x"), ex + 244, 0, 20)->setVisible(false);
    row(p1, 10 + 1 * kRowHeight + 14, "LblNt1_LeftVolume", 800160013, QStringLiteral("Volume A (left)"),
        "EdtNt1_LeftVolume", item::RotaryLeftVolume, "BtnNt1_LeftVolume", EdtNt1_LeftVolume);
    row(p1, 10 + 2 * kRowHeight + 14, "LblNt1_RigheVolume", 800160014, QStringLiteral("Volume B (right)"),
        "EdtNt1_RigheVolume", item::RotaryRightVolume, "BtnNt1_RigheVolume", EdtNt1_RigheVolume);

    // Air gripper.
    QWidget* p2 = NtPages[2]->qwidget();
    MakeLabel(p2, "LblNt2_Type", 800160020, QStringLiteral("Type"), lx, 13);
    CmbNt2_Type = MakeList(p2, "CmbNt2_Type", ex, 10, 240, true);
    CmbNt2_Series = MakeList(p2, "CmbNt2_Series", ex, 0, 240, false);
    MakeButton(p2, "BitBtn1", 0, QStringLiteral("x"), ex + 244, 0, 20)->setVisible(false);
    CmbNt2_Model = MakeList(p2, "CmbNt2_Model", ex, 0, 240, false);
    MakeButton(p2, "BitBtn6", 0, QStringLiteral("x"), ex + 244, 0, 20)->setVisible(false);
    row(p2, 10 + 1 * kRowHeight + 14, "LblNt2_LeftVolume", 800160013, QStringLiteral("Volume A (left)"),
        "EdtNt2_LeftVolume", item::GripperLeftVolume, "BtnNt2_LeftVolume", EdtNt2_LeftVolume);
    row(p2, 10 + 2 * kRowHeight + 14, "LblNt2_RightVolume", 800160014, QStringLiteral("Volume B (right)"),
        "EdtNt2_RightVolume", item::GripperRightVolume, "BtnNt2_RightVolume", EdtNt2_RightVolume);

    // Air blow.
    QWidget* p3 = NtPages[3]->qwidget();
    MakeLabel(p3, "LblNt3_Model", 800160026, QStringLiteral("Model"), lx, 0)->setVisible(false);
    CmbNt3_Model = MakeList(p3, "CmbNt3_Model", ex, 0, 240, false);
    MakeButton(p3, "BitBtn7", 0, QStringLiteral("x"), ex + 244, 0, 20)->setVisible(false);
    row(p3, 12, "LblNt3_NozzleDiameter", 800160015, QStringLiteral("Nozzle diameter"), "EdtNt3_NozzleDiameter",
        item::NozzleDiameter, "BtnNt3_NozzleDiameter", EdtNt3_NozzleDiameter);
    row(p3, 12 + kRowHeight, "LblNt3_Nozzleinletpress", 800160016, QStringLiteral("Nozzle inlet pressure"),
        "EdtNt3_Nozzleinletpress", item::NozzlePressure, "BtnNt3_Nozzleinletpress", EdtNt3_Nozzleinletpress);
    row(p3, 12 + 2 * kRowHeight, "LblNt3_BlowTime", 800160017, QStringLiteral("Blow time"), "EdtNt3_BlowTime",
        item::BlowTime, "BtnNt3_BlowTime", EdtNt3_BlowTime);
    row(p3, 12 + 3 * kRowHeight, "LblNt3_NumberofNozzle", 800160018, QStringLiteral("Number of nozzles"),
        "EdtNt3_NumberofNozzle", item::NozzleCount, nullptr, EdtNt3_NumberofNozzle);

    // Common fields.
    auto* common = MakePanel(page, "PnlCommon", 0, QString(), kPanelColor, ui::TBevelCut::bvLowered);
    common->setBounds(12, 228, 490, 104);
    QWidget* c = common->qwidget();
    row(c, 10, "LblAmbient", 800160001, QStringLiteral("Ambient temperature"), "EdtAmbient", item::Ambient,
        "BtnAmbient", EdtAmbient);
    row(c, 10 + kRowHeight, "LblNumber", 800160002, QStringLiteral("Number of systems"), "EdtNumber", item::Number,
        nullptr, EdtNumber);
    LblActuationg = MakeLabel(c, "LblActuationg", 800160003, QStringLiteral("Number of cycles"), lx,
                              10 + 2 * kRowHeight + 3);
    lblActuationg1 = MakeLabel(c, "lblActuationg1", 800160057, QStringLiteral("Number of reciprocations"), lx,
                               10 + 2 * kRowHeight + 3);
    LblActuationg->setVisible(false);
    EdtActuationg = MakeNumber(c, "EdtActuationg", item::Actuating, ex, 10 + 2 * kRowHeight);

    // The picture of the chosen kind and type.
    auto* frameOfPicture = MakePanel(page, "PnlPicture", 0, QString(), ui::clWhite, ui::TBevelCut::bvLowered);
    frameOfPicture->setBounds(512, 52, 488, 280);
    DBImage1 = new ui::TImage(frameOfPicture->qwidget(), QStringLiteral("DBImage1"));
    DBImage1->setBounds(2, 2, 484, 276);
    DBImage1->setStretch(true);
    DBImage1->setProportional(true);
    DBImage1->setCenter(true);

    // The two supply tubes.
    auto tube = [&](int x, bool left) {
        ui::TPanel* header = MakePanel(page, left ? "PlLeft" : "PlRight", left ? 800160023 : 800160024,
                                       left ? QStringLiteral("Rod side (Left)") : QStringLiteral("Head side (Right)"),
                                       kHeaderColor, ui::TBevelCut::bvNone);
        header->setFontColor(ui::clWhite);
        header->setFontStyle(true, false, false);
        header->setBounds(x, 342, 436, 24);
        ui::TPanel* body = MakePanel(page, left ? "NTLeft" : "NTRight", 0, QString(), kPanelColor,
                                     ui::TBevelCut::bvLowered);
        body->setBounds(x, 366, 436, 104);
        QWidget* b = body->qwidget();
        const char* side = left ? "Left" : "Rigth";
        auto name = [&](const char* prefix, const char* field) {
            return QByteArray(prefix) + side + '_' + field;
        };
        MakeLabel(b, name("Lbl", "Series").constData(), 800160033, QStringLiteral("Series"), lx, 0)->setVisible(false);
        ui::TComboBox* series = MakeList(b, name("Cmb", "Series").constData(), 240, 0, 170, false);
        MakeButton(b, left ? "BitBtn8" : "BitBtn10", 0, QStringLiteral("x"), 412, 0, 20)->setVisible(false);
        MakeLabel(b, name("Lbl", "Model").constData(), 800160026, QStringLiteral("Model"), lx, 0)->setVisible(false);
        ui::TComboBox* model = MakeList(b, name("Cmb", "Model").constData(), 240, 0, 170, false);
        MakeButton(b, left ? "BitBtn9" : "BitBtn11", 0, QStringLiteral("x"), 412, 0, 20)->setVisible(false);
        const int inner = left ? item::LeftInner : item::RightInner;
        const int length = left ? item::LeftLength : item::RightLength;
        const int supply = left ? item::LeftSupply : item::RightSupply;
        const int tx = 240, tu = 356;
        ui::TRichEdit *fi, *fl, *fs;
        MakeLabel(b, name("Lbl", "Inner").constData(), 800160000 + inner,
                  left ? QStringLiteral("Tube inner diameter (left)") : QStringLiteral("Tube inner diameter (right)"),
                  lx, 13);
        fi = MakeNumber(b, name("Edt", "Inner").constData(), inner, tx, 10);
        MakeLabel(b, name("Btn", "Inner").constData(), inner, QString(), tu, 13);
        MakeLabel(b, name("Lbl", "Length").constData(), 800160000 + length,
                  left ? QStringLiteral("Tube length (left)") : QStringLiteral("Tube length (right)"), lx,
                  13 + kRowHeight);
        fl = MakeNumber(b, name("Edt", "Length").constData(), length, tx, 10 + kRowHeight);
        MakeLabel(b, name("Btn", "Length").constData(), length, QString(), tu, 13 + kRowHeight);
        MakeLabel(b, name("Lbl", "Supply").constData(), 800160000 + supply,
                  left ? QStringLiteral("Supply pressure (left)") : QStringLiteral("Supply pressure (right)"), lx,
                  13 + 2 * kRowHeight);
        fs = MakeNumber(b, name("Edt", "Supply").constData(), supply, tx, 10 + 2 * kRowHeight);
        MakeLabel(b, name("Btn", "Supply").constData(), supply, QString(), tu, 13 + 2 * kRowHeight);
        if (left) {
            PlLeft = header, NTLeft = body, CmbLeft_Series = series, CmbLeft_Model = model;
            EdtLeft_Inner = fi, EdtLeft_Length = fl, EdtLeft_Supply = fs;
        } else {
            PlRight = header, NTRight = body, CmbRigth_Series = series, CmbRigth_Model = model;
            EdtRigth_Inner = fi, EdtRigth_Length = fl, EdtRigth_Supply = fs;
        }
    };
    tube(12, true);
    tube(568, false);
    BtnCopy = MakeButton(page, "BtnCopy", 800160034, QStringLiteral("Copy >>"), 454, 400, 108, 30);
    BtnCopy->OnClick = [this](ui::Component*) { BtnCopyClick(); };

    labVersion = MakeLabel(page, "labVersion", 0, QString(), 14, 590);
    labVersion->setFontColor(ui::clGray);
    BtnReset = MakeSkin(page, "BtnReset", 820010002, QStringLiteral("Reset"), 696, 488, 150);
    BtnCalculation = MakeSkin(page, "BtnCalculation", 820010003, QStringLiteral("Calculation Start"), 852, 488, 150);
    BtnCalculation->setFontStyle(true, false, false);
    BtnDispay = MakeSkin(page, "BtnDispay", 820010007, QStringLiteral("Display History"), 696, 538, 150);
    BtnMain = MakeSkin(page, "BtnMain", 820010008, QStringLiteral("Main Menu"), 852, 538, 150);
    BtnReset->OnClick = [this](ui::Component*) { BtnResetClick(); };
    BtnCalculation->OnClick = [this](ui::Component*) { BtnCalculationClick(); };
    BtnDispay->OnClick = [this](ui::Component*) { SkinButton1Click(); };
    BtnMain->OnClick = [this](ui::Component*) { BtnMainClick(); };

    CmbNt0_Type->OnChange = [this](ui::Component*) { CmbNt0_TypeChange(); };
    CmbNt1_Type->OnChange = [this](ui::Component*) { CmbNt1_TypeChange(); };
    CmbNt2_Type->OnChange = [this](ui::Component*) { CmbNt2_TypeChange(); };
}

void TAirConsumptionForm::buildResultPage() {
    QWidget* page = PageResult->qwidget();

    // Captions the grids and the summary take from the window.
    MakeLabel(page, "LblNo", 800160055, QStringLiteral("No."), 0, 0)->setVisible(false);
    MakeLabel(page, "LblComponents", 800160040, QStringLiteral("Components"), 0, 0)->setVisible(false);
    MakeLabel(page, "LblSystemName", 800160041, QStringLiteral("System name"), 0, 0)->setVisible(false);
    MakeLabel(page, "LblAirconsumption", 800160030, QStringLiteral("Air consumption"), 0, 0)->setVisible(false);
    MakeLabel(page, "LblCost", 800160029, QStringLiteral("Cost"), 0, 0)->setVisible(false);
    EdtAirconsumption = MakeNumber(page, "EdtAirconsumption", item::Air, 0, 0);
    EdtAirconsumption->setVisible(false);
    MakeLabel(page, "BtnAirconsumption", item::Air, QString(), 0, 0)->setVisible(false);

    // Summary of the selected system.
    StringGridInput2 = new ui::TStringGrid(page, QStringLiteral("StringGridInput2"));
    StringGridInput2->setBounds(12, 10, 372, 487);
    StringGridInput2->setColCount(3);
    StringGridInput2->setFixedCols(0);
    StringGridInput2->setFixedRows(0);
    StringGridInput2->setRowCount(1);
    StringGridInput2->setDefaultRowHeight(20);
    StringGridInput2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGridInput2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGridInput2->setShowGrid(true);
    // Below its rows the grid is the page.
    StringGridInput2->setFrameShape(QFrame::NoFrame);
    StringGridInput2->setColor(kPageColor);
    StringGridInput2->qwidget()->setEnabled(false);
    StringGridResult = new ui::TStringGrid(page, QStringLiteral("StringGridResult"));
    StringGridResult->setColCount(3);
    StringGridResult->setFixedCols(0);
    StringGridResult->setFixedRows(0);
    StringGridResult->setRowCount(2);
    StringGridResult->setDefaultRowHeight(20);
    StringGridResult->setColWidths(0, 150);
    StringGridResult->setColWidths(1, 130);
    StringGridResult->setColWidths(2, 70);
    StringGridResult->setVisible(false);
    for (ui::TStringGrid* g : {StringGridInput2, StringGridResult})
        g->OnDrawCell = [g](ui::Component*, int col, int row, const QRect& rect, QPainter& p,
                            ui::TStringGrid::DrawState) {
            const QString text = g->cells(col, row);
            QRect r = rect;
            if (col == 0) {
                p.fillRect(r, QColor(0xE8, 0xEC, 0xF2));
                p.setPen(QColor(0x20, 0x30, 0x50));
                p.drawText(r.adjusted(4, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, text);
            } else {
                p.fillRect(r, Qt::white);
                p.setPen(Qt::black);
                if (col == 1)
                    p.drawText(r.adjusted(2, 0, -4, 0), Qt::AlignVCenter | Qt::AlignRight, text);
                else
                    p.drawText(r.adjusted(4, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, text);
            }
            p.setPen(QColor(0xC8, 0xC8, 0xC8));
            p.drawLine(r.bottomLeft(), r.bottomRight());
        };

    // The list of systems.
    StringGridList = new ui::TStringGrid(page, QStringLiteral("StringGridList"));
    StringGridList->setBounds(396, 10, 604, 300);
    StringGridList->setColCount(7);
    StringGridList->setFixedCols(0);
    StringGridList->setFixedRows(1);
    StringGridList->setRowCount(2);
    StringGridList->setDefaultRowHeight(20);
    const int widths[] = {33, 36, 130, 136, 118, 118, 64};
    for (int i = 0; i < 7; ++i)
        StringGridList->setColWidths(i, widths[i]);
    StringGridList->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGridList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    StringGridList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGridList->OnDrawCell = [this](ui::Component*, int col, int row, const QRect& rect, QPainter& p,
                                        ui::TStringGrid::DrawState s) { drawListCell(col, row, rect, p, s.selected); };
    StringGridList->OnClick = [this](ui::Component*) { StringGridListClick(); };
    StringGridList->OnMouseDown = [this](ui::Component*, Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) {
        if (b == Qt::LeftButton)
            StringGridListMouseDown(x, y);
    };

    LbLSysName = MakeLabel(page, "LbLSysName", 800160041, QStringLiteral("System name"), 398, 323);
    EdtSysName = new ui::TEdit(page, QStringLiteral("EdtSysName"));
    EdtSysName->setMaxLength(20);
    EdtSysName->setBounds(540, 320, 220, 22);
    EdtSysName->OnKeyPress = [this](ui::Component*, QChar&) {
        BtnOk->setEnabled(true);
        BtnCancle->setEnabled(true);
    };
    BtnOk = MakeButton(page, "BtnOk", 830020004, QStringLiteral("OK"), 770, 318, 100);
    BtnCancle = MakeButton(page, "BtnCancle", 830020005, QStringLiteral("Cancel"), 878, 318, 100);
    BtnOk->OnClick = [this](ui::Component*) { BtnOkClick(); };
    BtnCancle->OnClick = [this](ui::Component*) { BtnCancleClick(); };

    cbAll = new ui::TCheckBox(page, QStringLiteral("cbAll"));
    cbAll->setTag(800160056);
    cbAll->setCaption(QStringLiteral("Select All"));
    cbAll->setBounds(398, 356, 200, 22);
    cbAll->OnClick = [this](ui::Component*) { cbAllClick(); };
    BtnDelete = MakeButton(page, "BtnDelete", 800160048, QStringLiteral("Delete"), 770, 354, 100);
    BtnEdit = MakeButton(page, "BtnEdit", 800160049, QStringLiteral("Edit"), 878, 354, 100);
    BtnDelete->OnClick = [this](ui::Component*) { BtnDeleteClick(); };
    BtnEdit->OnClick = [this](ui::Component*) { BtnEditClick(); };
    BtnAddition = MakeButton(page, "BtnAddition", 800160047, QStringLiteral("Add"), 0, 0, 80);
    BtnOverWrite = MakeButton(page, "BtnOverWrite", 800160045, QStringLiteral("Overwrite"), 0, 0, 80);
    BtnAddition->setVisible(false);
    BtnOverWrite->setVisible(false);
    BtnAddition->OnClick = [this](ui::Component*) { BtnAdditionClick(); };
    BtnOverWrite->OnClick = [this](ui::Component*) { BtnOverWriteClick(); };

    auto* totals = MakePanel(page, "PnlTotal", 0, QString(), kPanelColor, ui::TBevelCut::bvLowered);
    totals->setBounds(396, 394, 604, 104);
    QWidget* t = totals->qwidget();
    LblTotal = MakeLabel(t, "LblTotal", 800160043, QStringLiteral("Total"), 12, 15);
    LblTotal->setFontStyle(true, false, false);
    EdtAirconsumptionTotal = new ui::TEdit(t, QStringLiteral("EdtAirconsumptionTotal"));
    EdtCostTotal = new ui::TEdit(t, QStringLiteral("EdtCostTotal"));
    for (ui::TEdit* e : {EdtAirconsumptionTotal, EdtCostTotal}) {
        e->setReadOnly(true);
        e->setColor(ui::clYellow);
        e->setAlignment(ui::TAlignment::taRightJustify);
    }
    EdtAirconsumptionTotal->setBounds(144, 12, 150, 22);
    lblNew1 = MakeLabel(t, "lblNew1", 0, QStringLiteral("dm3(ANR)"), 300, 15);
    EdtCostTotal->setBounds(400, 12, 130, 22);
    lblNew2 = MakeLabel(t, "lblNew2", 0, QStringLiteral("$"), 536, 15);
    lblNew1->OnMouseDown = [this](ui::Component*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
        lblNew1MouseDown();
    };
    LblCompressedcost = MakeLabel(t, "LblCompressedcost", 800160019, QStringLiteral("Compressed-air cost"), 12, 62);
    EdtCompressedcost = MakeNumber(t, "EdtCompressedcost", item::Cost, 144, 59, 150);
    BtnCompressedcost = MakeLabel(t, "BtnCompressedcost", item::Cost, QStringLiteral("$/m3(ANR)"), 300, 62);
    BtnModifyCost = MakeButton(t, "BtnModifyCost", 800160059, QStringLiteral("Apply"), 400, 57, 90);
    btn1 = MakeButton(t, "btn1", 800160060, QStringLiteral("Default..."), 496, 57, 96);
    BtnModifyCost->setDefault(true);
    BtnModifyCost->OnClick = [this](ui::Component*) { BtnModifyCostClick(); };
    btn1->OnClick = [this](ui::Component*) { btn1Click(); };

    BtnReturn = MakeSkin(page, "BtnReturn", 820010009, QStringLiteral("Return"), 312, 590);
    BtnPrint = MakeSkin(page, "BtnPrint", 820010005, QStringLiteral("Print"), 452, 590);
    BtnSave = MakeSkin(page, "BtnSave", 820010006, QStringLiteral("Save"), 592, 590);
    SkinButton1 = MakeSkin(page, "SkinButton1", 820010007, QStringLiteral("Display History"), 732, 590);
    BtnMain2 = MakeSkin(page, "BtnMain2", 820010008, QStringLiteral("Main Menu"), 872, 590);
    // The report comes with a later version; until then there is nothing to print.
    BtnPrint->setEnabled(false);
    BtnReturn->OnClick = [this](ui::Component*) { BtnReturnClick(); };
    SkinButton1->OnClick = [this](ui::Component*) { SkinButton1Click(); };
    BtnSave->OnClick = [this](ui::Component*) { BtnSaveClick(); };
    BtnMain2->OnClick = [this](ui::Component*) { BtnMain2Click(); };
}

// ================================================================ lifecycle

void TAirConsumptionForm::FormCreate() {
    frame::TfrmVrxCalcformFrame::FormCreate();
    if (!frame::ReadLanguageSetting(false))
        return;  // no settings: the window refuses to open (FormShow)
    editMode_ = false;
    frame::ReadUseArea();
    tmpDataPath_ = os::ProgramFile(QStringLiteral("tmpdata.xml"));
    frame::TVrxDataModule& dm = frame::CreateDataModuleIfNone();
    uncheckedGlyph_ = CheckGlyph(false);
    checkedGlyph_ = CheckGlyph(true);
    msgTitle_ = frame::GetMessageText(QStringLiteral("R_MSG0020"), dm.QryMessage);
    msgButtons_ = frame::GetMessageText(QStringLiteral("R_MSG0021"), dm.QryMessage);

    // The unit of the list's air column and total.
    auto& others = frame::OtherMyItems();
    others.assign(1, frame::TOtherMyItem{});
    frame::TOtherMyItem& air = others[0];
    air.Category = kAirVolumeCategory;
    air.BaseUnit = kAirCalculationUnit;
    air.CalcUnit = kAirCalculationUnit;
    air.Name = air.UnitName = QStringLiteral("dm3(ANR)");
    air.Decimals = 0;
    air.Spare = 1;
    air.Values.assign(1, 0.0);
    air.DisplayValues.assign(1, 0.0);
    air.Label = lblNew1;
    lblNew1->setTag(0);

    // The captions need more room than the values: at 150 pixels most
    // captions were cut off in every language. The grid's width is kept.
    StringGridInput2->setColWidths(0, 197);
    StringGridInput2->setColWidths(1, 115);
    StringGridInput2->setColWidths(2, 58);
    StringGridList->setColWidths(6, 0);
    labVersion->setCaption(QStringLiteral("Version: ") + frame::Settings().versionText);
    usable_ = true;
}

void TAirConsumptionForm::FormShow() {
    frame::TfrmVrxCalcformFrame::FormShow();
    if (usable_) {
        frame::TVrxDataModule& dm = frame::CreateDataModuleIfNone();
        const QString language = frame::Settings().languageName;
        usable_ = frame::LocalizeForm(*this, 16, dm.QryTemp, language, hintLineHandler()) &&
                  frame::FillComboFromItems(*CmbNt0_Type, 16, 812400001, 812400007, dm.QryTemp) &&
                  frame::FillComboFromItems(*CmbNt1_Type, 16, 812100001, 812100002, dm.QryTemp) &&
                  frame::FillComboFromItems(*CmbNt2_Type, 16, 812000001, 812000003, dm.QryTemp);
    }
    if (!usable_) {
        // Without settings or texts nothing here can work: the window closes.
        QMetaObject::invokeMethod(this, [this] { close(); }, Qt::QueuedConnection);
        return;
    }
    frame::TVrxDataModule& dm = *frame::DataModule();
    try {
        frame::ApplyFontSet(*this);
    } catch (const os::ConvertError&) {
        // A damaged layout file leaves the design layout.
    }
    loading_ = true;

    // List headers.
    StringGridList->setCells(1, 0, frame::CenterString(captionOf(QStringLiteral("LblNo")), 6, u' '));
    const char* heads[] = {"LblComponents", "LblSystemName", "LblAirconsumption", "LblCost"};
    for (int i = 0; i < 4; ++i)
        StringGridList->setCells(2 + i, 0, frame::CenterString(captionOf(Q(heads[i])), 20, u' '));

    unitCtl_ = std::make_unique<TUnitControl>(popShellMenu, &dm.QryTemp2);
    QStringList names;
    if (unitCtl_->GetUnitNames(names, 0, kAirVolumeCategory, dm.QryTemp2, false) && names.size() > kAirCalculationUnit) {
        frame::TOtherMyItem& air = frame::OtherMyItems()[0];
        air.Name = air.UnitName = names[kAirCalculationUnit];
    }
    lblNew1->setCaption(frame::OtherMyItems()[0].UnitName);
    unitCtl_->BindOtherItemLabels();

    BtnCylinder->setDown(true);
    kind_ = Kind::Cylinder;
    reset(true);

    // The last inputs and the list of the previous opening in this run.
    bool history = false;
    try {
        if (frame::LoadFormInfo(*this)) {
            unitCtl_->ConvertLimits();
            rememberShared();
            restoreShared();
        }
        loadListFile(tmpDataPath_);
        // A case handed over by the history browser.
        if (QFile::exists(os::ProgramFile(QStringLiteral("History.ini"))) && frame::LoadHistoryIni(*this)) {
            history = true;
            loading_ = false;
            replayHistory();
            loading_ = true;
        }
    } catch (const os::ConvertError& e) {
        messageText(e.message(), ui::TMsgDlgType::mtWarning, ui::mbOK);
    }

    refillGrid();
    showTotals();
    StringGridListClick();
    updateListButtons();

    Notebook1->setActivePageIndex(history ? 1 : 0);
    historyReplay_ = false;
    unitCtl_->RefreshCurrencyLabels();
    // A replayed case keeps its types: the inputs shown are the case's.
    if (ResetTypes && !history) {
        CmbNt0_Type->setItemIndex(0);
        CmbNt1_Type->setItemIndex(0);
        CmbNt2_Type->setItemIndex(0);
    }
    loading_ = false;
    // Each kind's type sets its fields; the pressed kind has the last word.
    CmbNt0_TypeChange();
    CmbNt1_TypeChange();
    CmbNt2_TypeChange();
    switchKind(kind_, true);
}

void TAirConsumptionForm::FormActivate() {
    frame::TfrmVrxCalcformFrame::FormActivate();
    frame::HideHostWindow();
}

void TAirConsumptionForm::FormClose(ui::TCloseAction& action) {
    frame::TfrmVrxCalcformFrame::FormClose(action);
    if (unitCtl_) {
        unitCtl_->SaveUnitChoices(kCalculatorNumber);
        activateUsedItems();
        unitCtl_->CheckInputs(QString());
    }
    if (usable_) {
        try {
            frame::SaveFormInfo(*this, QString());
        } catch (const std::exception&) {
            // The inputs are not remembered; the list and closing go on.
        }
        list_.saveFile(tmpDataPath_);
    }
    frame::FreeDataModule();
    unitCtl_.reset();
}

// ============================================================ kinds, types

int TAirConsumptionForm::typeOf(Kind kind) const {
    switch (kind) {
    case Kind::Cylinder: return CmbNt0_Type->itemIndex();
    case Kind::Rotary: return CmbNt1_Type->itemIndex();
    case Kind::Gripper: return CmbNt2_Type->itemIndex();
    case Kind::AirBlow: return 0;
    }
    return 0;
}

void TAirConsumptionForm::setField(ui::TRichEdit* field, bool on) {
    // On: enabled, white and validated; off: disabled, silver, empty and left out.
    field->setEnabled(on);
    field->setColor(on ? ui::clWhite : ui::clSilver);
    if (!on)
        field->setText(QString());
    if (frame::TMyItem* e = TUnitControl::Item(field->tag()))
        e->Active = on;
}

void TAirConsumptionForm::applyFieldStates(Kind kind) {
    const FieldStates s = StatesFor(kind, typeOf(kind));
    for (ui::TRichEdit* f : {EdtLeft_Inner, EdtLeft_Length, EdtLeft_Supply})
        setField(f, s.left);
    for (ui::TRichEdit* f : {EdtRigth_Inner, EdtRigth_Length, EdtRigth_Supply})
        setField(f, s.right);
    CmbLeft_Series->setEnabled(s.left);
    CmbLeft_Model->setEnabled(s.left);
    CmbRigth_Series->setEnabled(s.right);
    CmbRigth_Model->setEnabled(s.right);
    BtnCopy->setEnabled(s.copy);
    switch (kind) {
    case Kind::Cylinder:
        setField(EdtNt0_Rod, s.rod);
        break;
    case Kind::Rotary:
        setField(EdtNt1_LeftVolume, true);
        setField(EdtNt1_RigheVolume, true);
        break;
    case Kind::Gripper:
        setField(EdtNt2_LeftVolume, s.leftVolume);
        setField(EdtNt2_RightVolume, s.rightVolume);
        break;
    case Kind::AirBlow:
        break;
    }
}

void TAirConsumptionForm::rememberShared() {
    if (CmbLeft_Series->isEnabled()) {
        curParm_.LeftSeries = CmbLeft_Series->itemIndex();
        curParm_.LeftModel = CmbLeft_Model->itemIndex();
    }
    if (CmbRigth_Series->isEnabled()) {
        curParm_.RightSeries = CmbRigth_Series->itemIndex();
        curParm_.RightModel = CmbRigth_Model->itemIndex();
    }
    for (int i : kSharedItems) {
        frame::TMyItem* e = TUnitControl::Item(i);
        auto* field = e ? qobject_cast<ui::TRichEdit*>(e->Input.data()) : nullptr;
        if (!field || !field->isEnabled() || field->text().isEmpty())
            continue;
        // A field holding "-" or "." on its way to a number keeps its value.
        e->CurValue = RememberedValue(field->text(), e->CurValue);
    }
}

void TAirConsumptionForm::restoreShared() {
    if (CmbLeft_Series->isEnabled()) {
        CmbLeft_Series->setItemIndex(curParm_.LeftSeries);
        CmbLeft_Model->setItemIndex(curParm_.LeftModel);
    }
    if (CmbRigth_Series->isEnabled()) {
        CmbRigth_Series->setItemIndex(curParm_.RightSeries);
        CmbRigth_Model->setItemIndex(curParm_.RightModel);
    }
    for (int i : kRestoredItems) {
        frame::TMyItem* e = TUnitControl::Item(i);
        auto* field = e ? qobject_cast<ui::TRichEdit*>(e->Input.data()) : nullptr;
        if (field && field->isEnabled())
            field->setText(os::FloatToStr(e->CurValue));
    }
}

void TAirConsumptionForm::unitLabelsFollow() {
    for (frame::TMyItem& e : frame::MyItems())
        if (e.Input && e.UnitLabel)
            e.UnitLabel->setEnabled(e.Input->isEnabled());
}

void TAirConsumptionForm::activateUsedItems() {
    // Exactly the fields of the chosen kind and type take part (and the
    // cost); a used field left empty fails like any other.
    const std::vector<int> used = UsedItems(kind_, typeOf(kind_));
    auto& items = frame::MyItems();
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        frame::TMyItem& e = items[static_cast<size_t>(i)];
        if (!e.Input || e.IsResult)
            continue;
        e.Active = i == item::Cost || std::find(used.begin(), used.end(), i) != used.end();
    }
}

void TAirConsumptionForm::loadPicture() {
    if (frame::TVrxDataModule* dm = frame::DataModule())
        dm->LoadPicture(QString::number(PictureId(kind_, typeOf(kind_))), DBImage1, true, false);
}

void TAirConsumptionForm::switchKind(Kind kind, bool pressButton) {
    kind_ = kind;
    if (pressButton) {
        ui::TSpeedButton* buttons[] = {BtnCylinder, BtnRotary, BtnAirgripper, BtnAirblow};
        buttons[static_cast<int>(kind)]->setDown(true);
    }
    NtChangePage->setActivePageIndex(static_cast<int>(kind));
    loadPicture();
    const bool tubes = kind != Kind::AirBlow;
    for (ui::Control* c : std::initializer_list<ui::Control*>{PlLeft, PlRight, NTLeft, NTRight, BtnCopy})
        c->setVisible(tubes);
    LblActuationg->setVisible(kind != Kind::Cylinder);
    lblActuationg1->setVisible(kind == Kind::Cylinder);
    if (tubes) {
        rememberShared();
        applyFieldStates(kind);
        restoreShared();
        unitLabelsFollow();
    }
    activateUsedItems();
}

void TAirConsumptionForm::BtnKindClick(Kind kind) { switchKind(kind, false); }

void TAirConsumptionForm::CmbNt0_TypeChange() {
    if (loading_)
        return;
    if (kind_ == Kind::Cylinder)
        loadPicture();
    rememberShared();
    applyFieldStates(Kind::Cylinder);
    restoreShared();
    unitLabelsFollow();
    activateUsedItems();
}

void TAirConsumptionForm::CmbNt1_TypeChange() {
    if (loading_)
        return;
    setField(EdtNt1_LeftVolume, true);
    setField(EdtNt1_RigheVolume, true);
    restoreShared();
    unitLabelsFollow();
    activateUsedItems();
}

void TAirConsumptionForm::CmbNt2_TypeChange() {
    if (loading_)
        return;
    if (kind_ == Kind::Gripper)
        loadPicture();
    rememberShared();
    applyFieldStates(Kind::Gripper);
    restoreShared();
    unitLabelsFollow();
    activateUsedItems();
}

void TAirConsumptionForm::BtnCopyClick() {
    CmbRigth_Series->setItemIndex(CmbLeft_Series->itemIndex());
    CmbRigth_Model->setItems(CmbLeft_Model->items());
    CmbRigth_Model->setItemIndex(CmbLeft_Model->itemIndex());
    EdtRigth_Inner->setText(EdtLeft_Inner->text());
    EdtRigth_Length->setText(EdtLeft_Length->text());
    EdtRigth_Supply->setText(EdtLeft_Supply->text());
    const bool model = CmbLeft_Model->itemIndex() >= 0;
    EdtRigth_Inner->setEnabled(!model);
    EdtRigth_Inner->setColor(model ? ui::clSilver : ui::clWhite);
}

// ==================================================================== reset

void TAirConsumptionForm::writeDefault(int item) {
    frame::TMyItem* e = TUnitControl::Item(item);
    frame::TVrxDataModule* dm = frame::DataModule();
    if (!e || !e->Input || !dm || !unitCtl_)
        return;
    // The database's default, in the unit the field shows.
    const double base = dm->GetDefaultValue(kCalculatorNumber, item);
    const double shown = DefaultInCurrentUnit(*unitCtl_, item, base);
    e->CurValue = shown;
    if (auto* f = qobject_cast<ui::TRichEdit*>(e->Input.data()))
        f->setText(os::FloatToStr(shown));
}

void TAirConsumptionForm::reset(bool firstSetup) {
    frame::TVrxDataModule& dm = *frame::DataModule();
    if (firstSetup) {
        unitCtl_->LoadItems(kCalculatorNumber, dm.QryTemp, frame::Settings().currency);
        auto& items = frame::MyItems();
        if (TUnitControl::Item(item::Air))
            items[item::Air].IsResult = true;
        // The gripper's volumes are copies of the rotary actuator's items.
        if (items.size() < static_cast<size_t>(item::GripperRightVolume + 2))
            items.resize(item::GripperRightVolume + 2);
        for (auto [from, to] : {std::pair{item::RotaryLeftVolume, item::GripperLeftVolume},
                                std::pair{item::RotaryRightVolume, item::GripperRightVolume}}) {
            frame::TMyItem copy = items[static_cast<size_t>(from)];
            copy.ItemNo = to;
            copy.Input = nullptr;
            copy.UnitLabel = nullptr;
            items[static_cast<size_t>(to)] = copy;
        }
        unitCtl_->BindControls(*this);
        unitCtl_->LoadUnitChoices(kCalculatorNumber);
    } else {
        unitCtl_->ResetValues();
    }
    loading_ = true;
    CmbNt0_Type->setItemIndex(0);
    CmbNt1_Type->setItemIndex(0);
    CmbNt2_Type->setItemIndex(0);
    for (ui::TComboBox* c : {CmbNt0_Series, CmbNt0_Model, CmbNt1_Series, CmbNt1_Model, CmbNt2_Series, CmbNt2_Model,
                             CmbNt3_Model, CmbLeft_Series, CmbLeft_Model, CmbRigth_Series, CmbRigth_Model})
        c->setItemIndex(-1);
    loading_ = false;
    writeDefault(item::NozzleDiameter);
    loadPicture();
    curParm_.LeftSeries = curParm_.LeftModel = curParm_.RightSeries = curParm_.RightModel = -1;
    curParm_.LeftInner = EdtLeft_Inner->text();
    curParm_.LeftLength = EdtLeft_Length->text();
    curParm_.LeftSupply = EdtLeft_Supply->text();
    curParm_.RightInner = EdtRigth_Inner->text();
    curParm_.RightLength = EdtRigth_Length->text();
    curParm_.RightSupply = EdtRigth_Supply->text();
    for (ui::TRichEdit* f : {EdtNt0_Cylinder, EdtNt0_Rod, EdtNt1_LeftVolume, EdtNt1_RigheVolume, EdtNt2_LeftVolume,
                             EdtNt2_RightVolume, EdtNt3_NozzleDiameter, EdtLeft_Inner, EdtLeft_Length, EdtLeft_Supply,
                             EdtRigth_Inner, EdtRigth_Length, EdtRigth_Supply}) {
        const QString text = f->text();
        setField(f, true);
        if (frame::TMyItem* e = TUnitControl::Item(f->tag()); e && text.isEmpty())
            f->setText(os::FloatToStr(e->CurValue));
    }
    for (ui::Control* c : std::initializer_list<ui::Control*>{CmbLeft_Series, CmbLeft_Model, CmbRigth_Series,
                                                               CmbRigth_Model, BtnCopy})
        c->qwidget()->setEnabled(true);
    unitLabelsFollow();
    activateUsedItems();
}

void TAirConsumptionForm::BtnResetClick() {
    if (message(QStringLiteral("R_MSG0002"), ui::TMsgDlgType::mtInformation, ui::mbYes | ui::mbNo) == ui::mrYes)
        reset(false);
}

// ============================================================== validation

QWidget* TAirConsumptionForm::pageOf(int item) const {
    frame::TMyItem* e = TUnitControl::Item(item);
    return e ? e->Input.data() : nullptr;
}

void TAirConsumptionForm::focusItem(int item) {
    QWidget* input = pageOf(item);
    if (!input)
        return;
    // Bring the field's pages to the front first: a hidden field cannot take the focus.
    for (QWidget* w = input->parentWidget(); w; w = w->parentWidget()) {
        if (w == PageInput->qwidget())
            Notebook1->setActivePageIndex(0);
        else if (w == PageResult->qwidget())
            Notebook1->setActivePageIndex(1);
        for (int k = 0; k < 4; ++k)
            if (w == NtPages[k]->qwidget() && k == static_cast<int>(kind_))
                NtChangePage->setActivePageIndex(k);
    }
    input->setFocus(Qt::OtherFocusReason);
}

int TAirConsumptionForm::checkInputs() {
    if (!unitCtl_)
        return -1;
    activateUsedItems();
    const int bad = unitCtl_->CheckInputs(QString());
    if (bad >= 0) {
        unitCtl_->ValidateOnEnter = false;
        focusItem(bad);
        unitCtl_->ValidateOnEnter = true;
    }
    return bad;
}

// ============================================================= calculation

void TAirConsumptionForm::BtnCalculationClick() {
    if (!unitCtl_)
        return;
    if (checkInputs() >= 0)
        return;
    unitCtl_->InputsToBase();
    auto base = [](int i) {
        frame::TMyItem* e = TUnitControl::Item(i);
        return e ? e->BaseValue : 0.0;
    };
    curParm_.Cost = os::FloatToStr(base(item::Cost));
    const int type = typeOf(kind_);
    if (RodTooLarge(kind_, type, base(item::Bore), base(item::Rod))) {
        message(QStringLiteral("R_ERR16_1"), ui::TMsgDlgType::mtWarning, ui::mbOK);
        focusItem(item::Rod);
        return;
    }
    const RecordResult rec = BuildRecord(kind_, type, base);
    if (!rec.ok()) {
        messageText(rec.message, ui::TMsgDlgType::mtWarning, ui::mbOK);
        focusItem(rec.badItem);
        return;
    }
    double out = 0;
    const int32_t status = GET_KUUKISYOUHI(&rec.record, &out);
    if (status != 0) {
        messageText(QStringLiteral("ErrorCode=") + QString::number(status), ui::TMsgDlgType::mtWarning, ui::mbOK);
        return;
    }
    result_ = out;
    if (frame::TMyItem* e = TUnitControl::Item(item::Air))
        e->BaseValue = out;
    unitCtl_->BaseToDisplay(false);
    if (!historyReplay_) {
        if (editMode_)
            BtnOverWriteClick();
        else
            BtnAdditionClick();
    }
    editMode_ = false;
    updateListButtons();
    Notebook1->setActivePageIndex(1);
    showTotals();
}

void TAirConsumptionForm::BtnReturnClick() {
    if (checkInputs() < 0)
        Notebook1->setActivePageIndex(0);
}

void TAirConsumptionForm::BtnMainClick() { close(); }

void TAirConsumptionForm::BtnMain2Click() {
    if (checkInputs() < 0)
        close();
}

void TAirConsumptionForm::BtnSaveClick() {
    frame::TVrxDataModule* dm = frame::DataModule();
    if (!dm)
        return;
    // The list goes into the file too, also when it is empty.
    const QString listFile = os::ProgramFile(QStringLiteral("tmp.xml"));
    list_.saveFile(listFile);
    frame::TSaveHistoryDlg save(kCalculatorNumber, *this, dm->QryTemp);
    QFile::remove(listFile);
}

void TAirConsumptionForm::replayHistory() {
    historyReplay_ = true;
    unitCtl_->ConvertLimits();
    // The case's kind: the kind button saved down, else the kind's page.
    Kind kind = static_cast<Kind>(std::clamp(NtChangePage->activePageIndex(), 0, kKindCount - 1));
    const ui::TSpeedButton* buttons[] = {BtnCylinder, BtnRotary, BtnAirgripper, BtnAirblow};
    for (int k = 0; k < kKindCount; ++k)
        if (buttons[k]->down()) {
            kind = static_cast<Kind>(k);
            break;
        }
    rememberShared();
    switchKind(kind, true);
    if (kind == Kind::Rotary)
        CmbNt1_TypeChange();
    const QString listFile = os::ProgramFile(QStringLiteral("Tmp.xml"));
    if (QFile::exists(listFile))
        list_.loadFile(listFile);
    refillGrid();
    StringGridList->setRow(1);
    StringGridListClick();
    showTotals();
    BtnCalculationClick();
    historyReplay_ = false;
}

void TAirConsumptionForm::SkinButton1Click() {
    frame::TVrxDataModule* dm = frame::DataModule();
    if (!dm || !unitCtl_)
        return;
    frame::TDispHistoryDlg open(kCalculatorNumber, *this, dm->QryTemp, true);
    try {
        if (open.opened() && frame::LoadHistoryIni(*this))
            replayHistory();
    } catch (const os::ConvertError& e) {
        messageText(e.message(), ui::TMsgDlgType::mtWarning, ui::mbOK);
    }
    QFile::remove(os::ProgramFile(QStringLiteral("Tmp.xml")));
    QFile::remove(os::ProgramFile(QStringLiteral("History.ini")));
}

// ========================================================= list of systems

QString TAirConsumptionForm::captionOf(const QString& controlName) const {
    ui::Component* c = findComponent(controlName);
    return c ? c->caption() : QString();
}

QString TAirConsumptionForm::kindCaption(int kind) const {
    const ui::TSpeedButton* buttons[] = {BtnCylinder, BtnRotary, BtnAirgripper, BtnAirblow};
    return kind >= 0 && kind < 4 ? buttons[kind]->caption() : QString();
}

SystemRecord TAirConsumptionForm::currentRecord() const {
    SystemRecord r;
    r.set(fld::Components, kindCaption(static_cast<int>(kind_)));
    const QString air = AirText(result_);
    r.set(fld::AirConsumption, air);
    r.set(fld::RESULT_AIR, air);
    double cost = 0;
    if (!os::TryStrToFloat(curParm_.Cost, cost))
        cost = 0;
    const QString costText = CostText(cost, result_);
    r.set(fld::Cost, costText);
    r.set(fld::CALC_COST, costText);
    r.set(fld::Type_Index, QString::number(static_cast<int>(kind_)));
    r.set(fld::Nt0_Type, CmbNt0_Type->text());
    r.set(fld::Nt0_TypeIndex, QString::number(CmbNt0_Type->itemIndex()));
    r.set(fld::Nt0_Series, CmbNt0_Series->text());
    r.set(fld::Nt0_Model, CmbNt0_Model->text());
    r.set(fld::Nt0_Cylinder, EdtNt0_Cylinder->text());
    r.set(fld::Nt0_Rod, EdtNt0_Rod->text());
    r.set(fld::Nt0_Stroke, EdtNt0_Stroke->text());
    r.set(fld::Nt1_Type, CmbNt1_Type->text());
    r.set(fld::Nt1_TypeIndex, QString::number(CmbNt1_Type->itemIndex()));
    r.set(fld::Nt1_Series, CmbNt1_Series->text());
    r.set(fld::Nt1_Model, CmbNt1_Model->text());
    r.set(fld::Nt1_LeftVolume, EdtNt1_LeftVolume->text());
    r.set(fld::Nt1_RightVolume, EdtNt1_RigheVolume->text());
    r.set(fld::Nt2_Type, CmbNt2_Type->text());
    r.set(fld::Nt2_TypeIndex, QString::number(CmbNt2_Type->itemIndex()));
    r.set(fld::Nt2_Series, CmbNt2_Series->text());
    r.set(fld::Nt2_Model, CmbNt2_Model->text());
    r.set(fld::Nt2_LeftVolume, EdtNt2_LeftVolume->text());
    r.set(fld::Nt2_RightVolume, EdtNt2_RightVolume->text());
    r.set(fld::Nt3_Model, CmbNt3_Model->text());
    r.set(fld::Nt3_NozzleDiameter, EdtNt3_NozzleDiameter->text());
    r.set(fld::Nt3_NumberofNozzle, EdtNt3_NumberofNozzle->text());
    r.set(fld::Nt3_Nozzleinletpress, EdtNt3_Nozzleinletpress->text());
    r.set(fld::Nt3_BlowTime, EdtNt3_BlowTime->text());
    r.set(fld::Ambient, EdtAmbient->text());
    r.set(fld::Number, EdtNumber->text());
    r.set(fld::Actuationg, EdtActuationg->text());
    r.set(fld::Left_Series, CmbLeft_Series->text());
    r.set(fld::Left_Model, CmbLeft_Model->text());
    r.set(fld::Left_Inner, EdtLeft_Inner->text());
    r.set(fld::Left_Length, EdtLeft_Length->text());
    r.set(fld::Left_Supply, EdtLeft_Supply->text());
    r.set(fld::Rigth_Series, CmbRigth_Series->text());
    r.set(fld::Rigth_Model, CmbRigth_Model->text());
    r.set(fld::Rigth_Inner, EdtRigth_Inner->text());
    r.set(fld::Rigth_Length, EdtRigth_Length->text());
    r.set(fld::Rigth_Supply, EdtRigth_Supply->text());
    return r;
}

int TAirConsumptionForm::selectedNo() const {
    const int row = StringGridList->row();
    if (row < 1)
        return 0;
    bool ok = false;
    const int no = StringGridList->cells(1, row).toInt(&ok);
    return ok ? no : 0;
}

void TAirConsumptionForm::refillRow(int row) {
    const int i = list_.indexOfNo(row);
    if (i < 0)
        return;
    const SystemRecord& r = list_.at(i);
    StringGridList->setCells(2, row, r[fld::Components]);
    StringGridList->setCells(3, row, r[fld::SystemName]);
    StringGridList->setCells(4, row, r[fld::AirConsumption]);
    StringGridList->setCells(5, row, r[fld::Cost]);
    StringGridList->setCells(6, row, r[fld::AirConsumption]);
}

void TAirConsumptionForm::refillGrid() {
    const int oldRows = StringGridList->rowCount();
    const int selected = StringGridList->row();
    if (list_.empty()) {
        StringGridList->setRowCount(2);
        for (int c = 0; c < 7; ++c)
            StringGridList->setCells(c, 1, QString());
    } else {
        StringGridList->setRowCount(list_.count() + 1);
        for (int row = 1; row <= list_.count(); ++row) {
            // Marks live in the grid only; new rows come unmarked.
            if (row >= oldRows || StringGridList->cells(0, row).isEmpty())
                StringGridList->setCells(0, row, NoCheckStr());
            StringGridList->setCells(1, row, QString::number(row));
            refillRow(row);
        }
    }
    if (selected >= 1 && selected < StringGridList->rowCount())
        StringGridList->setRow(selected);
    else
        StringGridList->setRow(1);
    StringGridListClick();
    for (int row = 1; row <= list_.count(); ++row) {
        const int i = list_.indexOfNo(row);
        if (i >= 0)
            StringGridList->setCells(2, row, kindCaption(list_.at(i)[fld::Type_Index].toInt()));
    }
}

void TAirConsumptionForm::updateListButtons() {
    const bool any = !StringGridList->cells(1, 1).isEmpty();
    BtnDelete->setEnabled(any);
    BtnEdit->setEnabled(any);
    BtnOverWrite->setEnabled(any);
    BtnOk->setEnabled(false);
    BtnCancle->setEnabled(false);
}

void TAirConsumptionForm::showTotals() {
    frame::TOtherMyItem& other = frame::OtherMyItems()[0];
    const AirTotals t = ComputeAirTotals(list_, [&](double dm3) -> std::optional<double> {
        double v = 0;
        if (!unitCtl_ || !unitCtl_->ConvertValue(kAirVolumeCategory, kAirCalculationUnit, other.CalcUnit, dm3, v))
            return std::nullopt;
        return v;
    });
    for (int i = 0; i < list_.count(); ++i)
        StringGridList->setCells(4, list_.at(i).no(), os::FloatToStr(t.shown[static_cast<size_t>(i)]));
    EdtAirconsumptionTotal->setText(os::FloatToStr(t.air));
    EdtCostTotal->setText(os::FloatToStr(list_.costTotal()));
}

void TAirConsumptionForm::clearSummary() {
    for (ui::TStringGrid* g : {StringGridInput2, StringGridResult})
        for (int r = 0; r < g->rowCount(); ++r)
            for (int c = 0; c < g->colCount(); ++c)
                g->setCells(c, r, QString());
}

void TAirConsumptionForm::showSummary() {
    if (list_.empty())
        return;
    const int i = list_.indexOfNo(selectedNo());
    if (i < 0)
        return;
    const SystemRecord& sys = list_.at(i);
    auto caption = [this](const QString& name) { return captionOf(name); };
    const std::vector<SummaryRow> rows = SummaryRows(sys, caption);
    StringGridInput2->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        for (int c = 0; c < 3; ++c)
            StringGridInput2->setCells(c, r, rows[static_cast<size_t>(r)][static_cast<size_t>(c)]);
    const int extra = sys[fld::Type_Index].toInt() == static_cast<int>(Kind::AirBlow) ? 9 : 0;
    StringGridInput2->setHeight(20 * static_cast<int>(rows.size()) + 27 + extra);

    const QString sign = unitCtl_ ? unitCtl_->Currency.CurrencySign1 : frame::Settings().currency.CurrencySign1;
    const std::vector<SummaryRow> result = ResultRows(sys, caption, sign);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            StringGridResult->setCells(c, r, result[static_cast<size_t>(r)][static_cast<size_t>(c)]);
    StringGridResult->setBounds(StringGridInput2->left(), StringGridInput2->top() + StringGridInput2->height() + 2,
                                StringGridResult->width(), StringGridResult->height());
    EdtAirconsumption->setText(sys[fld::RESULT_AIR]);
    lblNew1->setCaption(frame::OtherMyItems()[0].UnitName);
    lblNew2->setCaption(sign);
}

void TAirConsumptionForm::BtnAdditionClick() {
    const int index = list_.add(currentRecord());
    const int row = index + 1;
    if (row == 1)
        StringGridList->setRowCount(2);
    else
        StringGridList->setRowCount(row + 1);
    StringGridList->setCells(0, row, NoCheckStr());
    StringGridList->setCells(1, row, QString::number(row));
    refillRow(row);
    StringGridList->setRow(row);
    showTotals();
    showSummary();
    EdtSysName->setText(list_.at(index)[fld::SystemName]);
    updateListButtons();
}

void TAirConsumptionForm::BtnOverWriteClick() {
    const int i = list_.indexOfNo(editNo_);
    if (i >= 0) {
        list_.overwrite(editNo_, currentRecord(), list_.at(i)[fld::SystemName]);
        const int row = StringGridList->row();
        StringGridList->setCells(4, row, list_.at(i)[fld::AirConsumption]);
        StringGridList->setCells(5, row, list_.at(i)[fld::Cost]);
        StringGridList->setCells(6, row, list_.at(i)[fld::AirConsumption]);
    }
    // The system keeps the name shown in the name field.
    BtnOkClick();
}

void TAirConsumptionForm::BtnEditClick() {
    const int no = selectedNo();
    const int i = list_.indexOfNo(no);
    if (i < 0)
        return;
    editMode_ = true;
    editNo_ = no;
    Notebook1->setActivePageIndex(0);
    const SystemRecord sys = list_.at(i);
    const int k = sys[fld::Type_Index].toInt();
    const Kind kind = k >= 0 && k < kKindCount ? static_cast<Kind>(k) : Kind::Cylinder;

    // The kind and type of the system; a type text not in the list (saved
    // in another language) leaves the type as it is.
    loading_ = true;
    if (kind == Kind::Cylinder) {
        const int t = sys[fld::Nt0_TypeIndex].toInt();
        if (t >= 0 && t < CmbNt0_Type->itemCount())
            CmbNt0_Type->setItemIndex(t);
    } else if (kind == Kind::Rotary) {
        const int t = CmbNt1_Type->items().indexOf(sys[fld::Nt1_Type]);
        if (t >= 0)
            CmbNt1_Type->setItemIndex(t);
    } else if (kind == Kind::Gripper) {
        const int t = CmbNt2_Type->items().indexOf(sys[fld::Nt2_Type]);
        if (t >= 0)
            CmbNt2_Type->setItemIndex(t);
    }
    loading_ = false;
    switchKind(kind, true);
    if (kind == Kind::Rotary)
        CmbNt1_TypeChange();

    auto put = [&](ui::TRichEdit* f, int field) {
        if (f->isEnabled())
            f->setText(sys[field]);
        if (frame::TMyItem* e = TUnitControl::Item(f->tag()))
            e->CurValue = RememberedValue(sys[field], e->CurValue);
    };
    switch (kind) {
    case Kind::Cylinder:
        put(EdtNt0_Cylinder, fld::Nt0_Cylinder);
        put(EdtNt0_Rod, fld::Nt0_Rod);
        put(EdtNt0_Stroke, fld::Nt0_Stroke);
        break;
    case Kind::Rotary:
        put(EdtNt1_LeftVolume, fld::Nt1_LeftVolume);
        put(EdtNt1_RigheVolume, fld::Nt1_RightVolume);
        break;
    case Kind::Gripper:
        put(EdtNt2_LeftVolume, fld::Nt2_LeftVolume);
        put(EdtNt2_RightVolume, fld::Nt2_RightVolume);
        break;
    case Kind::AirBlow:
        put(EdtNt3_NozzleDiameter, fld::Nt3_NozzleDiameter);
        put(EdtNt3_NumberofNozzle, fld::Nt3_NumberofNozzle);
        put(EdtNt3_Nozzleinletpress, fld::Nt3_Nozzleinletpress);
        put(EdtNt3_BlowTime, fld::Nt3_BlowTime);
        break;
    }
    put(EdtAmbient, fld::Ambient);
    put(EdtNumber, fld::Number);
    put(EdtActuationg, fld::Actuationg);
    if (kind != Kind::AirBlow) {
        put(EdtLeft_Inner, fld::Left_Inner);
        put(EdtLeft_Length, fld::Left_Length);
        put(EdtLeft_Supply, fld::Left_Supply);
        put(EdtRigth_Inner, fld::Rigth_Inner);
        put(EdtRigth_Length, fld::Rigth_Length);
        put(EdtRigth_Supply, fld::Rigth_Supply);
    }
    auto pick = [](ui::TComboBox* c, const QString& text) { c->setItemIndex(c->items().indexOf(text)); };
    pick(CmbLeft_Series, sys[fld::Left_Series]);
    pick(CmbLeft_Model, sys[fld::Left_Model]);
    pick(CmbRigth_Series, sys[fld::Rigth_Series]);
    pick(CmbRigth_Model, sys[fld::Rigth_Model]);
    activateUsedItems();
}

void TAirConsumptionForm::BtnDeleteClick() {
    if (message(QStringLiteral("R_MSG0018"), ui::TMsgDlgType::mtInformation, ui::mbYes | ui::mbNo) != ui::mrYes)
        return;
    std::set<int> marked;
    for (int row = 1; row < StringGridList->rowCount(); ++row) {
        if (StringGridList->cells(0, row) == CheckStr())
            marked.insert(StringGridList->cells(1, row).toInt());
        StringGridList->setCells(0, row, NoCheckStr());
    }
    list_.remove(marked);
    if (StringGridList->row() > list_.count())
        StringGridList->setRow(1);
    refillGrid();
    showTotals();
    cbAll->setChecked(false);
    updateListButtons();
    if (list_.empty())
        clearSummary();
}

void TAirConsumptionForm::BtnOkClick() {
    if (!list_.empty()) {
        const int no = selectedNo();
        list_.rename(no, EdtSysName->text());
        const int i = list_.indexOfNo(no);
        if (i >= 0)
            StringGridList->setCells(3, StringGridList->row(), list_.at(i)[fld::SystemName]);
        showSummary();
        refillRow(StringGridList->row());
    }
    BtnOk->setEnabled(false);
    BtnCancle->setEnabled(false);
    showTotals();
}

void TAirConsumptionForm::BtnCancleClick() {
    EdtSysName->setText(StringGridList->cells(3, std::max(1, StringGridList->row())));
    BtnOk->setEnabled(false);
    BtnCancle->setEnabled(false);
}

void TAirConsumptionForm::cbAllClick() {
    if (list_.empty())
        return;
    const QString mark = cbAll->checked() ? CheckStr() : NoCheckStr();
    for (int row = 1; row < StringGridList->rowCount(); ++row)
        StringGridList->setCells(0, row, mark);
}

void TAirConsumptionForm::StringGridListClick() {
    EdtSysName->setText(StringGridList->cells(3, std::max(1, StringGridList->row())));
    showSummary();
}

void TAirConsumptionForm::StringGridListMouseDown(int x, int y) {
    if (x >= StringGridList->colWidths(0))
        return;
    const int row = StringGridList->rowAt(y);
    if (row < 1 || list_.empty())
        return;
    StringGridList->setRow(row);
    const bool marked = StringGridList->cells(0, row) == CheckStr();
    StringGridList->setCells(0, row, marked ? NoCheckStr() : CheckStr());
}

void TAirConsumptionForm::drawListCell(int col, int row, const QRect& rect, QPainter& p, bool selected) {
    const QString text = StringGridList->cells(col, row);
    if (row == 0) {
        p.fillRect(rect, QColor(0xD8, 0xDE, 0xE8));
        p.setPen(QColor(0x20, 0x30, 0x50));
        p.drawText(rect, Qt::AlignCenter, text.trimmed());
        p.setPen(QColor(0xA0, 0xA8, 0xB8));
        p.drawLine(rect.topRight(), rect.bottomRight());
        p.drawLine(rect.bottomLeft(), rect.bottomRight());
        return;
    }
    if (col == 0) {
        p.fillRect(rect, Qt::white);
        if (!StringGridList->cells(1, row).isEmpty()) {
            const QPixmap& g = text == CheckStr() ? checkedGlyph_ : uncheckedGlyph_;
            p.drawPixmap(rect.center().x() - g.width() / 2, rect.center().y() - g.height() / 2, g);
        }
        return;
    }
    const bool right = col == 1 || col == 4 || col == 5;
    if (selected && !StringGridList->cells(1, row).isEmpty()) {
        p.fillRect(rect, QColor(0x2A, 0x5A, 0x9A));
        p.setPen(Qt::white);
    } else {
        p.fillRect(rect, Qt::white);
        p.setPen(Qt::black);
    }
    p.drawText(rect.adjusted(4, 0, -4, 0), Qt::AlignVCenter | (right ? Qt::AlignRight : Qt::AlignLeft), text);
    p.setPen(QColor(0xE0, 0xE0, 0xE0));
    p.drawLine(rect.bottomLeft(), rect.bottomRight());
}

void TAirConsumptionForm::lblNew1MouseDown() {
    if (!unitCtl_ || !frame::DataModule())
        return;
    unitCtl_->SelectOtherItem(0);
    frame::TOtherMyItem& other = frame::OtherMyItems()[0];
    double total = 0;
    if (!os::TryStrToFloat(EdtAirconsumptionTotal->text(), total))
        total = 0;
    other.Values.assign(1, total);
    if (!unitCtl_->BuildUnitMenu(*popShellMenu, 0, kAirVolumeCategory, frame::DataModule()->QryTemp2, false))
        return;
    for (ui::TMenuItem* m : popShellMenu->items())
        m->OnClick = [this](ui::Component* s) { UnitMenuClick(s); };
    const QPoint at = QCursor::pos();
    popShellMenu->popup(at.x(), at.y());
}

void TAirConsumptionForm::UnitMenuClick(ui::Component* sender) {
    if (!unitCtl_ || !sender)
        return;
    auto& others = frame::OtherMyItems();
    for (frame::TOtherMyItem& other : others) {
        if (!other.Selected)
            continue;
        int unit = 0;
        if (!os::TryStrToInt(frame::GetToken(sender->name(), QStringLiteral("_"), 2), unit))
            return;
        other.EnteredUnit = other.CalcUnit;
        other.DisplayUnit = unit;
        unitCtl_->ConvertSeries(other);
        other.CalcUnit = unit;
        other.UnitName = sender->caption();
        lblNew1->setCaption(other.UnitName);
        if (!other.DisplayValues.empty())
            EdtAirconsumptionTotal->setText(os::FloatToStr(other.DisplayValues[0]));
    }
    showTotals();
}

void TAirConsumptionForm::loadListFile(const QString& path) {
    if (QFile::exists(path))
        list_.loadFile(path);
}

// ==================================================================== cost

void TAirConsumptionForm::BtnModifyCostClick() {
    if (!unitCtl_)
        return;
    double typed = 0;
    if (!os::TryStrToFloat(EdtCompressedcost->text().trimmed(), typed)) {
        unitCtl_->ShowLocalizedMessageDlg(QStringLiteral("'") + EdtCompressedcost->text() + QStringLiteral("'") +
                                              unitCtl_->InvalidNumberText,
                                          ui::TMsgDlgType::mtWarning, ui::mbOK);
        focusItem(item::Cost);
        return;
    }
    if (checkInputs() >= 0)
        return;
    unitCtl_->ItemDisplayToBase(item::Cost);
    const double cost = TUnitControl::Item(item::Cost) ? TUnitControl::Item(item::Cost)->BaseValue : 0.0;
    curParm_.Cost = os::FloatToStr(cost);
    list_.applyCost(cost);
    refillGrid();
    showTotals();
}

void TAirConsumptionForm::btn1Click() {
    frame::TMyItem* e = TUnitControl::Item(item::Cost);
    frame::TVrxDataModule* dm = frame::DataModule();
    if (!e || !dm || !unitCtl_)
        return;
    TfrmAirCompressed dialog(this);
    dialog.OldValue = e->Def;
    dialog.edt1->setText(os::FloatToStr(e->Def));
    dialog.lbl1->setCaption(LblCompressedcost->caption());
    dialog.lbl2->setCaption(e->BaseUnitName);
    dialog.showModal();
    if (!dialog.Ok)
        return;
    // The new default is given in the calculation unit; the field shows it
    // in its own unit.
    const double x = dialog.NewValue;
    e->Def = x;
    e->BaseValue = x;
    e->CurDef = DefaultInCurrentUnit(*unitCtl_, item::Cost, x);
    unitCtl_->ItemBaseToDisplay(item::Cost);
    unitCtl_->DisplayItem(item::Cost);
}

// ================================================================ messages

int TAirConsumptionForm::messageText(const QString& text, ui::TMsgDlgType type, ui::TMsgDlgButtons buttons) {
    return frame::ShowLocalizedMessageDlg(text, msgTitle_, type, buttons, msgButtons_);
}

int TAirConsumptionForm::message(const QString& id, ui::TMsgDlgType type, ui::TMsgDlgButtons buttons) {
    frame::TVrxDataModule* dm = frame::DataModule();
    return messageText(dm ? frame::GetMessageText(id, dm->QryMessage) : id, type, buttons);
}

}  // namespace vrx::consumption
