/*
 * Builds and drives the main menu window: a cover image on the left and, on the right, an
 * accordion of four category titles with one container that shows the open category's calculator
 * buttons, above a panel of fixed buttons. Every button made by addButton routes its click to
 * SkinButton1Click, which finds the tag in the launch table, saves the window's place, calls the
 * calculator with this window's handle and shows the window again; the fixed buttons other than
 * Unit Conversion and Conductance Search get their own handlers afterwards. The constructor builds
 * the widgets in a fixed order, FormCreate adds the title arrows and opens the first category,
 * FormShow localizes and loads settings once per run, and FormActivate centres the window on its
 * first activation. `openCategory_` is the accordion's shared state: 0 when no category is open,
 * else 1 to 4.
 */
#include "MainWindow.h"

#include "locale/DisplayFnc.h"
#include "locale/FontSet.h"
#include "settings/CurrencyStore.h"
#include "history/HistoryBrowser.h"
#include "persist/HistoryFiles.h"
#include "LaunchTable.h"
#include "Pictures.h"
#include "startup/ProgramState.h"
#include "locale/RunReports.h"
#include "persist/RunFiles.h"
#include "update/UpdateWizard.h"
#include "locale/LocalizedMessageDlg.h"
#include "locale/ProgramFolder.h"
#include "update/UpdateSwap.h"
#include "locale/SystemSettings.h"
#include "os/AppPaths.h"
#include "os/IniFile.h"
#include "startup/DataModule.h"
#include "settings/CurrencyDialog.h"
#include "startup/FirstSettings.h"
#include "startup/MainFixedTexts.h"
#include "startup/StartMessages.h"
#include "settings/SettingsDialog.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QShortcut>

namespace vrx::mainprog {

namespace {

// The window's size, which FormActivate uses to centre it on the screen.
constexpr int kWidth = 1024, kHeight = 739;
constexpr int kMenuWidth = 366, kAllBackHeight = 528;
// Each title is 33 high and each visible calculator button takes 33 of height in its panel,
// although a button itself is 34 high.
constexpr int kTitleHeight = 33, kButtonPitch = 33;
constexpr int kButtonWidth = 364, kButtonHeight = 34;
// Open height of each category's button panel.
constexpr int kPanelHeights[4] = {231, 363, 66, 66};

// One calculator button of a category panel; invisible buttons take no room in the panel.
struct CategoryButton {
    const char* name;
    int32_t tag;
    const char* caption;  // design caption, replaced by the database text
    bool visible, enabled;
};

// The tags here equal those in the launch table, so a click on these buttons finds its library
// through FindLaunch.
const CategoryButton kCategory1[] = {
    {"skbtn101", 800010001, "Humidity Conversion", true, true},
    {"skbtn102", 800010002, "Drain Amount Calculation", true, true},
    {"skbtn103", 800010003, "State Change Of Air", true, true},
    {"skbtn104", 800010004, "Flow Rate And Conductance", true, true},
    {"skbtn105", 800010005, "Composition Of Conductance", true, true},
    {"skbtn106", 800010006, "Charge And Discharge From/To Tank", true, true},
    {"skbtn107", 800010007, "Air Consumption", true, true},
    {"skbtn108", 800010008, "Conductance Search", false, true},
};
const CategoryButton kCategory2[] = {
    {"skbtn201", 800020001, "Compressed air cost", true, true},
    {"skbtn202", 800020002, "Compressor power", true, true},
    {"skbtn203", 800020003, "Energy conversion", true, true},
    {"skbtn204", 800020004, "Pressure drop of main piping", true, true},
    {"skbtn205", 800020005, "Max recommended flow rate of main piping", true, true},
    {"skbtn206", 800020006, "Air pipelines network", true, true},
    {"skbtn207", 800020007, "Air leakage loss cost", true, true},
    {"skbtn208", 800020008, "Selection of air blow nozzle", true, true},
    {"skbtn209", 800020009, "Characteristic calculation of air blow nozzle", true, true},
    {"skbtn210", 800020010, "Selection of air blow piping", true, true},
    {"skbtn211", 800020011, "Characteristic calculation of air blow piping", true, true},
};
// Only the first and last buttons are visible, so the open panel holds two rows: 2 × 33 = 66,
// matching kPanelHeights[2].
const CategoryButton kCategory3[] = {
    {"skbtn301", 800030001, "Selection Of Regulator", true, true},
    {"skbtn302", 800030002, "Selection Of Booster", false, false},
    {"skbtn303", 800030003, "Selection Of Air Tank", false, false},
    {"skbtn304", 800030004, "Selection Of Air Dryer", false, false},
    {"skbtn305", 800030005, "Selection Of Aftercooler", false, false},
    {"skbtn306", 800030006, "Selection Of Air Filter", true, true},
};
const CategoryButton kCategory4[] = {
    {"skbtn401", 800040001, "Gas/Liquid/Steam", true, true},
    {"skbtn402", 800040002, "Coolant Pipe lines", true, true},
};

// A category's buttons, their count and the tag and text of the hidden label that carries its
// localized title.
struct Category {
    const CategoryButton* buttons;
    int count;
    int32_t captionTag;
    const char* caption;
};
// Each count must match the length of its array: buildCategoryButtons reads exactly `count`
// entries.
const Category kCategories[4] = {
    {kCategory1, 8, 820000003, "Pneumatic Basic Calc."},
    {kCategory2, 11, 820000004, "Energy Saving Calc."},
    {kCategory3, 6, 820000005, "Component Selection"},
    {kCategory4, 2, 820000006, "Other Calc."},
};

// History numbers and the tag of the button that launches the first of them.
struct HistoryButtons {
    // An inclusive range of history numbers; the tag grows by one with each number above `first`.
    int first, last;
    int32_t firstTag;
};
// Number 12 gives 800010001 + (12 − 10) = 800010003, the "State Change Of Air" button. The ranges
// do not overlap, so a number matches at most one row.
const HistoryButtons kHistoryButtons[] = {{10, 16, 800010001},
                                          {30, 30, 800010008},
                                          {31, 41, 800020001},
                                          {50, 55, 800030001},
                                          {70, 71, 800040001}};

}  // namespace

// The build steps run in this order because each uses widgets made by the one before: titles need
// pnlBack, button panels need the container titles[4], fixed buttons need pnlBottom and imgCover.
TfrmNewVrxMain::TfrmNewVrxMain(QWidget* parent) : frame::TfrmVrxMainformFrame(parent) {
    setObjectName(QStringLiteral("frmNewVrxMain"));
    buildMenuColumn();
    buildCategoryTitles();
    buildCategoryButtons();
    buildFixedButtons();
    buildBottomBorder();
    OnCloseQuery = [this](ui::Component*, bool& canClose) { FormCloseQuery(canClose); };
    // Runs after every widget exists and the close handler is set.
    doCreate();
}

// The cover on the left, the menu column on the right: the accordion's
// grey area above the panel of the fixed buttons.
void TfrmNewVrxMain::buildMenuColumn() {
    // Everything of the menu is placed in the frame's main work panel.
    QWidget* work = pnlShellMain->qwidget();

    imgCover = new ui::TImage(work, QStringLiteral("imgCover"));
    imgCover->setStretch(true);
    pnlMenu = new ui::TPanel(work, QStringLiteral("pnlMenu"));
    pnlMenu->setBevelOuter(ui::TBevelCut::bvNone);
    pnlMenu->setColor(ui::clSilver);
    pnlMenu->setWidth(kMenuWidth);
    // The menu column docks on the right at its fixed width and the cover fills what is left.
    pnlMenu->setAlign(ui::TAlign::alRight);
    imgCover->setAlign(ui::TAlign::alClient);

    // pnlAllBack keeps a fixed height at the top of the column and pnlBottom, with the fixed
    // buttons, takes the rest below it.
    pnlAllBack = new ui::TPanel(pnlMenu, QStringLiteral("pnlAllBack"));
    pnlAllBack->setBevelOuter(ui::TBevelCut::bvNone);
    pnlAllBack->setColor(ui::clSilver);
    pnlAllBack->setBounds(0, 0, kMenuWidth, kAllBackHeight);
    pnlAllBack->setAlign(ui::TAlign::alTop);
    pnlBottom = new ui::TPanel(pnlMenu, QStringLiteral("pnlBottom"));
    pnlBottom->setBevelOuter(ui::TBevelCut::bvNone);
    pnlBottom->setColor(ui::clSilver);
    pnlBottom->setAlign(ui::TAlign::alClient);

    pnlBack = new ui::TPanel(pnlAllBack, QStringLiteral("pnlBack"));
    pnlBack->setBevelOuter(ui::TBevelCut::bvNone);
    pnlBack->setColor(ui::clGray);
    // The grey area holds the titles and the container; StackAccordion resizes it to what is
    // visible.
    pnlBack->setBounds(0, 0, kMenuWidth, kAllBackHeight);
}

// The four category titles (the third hidden later) with their caption
// labels, and the container of the button panels.
void TfrmNewVrxMain::buildCategoryTitles() {
    // Title tags 1 to 4 name the category a click on the title opens; TitleMouseDown reads them
    // back from the sender.
    for (int i = 0; i < 4; ++i) {
        ui::TPanel* title = new ui::TPanel(pnlBack, QStringLiteral("pnlTitle%1").arg(i + 1));
        title->setTag(i + 1);
        title->setBevelOuter(ui::TBevelCut::bvNone);
        title->setColor(ui::clGray);
        title->setFontColor(ui::clAqua);
        title->setFontStyle(true, false, false);
        title->setFontSize(10);
        title->setBounds(0, kTitleHeight * i, kMenuWidth, kTitleHeight);
        title->setCaption(QString::fromLatin1(kCategories[i].caption));
        // A one-pixel silver line along each title's bottom edge separates it from the next.
        auto* line = new ui::TPanel(title, QStringLiteral("pnlTitleLine%1").arg(i + 1));
        line->setBevelOuter(ui::TBevelCut::bvNone);
        line->setColor(ui::clSilver);
        line->setBounds(0, kTitleHeight - 1, kMenuWidth, 1);
        line->setAlign(ui::TAlign::alBottom);
        titles[i] = title;

        // Hidden labels with the caption tags: after localizing, Localize copies their captions
        // onto the titles.
        ui::TLabel* label = new ui::TLabel(pnlBack, QStringLiteral("lblPnl%1").arg(i + 1));
        label->setTag(kCategories[i].captionTag);
        label->setCaption(QString::fromLatin1(kCategories[i].caption));
        label->setVisible(false);
        titleLabels[i] = label;
    }
    // titles[4] is the container of the button panels, not a title; it starts with no height and
    // SetMenuPanel sizes and places it below the open title.
    titles[4] = new ui::TPanel(pnlBack, QStringLiteral("pnlButtons"));
    titles[4]->setTag(5);
    titles[4]->setBevelOuter(ui::TBevelCut::bvNone);
    titles[4]->setColor(ui::clSilver);
    titles[4]->setBounds(0, 0, kMenuWidth, 0);
}

void TfrmNewVrxMain::buildCategoryButtons() {
    // The calculator buttons, in their category panels inside the container.
    for (int i = 0; i < 4; ++i) {
        // All four panels start hidden at their open height; SetMenuPanel shows just the open
        // category's panel.
        ui::TPanel* panel = new ui::TPanel(titles[4], QStringLiteral("pnlButton%1").arg(i + 1));
        panel->setBevelOuter(ui::TBevelCut::bvNone);
        panel->setColor(ui::clSilver);
        panel->setBounds(0, 0, kMenuWidth, kPanelHeights[i]);
        panel->setVisible(false);
        buttonPanels[i] = panel;
        int top = 0;
        for (int k = 0; k < kCategories[i].count; ++k) {
            const CategoryButton& b = kCategories[i].buttons[k];
            frame::TSkinButton* button = addButton(panel, b.name, b.tag, QString::fromLatin1(b.caption), 1, top, kButtonWidth);
            button->setVisible(b.visible);
            button->setEnabled(b.enabled);
            // Only visible buttons move the next one down, so the visible ones stay packed: in
            // category 3 skbtn301 sits at 0 and skbtn306 at 33.
            if (b.visible)
                top += kButtonPitch;
        }
    }
    // The hidden category: no title, no room.
    titles[2]->setVisible(false);
    titles[2]->setHeight(0);
}

void TfrmNewVrxMain::buildFixedButtons() {
    // (364 − 2) / 2 = 181: two half buttons with a gap of 2, the right one starting at 3 + 181 =
    // 184 and ending at 365, inside the 366-wide column.
    const int half = (kButtonWidth - 2) / 2;
    // Rows at tops 4, 40 and 76. This button keeps the SkinButton1Click handler that addButton
    // sets, so it opens its calculator through the launch table.
    SkinButton1 = addButton(pnlBottom, "SkinButton1", 800000001, QStringLiteral("Unit Conversion"), 1, 4, kButtonWidth);
    SkinButton3 = addButton(pnlBottom, "SkinButton3", 800000008, QStringLiteral("AllSetting"), 1, 40, half);
    SkinButton6 = addButton(pnlBottom, "SkinButton6", 800000006, QStringLiteral("Help"), 3 + half, 40, half);
    skbUpdate = addButton(pnlBottom, "skbUpdate", 850000010, QStringLiteral("Update"), 1, 76, half);
    // Shares the lower row's left place with skbUpdate and is hidden below.
    SkinButton4 = addButton(pnlBottom, "SkinButton4", 820000010, QStringLiteral("History Reference"), 1, 76, half);
    SkinButton2 = addButton(pnlBottom, "SkinButton2", 800000009, QStringLiteral("   Exit"), 3 + half, 76, half);
    SkinButton5 = addButton(pnlBottom, "SkinButton5", 800000007, QStringLiteral("Currency"), 3 + half, 4, half);
    SkinButton4->setVisible(false);
    SkinButton5->setVisible(false);
    // Sits on the cover image and keeps the launch handler, so it reaches the system integration
    // entry once shown.
    SkinButton7 = addButton(imgCover, "SkinButton7", 800050001, QStringLiteral("Conductance Search"), 20, 20, 200);
    SkinButton7->setVisible(false);
    // These assignments replace the launch handler that addButton set, so these buttons never go
    // through FindLaunch.
    SkinButton2->OnClick = [this](ui::Component* s) { SkinButton2Click(s); };
    SkinButton3->OnClick = [this](ui::Component* s) { SkinButton3Click(s); };
    SkinButton4->OnClick = [this](ui::Component* s) { SkinButton4Click(s); };
    SkinButton5->OnClick = [this](ui::Component* s) { SkinButton5Click(s); };
    SkinButton6->OnClick = [this](ui::Component* s) { SkinButton6Click(s); };
    skbUpdate->OnClick = [this](ui::Component* s) { skbUpdateClick(s); };
}

// The version label and the F1 short cut.
void TfrmNewVrxMain::buildBottomBorder() {
    // In the bottom border, at its right end.
    labVersion = new ui::TLabel(pnlShellBottom, QStringLiteral("labVersion"));
    labVersion->setTransparent(true);
    labVersion->setFontColor(ui::clSilver);
    // 200 from the right edge and anchored right, so the label keeps its distance when the border
    // widens.
    labVersion->setBounds(pnlShellBottom->width() - 200, 4, 150, 16);
    labVersion->setAnchors(ui::akTop | ui::akRight);

    // F1 opens the help, as the help button does.
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    // The short cut belongs to this window, so F1 works wherever its focus is.
    connect(help, &QShortcut::activated, this, [this] { ui::Guarded([this] { ShowHelp(); }); });
}

// The restart happens as the window is destroyed, only when an update's program file came down and
// the user chose to restart.
TfrmNewVrxMain::~TfrmNewVrxMain() {
    // The new program from the update, when the user asked for it.
    if (State().programFileDownloaded && State().restartAfterUpdate)
        RestartAfterExit(os::ProgramDir());
}

// Every button made here first gets SkinButton1Click; callers that need another action replace
// OnClick afterwards.
frame::TSkinButton* TfrmNewVrxMain::addButton(QWidget* parent, const char* name, int32_t tag,
                                              const QString& caption, int left, int top, int width) {
    auto* b = new frame::TSkinButton(parent, QString::fromLatin1(name));
    b->setSkinButtonStyle(frame::TSkinButtonStyle::sbsBtn);
    b->setTag(tag);
    b->setCaption(caption);
    b->setBounds(left, top, width, kButtonHeight);
    b->OnClick = [this](ui::Component* s) { SkinButton1Click(s); };
    return b;
}

// The base frame's creation runs first, then update leftovers are deleted before the menu is set
// up.
void TfrmNewVrxMain::FormCreate() {
    frame::TfrmVrxMainformFrame::FormCreate();
    DeleteUpdateLeftovers();
    // The arrows carry their title's tag and its mouse-down handler.
    for (int i = 0; i < 4; ++i) {
        ui::TImage* arrow = new ui::TImage(titles[i], QStringLiteral("imgArrow%1").arg(i + 1));
        // The arrow carries its title's tag so a click on the arrow opens the same category as a
        // click on the title.
        arrow->setTag(titles[i]->tag());
        arrow->setBounds(8, 14, 9, 9);
        titleArrows[i] = arrow;
        // Every arrow starts with glyph 1, the mark of a closed category.
        SetTitleArrow(i + 1, 1);
        const auto down = [this](ui::Component* s, Qt::MouseButton b, Qt::KeyboardModifiers, int, int) {
            TitleMouseDown(s, b);
        };
        titles[i]->OnMouseDown = down;
        arrow->OnMouseDown = down;
    }
    // With no category open, the click below opens category 1 instead of closing it.
    openCategory_ = 0;
    TitleMouseDown(titles[0], Qt::LeftButton);

    // A calculator finds this window by the handle it receives.
    host_ = static_cast<uintptr_t>(winId());
    setProperty("vrxHandle", QVariant::fromValue<qulonglong>(host_));
    firstActivationDone_ = false;
}

// `category` is 1-based: category 1 uses titleArrows[0].
void TfrmNewVrxMain::SetTitleArrow(int category, int glyph) {
    ui::TImage* arrow = titleArrows[category - 1];
    arrow->clearPicture();
    arrow->setPicture(ArrowGlyph(glyph));
    arrow->update();
}

// Right clicks are ignored; any tag outside 1 to 4 would index past the arrays, so it is ignored
// too.
void TfrmNewVrxMain::TitleMouseDown(ui::Component* sender, Qt::MouseButton button) {
    if (button == Qt::RightButton)
        return;
    const int i = sender->tag();
    if (i < 1 || i > 4)
        return;
    // A click on the open title closes it (glyph 1); a click on another title marks the old one
    // closed and the new one open (glyph 0).
    if (i == openCategory_) {
        SetTitleArrow(i, 1);
    } else {
        if (openCategory_ != 0)
            SetTitleArrow(openCategory_, 1);
        SetTitleArrow(i, 0);
    }
    // Called before SetMenuPanel changes openCategory_, so the arrows above see the old value.
    StackAccordion(i);
}

void TfrmNewVrxMain::StackAccordion(int i) {
    // pnlBack fills pnlAllBack while the panels are placed, then leaves alignment so its own
    // height can be set below.
    pnlBack->setAlign(ui::TAlign::alClient);
    SetMenuPanel(i);
    pnlBack->setAlign(ui::TAlign::alNone);
    // The grey area is as high as what it shows.
    int height = 0;
    // Closed, the titles 1, 2 and 4 give 3 × 33 = 99; with category 1 open the container adds 231,
    // giving 330.
    for (ui::TPanel* p : titles)
        if (p->visible())
            height += p->height();
    pnlBack->setHeight(height);
}

// Toggles: the open category again closes everything; any other number opens that one. An `i` of 0
// is allowed only while openCategory_ is 0, which takes this branch; otherwise buttonPanels[-1]
// would be read.
void TfrmNewVrxMain::SetMenuPanel(int i) {
    if (i == openCategory_) {
        titles[0]->setTop(0);
        titles[1]->setTop(kTitleHeight);
        titles[2]->setTop(2 * kTitleHeight);
        // The third title is hidden with no height, so the fourth takes its place directly below
        // the second.
        titles[3]->setTop(2 * kTitleHeight);
        titles[4]->setVisible(false);
        openCategory_ = 0;
        return;
    }
    openCategory_ = i;
    // Only one category panel is visible at a time.
    for (ui::TPanel* p : buttonPanels)
        p->setVisible(false);
    ui::TPanel* panel = buttonPanels[i - 1];
    panel->setBounds(0, 0, kMenuWidth, kPanelHeights[i - 1]);
    panel->setVisible(true);
    // The container takes the open panel's height, so titles below it move down by exactly that
    // much.
    titles[4]->setHeight(kPanelHeights[i - 1]);
    titles[4]->setVisible(true);
    // Titles 1..i, the container, titles i+1..4: each below the ones above.
    int top = 0;
    // Hidden titles[2] still gets placed, but with height 0 it moves nothing.
    auto place = [&top](ui::TPanel* p) {
        p->setTop(top);
        top += p->height();
    };
    for (int k = 0; k < i; ++k)
        place(titles[k]);
    place(titles[4]);
    for (int k = i; k < 4; ++k)
        place(titles[k]);
}

// The captions come from the database through the data module; without it or on failure the fixed
// English captions are applied instead.
void TfrmNewVrxMain::Localize() {
    // A database that cannot give the captions leaves the window in
    // English, as its boxes are then: never with its design captions.
    if (!DM() || !frame::LocalizeForm(*this, 0, DM()->ADOQTemp, frame::Settings().languageName, hintLineHandler()))
        frame::LocalizeFormFixed(*this, fixed::EnglishCaptions());
    // The visible titles copy their hidden labels, which localizing has filled by their caption
    // tags.
    for (int i = 0; i < 4; ++i)
        titles[i]->setCaption(titleLabels[i]->caption());
    // The dialog caption and button texts are kept in the program state for every later message
    // box.
    State().dialogCaption = GetMsgText(QStringLiteral("R_MSG0020"));
    State().dialogButtons = GetMsgText(QStringLiteral("R_MSG0021"));
    updateWindowTitle();
}

QString TfrmNewVrxMain::frameMessage(const QString& id) const { return GetMsgText(id); }

void TfrmNewVrxMain::RepaintCover() {
    // The cover is drawn for the image's current size, so each call after a resize fits it again.
    imgCover->setPicture(CoverPicture(imgCover->qwidget()->size()));
}

void TfrmNewVrxMain::FormShow() {
    frame::TfrmVrxMainformFrame::FormShow();
    // Once per run: a calculator's return shows the window again, and the
    // language must not go back to the default then.
    if (shown_)
        return;
    shown_ = true;
    frame::LoadDefaultLanguage();
    // The connection is reopened on the program folder's database; a failure is reported, but the
    // window still goes on to localize in English.
    if (DM() && !frame::ReopenConnection(DM()->ADOC, GetConnectionString(State().appFolder, QStringLiteral("Vrx.mdb"))))
        frame::ReportDatabaseFailure();
    // Without settings the program speaks English, as the calculators do.
    if (!frame::ReadLanguageSetting(false))
        frame::Settings().languageName = QStringLiteral("English");
    Localize();
    RepaintCover();
    RefreshCurrencyInfo();
    frame::ApplyFontSet(*this, State().smallLayoutForced);
    // The version comes from the system ini file, with "1.0.00" when the key is absent.
    const QString version = os::IniFile(frame::SystemIniPath())
                                .readString(QStringLiteral("Version"), QStringLiteral("Version"), QStringLiteral("1.0.00"));
    labVersion->setCaption(QStringLiteral("Version: ") + version);
    // The update button is disabled here on every first show.
    skbUpdate->setEnabled(false);
    skbUpdate->update();
}

void TfrmNewVrxMain::FormActivate() {
    // Centred only on the first activation, so later activations keep where the user moved the
    // window. On 1920 × 1080 the window goes to 448, 170.
    if (!firstActivationDone_) {
        const QSize screen = (this->screen() ? this->screen() : QGuiApplication::primaryScreen())->size();
        const int left = screen.width() > kWidth ? (screen.width() - kWidth) / 2 : 0;
        // Unlike the width, the height is compared with 768, so a screen between 740 and 768 high
        // puts the window at the top.
        const int top = screen.height() > 768 ? (screen.height() - kHeight) / 2 : 0;
        setGeometry(left, top, kWidth, kHeight);
        firstActivationDone_ = true;
    }
    RepaintCover();
    TellInstallUndone();
    // The flag is cleared before the modal dialog, so activations while it is open do not show it
    // again.
    if (State().firstRun) {
        State().firstRun = false;
        ShowFirstSettings(this);
    }
}

// Called for every addButton button and by SkinButton4Click; the notice comes before the window's
// place is saved and the calculator runs modally.
void TfrmNewVrxMain::SkinButton1Click(ui::Component* sender) {
    const LaunchEntry* entry = FindLaunch(sender->tag());
    if (entry && entry->notice)
        frame::ShowLocalizedMessageDlg(GetMsgText(QStringLiteral("R_MSG0042")), State().dialogCaption,
                                       ui::TMsgDlgType::mtInformation, ui::mbOK, State().dialogButtons);
    SaveFormState(x(), y(), width(), height(), windowState() == ui::TWindowState::wsMaximized);
    // An unknown tag calls nothing, but the window is still saved, restored and shown.
    if (entry)
        entry->entry(host_);
    // Where the calculator left the window: the frame's own reading of
    // [FormState], with its maximised look.
    frame::TfrmVrxMainformFrame::FormActivate();
    // Shown, raised and activated so the menu comes back in front after the calculator's window
    // closes.
    show();
    raise();
    activateWindow();
}

void TfrmNewVrxMain::SkinButton2Click(ui::Component*) { close(); }

// Both language settings are read before the dialog so it starts with the current and default
// names in `s`.
void TfrmNewVrxMain::SkinButton3Click(ui::Component*) {
    // The languages of the settings; without them the English the window
    // speaks (the default language reads as English then too).
    frame::VersionSettings& s = frame::Settings();
    frame::ReadLanguageSetting(false);
    frame::ReadLanguageSetting(true);
    const SettingsDialogResult result = ShowSettingsDialog(this, s.languageName, s.defaultLanguageName);
    // After a change the current language is read again before localizing, so the new captions are
    // used.
    if (result.languageChanged) {
        frame::ReadLanguageSetting(false);
        Localize();
        // The new language's font may change heights; its layout puts them back.
        frame::ApplyFontSet(*this, State().smallLayoutForced);
    }
    if (result.bigFontClicked) {
        State().smallLayoutForced = true;
        frame::ApplyFontSet(*this, true);
        // The accordion again at the new font's layout, the open category reopened.
        const int open = openCategory_;
        openCategory_ = 0;
        StackAccordion(open);
    }
    // Runs whatever the dialog changed.
    RefreshCurrencyInfo();
}

void TfrmNewVrxMain::SkinButton4Click(ui::Component*) {
    // 0 means the user chose nothing, and nothing is handed over.
    const int number = ShowHistoryList(this);
    if (number == 0)
        return;
    // The button's handler runs also when the button is hidden or disabled.
    for (const HistoryButtons& h : kHistoryButtons)
        if (number >= h.first && number <= h.last) {
            // The tag found is the calculator button for that history number, e.g. 35 gives
            // 800020001 + 4 = 800020005.
            const int32_t tag = h.firstTag + (number - h.first);
            for (ui::Component* c : components())
                if (c->tag() == tag && c->isA("TSkinButton")) {
                    SkinButton1Click(c);
                    break;
                }
        }
    // Runs whether or not a button was found for the number.
    frame::RemoveHistoryHandOver();
}

void TfrmNewVrxMain::SkinButton5Click(ui::Component*) { ShowCurrencyEditor(this); }

void TfrmNewVrxMain::SkinButton6Click(ui::Component*) { ShowHelp(); }

void TfrmNewVrxMain::skbUpdateClick(ui::Component*) {
    bool downloaded = false;
    {
        // The wizard lives in its own block, so it is destroyed before the restart question is
        // asked.
        TFrmUpdate wizard(this);
        wizard.showModal();
        downloaded = wizard.programFileDownloaded();
    }
    if (!downloaded)
        return;
    const int answer =
        frame::ShowLocalizedMessageDlg(GetMsgText(QStringLiteral("MSG0075")), State().dialogCaption,
                                       ui::TMsgDlgType::mtInformation, ui::mbYes | ui::mbNo, State().dialogButtons);
    restart_ = answer == ui::mrYes;
    // Only this answer restarts the program, not the later close question.
    State().restartAfterUpdate = restart_;
    // Yes closes the window, which still goes through FormCloseQuery.
    if (restart_)
        close();
}

void TfrmNewVrxMain::FormCloseQuery(bool& canClose) {
    const int answer =
        frame::ShowLocalizedMessageDlg(GetMsgText(QStringLiteral("R_MSG0001")), State().dialogCaption,
                                       ui::TMsgDlgType::mtInformation, ui::mbYes | ui::mbNo, State().dialogButtons);
    // Any answer but Yes keeps the window open.
    restart_ = answer == ui::mrYes;
    canClose = restart_;
}

void TfrmNewVrxMain::FormClose(ui::TCloseAction& action) {
    frame::TfrmVrxMainformFrame::FormClose(action);
    // Work files of one run: each writer registered its own.
    frame::RemoveRunFiles();
}

void TfrmNewVrxMain::RaiseFromOtherInstance() {
    // While hidden, the menu itself is not brought forward; only the window currently modal is,
    // restored from minimised.
    if (!isVisible()) {
        // A calculator holds the screen (or the splash has not shown the
        // menu yet): bring that window forward instead.
        if (QWidget* modal = QApplication::activeModalWidget()) {
            modal->setWindowState(modal->windowState() & ~Qt::WindowMinimized);
            modal->raise();
            modal->activateWindow();
        }
        return;
    }
    // The minimised flag is cleared while any other state is kept before the window is shown and
    // raised.
    QWidget::setWindowState(QWidget::windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

}  // namespace vrx::mainprog
