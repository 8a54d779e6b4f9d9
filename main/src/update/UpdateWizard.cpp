/*
 * A wizard window built entirely in code on a notebook of named pages. Steps 1 and 3–7 map to
 * pages through kStepPages. GoStep switches the page, sets which buttons are enabled, sets the
 * Next caption, and calls runUpdate on step 5. Next on step 3 checks the folder, the server
 * address and the network before moving on. Page texts are hidden labels keyed by tag: they are
 * localized in FormCreate and then copied into the memos and log headings. While running_ is set,
 * closing the window or pressing Escape asks to cancel instead.
 */
#include "UpdateWizard.h"

#include "locale/DisplayFnc.h"
#include "locale/FontSet.h"
#include "layout/PlaceControl.h"
#include "base/ProgramState.h"
#include "settings/ProxyDialog.h"
#include "locale/LocalizedMessageDlg.h"
#include "UpdateFiles.h"
#include "locale/SystemSettings.h"
#include "os/AppPaths.h"
#include "base/DataModule.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace vrx::mainprog {

namespace {

// The page area is 526 by 300, and the banner picture takes the left 164 pixels of the welcome and
// cancel pages.
constexpr int kPageWidth = 526, kPageHeight = 300, kBannerWidth = 164;
// Steps 0 and 2 have no page. Step 1 shows Welcome (0), 3 SelectPath (4), 4 BeforeCopyFile (5), 5
// CopyFile (6), 6 Finish (8) and 7 Cancel (9).
constexpr int kStepPages[8] = {-1, 0, -1, 4, 5, 6, 8, 9};  // step -> page index
// The order here fixes the notebook page indexes that kStepPages and the constructor's pages[...]
// rely on.
const char* const kPageNames[] = {"Welcome",        "SelectLanguage", "Select Install Mode", "SelectSource",
                                  "SelectPath",     "BeforeCopyFile", "CopyFile",            "AfterInstall",
                                  "Finish",         "Cancel",         "WebSetting"};

// Texts the pages take from hidden labels (tag, design text).
struct TextRow {
    int32_t tag;
    const char* design;
};
// Tags 860000029 to 860000031 must stay consecutive, because FormCreate reads the three Next
// captions and hints as 860000029 + i.
const TextRow kTexts[] = {
    {860000003, "Welcome to the update of the program."},
    {860000004, "This wizard asks the update server for the latest files"},
    {860000005, "and installs those that are out of date."},
    {860000006, "Close every calculator before you continue."},
    {860000007, "Click Next to continue."},
    {860000014, "The wizard is ready to download and install the update."},
    {860000015, "Nothing is changed until every file has been downloaded and checked."},
    {860000018, "Please wait while the files are downloaded."},
    {860000019, "The update has been installed."},
    {860000020, "Click Finish to close the wizard."},
    {860000022, "The update has not been completed."},
    {860000023, "The installed files were not changed."},
    {860000025, "Click Finish to close the wizard."},
    {860000029, "Next >"},
    {860000030, "Install"},
    {860000031, "Finish"},
    {860000033, "File"},
    {860000034, "File time"},
    {860000035, "Version time"},
};

// The picture beside the welcome and cancel texts: a download into a tray.
QPixmap WizardPicture(QSize size) {
    QPixmap pix(size);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(90, 105, 189));
    sky.setColorAt(1, QColor(28, 36, 86));
    p.fillRect(pix.rect(), sky);
    // u is one eighth of the width, so the arrow and tray scale with the picture. At 164 by 300,
    // cx is 82, cy 126 and u 20.5.
    const double cx = size.width() / 2.0, cy = size.height() * 0.42, u = size.width() / 8.0;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 230));
    QPainterPath arrow;
    arrow.moveTo(cx - u * 0.6, cy - u * 2.2);
    arrow.lineTo(cx + u * 0.6, cy - u * 2.2);
    arrow.lineTo(cx + u * 0.6, cy - u * 0.2);
    arrow.lineTo(cx + u * 1.5, cy - u * 0.2);
    arrow.lineTo(cx, cy + u * 1.4);
    arrow.lineTo(cx - u * 1.5, cy - u * 0.2);
    arrow.lineTo(cx - u * 0.6, cy - u * 0.2);
    arrow.closeSubpath();
    p.drawPath(arrow);
    p.setPen(QPen(QColor(255, 255, 255, 230), u * 0.45, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // The tray is an open U shape: the stroke joins three sides and leaves the top open under the
    // arrow's tip.
    p.drawPolyline(QPolygonF({QPointF(cx - u * 2.4, cy + u * 0.9), QPointF(cx - u * 2.4, cy + u * 2.4),
                              QPointF(cx + u * 2.4, cy + u * 2.4), QPointF(cx + u * 2.4, cy + u * 0.9)}));
    return pix;
}

ui::TMemo* PlaceMemo(QWidget* parent, const char* name, int left, int top, int width, int height) {
    // Memos are read-only and show neither frame nor scroll bars, so their text must fit the
    // placed height.
    auto* m = frame::PlaceControl<ui::TMemo>(parent, name, 0, left, top, width, height);
    m->setReadOnly(true);
    m->setFrameShape(QFrame::NoFrame);
    m->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m->setColor(14737632);
    return m;
}

// Five columns with a fixed heading row and first column. Column 3 has width 0, and fillLog fills
// columns 1, 2 and 4.
ui::TStringGrid* PlaceLog(QWidget* parent, const char* name, int left, int top, int width, int height) {
    auto* g = frame::PlaceInput<ui::TStringGrid>(parent, name, left, top, width, height);
    g->setColCount(5);
    g->setRowCount(1);
    g->setFixedRows(1);
    g->setFixedCols(1);
    g->setDefaultRowHeight(20);
    const int widths[5] = {12, 200, 120, 0, 120};
    for (int c = 0; c < 5; ++c)
        g->setColWidths(c, widths[c]);
    g->setEditing(false);
    return g;
}

}  // namespace

using frame::PlaceControl;
using frame::PlaceSkinButton;

// The pages are created before the builders that index them, and events are wired only after every
// control they touch exists.
TFrmUpdate::TFrmUpdate(QWidget* parent) : frame::TFrmShell(parent) {
    setObjectName(QStringLiteral("FrmUpdate"));
    setFixedSize(534, 408);
    lblTitle->setTag(860000001);
    lblTitle->setCaption(QStringLiteral("Update"));
    QWidget* area = panClient;

    nbMain = PlaceControl<ui::TNotebook>(area, "nbMain", 0, 0, 0, kPageWidth, kPageHeight);
    std::vector<QWidget*> pages;
    for (const char* name : kPageNames)
        pages.push_back(new ui::TPage(nbMain, QString::fromLatin1(name)));
    // pages[0] is Welcome and pages[9] is Cancel. pages[4], [5], [6] and [8] are the path,
    // before-copy, copy and finish pages.
    buildBannerPages(pages[0], pages[9]);
    buildPathPage(pages[4]);
    memBeforeCopy = PlaceMemo(pages[5], "memBeforeCopy", 24, 16, 478, 270);
    buildCopyPage(pages[6]);
    buildFinishPage(pages[8]);
    buildButtonRow(area);
    wireEvents();
    doCreate();
}

// The welcome and cancel pages: the banner picture beside a memo.
void TFrmUpdate::buildBannerPages(QWidget* welcome, QWidget* cancel) {
    imgWelcome = PlaceControl<ui::TImage>(welcome, "imgWelcome", 0, 0, 0, kBannerWidth, kPageHeight);
    memWelcome = PlaceMemo(welcome, "memWelcome", kBannerWidth + 16, 16, kPageWidth - kBannerWidth - 28, 270);
    imgCancel = PlaceControl<ui::TImage>(cancel, "imgCancel", 0, 0, 0, kBannerWidth, kPageHeight);
    memCancel = PlaceMemo(cancel, "memCancel", kBannerWidth + 16, 16, kPageWidth - kBannerWidth - 28, 270);
}

void TFrmUpdate::buildPathPage(QWidget* path) {
    labSource = PlaceControl<ui::TLabel>(path, "labSource", 860000010, 24, 24, 480, 17);
    labSource->setCaption(QStringLiteral("Source folder:"));
    edtSource = frame::PlaceInput<ui::TEdit>(path, "edtSource", 24, 44, 380, 21);
    labInstallFolder = PlaceControl<ui::TLabel>(path, "labInstallFolder", 860000008, 24, 84, 480, 17);
    labInstallFolder->setCaption(QStringLiteral("Folder to update:"));
    edtInstallFolder = frame::PlaceInput<ui::TEdit>(path, "edtInstallFolder", 24, 104, 370, 21);
    // The button sits 4 pixels above the edit so the two line up. FormActivate moves both up
    // together.
    btnChangeFolder = PlaceSkinButton(path, "btnChangeFolder", 860000009, 404, 100, 100, "Change...");
}

void TFrmUpdate::buildCopyPage(QWidget* copy) {
    memCopy = PlaceMemo(copy, "memCopy", 24, 6, 478, 86);
    labStatus = PlaceControl<ui::TLabel>(copy, "labStatus", 0, 24, 96, 478, 17);
    labStatus->setAutoSize(false);
    pbFile = PlaceControl<ui::TProgressBar>(copy, "pbFile", 0, 24, 118, 478, 16);
    pbOverall = PlaceControl<ui::TProgressBar>(copy, "pbOverall", 0, 24, 140, 478, 16);
    btnDetails = PlaceSkinButton(copy, "btnDetails", 860000046, 24, 164, 130, "Details >>");
    // Both details buttons share one place, and only one of them is visible at a time.
    btnHideDetails = PlaceSkinButton(copy, "btnHideDetails", 860000047, 24, 164, 130, "<< Details");
    btnHideDetails->setVisible(false);
    sgCopyLog = PlaceLog(copy, "sgCopyLog", 24, 200, 478, 96);
    sgCopyLog->setVisible(false);
}

void TFrmUpdate::buildFinishPage(QWidget* finish) {
    memFinish = PlaceMemo(finish, "memFinish", 24, 6, 478, 58);
    sgFinishLog = PlaceLog(finish, "sgFinishLog", 24, 68, 478, 200);
    labFinishCount = PlaceControl<ui::TLabel>(finish, "labFinishCount", 0, 24, 276, 478, 17);
}

// Back, Next and Cancel under a rule, and the hidden labels that carry texts.
void TFrmUpdate::buildButtonRow(QWidget* area) {
    // The rule runs 3 pixels below the pages, and the button row sits under it at 312.
    auto* rule = PlaceControl<ui::TPanel>(area, "pnlRule", 0, 8, kPageHeight + 3, kPageWidth - 16, 2);
    rule->setBevelOuter(ui::TBevelCut::bvLowered);
    btnBack = PlaceSkinButton(area, "btnBack", 860000028, 206, 312, 100, "< Back");
    // Next has no tag; its caption and hint come from setNextCaption.
    btnNext = PlaceSkinButton(area, "btnNext", 0, 310, 312, 100, "Next >");
    btnCancel = PlaceSkinButton(area, "btnCancel", 860000032, 418, 312, 100, "Cancel");
    // Each design text becomes a hidden label in texts_, so it is localized along with the form.
    for (const TextRow& t : kTexts)
        addText(area, t.tag, t.design);
}

void TFrmUpdate::wireEvents() {
    // A one-second timer animates the status suffix; ui::Guarded wraps every tick.
    Tm8Install = new QTimer(this);
    Tm8Install->setInterval(1000);
    connect(Tm8Install, &QTimer::timeout, this, [this] { ui::Guarded([this] { Tm8InstallTimer(); }); });

    btnNext->OnClick = [this](ui::Component*) { btnNextClick(); };
    btnBack->OnClick = [this](ui::Component*) { btnBackClick(); };
    btnCancel->OnClick = [this](ui::Component*) { btnCancelClick(); };
    btnChangeFolder->OnClick = [this](ui::Component*) { btnChangeFolderClick(); };
    btnDetails->OnClick = [this](ui::Component*) {
        sgCopyLog->setVisible(true);
        btnDetails->setVisible(false);
        btnHideDetails->setVisible(true);
    };
    btnHideDetails->OnClick = [this](ui::Component*) {
        sgCopyLog->setVisible(false);
        btnHideDetails->setVisible(false);
        btnDetails->setVisible(true);
    };
    // Only the path step lets an edited folder enable or disable Next.
    edtInstallFolder->OnChange = [this](ui::Component*) {
        if (step_ == 3)
            btnNext->setEnabled(!edtInstallFolder->getText().trimmed().isEmpty());
    };
    OnShow = [this](ui::Component*) { FormShow(); };
    OnActivate = [this](ui::Component*) { FormActivate(); };
    // Not closed under a running transfer: closing asks to cancel instead.
    OnCloseQuery = [this](ui::Component*, bool& canClose) {
        // Closing is refused while an update runs, and the cancel question is shown instead.
        canClose = !running_;
        if (running_)
            btnCancelClick();
    };
}

// A session still running at destruction has its transfer cancelled.
TFrmUpdate::~TFrmUpdate() {
    if (session_)
        session_->cancel();
}

// A repeated tag replaces the earlier map entry, leaving that earlier label hidden and unused.
ui::TLabel* TFrmUpdate::addText(QWidget* parent, int32_t tag, const char* design) {
    auto* l = new ui::TLabel(parent, QStringLiteral("labText%1").arg(tag));
    l->setTag(tag);
    l->setCaption(QString::fromUtf8(design));
    l->setVisible(false);
    texts_[tag] = l;
    return l;
}

// An unknown tag gives an empty text rather than failing.
QString TFrmUpdate::text(int32_t tag) const {
    const auto it = texts_.find(tag);
    return it == texts_.end() ? QString() : it->second->caption();
}

void TFrmUpdate::FormCreate() {
    frame::TFrmShell::FormCreate();
    // Texts are localized only when the data module exists; otherwise the design texts stay.
    if (DM())
        frame::LocalizeForm(*this, 0, DM()->ADOQTemp, frame::Settings().languageName, hintLineHandler());
    for (int i = 0; i < 3; ++i) {
        nextCaptions_[i] = text(860000029 + i);
        // texts_.at throws if one of the three tags were missing from kTexts.
        nextHints_[i] = texts_.at(860000029 + i)->hint();
    }
    memWelcome->setLines({text(860000003), text(860000004), text(860000005), text(860000006), text(860000007)});
    memBeforeCopy->setLines({text(860000014), QString(), text(860000015)});
    memCopy->setLines({text(860000014), QString(), text(860000015), text(860000018)});
    memFinish->setLines({text(860000019), text(860000020)});
    // The blank lines space the cancel text down the page. setCancelMemoAfterCancel replaces them
    // after a user cancel.
    memCancel->setLines({text(860000022), QString(), text(860000023), QString(), QString(), QString(), text(860000025)});
    for (ui::TStringGrid* g : {sgCopyLog, sgFinishLog}) {
        g->setCells(1, 0, text(860000033));
        g->setCells(2, 0, text(860000034));
        g->setCells(4, 0, text(860000035));
        // The two time columns at least as wide as their headings; the
        // log scrolls sideways when they need more than it has.
        const QFontMetrics fm(g->font());
        for (int c : {2, 4})
            g->setColWidths(c, std::max(g->colWidths(c), fm.horizontalAdvance(g->cells(c, 0)) + 12));
    }
    const QPixmap picture = WizardPicture(QSize(kBannerWidth, kPageHeight));
    imgWelcome->setPicture(picture);
    imgCancel->setPicture(picture);
    cancelled_ = false;
    // The wizard opens on step 1, the welcome page.
    GoStep(1);
    installFolder_ = os::ProgramDir();
    // The server address and file path come from the "System.ini" of the program's own folder.
    const HttpUrlSettings settings = ReadHttpUrl(installFolder_ + QStringLiteral("/System.ini"));
    urlInfo_ = settings.info;
    filePath_ = settings.filePath;
}

void TFrmUpdate::FormShow() {
    frame::ApplyFontSet(*this, State().smallLayoutForced);
    centerOnScreen();
}

void TFrmUpdate::FormActivate() {
    // Only the destination row, in the place of the hidden source row.
    for (ui::Control* c : std::initializer_list<ui::Control*>{labSource, edtSource})
        c->setVisible(false);
    labInstallFolder->setTop(24);
    edtInstallFolder->setTop(44);
    btnChangeFolder->setTop(40);
}

void TFrmUpdate::setNextCaption(int which) {
    btnNext->setCaption(nextCaptions_[which]);
    btnNext->setHint(nextHints_[which]);
    btnNext->setShowHint(true);
}

void TFrmUpdate::GoStep(int step) {
    step_ = step;
    nbMain->setPageIndex(kStepPages[step]);
    // Holds back, next and cancel per step. Steps 0 and 2 disable all three. Step 5 allows only
    // Cancel, and steps 6 and 7 only Next, which acts as Finish.
    const struct {
        bool back, next, cancel;
    } buttons[8] = {{}, {false, true, true}, {}, {true, true, true}, {true, true, true},
                    {false, false, true}, {false, true, false}, {false, true, false}};
    btnBack->setEnabled(buttons[step].back);
    btnNext->setEnabled(buttons[step].next);
    btnCancel->setEnabled(buttons[step].cancel);
    // The caption index picks "Next >" (0), "Install" (1) or "Finish" (2).
    if (step == 1 || step == 3)
        setNextCaption(0);
    if (step == 3) {
        // Each return to step 3 resets the folder to the program folder, dropping an earlier
        // Change choice.
        installFolder_ = os::ProgramDir();
        edtInstallFolder->setText(installFolder_);
        btnNext->setEnabled(!installFolder_.isEmpty());
    } else if (step == 4) {
        setNextCaption(1);
    } else if (step == 6 || step == 7) {
        Tm8Install->stop();
        setNextCaption(2);
    } else if (step == 5 && !running_) {
        runUpdate();
    }
}

void TFrmUpdate::btnNextClick() {
    // On the finish and cancel steps, Next closes the wizard with mrOk.
    if (step_ == 6 || step_ == 7) {
        setModalResult(ui::mrOk);
        close();
        return;
    }
    if (step_ == 3) {
        // A non-empty address gets a trailing slash; an empty one stays empty and is refused
        // below.
        baseAddress_ = urlInfo_.URL.trimmed();
        if (!baseAddress_.isEmpty() && !baseAddress_.endsWith(u'/'))
            baseAddress_ += u'/';
        QString folder = edtInstallFolder->getText().trimmed();
        // Trailing slashes are stripped, but a lone "/" is kept.
        while (folder.size() > 1 && folder.endsWith(u'/'))
            folder.chop(1);
        installFolder_ = folder;
        // The checks run in this order, each showing its message and staying on the step: writable
        // local folder, configured address, then a network that is up.
        if (!IsLocalWritableFolder(installFolder_)) {
            message(QStringLiteral("MSG0064"), ui::mbOK, ui::TMsgDlgType::mtWarning);
            return;
        }
        if (baseAddress_.isEmpty()) {
            message(QStringLiteral("MSG0063"), ui::mbOK, ui::TMsgDlgType::mtWarning);
            return;
        }
        if (!UpdateSession::IsOnline(baseAddress_)) {
            message(QStringLiteral("MSG0065"), ui::mbOK, ui::TMsgDlgType::mtWarning);
            return;
        }
    }
    // Step 1 jumps to 3, skipping 2. Steps 3 and 4 advance by one, and step 5 and beyond stay
    // where they are.
    if (step_ < 5)
        GoStep(step_ == 1 ? 3 : step_ + 1);
}

void TFrmUpdate::btnBackClick() {
    // Back goes from 3 to 1 and from 4 to 3; other steps ignore it.
    if (step_ == 3)
        GoStep(1);
    else if (step_ == 4)
        GoStep(3);
}

void TFrmUpdate::btnChangeFolderClick() {
    std::optional<QString> folder = ui::Dialogs().selectFolder(labInstallFolder->caption(), installFolder_);
    // A cancelled dialog or an empty choice leaves the folder unchanged.
    if (!folder || folder->isEmpty())
        return;
    QString f = *folder;
    while (f.size() > 1 && f.endsWith(u'/'))
        f.chop(1);
    installFolder_ = f;
    edtInstallFolder->setText(f);
    btnNext->setEnabled(true);
}

void TFrmUpdate::setCancelMemoAfterCancel() { memCancel->setLines({QString(), text(860000025)}); }

void TFrmUpdate::btnCancelClick() {
    // Anything but Yes keeps the wizard where it was.
    if (message(QStringLiteral("MSG0061"), ui::mbYes | ui::mbNo, ui::TMsgDlgType::mtInformation) != ui::mrYes)
        return;
    cancelled_ = true;
    // The session's transfer is cancelled before the page changes, so download returns Cancelled.
    if (session_)
        session_->cancel();  // the running transfer stops at once
    GoStep(7);
    setCancelMemoAfterCancel();
}

void TFrmUpdate::reject() {
    // Escape behaves like closing: while running it asks to cancel, otherwise the dialog is
    // rejected.
    if (running_)
        btnCancelClick();
    else
        frame::TFrmShell::reject();
}

void TFrmUpdate::Tm8InstallTimer() {
    // The suffix grows by " >" each second, from 0 to 2, 4, 6 and 8 characters, and is cleared on
    // the tick after reaching 8.
    if (suffix_.size() >= 8)
        suffix_.clear();
    else
        suffix_ += QStringLiteral(" >");
    labStatus->setCaption(status_ + suffix_);
}

void TFrmUpdate::setStatus(const QString& status) {
    status_ = status;
    // While the timer runs, the new status appears at its next tick; without it, the status shows
    // at once.
    if (!Tm8Install->isActive())
        labStatus->setCaption(status_ + suffix_);
}

int TFrmUpdate::message(const QString& id, ui::TMsgDlgButtons buttons, ui::TMsgDlgType type) {
    // A box is answered with the normal cursor.
    const bool waiting = QApplication::overrideCursor() != nullptr;
    if (waiting)
        QApplication::restoreOverrideCursor();
    const int answer =
        frame::ShowLocalizedMessageDlg(GetMsgText(id), State().dialogCaption, type, buttons, State().dialogButtons);
    if (waiting)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    return answer;
}

void TFrmUpdate::fillLog(ui::TStringGrid* grid, const std::vector<int>& entries) const {
    // One row per entry below the heading. Each row shows the entry's name, the file time from the
    // list, and its stamp.
    grid->setRowCount(1 + static_cast<int>(entries.size()));
    int row = 1;
    for (int i : entries) {
        const TFileInfo& e = session_->list().files.at(static_cast<size_t>(i));
        grid->setCells(1, row, e.Name);
        grid->setCells(2, row, e.FileTime);
        grid->setCells(4, row, e.Stamp);
        ++row;
    }
}

}  // namespace vrx::mainprog
