/*
 * Drives the vrx::ui component layer, which gives Qt widgets names, tags, VCL-like class names and
 * event handlers under an owning TForm. It covers which changes fire which events, radio groups,
 * layout by align and anchors, dialogs, error boxes, grids, colours and one-line text fields.
 * Every test gets an application from EnsureApplication and a FakeDialogProvider installed through
 * a DialogProviderScope, so modal forms, message boxes and file answers go to the fake and are
 * recorded. Only tests that open a nested scope with QtDialogProvider reach the real dialogs. User
 * input is simulated with QTest, while changes made by code call the setters directly.
 */
#include "db/Database.h"
#include "testkit/VrxTestApp.h"
#include "ui/Application.h"
#include "ui/Controls.h"
#include "testkit/FakeDialogProvider.h"
#include "ui/Form.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <functional>
#include <vector>
#include <set>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace vrx::ui;

namespace {

// Members are built in the order they are declared, so the fake exists before the scope takes it
// and is destroyed after the scope's destructor has run.
class UiTest : public ::testing::Test {
protected:
    // An application object has to exist before any widget is created.
    void SetUp() override { vrx::testing::EnsureApplication(); }
    FakeDialogProvider fake;
    DialogProviderScope scope{fake};
};

// Components are listed flat, in creation order, whatever their nesting, and the form is the owner
// of each of them, even of a menu item under its menu. findComponent ignores letter case. isA
// follows the class hierarchy: a TBitBtn is a TButton, but a TRichEdit is not a TEdit.
TEST_F(UiTest, FormsListTheirComponentsInCreationOrderWithTagsNamesAndClasses) {
    TForm form;
    form.setName("frmTest");
    auto* panel = new TPanel(&form, "pnlMain");
    auto* label = new TLabel(panel, "lblA");
    auto* pages = new TPageControl(&form, "pcPages");
    auto* sheet = new TTabSheet(pages, "tsInput");
    auto* edit = new TEdit(sheet, "edtA");
    auto* bit = new TBitBtn(&form, "bbtnOk");
    auto* rich = new TRichEdit(&form, "reValue");
    auto* menu = new TPopupMenu(&form, "popMenu");
    auto* item = new TMenuItem(menu, "miOne");
    label->setTag(820010003);
    EXPECT_EQ(label->tag(), 820010003);
    EXPECT_EQ(vrx::ui::TagOf(label), 820010003);
    // A tag that was never set reads 0.
    EXPECT_EQ(edit->tag(), 0);

    std::vector<Component*> expected = {panel, label, pages, sheet, edit, bit, rich, menu, item};
    EXPECT_EQ(form.components(), expected);
    EXPECT_EQ(form.findComponent("EDTA"), edit);
    EXPECT_EQ(item->owner(), &form);
    TForm child(&form);  // a dialog of this form is not one of its components
    // Still nine, so the child form's construction added nothing to the list.
    EXPECT_EQ(form.componentCount(), 9);
    EXPECT_EQ(child.owner(), nullptr);

    const struct { Component* c; const char* cls; bool is; } cases[] = {
        {label, "TLabel", true}, {edit, "TEdit", true}, {bit, "TBitBtn", true}, {bit, "TButton", true},
        {rich, "TRichEdit", true}, {rich, "TEdit", false}, {panel, "TPanel", true}, {panel, "TLabel", false},
        {sheet, "TTabSheet", true}, {pages, "TPageControl", true}, {menu, "TPopupMenu", true},
        {item, "TMenuItem", true}, {item, "TPopupMenu", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.c->isA(c.cls), c.is) << c.cls << " " << qPrintable(c.c->name());
    EXPECT_EQ(bit->className(), "TBitBtn");
    EXPECT_EQ(vrx::testing::FindByName(&form, "edtA", "TEdit"), edit);

    // The edit gets focus so that deleting it would be a focus loss, and OnExit must still stay
    // silent.
    int exits = 0;
    edit->OnExit = [&](Component*) { ++exits; };
    form.show();
    edit->setFocus();
    delete edit;  // a freed component leaves the list, and its handlers are not called
    EXPECT_EQ(form.componentCount(), 8);
    EXPECT_EQ(exits, 0);
}

// The one rule of which change fires which event.
TEST_F(UiTest, ChangesByCodeFireOnlyTheTextChangeEvents) {
    // Each control gets its own counter key, so the final map shows exactly which events fired and
    // how often.
    TForm form;
    auto* edit = new TEdit(&form);
    auto* rich = new TRichEdit(&form);
    auto* memo = new TMemo(&form);
    auto* combo = new TComboBox(&form);
    auto* list = new TComboBox(&form);
    list->setStyle(TComboBoxStyle::csDropDownList);
    auto* check = new TCheckBox(&form);
    auto* radio = new TRadioButton(&form);
    auto* speed = new TSpeedButton(&form);
    speed->setGroupIndex(1);
    auto* pages = new TPageControl(&form);
    new TTabSheet(pages);
    new TTabSheet(pages);
    std::map<QString, int> fired;
    // The inner lambda captures what by value: the outer call has returned by the time a handler
    // runs.
    auto count = [&](const char* what) { return [&fired, what](Component*) { ++fired[what]; }; };
    edit->OnChange = count("edit.change");
    rich->OnChange = count("rich.change");
    memo->OnChange = count("memo.change");
    combo->OnChange = count("combo.change");
    combo->OnClick = count("combo.click");
    list->OnChange = count("list.change");
    list->OnClick = count("list.click");
    check->OnClick = count("check.click");
    radio->OnClick = count("radio.click");
    speed->OnClick = count("speed.click");
    pages->OnChange = count("pages.change");

    edit->setText("1.5");
    // The repeated, identical text is expected to fire nothing, which keeps edit.change at 1.
    edit->setText("1.5");  // same text: nothing
    rich->setText("2");
    rich->setText("2");
    memo->setText("a\nb");
    combo->setItems({"a", "b"});
    combo->setItemIndex(1);
    combo->setText("typed");
    list->setItems({"x", "y"});
    list->setItemIndex(1);
    // On a drop-down list, setting text picks the matching entry, so the index goes from 1 back to
    // 0 with no event.
    list->setText("x");
    check->setChecked(true);
    radio->setChecked(true);
    speed->setDown(true);
    pages->setActivePageIndex(1);

    // Only the four text controls fired, and each of them once. The check box, radio button, speed
    // button, page control and drop-down list stayed silent under changes made by code.
    const std::map<QString, int> expected = {
        {"edit.change", 1}, {"rich.change", 1}, {"memo.change", 1}, {"combo.change", 1}};
    EXPECT_EQ(fired, expected);
    EXPECT_EQ(combo->text(), "typed");
    EXPECT_EQ(list->itemIndex(), 0);
    EXPECT_TRUE(check->checked());
    EXPECT_TRUE(speed->down());
    EXPECT_EQ(pages->activePageIndex(), 1);
}

// User input, unlike changes made by code, fires events.
TEST_F(UiTest, UserActionsFireTheirEvents) {
    TForm form;
    form.resize(300, 200);
    auto* edit = new TEdit(&form);
    auto* check = new TCheckBox(&form);
    auto* a = new TSpeedButton(&form, "a");
    auto* b = new TSpeedButton(&form, "b");
    a->setGroupIndex(1);
    b->setGroupIndex(1);
    a->setDown(true);
    int changes = 0, checkClicks = 0, speedClicks = 0;
    edit->OnChange = [&](Component*) { ++changes; };
    check->OnClick = [&](Component*) { ++checkClicks; };
    b->OnClick = [&](Component*) { ++speedClicks; };
    // Only digits and the decimal point get through this edit's key filter.
    edit->OnKeyPress = [](Component*, QChar& key) {
        // Any other key is blanked to QChar() and so never reaches the text; QChar(8), backspace,
        // is let through.
        if (!(key.isDigit() || key == u'.' || key == QChar(8)))
            key = QChar();
    };
    form.show();
    // "1x2.5" loses the x, so four characters go in and each fires OnChange once: text "12.5",
    // changes 4.
    QTest::keyClicks(edit, "1x2.5");
    EXPECT_EQ(edit->getText(), "12.5");
    EXPECT_EQ(changes, 4);

    check->click();
    EXPECT_TRUE(check->checked());
    EXPECT_EQ(checkClicks, 1);

    b->click();
    EXPECT_TRUE(b->down());
    EXPECT_FALSE(a->down());
    // Clicking the button that is already down keeps it down but still fires its OnClick, so
    // speedClicks reaches 2.
    b->click();  // a group keeps one button down
    EXPECT_TRUE(b->down());
    EXPECT_EQ(speedClicks, 2);
}

// The radio buttons of one parent are one group, apart from those of a
// panel inside it: a pair beside a panel of four keeps one of two chosen
// whatever is clicked, and the four keep their own choice.
TEST_F(UiTest, RadioButtonsOfOneParentAreOneExclusiveGroup) {
    // The state string lists the four inner buttons and then the outer pair, as "1000 10".
    TForm form;
    form.resize(400, 300);
    auto* outer = new TPanel(&form, "pnlEdit");
    outer->setBounds(0, 0, 400, 300);
    auto* inner = new TPanel(outer, "PlTemp");
    inner->setBounds(0, 0, 200, 120);
    std::vector<TRadioButton*> targets;
    for (int i = 0; i < 4; ++i) {
        targets.push_back(new TRadioButton(inner, QString("rbTarget%1").arg(i)));
        targets.back()->setBounds(4, 4 + 26 * i, 150, 22);
    }
    auto* c = new TRadioButton(outer, "RbC");
    auto* s = new TRadioButton(outer, "RbS");
    c->setBounds(210, 10, 150, 22);
    s->setBounds(210, 40, 150, 22);
    int clicks = 0;
    // The chained assignment gives both buttons the same counting handler.
    c->OnClick = s->OnClick = [&](Component*) { ++clicks; };
    targets[0]->setChecked(true);
    c->setChecked(true);
    form.show();
    auto click = [](QWidget* w) {
        // Clicks 8 pixels in from the left at mid-height; processEvents then lets the group's
        // updates settle before the state is read.
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2));
        QApplication::processEvents();
    };
    auto state = [&] {
        QString out;
        for (TRadioButton* r : targets)
            out += r->checked() ? u'1' : u'0';
        return out + u' ' + (c->checked() ? u'1' : u'0') + (s->checked() ? u'1' : u'0');
    };
    EXPECT_EQ(state(), "1000 10");
    click(s);
    EXPECT_EQ(state(), "1000 01");
    click(s);  // the chosen one stays chosen
    EXPECT_EQ(state(), "1000 01");
    click(c);
    EXPECT_EQ(state(), "1000 10");
    click(targets[2]);
    EXPECT_EQ(state(), "0010 10");
    // The three clicks are s, s and c; targets[2] has no handler.
    EXPECT_EQ(clicks, 3);  // every click on the pair fires, as a click does
    s->setChecked(true);  // by code: the partner is cleared too
    EXPECT_EQ(state(), "0010 01");
    s->setChecked(false);  // by code a group may be left without a choice
    EXPECT_EQ(state(), "0010 00");
    // A radio button moved to another parent joins that parent's group.
    s->setParent(inner);
    s->setChecked(true);
    EXPECT_EQ(state(), "0000 01");
    EXPECT_FALSE(c->checked());
}

// A disabled control takes no click, whether the press lands on it or on
// a child drawing it.
TEST_F(UiTest, ADisabledControlNeverFiresItsClick) {
    TForm form;
    form.resize(300, 200);
    auto* label = new TLabel(&form, "lblA");
    label->setCaption("Click me");
    auto* panel = new TPanel(&form, "pnlA");
    panel->setBounds(100, 0, 100, 50);
    // A plain QWidget covering the panel: the press lands on the child, and the panel's OnClick is
    // expected to fire only when the panel is enabled.
    auto* inside = new QWidget(panel);
    inside->setGeometry(0, 0, 100, 50);
    int clicks = 0;
    label->OnClick = panel->OnClick = [&](Component*) { ++clicks; };
    form.show();
    label->setEnabled(false);
    panel->setEnabled(false);
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseClick(inside, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicks, 0);
    label->setEnabled(true);
    panel->setEnabled(true);
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseClick(inside, Qt::LeftButton, {}, QPoint(5, 5));
    // One click from the label and one from the panel's child.
    EXPECT_EQ(clicks, 2);
}

// An exception in a handler never leaves the event loop: the box says in
// plain words that the action stopped (a database error as such), and the
// technical text stays out of it.
TEST_F(UiTest, AnExceptionInAHandlerBecomesAnErrorBox) {
    TForm form;
    auto* button = new TButton(&form);
    // The lambda throws straight out of the click path; the test expects the layer to catch it.
    button->OnClick = [](Component*) { throw std::runtime_error("division by zero in the handler"); };
    auto* store = new TButton(&form);
    store->OnClick = [](Component*) { throw vrx::db::DbError("attempt to write a readonly database"); };
    int after = 0;
    auto* other = new TButton(&form);
    other->OnClick = [&](Component*) { ++after; };
    button->click();
    store->click();
    other->click();
    // One box each for the two throwing buttons; the third button raised none.
    ASSERT_EQ(fake.messages().size(), 2u);
    EXPECT_EQ(fake.messages()[0].text, Application::ErrorText(Application::ErrorKind::Unexpected));
    EXPECT_EQ(fake.messages()[1].text, Application::ErrorText(Application::ErrorKind::Database));
    for (const auto& m : fake.messages()) {
        EXPECT_EQ(m.type, TMsgDlgType::mtError);
        EXPECT_FALSE(m.text.contains("zero") || m.text.contains("readonly"));
    }
    // The event loop carried on, so the next handler still ran.
    EXPECT_EQ(after, 1);
    // A program's handler gets the detail and the kind.
    std::vector<std::pair<QString, Application::ErrorKind>> handled;
    Application::SetExceptionHandler(
        [&](const QString& detail, Application::ErrorKind kind) { handled.emplace_back(detail, kind); });
    store->click();
    // Cleared again so that later tests get the default error boxes.
    Application::SetExceptionHandler(nullptr);
    ASSERT_EQ(handled.size(), 1u);
    EXPECT_EQ(handled[0].first, "attempt to write a readonly database");
    EXPECT_EQ(handled[0].second, Application::ErrorKind::Database);
}

TEST_F(UiTest, AlignAndAnchorsFollowTheParentsSize) {
    TForm form;
    auto* host = new TPanel(&form);
    // The expected rectangles take the whole 200x100 as the area the children are laid out in.
    host->setBevelOuter(TBevelCut::bvNone);
    host->setBounds(0, 0, 200, 100);
    auto* top = new TPanel(host);
    top->setHeight(30);
    top->setAlign(TAlign::alTop);
    auto* bottom = new TPanel(host);
    bottom->setHeight(20);
    bottom->setAlign(TAlign::alBottom);
    auto* client = new TPanel(host);
    client->setAlign(TAlign::alClient);
    auto* ok = new TButton(host);
    ok->setBounds(150, 40, 40, 20);  // 10 from the right edge
    ok->setAnchors(akRight | akTop);
    EXPECT_EQ(top->qwidget()->geometry(), QRect(0, 0, 200, 30));
    EXPECT_EQ(bottom->qwidget()->geometry(), QRect(0, 80, 200, 20));
    // The top panel takes 0..30 and the bottom one 80..100, so the client panel fills 30..80, a
    // height of 50.
    EXPECT_EQ(client->qwidget()->geometry(), QRect(0, 30, 200, 50));

    host->setBounds(0, 0, 300, 160);
    EXPECT_EQ(top->qwidget()->geometry(), QRect(0, 0, 300, 30));
    EXPECT_EQ(bottom->qwidget()->geometry(), QRect(0, 140, 300, 20));
    EXPECT_EQ(client->qwidget()->geometry(), QRect(0, 30, 300, 110));
    // Anchored right, the button keeps its 10-pixel gap: 300 - 10 - 40 = 250. At 160 high, the
    // bottom panel moves to 140 and the client panel grows to 110.
    EXPECT_EQ(ok->qwidget()->geometry(), QRect(250, 40, 40, 20));
}

// A label anchored at the right that sizes itself to a new text stays
// where it is, and follows the parent's right edge from there.
TEST_F(UiTest, ALabelSizedToItsTextKeepsItsPlaceUnderItsAnchors) {
    TForm form;
    form.setBounds(0, 0, 400, 100);
    auto* panel = new TPanel(&form, "pnl");
    panel->setBounds(0, 0, 400, 40);
    auto* label = new TLabel(panel, "lblVersion");
    label->setBounds(200, 4, 150, 16);
    label->setAnchors(akTop | akRight);
    label->setCaption("Version: 1.0.00");
    // The width changed while the left edge stayed at 200, so the label grew from its left side.
    ASSERT_NE(label->width(), 150);  // sized to its text
    EXPECT_EQ(label->left(), 200);
    panel->setBounds(0, 0, 400, 40);  // laid out again at the same width
    EXPECT_EQ(label->left(), 200);
    panel->setBounds(0, 0, 500, 40);
    // Widening by 100 moves the right-anchored label by 100, from 200 to 300.
    EXPECT_EQ(label->left(), 300);
}

TEST_F(UiTest, ModalFormsAndDialogsGoThroughTheProvider) {
    TForm form;
    form.setName("frmAsk");
    auto* ok = new TButton(&form);
    ok->setModalResult(mrOk);
    // The fake calls this instead of running a modal loop; clicking the button sets the form's
    // modalResult, which is returned.
    fake.onModal = [&](TForm& f) {
        ok->click();  // as if the user pressed it
        return f.modalResult();
    };
    EXPECT_EQ(form.showModal(), mrOk);
    ASSERT_EQ(fake.shown.size(), 1u);
    EXPECT_EQ(fake.shown[0].kind, FakeDialogProvider::Shown::Modal);
    EXPECT_EQ(fake.shown[0].text, "frmAsk");

    // The queued answer is used up by openFile, so saveFile then finds none and returns nullopt.
    fake.fileAnswers.push_back(QString("/tmp/case.H16"));
    FileRequest r;
    r.filter = "H16[*.H16]|*.H16";
    EXPECT_EQ(Dialogs().openFile(r), QString("/tmp/case.H16"));
    EXPECT_EQ(Dialogs().saveFile(r), std::nullopt);

    // A pattern in brackets in the display name is dropped, so the pattern appears only once. ";"
    // between patterns becomes a blank, and pairs are joined with ";;".
    EXPECT_EQ(ToQtFilter("H16[*.H16]|*.H16"), "H16 (*.H16)");  // the pattern shown once
    EXPECT_EQ(ToQtFilter("Pictures|*.jpg;*.bmp|All|*"), "Pictures (*.jpg *.bmp);;All (*)");
    // A Windows drive root and "/" both fall back to the home folder.
    EXPECT_EQ(EffectiveInitialDir("C:\\"), QDir::homePath());
    EXPECT_EQ(EffectiveInitialDir("/"), QDir::homePath());
    EXPECT_EQ(EffectiveInitialDir("/tmp"), "/tmp");
}

TEST_F(UiTest, HostWindowIsFoundByHandlePropertyOrItsIdNeverByTitle) {
    QWidget byId;
    QWidget byProperty;
    byProperty.setProperty("vrxHandle", QVariant::fromValue<qulonglong>(77));
    QWidget titled;
    titled.setWindowTitle("4242");
    byId.show();
    byProperty.show();
    titled.show();
    const uintptr_t id = static_cast<uintptr_t>(byId.winId());
    EXPECT_EQ(Application::FindTopLevelByHandle(id), &byId);
    EXPECT_EQ(Application::FindTopLevelByHandle(77), &byProperty);
    // A window whose title is "4242" is not found, because titles are never matched.
    EXPECT_EQ(Application::FindTopLevelByHandle(4242), nullptr);
}

}  // namespace

namespace {

TEST_F(UiTest, ChoosingAndTypingInComboBoxes) {
    TForm form;
    auto* combo = new TComboBox(&form);
    auto* list = new TComboBox(&form);
    list->setStyle(TComboBoxStyle::csDropDownList);
    combo->setItems({"a", "b", "c"});
    list->setItems({"x", "y"});
    combo->setItemIndex(0);
    list->setItemIndex(0);
    int comboChange = 0, comboClick = 0, listChange = 0, listClick = 0;
    combo->OnChange = [&](Component*) { ++comboChange; };
    combo->OnClick = [&](Component*) { ++comboClick; };
    list->OnChange = [&](Component*) { ++listChange; };
    list->OnClick = [&](Component*) { ++listClick; };
    form.show();
    // On a drop-down list one arrow key picks the next entry and fires OnClick and OnChange once
    // each.
    QTest::keyClick(list, Qt::Key_Down);  // the user picks the next entry
    EXPECT_EQ(list->itemIndex(), 1);
    EXPECT_EQ(listClick, 1);
    EXPECT_EQ(listChange, 1);
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(combo->text(), "b");
    EXPECT_EQ(comboClick, 1);
    EXPECT_EQ(comboChange, 1) << "one change for one choice";
    combo->lineEdit()->selectAll();
    combo->OnKeyPress = [](Component*, QChar& key) {
        if (key == u'x')
            key = QChar();
    };
    // The filter drops x, so the text becomes "zz". That adds two changes to the one from the
    // arrow key, and typing fires no click.
    QTest::keyClicks(combo, "zxz");
    EXPECT_EQ(combo->text(), "zz");
    EXPECT_EQ(comboChange, 3);
    EXPECT_EQ(comboClick, 1);
}

TEST_F(UiTest, TheRealModalLoopReturnsTheButtonsResult) {
    QtDialogProvider provider;
    DialogProviderScope real(provider);
    TForm form;
    auto* yes = new TButton(&form);
    yes->setModalResult(mrYes);
    // A zero-delay timer runs only once showModal's loop is spinning, so the click arrives as it
    // would from a user.
    QTimer::singleShot(0, yes, [yes] { yes->click(); });
    EXPECT_EQ(form.showModal(), mrYes);
    EXPECT_FALSE(form.isVisible());

    // Closing the window gives Cancel; OnCloseQuery can refuse once.
    int asked = 0;
    // The first query is refused because asked is 1; the second is allowed.
    form.OnCloseQuery = [&](Component*, bool& canClose) { canClose = ++asked > 1; };
    QTimer::singleShot(0, &form, [&] {
        form.close();
        form.close();
    });
    // Both close calls are queued in one timer callback; the window closing without a button gives
    // mrCancel.
    EXPECT_EQ(form.showModal(), mrCancel);
    EXPECT_EQ(asked, 2);
}

TEST_F(UiTest, OwnerDrawnGridCells) {
    TForm form;
    auto* grid = new TStringGrid(&form);
    grid->setBounds(0, 0, 200, 100);
    grid->setColCount(3);
    grid->setRowCount(2);
    // The cell index is (col, row), and a cell that was never set reads as empty.
    grid->setCells(1, 1, "1.5");
    EXPECT_EQ(grid->cells(1, 1), "1.5");
    EXPECT_EQ(grid->cells(2, 1), "");
    std::set<std::pair<int, int>> painted;
    bool fixedSeen = false;
    grid->OnDrawCell = [&](Component*, int col, int row, const QRect&, QPainter&, TStringGrid::DrawState s) {
        painted.insert({col, row});
        fixedSeen |= s.fixed && (col == 0 || row == 0);
    };
    int clicks = 0;
    grid->OnClick = [&](Component*) { ++clicks; };
    form.show();
    // Rendering the grid to a pixmap forces a paint, so OnDrawCell runs for each visible cell,
    // including the fixed row 0 and column 0.
    grid->grab();
    EXPECT_TRUE(painted.count({1, 1}));
    EXPECT_TRUE(fixedSeen);
    // Clicking the centre of cell (1,1) selects it and fires a single OnClick.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(1, 1)).center());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(grid->row(), 1);
    EXPECT_EQ(grid->col(), 1);
}

TEST_F(UiTest, TypingInAGridCellPassesTheKeyFilterAndFillsTheCellAsItGoes) {
    TForm form;
    auto* grid = new TStringGrid(&form);
    grid->setBounds(0, 0, 200, 100);
    grid->setColCount(3);
    grid->setRowCount(3);
    grid->setEditing(true);
    std::vector<QString> edits;
    int keys = 0;
    // The key filter also sees keys typed on the grid itself, not only those in its editor.
    grid->OnKeyPress = [&](Component*, QChar& key) {
        ++keys;
        if (!(key.isDigit() || key == u'.' || key == QChar(8)))
            key = QChar();
    };
    grid->OnSetEditText = [&](Component*, int col, int row, const QString& value) {
        EXPECT_EQ(col, 1);
        EXPECT_EQ(row, 2);
        // The cell already holds the new text when OnSetEditText fires.
        EXPECT_EQ(grid->cells(1, 2), value);  // the cell holds it already
        edits.push_back(value);
    };
    form.show();
    grid->setCells(1, 2, "7");  // by code: no event
    EXPECT_TRUE(edits.empty());
    // Qt's setCurrentCell takes the row first, so this is column 1, row 2, unlike the (col, row)
    // order of cells().
    grid->setCurrentCell(2, 1);
    QTest::keyClicks(grid, "x");  // dropped on the grid
    EXPECT_EQ(grid->cells(1, 2), "7");
    grid->edit(grid->currentIndex());
    auto* editor = grid->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, "1a.5");
    QTest::keyClick(editor, Qt::Key_Backspace);
    // Six keys: x on the grid, then 1, a, ., 5 and backspace in the editor.
    EXPECT_EQ(keys, 6);
    // Selecting all and then typing replaces "7". The blanked "a" adds no entry, and backspace
    // takes "1.5" back to "1.".
    EXPECT_EQ(edits, (std::vector<QString>{"1", "1.", "1.5", "1."}));
    QTest::keyClick(editor, Qt::Key_Return);
    // Return commits the editor's text to the cell.
    EXPECT_EQ(grid->cells(1, 2), "1.");
}

TEST_F(UiTest, ASpinEditFiresOnlyWhenTheUserStepsIt) {
    TForm form;
    auto* spin = new TSpinEdit(&form, "spin");
    spin->setMinValue(1);
    spin->setMaxValue(10);
    spin->setTypable(false);
    int changes = 0;
    spin->OnChange = [&](Component*) { ++changes; };
    form.show();
    spin->setValue(4);
    // Setting the value through the Qt property is also a change by code, so it fires nothing
    // either.
    spin->setProperty("value", 5);  // as a history file restores it
    EXPECT_EQ(changes, 0);
    spin->setFocus();
    // Only the user's step fires, moving the value from 5 to 6.
    QTest::keyClick(spin, Qt::Key_Up);
    EXPECT_EQ(spin->value(), 6);
    EXPECT_EQ(changes, 1);
    QTest::keyClicks(spin, "9");  // not typable
    EXPECT_EQ(spin->value(), 6);
    spin->setValue(10);
    // At the maximum of 10 a step changes nothing, so OnChange does not fire.
    QTest::keyClick(spin, Qt::Key_Up);  // at the maximum: no change
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(spin->isA("TSpinEdit"));
}

TEST_F(UiTest, ADisabledFieldShowsItsTextInGreyOnSilver) {
    TForm form;
    auto* edit = new TRichEdit(&form, "edit");
    edit->setText("1.5");
    edit->setEnabled(false);
    edit->setColor(clSilver);
    const QPalette p = edit->palette();
    // The disabled palette roles carry silver (0xC0) for the background and mid grey (0x80) for
    // the text.
    EXPECT_EQ(p.color(QPalette::Disabled, QPalette::Base), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(p.color(QPalette::Disabled, QPalette::Text), QColor(0x80, 0x80, 0x80));
}

// The colour drawn in the middle right of a control (clear of its text).
QColor DrawnColour(QWidget* w) {
    // The pixel three quarters across and halfway down lies clear of left-aligned text, so it
    // shows the background.
    const QImage img = w->grab().toImage();
    return img.pixelColor(img.width() * 3 / 4, img.height() / 2);
}

// One rule for every input: silver when switched off, white when on,
// whoever switches it, whatever colour it was given and whatever style
// sheet or colour its container has.
TEST_F(UiTest, AnInputLooksSwitchedOffExactlyWhenItIs) {
    const QColor silver(0xC0, 0xC0, 0xC0), white(Qt::white);
    // The run is repeated under a tab style sheet on the page control, to check that the sheet
    // does not change the colours of the inputs on the page.
    for (bool styleSheet : {false, true}) {
        SCOPED_TRACE(styleSheet ? "under a style sheet" : "plain");
        TForm form;
        form.setBounds(0, 0, 400, 300);
        auto* pages = new TPageControl(&form, "pcPages");
        pages->setBounds(0, 0, 400, 300);
        if (styleSheet)
            pages->setStyleSheet("QTabBar::tab { width: 120px; font-weight: bold; }");
        auto* sheet = new TTabSheet(pages, "tsInput");
        // A grey panel: the white expected for enabled inputs has to come from the inputs
        // themselves, not from their container.
        sheet->setColor(clGray);  // a grey panel: an input on it is still white
        std::vector<QWidget*> inputs = {new TEdit(sheet, "edt"), new TRichEdit(sheet, "re"), new TMemo(sheet, "mmo"),
                                        new TSpinEdit(sheet, "spn")};
        for (size_t i = 0; i < inputs.size(); ++i)
            inputs[i]->setGeometry(10, 10 + 40 * static_cast<int>(i), 150, 28);
        form.show();
        // Lets pending paint and palette changes apply before any pixel is read.
        QApplication::processEvents();
        const struct Step {
            const char* what;
            std::function<void(QWidget*)> act;
            QColor expected;
        } steps[] = {
            {"shown", [](QWidget*) {}, white},
            {"switched off alone", [](QWidget* w) { w->setEnabled(false); }, silver},
            {"on again", [](QWidget* w) { w->setEnabled(true); }, white},
            {"given white, then switched off",
             [](QWidget* w) {
                 AsControl(w)->setColor(clWhite);
                 w->setEnabled(false);
             },
             silver},
            {"switched off and made silver", [](QWidget* w) { AsControl(w)->setColor(clSilver); }, silver},
            {"on and white", [](QWidget* w) {
                 w->setEnabled(true);
                 AsControl(w)->setColor(clWhite);
             }, white},
        };
        // The steps build on each other: each acts on the state the previous step left, in the
        // order listed, for all four inputs.
        for (const Step& step : steps) {
            SCOPED_TRACE(step.what);
            for (QWidget* w : inputs)
                step.act(w);
            QApplication::processEvents();
            for (QWidget* w : inputs)
                EXPECT_EQ(DrawnColour(w).name(), step.expected.name()) << qPrintable(w->objectName());
        }
    }
}

// System colours follow the application's palette; plain ones are 0x00BBGGRR.
TEST_F(UiTest, ColourIntegersBecomeColours) {
    const QPalette pal = QApplication::palette();
    EXPECT_EQ(ToQColor(clBtnFace), pal.color(QPalette::Button));
    EXPECT_EQ(ToQColor(clInfoBk), pal.color(QPalette::ToolTipBase));
    // A plain value is 0x00BBGGRR, so 0x0080FF is red FF, green 80, blue 00.
    EXPECT_EQ(ToQColor(0x0080FF), QColor(0xFF, 0x80, 0x00));
}

}  // namespace

namespace {

// A one-line field keeps its text on one line whichever way a line break
// or control character comes: pasted, inserted in a grid cell's editor or
// a combo box's field, set by code. A line break and a tab become a blank,
// other control characters go; the field's change event tells the kept
// text once.
TEST_F(UiTest, AOneLineFieldTakesNoLineBreakOrControlCharacter) {
    // Each of the four fields takes a line break or control character in a different way: paste,
    // setText, insert into a combo box's line edit, or insert into a grid editor.
    TForm form;
    auto* edit = new TEdit(&form, "edtSign");
    auto* combo = new TComboBox(&form, "cmbHost");
    auto* rich = new TRichEdit(&form, "reValue");
    auto* grid = new TStringGrid(&form, "sgList");
    grid->setBounds(0, 100, 200, 100);
    grid->setColCount(2);
    grid->setRowCount(2);
    grid->setEditing(true);
    std::vector<QString> changes;
    edit->OnChange = [&](Component*) { changes.push_back(edit->getText()); };
    form.show();

    const QString pasted = QStringLiteral("$\r\n[X]\x01");
    // The clipboard text holds a CR LF and the control character 0x01.
    QApplication::clipboard()->setText(pasted);
    edit->setFocus();
    edit->paste();
    EXPECT_EQ(edit->getText(), "$ [X]");
    // The paste fires OnChange once, with the text already cleaned.
    EXPECT_EQ(changes, std::vector<QString>{"$ [X]"});
    // The cursor ends after the five characters that were kept.
    EXPECT_EQ(edit->cursorPosition(), 5);
    // The tab and U+2028 become blanks and the NUL goes, giving "a b c".
    edit->setText(QStringLiteral("a\tb") + QChar(0x2028) + QChar(0) + "c");
    EXPECT_EQ(edit->getText(), "a b c");

    combo->setFocus();
    combo->lineEdit()->insert(pasted);
    EXPECT_EQ(combo->text(), "$ [X]");
    combo->setText("host\nname");
    EXPECT_EQ(combo->text(), "host name");

    rich->setFocus();
    rich->paste();
    EXPECT_EQ(rich->text(), "$ [X]");

    grid->setCurrentCell(1, 1);
    grid->edit(grid->currentIndex());
    auto* editor = grid->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->insert(QStringLiteral("Type1\n[Other]"));
    EXPECT_EQ(editor->text(), "Type1 [Other]");
    // The cell is updated as soon as the editor's text changes, before any commit.
    EXPECT_EQ(grid->cells(1, 1), "Type1 [Other]");
}

}  // namespace

namespace {

// The toolkit's own file dialog, as a user answers it: the name typed in
// its field, then Save (or Open, or Choose for a folder).
void AnswerFileDialog(const QString& typed) {
    // The zero-delay timer runs once saveFile's dialog loop is spinning, so the dialog is then the
    // active modal widget.
    QTimer::singleShot(0, [typed] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        // The object name that QFileDialog gives its own file name field.
        auto* field = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(field, nullptr);
        field->setText(typed);
        QTest::keyClick(field, Qt::Key_Return);
    });
}

// A save dialog gives the file under the very name the user typed, double
// quotes and all (the toolkit would make "case" of my "case"); and no
// dialog leaves anything of what the user browsed in the user's home
// (the toolkit's own "~/.config/QtProject.conf").
TEST_F(UiTest, TheRealFileDialogsKeepTheTypedNameAndRememberNothing) {
    QTemporaryDir home, cases;
    // HOME is pointed at a fresh folder and XDG_CONFIG_HOME is unset, so any settings file the
    // toolkit writes lands in that folder and the final check catches it.
    const QByteArray savedHome = qgetenv("HOME"), savedConfig = qgetenv("XDG_CONFIG_HOME");
    const bool hadConfig = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    qunsetenv("XDG_CONFIG_HOME");
    QtDialogProvider provider;
    DialogProviderScope real(provider);
    FileRequest r;
    // The extension is added only when the typed name has none: "with.ext\"" already ends in one,
    // so it stays as typed.
    r.defaultExt = "*.H13";
    r.filter = "H13[*.H13]|*.H13";
    r.initialDir = cases.path();

    const struct {
        const char* typed;
        const char* saved;
    } names[] = {
        {"my \"case\"", "my \"case\".H13"},
        {"\"a\" \"b\"", "\"a\" \"b\".H13"},
        {"plain", "plain.H13"},
        {"with.ext\"", "with.ext\""},
    };
    for (const auto& n : names) {
        SCOPED_TRACE(n.typed);
        AnswerFileDialog(QString::fromUtf8(n.typed));
        const std::optional<QString> chosen = Dialogs().saveFile(r);
        ASSERT_TRUE(chosen.has_value());
        EXPECT_EQ(*chosen, QDir(cases.path()).filePath(QString::fromUtf8(n.saved)));
    }
    QFile existing(QDir(cases.path()).filePath("old.H13"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    AnswerFileDialog("old.H13");
    EXPECT_EQ(Dialogs().openFile(r), std::optional<QString>(existing.fileName()));
    AnswerFileDialog(cases.path());
    EXPECT_TRUE(Dialogs().selectFolder("Folder", cases.path()).has_value());

    // The environment is put back before the checks. XDG_CONFIG_HOME is restored only if it was
    // set before, and otherwise stays unset.
    qputenv("HOME", savedHome);
    if (hadConfig)
        qputenv("XDG_CONFIG_HOME", savedConfig);
    // The home folder must stay empty: no dialog may have written anything there.
    EXPECT_EQ(QDir(home.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    // Save dialogs return a name but create no file, so only the file made on purpose is there.
    EXPECT_EQ(QDir(cases.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"old.H13"});
}

}  // namespace
