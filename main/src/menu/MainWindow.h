#pragma once
// The main menu: a cover picture and, on the right, the accordion of
// calculator categories above the fixed buttons (unit conversion,
// settings, help, update, exit). Every calculator button launches its
// library's entry point by tag and hands the window over.
#include "skin/ComponentUnit.h"
#include "skin/MainformFrame.h"
#include "ui/Controls.h"

#include <array>
#include <cstdint>

namespace vrx::mainprog {

class TfrmNewVrxMain : public frame::TfrmVrxMainformFrame {
    Q_OBJECT
public:
    explicit TfrmNewVrxMain(QWidget* parent = nullptr);
    ~TfrmNewVrxMain() override;

    // The handle a calculator receives: the window system's id of this
    // window, by which the calculator finds it.
    uintptr_t hostHandle() const { return host_; }
    // Messages from the program's own data module.
    QString frameMessage(const QString& id) const override;
    int openCategory() const { return openCategory_; }
    bool restartFlag() const { return restart_; }

    // Handlers, as the window wires them.
    void TitleMouseDown(ui::Component* sender, Qt::MouseButton button);
    void SkinButton1Click(ui::Component* sender);
    void SkinButton2Click(ui::Component* sender);
    void SkinButton3Click(ui::Component* sender);
    void SkinButton4Click(ui::Component* sender);
    void SkinButton5Click(ui::Component* sender);
    void SkinButton6Click(ui::Component* sender);
    void skbUpdateClick(ui::Component* sender);
    // Another start of the program asked for this window.
    void RaiseFromOtherInstance();

    ui::TImage* imgCover;
    ui::TPanel *pnlMenu, *pnlAllBack, *pnlBack, *pnlBottom;
    std::array<ui::TPanel*, 5> titles;        // pnlTitle1..4, then the container pnlButtons
    std::array<ui::TPanel*, 4> buttonPanels;  // pnlButton1..4
    std::array<ui::TLabel*, 4> titleLabels;   // lblPnl1..4 (hidden, carry the caption keys)
    std::array<ui::TImage*, 4> titleArrows;
    frame::TSkinButton *SkinButton1, *SkinButton2, *SkinButton3, *SkinButton4, *SkinButton5, *SkinButton6,
        *SkinButton7, *skbUpdate;
    ui::TLabel* labVersion;

    void FormCreate() override;
    void FormShow() override;
    // Replaces the frame's: the window is placed once, not from [FormState].
    void FormActivate() override;
    void FormClose(ui::TCloseAction& action) override;

private:
    // The constructor's steps, one per part of the window.
    void buildMenuColumn();
    void buildCategoryTitles();
    void buildCategoryButtons();
    void buildFixedButtons();
    void buildBottomBorder();

    uintptr_t host_ = 0;
    int openCategory_ = 0;
    bool firstActivationDone_ = false;
    bool shown_ = false;
    bool restart_ = false;

    void FormCloseQuery(bool& canClose);
    void SetMenuPanel(int i);
    void SetTitleArrow(int category, int glyph);
    void StackAccordion(int i);
    void Localize();
    void RepaintCover();
    frame::TSkinButton* addButton(QWidget* parent, const char* name, int32_t tag, const QString& caption, int left,
                           int top, int width);
};

}  // namespace vrx::mainprog
