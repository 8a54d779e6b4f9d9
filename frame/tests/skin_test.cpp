// The skinned windows: caption buttons, drag, grip, maximise and restore,
// the [FormState] hand-over, the hint line, the skin button's clicks and
// its three-slice painting, and the calculator entry.
#include "calc/CalcEntry.h"
#include "calc/CalcformFrame.h"
#include "skin/ComponentUnit.h"
#include "FrameTestSupport.h"
#include "skin/FrmShell.h"
#include "skin/MessageDlg.h"
#include "skin/SkinArt.h"
#include "os/IniFile.h"
#include "ui/Application.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QTest>
#include <QTimer>

using namespace vrx::frame;
using namespace vrx::ui;

namespace {

// ini() opens System.ini afresh on each call, so state reads whatever the form has written to disk
// by then; the default -99 tells a missing key apart from any stored value.
class SkinTest : public vrx::frame::testing::ProgramFolderTest {
protected:
    vrx::os::IniFile ini() { return vrx::os::IniFile(path("System.ini")); }
    int state(const char* key, int def = -99) { return ini().readInteger("FormState", key, def); }
    // The section's keys are written in the order Max, Left, Top, Width, Height, the same order
    // SaveFormState is expected to produce.
    void writeState(int max, int l, int t, int w, int h) {
        write("System.ini", QStringLiteral("[FormState]\nMax=%1\nLeft=%2\nTop=%3\nWidth=%4\nHeight=%5\n")
                                .arg(max).arg(l).arg(t).arg(w).arg(h).toUtf8());
    }
};

// A calculator window as a calculator would derive it, counting its steps.
class CountingForm : public TfrmVrxCalcformFrame2 {
public:
    // Both counters rise only after the base handler has returned.
    int shows = 0, activations = 0;
    CountingForm() { doCreate(); }
    void FormShow() override {
        TfrmVrxCalcformFrame2::FormShow();
        ++shows;
    }
    void FormActivate() override {
        TfrmVrxCalcformFrame2::FormActivate();
        ++activations;
    }
};

void press(QWidget* w, QPoint p) { QTest::mousePress(w, Qt::LeftButton, {}, p); }
void release(QWidget* w, QPoint p) { QTest::mouseRelease(w, Qt::LeftButton, {}, p); }
// The move event is built by hand so that it carries the left button as held, with its global
// position mapped from the widget's current place.
void moveTo(QWidget* w, QPoint p) {
    QMouseEvent e(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

TEST_F(SkinTest, CreationPlacesTheCaptionButtonsAndTheDesignBounds) {
    CountingForm f;
    // The window starts at its design size of 1024 by 739, with a minimum of 600 by 400 that the
    // largest tracking size must not undercut.
    EXPECT_EQ(f.width(), 1024);
    EXPECT_EQ(f.height(), 739);
    EXPECT_EQ(f.minimumSize(), QSize(600, 400));
    EXPECT_GE(f.maxTrackSize().width(), 600);
    EXPECT_GE(f.maxTrackSize().height(), 400);
    const int pw = f.pnlShellTop->width();
    EXPECT_EQ(pw, 1024);
    // Each caption button's left edge is measured from the title panel's right edge: Help at 61,
    // Minimise 48, Maximise 35, Close 22, so neighbours sit 13 pixels apart, exactly one button
    // width.
    const std::pair<TSkinButton*, int> expected[] = {{f.skbHelp, 61}, {f.skbMin, 48}, {f.skbMax, 35}, {f.skbClose, 22}};
    for (auto [b, gap] : expected) {
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->left(), pw - gap) << b->name().toStdString();
        EXPECT_EQ(b->top(), 8);
        EXPECT_EQ(b->width(), 13);
        EXPECT_EQ(b->height(), 13);
    }
    EXPECT_EQ(f.skbHelp->skinButtonStyle(), TSkinButtonStyle::sbsHelp);
    EXPECT_EQ(f.skbMax->skinButtonStyle(), TSkinButtonStyle::sbsMax);
    EXPECT_EQ(f.labMainTitle->tag(), 820000001);
    EXPECT_EQ(f.pnlShellMain->width(), 1012);
    EXPECT_EQ(f.pnlShellMain->height(), 670 - 26);  // below the sub-title bar
    EXPECT_EQ(f.pnlShellMain2->height(), 26);
    EXPECT_EQ(f.pnlEdit->width(), 340);
    EXPECT_EQ(f.pnlButtons->height(), 129);
    // The right panel ends 10 pixels inside the 1012-pixel work area.
    EXPECT_EQ(f.ShellPanel7->left() + f.ShellPanel7->width(), 1012 - 10);
    for (TSkinButton* b : {f.skbtnPrint, f.skbtnSave, f.skbtnMain, f.skbtnDispay}) {
        EXPECT_EQ(b->skinButtonStyle(), TSkinButtonStyle::sbsBtn);
        EXPECT_EQ(b->width(), 128);
        EXPECT_EQ(b->height(), 34);
    }
    EXPECT_EQ(f.skbtnDispay->tag(), 820010007);
    EXPECT_EQ(f.sbtnCalc->tag(), 820010003);
    EXPECT_EQ(ClassName(f.popShellMenu), "TPopupMenu");
    // A wider window keeps the buttons at the right edge.
    f.resize(1200, 800);
    QApplication::processEvents();
    // processEvents lets the resize arrive, then FormResize is called directly; at 1200 pixels
    // wide Close sits at 1178 and the work area is 1188 wide, still 12 less than the window.
    f.FormResize();
    EXPECT_EQ(f.skbClose->left(), 1200 - 22);
    EXPECT_EQ(f.pnlShellMain->width(), 1200 - 12);  // the work area follows
    EXPECT_EQ(f.ShellPanel7->left() + f.ShellPanel7->width(), 1200 - 12 - 10);
    EXPECT_EQ(f.imgBottomRight->left(), 1200 - 15);
}

TEST_F(SkinTest, ActivationTakesFormStateAndUserChangesAreSavedAtOnce) {
    writeState(0, 30, 40, 900, 650);
    CountingForm f;
    f.show();
    f.FormActivate();
    // After show and activation the window stands at the saved rectangle.
    EXPECT_EQ(f.geometry(), QRect(30, 40, 900, 650));

    // Drag by the title bar: written at once, without closing.
    QWidget* title = f.imgTopMidLeft->qwidget();
    // The drag moves the window by the mouse's offset: from (100, 10) to (150, 30) is (50, 20), so
    // 30 + 50 = 80 and 40 + 20 = 60, and both numbers are in the file before any close.
    press(title, {100, 10});
    EXPECT_TRUE(f.dragging());
    moveTo(title, {150, 30});
    release(title, {150, 30});
    EXPECT_FALSE(f.dragging());
    EXPECT_EQ(f.pos(), QPoint(80, 60));
    EXPECT_EQ(state("Max"), 0);
    EXPECT_EQ(state("Left"), 80);
    EXPECT_EQ(state("Top"), 60);

    // A later activation does not undo the move.
    f.FormActivate();
    EXPECT_EQ(f.pos(), QPoint(80, 60));

    // The size grip: the bottom-right 15 by 22 pixels resize the window.
    // (Positions are global: the grip moves with the corner it drags.)
    QWidget* grip = f.imgBottomRight->qwidget();
    press(grip, {7, 11});
    EXPECT_TRUE(f.resizing());
    // The target is taken as a global point before the move because the grip moves with the
    // corner; mapping it back through the moved grip keeps the release on the same screen point.
    // From (7, 11) to (37, 31) the size grows by (30, 20), giving 930 by 670.
    QPoint to = grip->mapToGlobal(QPoint(37, 31));
    moveTo(grip, {37, 31});
    release(grip, grip->mapFromGlobal(to));
    EXPECT_EQ(f.size(), QSize(930, 670));
    EXPECT_EQ(state("Width"), 930);
    EXPECT_EQ(state("Height"), 670);
    // Never below the minimum tracking size.
    press(grip, {7, 11});
    // A drag of 800 pixels up and left would make the size negative; it is held at the 600 by 400
    // minimum, and the next activation leaves it there.
    to = grip->mapToGlobal(QPoint(-800, -800));
    moveTo(grip, {-800, -800});
    release(grip, grip->mapFromGlobal(to));
    EXPECT_EQ(f.size(), QSize(600, 400));
    f.FormActivate();
    EXPECT_EQ(f.size(), QSize(600, 400));
    // Three explicit FormActivate calls are counted as three; show and the mouse steps add none.
    EXPECT_EQ(f.activations, 3);
}

// Only a left press in the title bar starts a drag, and near the caption buttons only in the bar's
// lower band: y 10 is refused, y 37 (47 - 10) is taken.
TEST_F(SkinTest, NoDragInTheCaptionButtonCorner) {
    CountingForm f;
    f.show();
    f.FormActivate();
    const int w = f.width();
    f.FormMouseDown(Qt::LeftButton, w - 40, 10);  // above the last 22 pixels of the bar
    EXPECT_FALSE(f.dragging());
    f.FormMouseDown(Qt::LeftButton, w - 40, 47 - 10);  // the bar's bottom 22 pixels
    EXPECT_TRUE(f.dragging());
    f.FormMouseUp(Qt::LeftButton, w - 40, 37);
    f.FormMouseDown(Qt::LeftButton, 300, 60);  // below the bar
    EXPECT_FALSE(f.dragging());
    f.FormMouseDown(Qt::RightButton, 300, 10);
    EXPECT_FALSE(f.dragging());
}

TEST_F(SkinTest, MaximiseAndRestoreThroughTheCaptionButton) {
    writeState(0, 10, 20, 800, 600);
    CountingForm f;
    f.show();
    f.FormActivate();
    f.skbMax->click();  // as the release does: the click sees sbsMax
    EXPECT_TRUE(f.maximised());
    EXPECT_EQ(f.windowState(), TWindowState::wsMaximized);
    EXPECT_FALSE(f.imgBottomRight->visible());
    // Maximising saves Max=1 at once but keeps Left, Top, Width and Height from before, so a
    // restore has a rectangle to go back to.
    EXPECT_EQ(state("Max"), 1);
    EXPECT_EQ(state("Left"), 10);  // the numbers stay from before

    // No resize by the grip corner and no drag while maximised.
    QApplication::processEvents();
    // A press five pixels inside the bottom-right corner starts no resize while maximised, and a
    // press in the bar starts no drag.
    press(&f, {f.width() - 5, f.height() - 5});
    EXPECT_FALSE(f.resizing());
    release(&f, {f.width() - 5, f.height() - 5});
    f.FormMouseDown(Qt::LeftButton, 300, 10);
    EXPECT_FALSE(f.dragging());

    // Closing a maximised window writes Max=1 only.
    write("System.ini", "[FormState]\nMax=0\nLeft=5\nTop=6\nWidth=700\nHeight=500\n");
    TCloseAction action = TCloseAction::caHide;
    // FormClose of a maximised window updates only Max; the Left=5 and Width=700 written just
    // before survive.
    f.FormClose(action);
    EXPECT_EQ(state("Max"), 1);
    EXPECT_EQ(state("Left"), 5);
    EXPECT_EQ(state("Width"), 700);

    // The Maximise button's release turns it into Restore; Restore brings the
    // window back to its rectangle.
    f.skbMax->setSkinButtonStyle(TSkinButtonStyle::sbsNormal);
    f.skbMax->click();
    EXPECT_FALSE(f.maximised());
    EXPECT_EQ(f.windowState(), TWindowState::wsNormal);
    EXPECT_TRUE(f.imgBottomRight->visible());
    EXPECT_EQ(state("Max"), 0);
    EXPECT_EQ(state("Left"), 10);
    EXPECT_EQ(state("Width"), 800);
}

// With Max=1 saved, the window opens maximised, its Maximise button already in the restore style
// and its grip hidden.
TEST_F(SkinTest, MaximisedStateOpensTheNextWindowMaximised) {
    writeState(1, 10, 20, 800, 600);
    CountingForm f;
    f.show();
    f.FormActivate();
    EXPECT_TRUE(f.maximised());
    EXPECT_EQ(f.skbMax->skinButtonStyle(), TSkinButtonStyle::sbsNormal);
    EXPECT_FALSE(f.imgBottomRight->visible());
}

TEST_F(SkinTest, HelpThatNoProgramOpensIsNamedInAMessage) {
    write("help/english.html", "<html></html>");
    // With documentOpens false the fake reports that no program opened the page; the frame must
    // then show exactly one information message ending with the page's path in native separators.
    fake.documentOpens = false;
    TfrmVrxMainformFrame window;
    window.ShowHelp();
    ASSERT_EQ(fake.messages().size(), 1u);
    const MessageRequest m = fake.messages()[0];
    EXPECT_TRUE(m.text.startsWith("No program could open the help page.")) << m.text.toStdString();
    EXPECT_TRUE(m.text.endsWith(QDir::toNativeSeparators(path("help/english.html"))));
    EXPECT_EQ(m.type, TMsgDlgType::mtInformation);
}

TEST_F(SkinTest, MissingFormStateGivesTheDefaults) {
    int l = -1, t = -1, w = -1, h = -1;
    bool max = true;
    // Without a [FormState] section the outputs become 0, 0, 1024, 739 and not maximised,
    // overwriting every starting value, including max, which starts true.
    TfrmVrxMainformFrame::LoadFormState(l, t, w, h, max);
    EXPECT_EQ(QRect(l, t, w, h), QRect(0, 0, 1024, 739));
    EXPECT_FALSE(max);
    // SaveFormState writes the whole section in a fixed key order, Max first, with the flag as 0
    // or 1.
    TfrmVrxMainformFrame::SaveFormState(1, 2, 700, 500, false);
    EXPECT_EQ(read("System.ini"), "[FormState]\nMax=0\nLeft=1\nTop=2\nWidth=700\nHeight=500\n");
}

TEST_F(SkinTest, ShowStepsRunOncePerShowing) {
    CountingForm f;
    f.show();
    QApplication::processEvents();
    // The window system showing the window again (a flag change re-shows it).
    f.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    f.show();
    f.hide();
    f.show();
    QApplication::processEvents();
    // The flag change, the hide and the show again still count as one showing; only close ends it,
    // so the next show runs the show steps a second time.
    EXPECT_EQ(f.shows, 1);
    f.close();  // the showing ends
    f.show();
    EXPECT_EQ(f.shows, 2);
}

TEST_F(SkinTest, HintLineShowsTheHintOfTheControlUnderTheMouse) {
    CountingForm f;
    f.skbtnSave->setHint("Save this case");
    // The handler takes the control passed as sender and copies that control's hint into the hint
    // line.
    f.imgTopRightMouseMove(f.skbtnSave, {}, 1, 1);
    EXPECT_EQ(f.lblShellHint->caption(), "Save this case");
}

TEST_F(SkinTest, CaptionButtonsMinimiseCloseAndHelp) {
    CountingForm f;
    f.show();
    // Help opens the page as a document through the fake, whose last entry is checked; Minimise
    // and Close act on the window itself.
    f.skbHelp->click();
    ASSERT_FALSE(fake.shown.empty());
    EXPECT_EQ(fake.shown.back().kind, FakeDialogProvider::Shown::Document);
    EXPECT_TRUE(fake.shown.back().text.endsWith("help/english.html"));
    f.skbMin->click();
    EXPECT_TRUE(f.isMinimized());
    f.showNormal();
    f.skbClose->click();
    EXPECT_FALSE(f.isVisible());
}

TEST_F(SkinTest, HideHostWindowHidesTheMainWindowByItsIdOnEveryCall) {
    QWidget host;
    host.setWindowTitle("Main menu");
    host.show();
    QWidget titledWithTheNumber;  // a title is never taken for the handle
    titledWithTheNumber.show();
    titledWithTheNumber.setWindowTitle(QString::number(host.winId()));
    // The host is named only by its numeric id; a window whose title spells the same number must
    // stay visible.
    Application::SetHostHandle(static_cast<uintptr_t>(host.winId()));
    HideHostWindow();
    EXPECT_FALSE(host.isVisible());
    EXPECT_TRUE(titledWithTheNumber.isVisible());
    host.show();  // a message box activated it again, say
    // A second call hides the host again after it was shown in between.
    HideHostWindow();
    EXPECT_FALSE(host.isVisible());
    // The host handle is set on Application as a whole, so it is cleared before this local window
    // goes away.
    Application::SetHostHandle(0);
}

// ------------------------------------------------------------ skin button

TEST_F(SkinTest, SkinButtonClickSeesTheStyleBeforeTheReleaseAndSwitches) {
    QWidget parent;
    auto* b = new TSkinButton(&parent, "skbMax");
    // A new skin button starts in the close style at 13 by 13.
    EXPECT_EQ(b->skinButtonStyle(), TSkinButtonStyle::sbsClose);
    EXPECT_EQ(b->size(), QSize(13, 13));
    b->setSkinButtonStyle(TSkinButtonStyle::sbsMax);
    std::vector<TSkinButtonStyle> seen;
    // The handler records the style at click time: Maximise is seen as sbsMax and only then turned
    // into sbsNormal, and the next click turns it back to sbsMax.
    b->OnClick = [&](Component* s) { seen.push_back(static_cast<TSkinButton*>(s)->skinButtonStyle()); };
    parent.show();
    QWidget* box = b->findChild<QWidget*>("PaintBox");
    ASSERT_NE(box, nullptr);
    QTest::mouseClick(box, Qt::LeftButton, {}, {5, 5});
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], TSkinButtonStyle::sbsMax);
    EXPECT_EQ(b->skinButtonStyle(), TSkinButtonStyle::sbsNormal);
    QTest::mouseClick(box, Qt::LeftButton, {}, {5, 5});
    EXPECT_EQ(seen.back(), TSkinButtonStyle::sbsNormal);
    EXPECT_EQ(b->skinButtonStyle(), TSkinButtonStyle::sbsMax);
    // Released outside: no click.
    QTest::mousePress(box, Qt::LeftButton, {}, {5, 5});
    // Pressed inside and released at (40, 40), outside the 13-pixel box, the button records no
    // click.
    QTest::mouseRelease(box, Qt::LeftButton, {}, {40, 40});
    EXPECT_EQ(seen.size(), 2u);
    // A text button keeps its size when its style is set.
    auto* t = new TSkinButton(&parent, "skbText");
    // Setting the text style after the bounds keeps the 128 by 34 size.
    t->setBounds(0, 0, 128, 34);
    t->setSkinButtonStyle(TSkinButtonStyle::sbsBtn);
    EXPECT_EQ(t->size(), QSize(128, 34));
}

TEST_F(SkinTest, SkinButtonClickWaitsForTheFocus) {
    QWidget parent;
    auto* edit = new TEdit(&parent, "edtValue");
    auto* b = new TSkinButton(&parent, "skbSave");
    b->setSkinButtonStyle(TSkinButtonStyle::sbsBtn);
    b->setBounds(0, 40, 128, 34);
    int clicks = 0;
    b->OnClick = [&](Component*) { ++clicks; };
    parent.show();
    QApplication::setActiveWindow(&parent);
    edit->setFocus();
    // A field that keeps the focus (its check failed) cancels the click.
    edit->OnExit = [&](Component*) { edit->setFocus(); };
    QWidget* box = b->findChild<QWidget*>("PaintBox");
    // While OnExit keeps the focus in the edit, the click is dropped; with OnExit cleared the same
    // click counts.
    QTest::mouseClick(box, Qt::LeftButton, {}, {5, 5});
    EXPECT_EQ(clicks, 0);
    edit->OnExit = nullptr;
    QTest::mouseClick(box, Qt::LeftButton, {}, {5, 5});
    EXPECT_EQ(clicks, 1);
}

// A source picture whose red channel is its column number shows where each
// column of the button comes from.
QImage columnCoded(int w, int h) {
    // Red holds the column modulo 256, green is 255 from column 256 on, and blue holds the row, so
    // any column up to 511 and any row up to 255 can be read back from one pixel.
    QImage img(w, h, QImage::Format_RGB32);
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y)
            img.setPixel(x, y, qRgb(x % 256, x >= 256 ? 255 : 0, y));
    return img;
}

TEST_F(SkinTest, TextButtonIsDrawnInThreeSlices) {
    QDir().mkpath(path("Img/Skin"));
    // The picture is written as Img/Skin/btnUp.png under the program folder, 265 by 34, and the
    // render below must draw from it.
    ASSERT_TRUE(columnCoded(265, 34).save(path("Img/Skin/btnUp.png")));
    QWidget parent;
    auto* b = new TSkinButton(&parent, "skbWide");
    b->setSkinButtonStyle(TSkinButtonStyle::sbsBtn);
    b->setBounds(0, 0, 130, 34);
    QImage shot(130, 34, QImage::Format_RGB32);
    shot.fill(Qt::white);
    b->render(&shot);
    // Left 10 columns unscaled.
    for (int x = 0; x < 10; ++x)
        EXPECT_EQ(qRed(shot.pixel(x, 17)), x) << x;
    // The rest from the whole picture stretched: column x shows source
    // column about x * 265 / 130; the last column the source's last.
    for (int x : {20, 64, 100, 110}) {
        // Pixel centres are mapped: for x = 64, 64.5 × 265 / 130 − 0.5 ≈ 130.98, and the decoded
        // red must lie within 2.5 of that.
        const double expected = (x + 0.5) * 265.0 / 130.0 - 0.5;
        // Green at 255 means the source column is 256 or more, so 256 is added back to the red.
        const int red = qRed(shot.pixel(x, 17)) + (qGreen(shot.pixel(x, 17)) == 255 ? 256 : 0);
        EXPECT_NEAR(red, expected, 2.5) << x;
    }
    // The last column must come from near source column 264; its green is taken as set, so red
    // plus 256 is compared with 264.
    EXPECT_NEAR(qRed(shot.pixel(129, 17)) + 256, 264, 2);
    // Rows keep their place (same height).
    EXPECT_EQ(qBlue(shot.pixel(5, 3)), 3);
}

TEST_F(SkinTest, PictureIsCentredWithTiesToEvenAndFuchsiaTransparent) {
    QImage pic(20, 20, QImage::Format_RGB32);
    pic.fill(Qt::red);
    for (int y = 0; y < 20; ++y)
        pic.setPixel(0, y, qRgb(255, 0, 255));  // the transparent colour
    QWidget parent;
    auto* b = new TSkinButton(&parent, "skbPicture");
    b->setSkinButtonStyle(TSkinButtonStyle::sbsBtn);
    b->setPicture(QPixmap::fromImage(pic));
    b->setHavePicture(true);
    // No caption: x = (width - 0 - 20 - 10) / 2, rounded to even.
    struct Case { int width; int x; };
    // The free width is width − 30, halved with ties to even: 128 gives 49, 131 gives 50.5 rounded
    // to 50, and 133 gives 51.5 rounded to 52.
    for (const Case& c : {Case{128, 49}, Case{131, 50}, Case{133, 52}}) {
        b->setBounds(0, 0, c.width, 34);
        QImage shot(c.width, 34, QImage::Format_RGB32);
        shot.fill(Qt::white);
        b->render(&shot);
        // Column x holds the picture's fuchsia column, which is not drawn, so the first red is at
        // x + 1 and none at x − 1; the picture's top row lands on row 4.
        EXPECT_EQ(shot.pixel(c.x + 1, 10), qRgb(255, 0, 0)) << c.width;
        EXPECT_NE(shot.pixel(c.x - 1, 10), qRgb(255, 0, 0)) << c.width;
        EXPECT_NE(shot.pixel(c.x, 10), qRgb(255, 0, 255)) << c.width;  // fuchsia not drawn
        EXPECT_EQ(shot.pixel(c.x + 5, 4), qRgb(255, 0, 0)) << c.width;  // top at 4
        EXPECT_NE(shot.pixel(c.x + 5, 3), qRgb(255, 0, 0)) << c.width;
    }
}

TEST_F(SkinTest, EveryPictureIsDrawnAtItsSize) {
    // Each named picture is drawn at its fixed size: fb pictures 13 by 13, btn pictures 265 by 34,
    // the grip 15 by 22.
    for (const QString& n : SkinPictureNames()) {
        const QImage img = DrawSkinPicture(n);
        ASSERT_FALSE(img.isNull()) << n.toStdString();
        if (n.startsWith("fb")) {
            EXPECT_EQ(img.size(), QSize(13, 13)) << n.toStdString();
        }
        if (n.startsWith("btn")) {
            EXPECT_EQ(img.size(), QSize(265, 34)) << n.toStdString();
        }
    }
    EXPECT_EQ(DrawSkinPicture("imgGrip").size(), QSize(15, 22));
    // The build ships every picture as drawn.
    for (const QString& n : SkinPictureNames()) {
        // Each shipped PNG under the application folder must equal its drawn picture pixel for
        // pixel once both are converted to ARGB32.
        const QImage shipped(QStringLiteral(VRX_APP_DIR_FOR_TESTS) + "/Img/Skin/" + n + ".png");
        ASSERT_FALSE(shipped.isNull()) << n.toStdString();
        EXPECT_EQ(shipped.convertToFormat(QImage::Format_ARGB32),
                  DrawSkinPicture(n).convertToFormat(QImage::Format_ARGB32))
            << n.toStdString();
    }
    EXPECT_EQ(DrawSkinPicture("imgTopLeft").size(), QSize(125, 47));
    EXPECT_EQ(DrawSkinPicture("imgTopRight").size(), QSize(389, 47));
}

TEST_F(SkinTest, DialogShellClosesByItsButtonAndKeepsItAtTheRight) {
    TFrmShell d;
    d.doCreate();
    ASSERT_NE(d.skbClose, nullptr);
    // The dialog's close button sits 28 pixels left of the top panel's right edge and 15 down;
    // FormResize moves it along with the width.
    EXPECT_EQ(d.skbClose->left(), d.panTop->width() - 28);
    EXPECT_EQ(d.skbClose->top(), 15);
    EXPECT_EQ(d.panTop->height(), 35);
    d.resize(600, 400);
    d.FormResize();
    EXPECT_EQ(d.skbClose->left(), 600 - 28);
    d.show();
    d.skbClose->click();
    EXPECT_FALSE(d.isVisible());
}

// ------------------------------------------------------------ entry

CountingForm* gCalcForm = nullptr;

TEST_F(SkinTest, EntryRunsModallyAndFreesTheWindowAlsoOnAnException) {
    QWidget host;
    host.show();
    const uintptr_t handle = static_cast<uintptr_t>(host.winId());
    QPointer<QWidget> seen;
    bool setupRan = false;
    // Inside the modal call the form must be the one published in gCalcForm, already set up and
    // with the host handle in place; the call then hides the host and throws.
    fake.onModal = [&](TForm& f) -> int {
        seen = &f;
        EXPECT_EQ(&f, gCalcForm);
        EXPECT_TRUE(setupRan);
        EXPECT_EQ(Application::HostHandle(), handle);
        HideHostWindow();
        throw std::runtime_error("modal loop failed");
    };
    QString reported;
    Application::SetExceptionHandler([&](const QString& m, Application::ErrorKind) { reported = m; });
    // The exception ends the modal run; its message reaches the handler, the form is freed,
    // gCalcForm is reset to nullptr and the host stays hidden.
    RunCalculatorForm<CountingForm>(handle, gCalcForm, [&](CountingForm& f) {
        setupRan = true;
        EXPECT_TRUE(f.created());
    });
    // The handler and the host handle belong to Application as a whole, so both are reset before
    // the test ends.
    Application::SetExceptionHandler(nullptr);
    EXPECT_EQ(reported, "modal loop failed");
    EXPECT_EQ(gCalcForm, nullptr);
    EXPECT_TRUE(seen.isNull());  // freed
    EXPECT_FALSE(host.isVisible());
    Application::SetHostHandle(0);
}

}  // namespace

namespace {

// ------------------------------------------------------------ message boxes

// Presses (by name) or closes the next message box of the frame once it shows.
void AnswerNextBox(const QString& button, QStringList* seen = nullptr) {
    // The answer is queued with a zero timer, so it runs only once an event loop turns, inside the
    // modal loop of the RunFrameMessageBox call that follows; it must therefore be queued before
    // that call.
    QTimer::singleShot(0, [button, seen] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == "frmMessageDlg") {
                if (seen)
                    for (auto* b : w->findChildren<TSkinButton*>())
                        if (b->objectName().startsWith("btn"))
                            *seen << b->objectName() + "=" + b->caption();
                // An empty name closes the box with Escape instead of pressing a button.
                if (button.isEmpty())
                    QTest::keyClick(w, Qt::Key_Escape);
                else
                    w->findChild<TSkinButton*>(button)->click();
                return;
            }
        // Reaching here means no visible box named frmMessageDlg was up when the timer fired.
        ADD_FAILURE() << "no message box";
    });
}

TEST_F(SkinTest, MessageBoxesAreTheFramesOwnWithSkinButtons) {
    MessageRequest r;
    r.caption = "Message";
    r.text = "Delete the checked systems?";
    r.type = TMsgDlgType::mtInformation;
    r.buttons = mbYes | mbNo;
    r.buttonCaptions = {{mbYes, "Ja"}, {mbNo, "Nein"}};
    QStringList buttons;
    AnswerNextBox("btnNo", &buttons);
    // The buttons carry the captions asked for, Yes before No.
    EXPECT_EQ(RunFrameMessageBox(r), mrNo);
    EXPECT_EQ(buttons, (QStringList{"btnYes=Ja", "btnNo=Nein"}));
    AnswerNextBox("btnYes");
    EXPECT_EQ(RunFrameMessageBox(r), mrYes);
    // Closed without a button: the answer that changes nothing.
    AnswerNextBox({});
    // Escape on a Yes/No box yields mrNo.
    EXPECT_EQ(RunFrameMessageBox(r), mrNo);
    r.buttons = mbOK;
    r.buttonCaptions.clear();
    // An OK-only box with no captions asked for shows OK and answers mrOk even on Escape; once
    // Cancel is present, Escape yields mrCancel.
    AnswerNextBox({}, &buttons);
    EXPECT_EQ(RunFrameMessageBox(r), mrOk);
    EXPECT_EQ(buttons.last(), "btnOK=OK");
    r.buttons = mbYes | mbNo | mbCancel;
    AnswerNextBox({});
    EXPECT_EQ(RunFrameMessageBox(r), mrCancel);
}

TEST_F(SkinTest, AMessageBoxFitsItsTextAndItsButtons) {
    MessageRequest r;
    r.caption = "Message";
    r.text = QString("A long line of text that wraps. ").repeated(12);
    r.buttons = mbYes | mbNo;
    r.wideYesNo = true;
    TFrmMessageDlg box(r);
    EXPECT_LE(box.width(), 640);  // the text wraps rather than widening the box
    EXPECT_TRUE(box.lblText->wordWrap());
    const QRect text = box.lblText->geometry();
    const QFontMetrics fm(box.lblText->font());
    // The label must be at least as tall as its text wrapped at the label's own width.
    EXPECT_GE(text.height(), fm.boundingRect(QRect(0, 0, text.width(), 10000), Qt::TextWordWrap, r.text).height());
    ASSERT_EQ(box.buttons.size(), 2u);
    EXPECT_EQ(box.buttons[0]->width(), 120);
    EXPECT_GE(box.buttons[0]->y(), text.bottom());
    EXPECT_LE(box.buttons[1]->geometry().right(), box.panClient->width());
}

// A message quoting a huge paste stays on the screen with its buttons: the
// text is cut to what fits, and says that it goes on.
TEST_F(SkinTest, AMessageBoxWithAHugeTextFitsOnTheScreen) {
    MessageRequest r;
    r.caption = "Message";
    // 160000 / 12 gives 13333 repeats of a 12-character line, close to 160,000 characters in all.
    r.text = "Tube length: '" + QString("12345 67890\n").repeated(160000 / 12) + "' is not a valid number.";
    r.buttons = mbOK;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    {
        TFrmMessageDlg box(r);
        EXPECT_LE(box.height(), screen.height());
        EXPECT_LE(box.width(), 640);
        EXPECT_TRUE(box.lblText->caption().startsWith("Tube length: '12345 67890\n"));
        // The caption ends with the horizontal ellipsis, U+2026, and is shorter than the request's
        // text, while the vrxText property keeps every character.
        EXPECT_TRUE(box.lblText->caption().endsWith(QChar(0x2026)));
        EXPECT_LT(box.lblText->caption().size(), r.text.size());
        EXPECT_EQ(box.property("vrxText").toString(), r.text);  // what a reader gets is the whole text
        ASSERT_EQ(box.buttons.size(), 1u);
        // The OK button's bottom edge, mapped into the box, lies within the box's height.
        EXPECT_LE(box.buttons[0]->mapTo(&box, QPoint(0, box.buttons[0]->height())).y(), box.height());
    }
    // Shown, the box and its OK button are on the screen.
    QRect shown, ok;
    // The timer runs inside the modal loop, records the frame geometry and the OK button's screen
    // rectangle, then clicks OK so that RunFrameMessageBox returns.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == "frmMessageDlg") {
                auto* button = w->findChild<TSkinButton*>("btnOK");
                shown = w->frameGeometry();
                ok = QRect(button->mapToGlobal(QPoint(0, 0)), button->size());
                button->click();
            }
    });
    EXPECT_EQ(RunFrameMessageBox(r), mrOk);
    EXPECT_TRUE(screen.contains(shown)) << shown.y() << " " << shown.height();
    EXPECT_TRUE(screen.contains(ok));
    // A text that fits is shown whole.
    r.text = "Tube length: '1.5x' is not a valid number.";
    // A short text needs no cut and is shown exactly as given.
    EXPECT_EQ(TFrmMessageDlg(r).lblText->caption(), r.text);
}

}  // namespace

namespace {

TEST_F(SkinTest, AFixedPlaceDesignStaysInTheMiddleOfALargerWindow) {
    TfrmVrxCalcformFrame fixed;
    fixed.show();
    fixed.resize(1600, 1000);
    // The resize takes effect through the event loop, so the width is polled up to 100 times, 10
    // ms apart, before it is checked.
    for (int i = 0; i < 100 && fixed.sbShellMain->width() < 1200; ++i)
        QTest::qWait(10);
    ASSERT_GT(fixed.sbShellMain->width(), 1200);
    const QRect area = fixed.sbShellMain->qwidget()->rect();
    const QRect design = fixed.pnlShellMain->qwidget()->geometry();
    EXPECT_EQ(design.size(), QSize(1012, 644));
    // A design without anchored panels keeps its 1012 by 644 size and is centred within 2 pixels
    // both ways.
    EXPECT_NEAR(design.center().x(), area.center().x(), 2);
    EXPECT_NEAR(design.center().y(), area.center().y(), 2);
    // A design with anchored panels fills the window instead.
    CountingForm anchored;
    anchored.show();
    anchored.resize(1600, 1000);
    for (int i = 0; i < 100 && anchored.sbShellMain->width() < 1200; ++i)
        QTest::qWait(10);
    // CountingForm's panels are anchored, so its work panel starts at the area's origin and grows
    // past 1012.
    EXPECT_EQ(anchored.pnlShellMain->qwidget()->geometry().topLeft(), QPoint(0, 0));
    EXPECT_GT(anchored.pnlShellMain->width(), 1012);
}

}  // namespace
