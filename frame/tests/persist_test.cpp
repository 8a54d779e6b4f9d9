// Remembered inputs: the key scheme of "FormInfo.ini" and of the history
// section, the two readers, the separator hand-over and the control helpers.
#include "persist/FormInfo.h"
#include "persist/HistoryFiles.h"
#include "FormItemsForTests.h"
#include "FrameTestSupport.h"
#include "os/IniFile.h"
#include "os/IniText.h"
#include "os/NumberText.h"
#include "ui/Controls.h"
#include "ui/Form.h"

using namespace vrx::frame;
using namespace vrx::ui;
using vrx::frame::testing::FormItemsScope;
using vrx::frame::testing::TestItemStore;

namespace {

struct Window {
    TForm form;
    TLabel* lblBore;
    TRichEdit* edtBore;
    TLabel* lblWide;
    TEdit* edtName;
    TCheckBox* chkDry;
    TRadioButton* rbA;
    TComboBox* cmbKind;
    TComboBox* cmbSimple;
    TStringGrid* grdList;
    TPageControl* pcMain;
    TSpeedButton* sbtnA;
    TSpeedButton* sbtnB;
    Window() {
        form.setObjectName("frmTest");
        SetFormItems(form, vrx::frame::testing::StoreOfNewWindows());
        lblBore = new TLabel(&form, "lblBore");
        lblBore->setTag(5);
        lblBore->setCaption("mm");
        edtBore = new TRichEdit(&form, "edtBore");
        edtBore->setTag(5);
        edtBore->setText("1.5");  // its item's value, as the unit controller shows it
        lblWide = new TLabel(&form, "lblWide");
        lblWide->setTag(800);
        lblWide->setCaption("bar");
        edtName = new TEdit(&form, "edtName");
        edtName->setText("line A");
        chkDry = new TCheckBox(&form, "chkDry");
        chkDry->setChecked(true);
        rbA = new TRadioButton(&form, "rbA");
        cmbKind = new TComboBox(&form, "cmbKind");
        cmbKind->setStyle(TComboBoxStyle::csDropDownList);
        cmbKind->setItems({"single", "double", "rotary"});
        cmbKind->setItemIndex(2);
        cmbSimple = new TComboBox(&form, "cmbSimple");
        cmbSimple->setStyle(TComboBoxStyle::csSimple);
        cmbSimple->setTag(6);
        cmbSimple->setText("7");
        grdList = new TStringGrid(&form, "grdList");
        grdList->setColCount(2);
        grdList->setRowCount(3);
        for (int c = 0; c < 2; ++c)
            for (int r = 0; r < 3; ++r)
                grdList->setCells(c, r, QString("%1/%2").arg(c).arg(r));
        pcMain = new TPageControl(&form, "pcMain");
        new TTabSheet(pcMain, "tsInput");
        new TTabSheet(pcMain, "tsResult");
        pcMain->setActivePageIndex(1);
        sbtnA = new TSpeedButton(&form, "sbtnA");
        sbtnA->setGroupIndex(1);
        sbtnB = new TSpeedButton(&form, "sbtnB");
        sbtnB->setGroupIndex(1);
        sbtnB->setDown(true);
    }
};

class PersistTest : public vrx::frame::testing::ProgramFolderTest {
protected:
    TestItemStore store;
    FormItemsScope scope{&store};
    void SetUp() override {
        ProgramFolderTest::SetUp();
        vrx::os::SetDecimalSeparator(u'.');
        store.items[5].values = {1.5, 2, 10, 0.25};
        store.items[5].unit = 3;
        store.items[6].values = {7, 8, 9, 1};
    }
    void TearDown() override {
        vrx::os::SetDecimalSeparator(u'.');
        ProgramFolderTest::TearDown();
    }
    QStringList lines(const QString& file) {
        return QString::fromUtf8(read(file)).split("\r\n", Qt::SkipEmptyParts);
    }
};

TEST_F(PersistTest, FormInfoSectionInComponentOrder) {
    Window w;
    SaveFormInfo(w.form, "");
    const QStringList expected = {
        "[frmTest]",
        "lblBore.Caption=mm", "lblBore.UnitItem=3",
        "edtBore.Text=1.5", "edtBore.defnum=2", "edtBore.InputMax=10", "edtBore.InputMin=0.25",
        // lblWide (tag 800) is not written here
        "edtName.Text=line A", "edtName.defnum=0", "edtName.InputMax=0", "edtName.InputMin=0",
        "chkDry.Checked=True", "rbA.Checked=False",
        "cmbKind.ItemIndex=2", "cmbKind.defnum=0", "cmbKind.InputMax=0", "cmbKind.InputMin=0",
        "cmbSimple.Text=7", "cmbSimple.defnum=8", "cmbSimple.InputMax=9", "cmbSimple.InputMin=1",
        // 3 rows and 2 columns: rows 1 and 2, column by column
        "grdList.RowCount=3", "grdList.ColCount=2",
        "grdListCells[0,1]=0/1", "grdListCells[0,2]=0/2", "grdListCells[1,1]=1/1", "grdListCells[1,2]=1/2",
        "pcMain.ActivePageIndex=1",
        "DecimalSeparator=."};
    EXPECT_EQ(lines("FormInfo.ini"), expected);
}

TEST_F(PersistTest, HistorySectionTakesWiderLabelsAllRowsAndSpeedButtons) {
    Window w;
    const QStringList h = HistoryLines(w.form);
    EXPECT_EQ(h.first(), "[History]");
    EXPECT_EQ(h.last(), "DecimalSeparator=.");
    EXPECT_TRUE(h.contains("lblWide.Caption=bar"));
    EXPECT_TRUE(h.contains("lblWide.UnitItem=0"));
    EXPECT_EQ(h.filter(".Cells[").size(), 6);
    EXPECT_TRUE(h.contains("grdList.Cells[1,0]=1/0"));
    EXPECT_TRUE(h.contains("sbtnB.Down=True"));
    EXPECT_TRUE(h.contains("sbtnA.Down=False"));
    EXPECT_TRUE(h.filter("CDisp").isEmpty());
    // A calculator's own keys go before the separator.
    const QStringList c = HistoryLines(w.form, {"C[3]=0.75", "CDisp[1]=1"});
    EXPECT_EQ(c.mid(c.size() - 3), QStringList({"C[3]=0.75", "CDisp[1]=1", "DecimalSeparator=."}));
}

// Texts that are not the user's typing reach the files too (a cell a
// window fills, a name a calculator keeps in its own keys): each key stays
// on its line, the section stays whole and the history text is one a
// window opens again.
TEST_F(PersistTest, EveryKeyStaysOnItsLineWhateverItsTextHolds) {
    Window w;
    w.grdList->setCells(1, 2, QStringLiteral("Type1\r\n[X]") + QChar(0) + "end");
    const QStringList own = {QStringLiteral("Model[1]=a\n[Other]\nModel[2]=b\x01")};
    ASSERT_TRUE(SaveFormInfo(w.form, "", own));
    const QStringList saved = lines("FormInfo.ini");
    EXPECT_TRUE(saved.contains("grdListCells[1,2]=Type1 [X]end"));
    EXPECT_TRUE(saved.contains("Model[1]=a [Other] Model[2]=b"));
    EXPECT_EQ(vrx::os::IniFile(path("FormInfo.ini")).readSections(), QStringList{"frmTest"});

    const QStringList h = HistoryLines(w.form, own);
    EXPECT_TRUE(h.contains("grdList.Cells[1,2]=Type1 [X]end"));
    EXPECT_TRUE(h.contains("Model[1]=a [Other] Model[2]=b"));
    EXPECT_TRUE(IsHistoryText(h.join("\r\n").toUtf8() + "\r\n"));
    EXPECT_EQ(vrx::os::IniFile::SectionValuesOfText(h.join("\r\n").toUtf8(), "Other"), QStringList());
}

TEST_F(PersistTest, SavingTwiceKeepsOneSectionPerWindowTheLatestLast) {
    Window a, b;
    b.form.setObjectName("frmOther");
    SaveFormInfo(a.form, "");
    SaveFormInfo(b.form, "");
    a.edtName->setText("line B");
    SaveFormInfo(a.form, "frmOther");  // the extra section goes too
    const QString text = QString::fromUtf8(read("FormInfo.ini"));
    EXPECT_EQ(text.count("[frmTest]"), 1);
    EXPECT_EQ(text.count("[frmOther]"), 0);
    EXPECT_TRUE(text.contains("edtName.Text=line B"));
    EXPECT_FALSE(text.contains("edtName.Text=line A"));
}

TEST_F(PersistTest, CommaWrittenSectionIsReadUnderAPoint) {
    Window w;
    vrx::os::SetDecimalSeparator(u',');
    w.edtBore->setText("1,5");
    SaveFormInfo(w.form, "");
    EXPECT_TRUE(QString::fromUtf8(read("FormInfo.ini")).contains("edtBore.Text=1,5\r\n"));
    vrx::os::SetDecimalSeparator(u'.');
    Window fresh;
    store.items[5] = {};
    store.items[6] = {};
    ASSERT_TRUE(LoadFormInfo(fresh.form));
    EXPECT_DOUBLE_EQ(store.items[5].values.value, 1.5);
    EXPECT_EQ(store.items[5].unit, 3);
    EXPECT_EQ(store.items[5].unitName, "mm");
    EXPECT_EQ(fresh.edtBore->text(), "1.5");
    EXPECT_EQ(fresh.edtName->getText(), "line A");
    EXPECT_EQ(fresh.cmbSimple->text(), "7");
}

// A calculator's own keys in its FormInfo section, read back in the
// separator they were written in.
TEST_F(PersistTest, OwnKeysOfAFormInfoSectionComeBackInTheirSeparator) {
    Window w;
    vrx::os::SetDecimalSeparator(u',');
    SaveFormInfo(w.form, "", {"Part.C[1]=0,75", "Part.CDisp[1]=1"});
    const QStringList saved = lines("FormInfo.ini");
    EXPECT_EQ(saved.mid(saved.size() - 3), QStringList({"Part.C[1]=0,75", "Part.CDisp[1]=1", "DecimalSeparator=,"}));
    vrx::os::SetDecimalSeparator(u'.');
    const SavedSection s(vrx::os::IniFile(path("FormInfo.ini")).readSectionValues("frmTest"));
    EXPECT_DOUBLE_EQ(s.number("part.c[1]", 0), 0.75);
    EXPECT_EQ(s.integer("Part.CDisp[1]", 0), 1);
    EXPECT_DOUBLE_EQ(s.number("Part.C[2]", 5.0), 5.0);  // missing: the default
    EXPECT_EQ(s.integer("Part.C[1]", 7), 7);            // no whole number
    EXPECT_DOUBLE_EQ(SavedSection({"x=nan", "y=1.5"}).number("x", 2), 2);
    EXPECT_EQ(SavedSection({"y=1.5"}).separator(), ".");
}

TEST_F(PersistTest, RestoringFiresOnlyWhatTheEventRuleSays) {
    Window saved;
    saved.edtName->setText("typed");
    SaveFormInfo(saved.form, "");
    Window w;
    w.chkDry->setChecked(false);
    w.cmbKind->setItemIndex(0);
    w.pcMain->setActivePageIndex(0);
    int edits = 0, others = 0;
    w.edtName->OnChange = [&](Component*) { ++edits; };
    w.chkDry->OnClick = [&](Component*) { ++others; };
    w.cmbKind->OnChange = [&](Component*) { ++others; };
    w.cmbKind->OnClick = [&](Component*) { ++others; };
    w.pcMain->OnChange = [&](Component*) { ++others; };
    ASSERT_TRUE(LoadFormInfo(w.form));
    EXPECT_EQ(edits, 1);  // a text set to a different text fires OnChange
    EXPECT_EQ(others, 0);
    EXPECT_TRUE(w.chkDry->checked());
    EXPECT_EQ(w.cmbKind->itemIndex(), 2);
    EXPECT_EQ(w.pcMain->activePageIndex(), 1);
    EXPECT_EQ(w.grdList->cells(1, 2), "1/2");
    // Same text again: no event.
    ASSERT_TRUE(LoadFormInfo(w.form));
    EXPECT_EQ(edits, 1);
}

// A file names the chosen radio button of a group: it is chosen and its
// partner cleared. A file that names none of a group (damaged, or written
// while the group had no choice) leaves the group's own choice; one naming
// two leaves the later one. A group is never left with none or two.
TEST_F(PersistTest, ARestoredRadioGroupKeepsExactlyOneChoice) {
    const struct {
        const char* lines;
        const char* chosen;  // rbC, rbS
    } cases[] = {
        {"rbC.Checked=False\r\nrbS.Checked=True\r\n", "01"},
        {"rbC.Checked=False\r\nrbS.Checked=False\r\n", "10"},
        {"rbC.Checked=True\r\nrbS.Checked=True\r\n", "01"},
        {"", "10"},
    };
    for (const auto& c : cases) {
        write("FormInfo.ini", QByteArray("[frmPair]\r\n") + c.lines + "DecimalSeparator=.\r\n");
        TForm form;
        form.setObjectName("frmPair");
        auto* rbC = new TRadioButton(&form, "rbC");
        auto* rbS = new TRadioButton(&form, "rbS");
        rbC->setChecked(true);  // the window's default
        LoadFormInfo(form);
        EXPECT_EQ(QString("%1%2").arg(rbC->checked() ? 1 : 0).arg(rbS->checked() ? 1 : 0), c.chosen) << c.lines;
    }
}

// The text of "FormInfo.ini", held in memory, restores a window as the
// file does.
TEST_F(PersistTest, TheTextOfTheRememberedInputsRestoresAsTheFile) {
    Window w;
    w.edtName->setText("line B");
    w.chkDry->setChecked(false);
    w.cmbKind->setItemIndex(0);
    w.grdList->setCells(1, 2, "x");
    w.pcMain->setActivePageIndex(0);
    SaveFormInfo(w.form, "");
    const vrx::os::IniText text(read("FormInfo.ini"));
    Window fromFile, fromText;
    ASSERT_TRUE(LoadFormInfo(fromFile.form));
    ASSERT_TRUE(LoadFormInfo(fromText.form, text));
    for (Window* x : {&fromFile, &fromText}) {
        EXPECT_EQ(x->edtName->getText(), "line B");
        EXPECT_FALSE(x->chkDry->checked());
        EXPECT_EQ(x->cmbKind->itemIndex(), 0);
        EXPECT_EQ(x->grdList->cells(1, 2), "x");
        EXPECT_EQ(x->pcMain->activePageIndex(), 0);
    }
    EXPECT_FALSE(LoadFormInfo(fromText.form, vrx::os::IniText("[frmOther]\r\nedtName.Text=y\r\n")));
    EXPECT_EQ(fromText.edtName->getText(), "line B");
}

TEST_F(PersistTest, MissingFileOrSectionChangesNothing) {
    Window w;
    EXPECT_FALSE(LoadFormInfo(w.form));
    write("FormInfo.ini", "[frmOther]\r\nedtName.Text=x\r\n");
    EXPECT_FALSE(LoadFormInfo(w.form));
    EXPECT_EQ(w.edtName->getText(), "line A");
    EXPECT_FALSE(LoadHistoryIni(w.form));
}

// Limits and defaults are the item's own: whatever a file says of them
// (a range turned inside out, no number at all) changes nothing.
TEST_F(PersistTest, AFileNeverChangesAnItemsLimitsOrDefault) {
    const FormItemStore::InputValues before = store.items[5].values;
    write("FormInfo.ini",
          "[frmTest]\r\nlblBore.Caption=in\r\nlblBore.UnitItem=3\r\nedtBore.Text=4\r\nedtBore.defnum=99\r\n"
          "edtBore.InputMax=abc\r\nedtBore.InputMin=1e300\r\nedtName.Text=after\r\nDecimalSeparator=.\r\n");
    Window w;
    ASSERT_TRUE(LoadFormInfo(w.form));
    EXPECT_EQ(store.items[5].values.value, 4);
    EXPECT_EQ(store.items[5].values.def, before.def);
    EXPECT_EQ(store.items[5].values.max, before.max);
    EXPECT_EQ(store.items[5].values.min, before.min);
    EXPECT_EQ(w.edtName->getText(), "after");
}

TEST_F(PersistTest, AnInputLeftHalfTypedComesBackAsTyped) {
    // Closing saves what the user typed, numbers or not.
    write("FormInfo.ini",
          "[frmTest]\r\nedtBore.Text=4a\r\nedtName.Text=after\r\nDecimalSeparator=.\r\n");
    Window w;
    store.items[5].values.value = 7;
    ASSERT_TRUE(LoadFormInfo(w.form));
    EXPECT_EQ(w.edtBore->text(), "4a");
    EXPECT_EQ(store.items[5].values.value, 7);   // the item keeps its number
    EXPECT_EQ(w.edtName->getText(), "after");  // the reader went on
}

TEST_F(PersistTest, HistoryLoadRestoresTheHistoryScheme) {
    Window saved;
    saved.lblWide->setCaption("kPa");
    QStringList h = HistoryLines(saved.form);
    write("History.ini", h.join("\r\n").toUtf8() + "\r\n");
    Window w;
    w.sbtnA->setDown(true);
    w.grdList->setFixedRows(0);
    for (int c = 0; c < 2; ++c)
        for (int r = 0; r < 3; ++r)
            w.grdList->setCells(c, r, "");
    ASSERT_TRUE(LoadHistoryIni(w.form));
    EXPECT_EQ(w.lblWide->caption(), "kPa");
    EXPECT_TRUE(w.sbtnB->down());
    EXPECT_FALSE(w.sbtnA->down());
    EXPECT_EQ(w.grdList->cells(0, 0), "0/0");  // no fixed rows: row 0 too
}

// Grid sizes beyond what a grid may hold are cut in the run's own file;
// a history case asking for them is refused whole.
TEST_F(PersistTest, GridSizesFromAFileAreKeptInBounds) {
    Window saved;
    QString history = HistoryLines(saved.form).join("\r\n");
    write("FormInfo.ini", "[frmTest]\r\ngrdList.RowCount=2000000000\r\ngrdList.ColCount=-5\r\nDecimalSeparator=.\r\n");
    Window w;
    ASSERT_TRUE(LoadFormInfo(w.form));
    EXPECT_EQ(w.grdList->rowCount(), kMaxGridRows);
    EXPECT_EQ(w.grdList->colCount(), 0);

    history.replace("grdList.RowCount=3", QString("grdList.RowCount=%1").arg(kMaxGridRows + 1));
    write("History.ini", history.toUtf8());
    Window fresh;
    QString refused;
    EXPECT_FALSE(LoadHistoryIni(fresh.form, {}, &refused));
    EXPECT_TRUE(refused.startsWith("grdList")) << refused.toStdString();
    EXPECT_EQ(fresh.grdList->rowCount(), 3);
}

// A history case opens whole or not at all: each value an item takes is
// checked as typed input is, in the unit the case names; every key a
// control reads must be there; the calculator's own check has its say.
TEST_F(PersistTest, AHistoryCaseOpensWholeOrNotAtAll) {
    Window saved;
    const QString whole = HistoryLines(saved.form).join("\r\n") + "\r\n";
    const struct {
        const char* what;
        QString text;
        bool opens;
    } cases[] = {
        {"as saved", whole, true},
        {"at the upper limit", QString(whole).replace("edtBore.Text=1.5", "edtBore.Text=10"), true},
        {"above the limit", QString(whole).replace("edtBore.Text=1.5", "edtBore.Text=10.5"), false},
        {"below the limit", QString(whole).replace("edtBore.Text=1.5", "edtBore.Text=-1"), false},
        {"huge", QString(whole).replace("edtBore.Text=1.5", "edtBore.Text=1e308"), false},
        {"letters", QString(whole).replace("edtBore.Text=1.5", "edtBore.Text=4a"), false},
        {"left empty", QString(whole).replace("edtBore.Text=1.5", "edtBore.Text="), true},
        {"value missing", QString(whole).remove("edtBore.Text=1.5\r\n"), false},
        {"unit missing", QString(whole).remove("lblBore.UnitItem=3\r\n"), false},
        {"check unreadable", QString(whole).replace("chkDry.Checked=True", "chkDry.Checked=1"), false},
        {"page beyond the pages", QString(whole).replace("pcMain.ActivePageIndex=1", "pcMain.ActivePageIndex=7"), false},
        {"a cell missing", QString(whole).remove("grdList.Cells[1,2]=1/2\r\n"), false},
        {"cut before its end", whole.left(whole.indexOf("DecimalSeparator")), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        write("History.ini", c.text.toUtf8());
        Window w;
        w.edtName->setText("before");
        store.items[5].values.value = 2;
        QString refused;
        EXPECT_EQ(LoadHistoryIni(w.form, {}, &refused), c.opens) << refused.toStdString();
        EXPECT_EQ(refused.isEmpty(), c.opens);
        EXPECT_EQ(w.edtName->getText(), c.opens ? "line A" : "before");
        if (!c.opens) {
            EXPECT_EQ(store.items[5].values.value, 2);
        }
    }
    write("History.ini", whole.toUtf8());
    Window w;
    QString refused;
    EXPECT_FALSE(LoadHistoryIni(w.form, [](const SavedSection&) { return QStringLiteral("part cut"); }, &refused));
    EXPECT_EQ(refused, "part cut");
}

// The checked restore of the remembered inputs takes a section that leaves
// a control's keys out and leaves that control as it is (no "0" and no
// grid of one cell); what the section gives comes back, from the file and
// from its text alike. A unit without its name is refused whole.
TEST_F(PersistTest, RememberedInputsLeavingKeysOutLeaveThoseControls) {
    const QString kept =
        "[frmTest]\r\nedtName.Text=after\r\ngrdListCells[1,2]=x\r\ngrdList.RowCount=3\r\ngrdList.ColCount=2\r\n"
        "DecimalSeparator=.\r\n";
    write("FormInfo.ini", kept.toUtf8());
    Window fromFile, fromText;
    for (Window* w : {&fromFile, &fromText}) {
        w->chkDry->setChecked(false);
        w->edtBore->setText("2.5");
        store.items[5].values.value = 2.5;
        QString refused;
        const bool restored = w == &fromFile ? LoadFormInfo(w->form, CaseKeys{}, &refused)
                                             : LoadFormInfo(w->form, vrx::os::IniText(kept.toUtf8()), {}, &refused);
        ASSERT_TRUE(restored) << refused.toStdString();
        EXPECT_EQ(w->edtName->getText(), "after");
        EXPECT_EQ(w->grdList->cells(1, 2), "x");
        EXPECT_EQ(w->edtBore->text(), "2.5");
        EXPECT_EQ(store.items[5].values.value, 2.5);
        EXPECT_EQ(w->lblBore->caption(), "mm");
        EXPECT_FALSE(w->chkDry->checked());
        EXPECT_EQ(w->cmbKind->itemIndex(), 2);
        EXPECT_EQ(w->cmbSimple->text(), "7");
        EXPECT_EQ(w->pcMain->activePageIndex(), 1);
        EXPECT_EQ(w->grdList->cells(0, 1), "0/1");
    }
    // Without its counts the grid keeps its shape and cells.
    write("FormInfo.ini", "[frmTest]\r\nedtName.Text=after\r\nDecimalSeparator=.\r\n");
    Window w;
    ASSERT_TRUE(LoadFormInfo(w.form, CaseKeys{}, nullptr));
    EXPECT_EQ(w.grdList->colCount(), 2);
    EXPECT_EQ(w.grdList->rowCount(), 3);
    EXPECT_EQ(w.grdList->cells(1, 2), "1/2");

    write("FormInfo.ini", "[frmTest]\r\nlblBore.UnitItem=3\r\nedtName.Text=after\r\nDecimalSeparator=.\r\n");
    Window noName;
    QString refused;
    EXPECT_FALSE(LoadFormInfo(noName.form, CaseKeys{}, &refused));
    EXPECT_TRUE(refused.startsWith("lblBore")) << refused.toStdString();
    EXPECT_EQ(noName.edtName->getText(), "line A");
}

TEST_F(PersistTest, ControlHelpers) {
    Window w;
    DisableInputControl(w.edtBore);
    EXPECT_FALSE(w.edtBore->isEnabled());
    EXPECT_EQ(w.edtBore->text(), "");
    EXPECT_EQ(w.edtBore->color(), clSilver);
    EXPECT_FALSE(store.items[5].active);
    EnableInputControl(w.edtBore);
    EXPECT_TRUE(w.edtBore->isEnabled());
    EXPECT_EQ(w.edtBore->color(), clWhite);
    EXPECT_TRUE(store.items[5].active);
    DisableInputControl(w.chkDry);  // other classes are left alone
    EXPECT_TRUE(w.chkDry->isEnabled());
    HideInputControl(w.edtName);
    EXPECT_FALSE(w.edtName->visible());
    HideInputControl(w.chkDry);
    EXPECT_TRUE(w.chkDry->visible());

    struct Case { QChar key; QString text; QChar expected; };
    const Case cases[] = {{u'5', "", u'5'}, {u'a', "", QChar()}, {u'.', "1", u'.'}, {u'.', "1.2", QChar()},
                          {u'-', "", u'-'}, {QChar(8), "", QChar(8)}, {u',', "", QChar()}};
    for (const Case& c : cases) {
        w.edtName->setText(c.text);
        QChar k = c.key;
        FilterNumericKey(k, w.edtName);
        EXPECT_EQ(k, c.expected) << QString(c.key).toStdString() << " on " << c.text.toStdString();
    }
    EXPECT_EQ(ReplaceStrokeShiji("CDJ2[Stroke]-shiji", "", ""), "CDJ2[]-");
    EXPECT_EQ(ReplaceStrokeShiji("a-SHIJI-stroke", "B", "50"), "a-B-50");
    QString t = " 1,5 ";
    ConvertDecimalSeparator(" , ", t);
    EXPECT_EQ(t, "1.5");
    ASSERT_TRUE(SaveStringsToFile(path("list.txt"), {"a", "b"}));
    EXPECT_EQ(read("list.txt"), "a\r\nb\r\n");
}

}  // namespace
