// The unit controller driving a small window: items loaded from the shipped
// unit rows plus a test calculator's items, validation with its messages
// and focus, unit menus and the snapshot rule, "Index.ini", currency names,
// results, series, and a closed window's controls left alone.
#include "persist/FormInfo.h"
#include "FrameTestSupport.h"
#include "layout/ResultGrid.h"
#include "units/UnitControl.h"
#include "testhost/UnitItemsAccess.h"
#include "os/IniFile.h"
#include "os/NumberText.h"
#include "ui/Controls.h"
#include "ui/Form.h"

#include <QFile>
#include <QFocusEvent>
#include <QPointer>
#include <QPainter>
#include <QTest>
#include <cmath>
#include <map>

using namespace vrx::frame;
using namespace vrx::ui;
using vrx::db::Connection;
using vrx::db::Query;

namespace {

const QString kAppDir = QStringLiteral(VRX_APP_DIR_FOR_TESTS);
constexpr int kCalc = 99;

// Items of test calculator 99 in the units of the shipped database.
const char* const kItemRows =
    "INSERT INTO FactorDefVrx VALUES (99, 1, 1, '10000000', 1.0, 0, 0.5, 3);"     // MPa(G)
    "INSERT INTO FactorDefVrx VALUES (99, 2, 1, '10030000', 100, 0.1, 1, 2);"     // m
    "INSERT INTO FactorDefVrx VALUES (99, 3, 1, '10020001', 60, -5, 20, 1);"      // degC
    "INSERT INTO FactorDefVrx VALUES (99, 4, 1, '10200000', 9999, 1, 1, 0);"      // pcs, no unit choice
    "INSERT INTO FactorDefVrx VALUES (99, 5, 1, '10230001', 1e9, 0, 0, 3);"       // dm3(ANR), the result
    "INSERT INTO FactorDefVrx VALUES (99, 6, 1, '10240000', 1000, 0, 0.02, 4);"   // $/m3(ANR)
    "INSERT INTO FactorDefVrx VALUES (99, 6, 2, '10240000', 5, 5, 5, 4);"         // another standard: unused
    "INSERT INTO VenderItemMaster (CTG_ID, ITEM_ID, ITEM_UID, ITEM_NAME_English) VALUES "
    "(99, 1, '00990001', 'Supply pressure'), (99, 2, '00990002', 'Tube length'), "
    "(99, 3, '00990003', 'Ambient temperature'), (99, 4, '00990004', 'Number of systems'), "
    "(99, 5, '00990005', 'Air consumption'), (99, 6, '00990006', 'Compressed-air cost');";

struct Window {
    TForm form;
    TPopupMenu* menu = new TPopupMenu(&form, "popShellMenu");
    TRichEdit* input[7] = {};
    TLabel* unit[7] = {};
    TComboBox* count = nullptr;
    TLabel* spare = new TLabel(&form, "lblSpare");  // tag beyond the items

    Window() {
        form.setBounds(0, 0, 360, 250);
        for (int i = 1; i <= 6; ++i) {
            if (i == 4) {
                count = new TComboBox(&form, "cmbCount");
                count->setTag(4);
                count->setBounds(20, 10 + 35 * (i - 1), 120, 24);
            } else {
                input[i] = new TRichEdit(&form, QString("Edt%1").arg(i));
                input[i]->setTag(i);
                input[i]->setBounds(20, 10 + 35 * (i - 1), 120, 26);
            }
            unit[i] = new TLabel(&form, QString("Lbl%1").arg(i));
            unit[i]->setTag(i);
            unit[i]->setBounds(150, 14 + 35 * (i - 1), 100, 20);
        }
        spare->setTag(77);
    }
    QWidget* field(int i) const { return i == 4 ? static_cast<QWidget*>(count) : input[i]; }
};

class UnitControlTest : public vrx::frame::testing::ProgramFolderTest {
protected:
    std::unique_ptr<Connection> conn;
    std::unique_ptr<Query> query;

    void SetUp() override {
        ProgramFolderTest::SetUp();
        vrx::os::SetDecimalSeparator(u'.');
        QDir().mkpath(path("data"));
        ASSERT_TRUE(QFile::copy(kAppDir + "/data/Vrx.mdb", path("data/Vrx.mdb")));
        ASSERT_TRUE(QFile::copy(kAppDir + "/data/Database.ini", path("data/Database.ini")));
        write("System.ini",
              "[Version]\nLanguageName=English\n[Currency]\nCurrency=2\nCurrencySign1=\xe2\x82\xac\n"
              "CurrencySign2=k\xe2\x82\xac\nFactor=1000\n");
        ASSERT_TRUE(ReadLanguageSetting(false));
        conn = std::make_unique<Connection>(
            Connection::MakeConnectionString(path("data/Vrx.mdb"), path("data/Database.ini")));
        conn->open();
        conn->execute(kItemRows);
        query = std::make_unique<Query>(conn.get());
    }

    // The show sequence of a calculator window: create, load, mark results, bind.
    // The window's remembered inputs are its controller's items.
    std::unique_ptr<TUnitControl> open(Window& w) {
        auto ctl = std::make_unique<TUnitControl>(w.menu, query.get());
        current = ctl.get();
        ctl->LoadItems(kCalc, *query, ctl->Currency);
        UnitItemsAccess::items(*ctl)[5].IsResult = true;
        ctl->BindControls(w.form);
        stores.push_back(std::make_unique<UnitItemsStore>(*ctl));
        SetFormItems(w.form, stores.back().get());
        return ctl;
    }
    // The user opens the unit menu on the item's label and picks a unit.
    static void choose(TUnitControl& ctl, Window& w, int item, int unitNo) {
        ctl.UnitLabelMouseDown(w.unit[item], Qt::LeftButton, {}, 2, 2);
        TMenuItem* entry = nullptr;
        for (TMenuItem* m : w.menu->items())
            if (m->name() == QString("n_%1").arg(unitNo))
                entry = m;
        ASSERT_NE(entry, nullptr) << "no menu entry for unit " << unitNo << " of item " << item;
        entry->trigger();
        w.menu->hide();
    }
    static QString text(Window& w, int item) {
        return item == 4 ? w.count->text() : w.input[item]->text();
    }
    static void type(Window& w, int item, const QString& t) {
        if (item == 4)
            w.count->setText(t);
        else
            w.input[item]->setText(t);
    }
    // An item of the controller opened last.
    TMyItem& item(int i) { return UnitItemsAccess::items(*current).at(static_cast<size_t>(i)); }
    QPointer<TUnitControl> current;
    std::vector<std::unique_ptr<UnitItemsStore>> stores;
    std::vector<MessageRequest> messages() const { return fake.messages(); }
};

void ExpectRelative(double actual, double expected, double tolerance, const QString& what) {
    EXPECT_LE(std::fabs(actual - expected), tolerance * std::max(1e-300, std::fabs(expected)))
        << qPrintable(what) << ": got " << actual << ", expected " << expected;
}

TEST_F(UnitControlTest, LoadsItemsAndBindsTheWindowByTag) {
    Window w;
    auto ctl = open(w);
    ASSERT_EQ(ctl->Items().size(), 7u);  // largest item number + 1; entry 0 stays empty
    EXPECT_EQ(item(0).ItemNo, 0);
    EXPECT_FALSE(item(0).Input);

    // Item and unit names come from two rows of one table: each its own.
    EXPECT_EQ(item(1).ItemName, "Supply pressure");
    EXPECT_EQ(item(1).UnitName, "MPa(G)");
    EXPECT_EQ(item(3).UnitName, QString::fromUtf8("°C"));
    EXPECT_EQ(item(1).Category, 1000);
    EXPECT_EQ(item(3).Category, 1002);
    EXPECT_EQ(item(3).BaseUnit, 1);
    EXPECT_EQ(item(5).BaseUnit, 1);
    EXPECT_EQ(item(2).Decimals, 2);
    EXPECT_DOUBLE_EQ(item(2).CurMin, 0.1);
    EXPECT_DOUBLE_EQ(item(6).CurMax, 1000);  // the StandardID 2 row is not used
    EXPECT_DOUBLE_EQ(item(6).CurDef, 0.02);
    // The currency sign of System.ini replaces "$".
    EXPECT_TRUE(item(6).IsCurrency);
    EXPECT_TRUE(item(6).PlainDollar);
    EXPECT_EQ(item(6).CurrencyFactor, 1000);
    EXPECT_EQ(item(6).UnitName, QString::fromUtf8("€/m³(ANR)"));
    EXPECT_EQ(item(6).BaseUnitName, item(6).UnitName);

    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(item(i).Input.data(), w.field(i)) << i;
        EXPECT_EQ(item(i).UnitLabel.data(), w.unit[i]) << i;
        EXPECT_EQ(w.unit[i]->caption(), item(i).UnitName) << i;
    }
    EXPECT_EQ(text(w, 1), "0.5");
    EXPECT_EQ(text(w, 3), "20");
    EXPECT_EQ(text(w, 4), "1");
    EXPECT_EQ(text(w, 6), "0.02");
    EXPECT_EQ(w.spare->caption(), "");  // a tag beyond the array binds nothing

    // Messages of the database's language.
    EXPECT_EQ(ctl->MsgTitle, "Message");
    EXPECT_EQ(ctl->InvalidNumberText, " is not a valid number.");
    EXPECT_EQ(ctl->ButtonCaptions, "Yes;No;OK;Cancel;");
}

TEST_F(UnitControlTest, BuiltInTextsWhileTheMessageRowsAreMissing) {
    conn->execute("DELETE FROM VenderMsgMaster WHERE MSG_ID IN ('R_MSG0019', 'R_MSG0020', 'R_MSG0021')");
    TUnitControl ctl(nullptr, query.get());
    EXPECT_EQ(ctl.MsgTitle, QString::fromUtf8("提示信息"));
    EXPECT_EQ(ctl.InvalidNumberText, QString::fromUtf8("不是一个有效的浮点数值。"));
    EXPECT_EQ(ctl.ButtonCaptions, QString::fromUtf8("是;否;确认;放弃"));
    EXPECT_EQ(ctl.Currency.CurrencySign1, QString::fromUtf8("€"));
}

TEST_F(UnitControlTest, TheEnglishTextsWhileTheDatabaseCannotBeRead) {
    Connection none;  // not open: nothing can be read
    Query q(&none);
    TUnitControl ctl(nullptr, &q);
    EXPECT_EQ(ctl.MsgTitle, "Message");
    EXPECT_EQ(ctl.InvalidNumberText, " is not a valid number.");
    EXPECT_EQ(ctl.ButtonCaptions, "Yes;No;OK;Cancel;");
}

// A paste of 160,000 characters is quoted by its start, on one line: the
// message stays about a line long, whatever the field holds.
TEST_F(UnitControlTest, AHugePasteIsQuotedByABoundedExcerpt) {
    Window w;
    auto ctl = open(w);
    w.form.show();
    w.form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.form));
    w.input[2]->setFocus(Qt::TabFocusReason);
    type(w, 2, QString("12345 67890\n").repeated(160000 / 12));
    w.input[1]->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, "Tube length: '12345 67890 12345 67890 12345 67890 123" + QString(QChar(0x2026)) +
                                      "' is not a valid number.");
    EXPECT_TRUE(w.input[2]->hasFocus());
    EXPECT_FALSE(ctl->ValidationPassed());
}

TEST_F(UnitControlTest, ABadValueShowsItsMessageAndKeepsTheFocus) {
    Window w;
    auto ctl = open(w);
    w.form.show();
    w.form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.form));

    w.input[3]->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_TRUE(messages().empty());  // all fields hold numbers in range

    type(w, 2, "1.5x");
    w.input[1]->setFocus(Qt::TabFocusReason);
    // The check runs after the focus change, never inside it.
    EXPECT_TRUE(messages().empty());
    QCoreApplication::processEvents();
    ASSERT_EQ(messages().size(), 1u);
    const MessageRequest m = messages()[0];
    EXPECT_EQ(m.text, "Tube length: '1.5x' is not a valid number.");  // the field is named
    EXPECT_EQ(m.caption, "Message");
    EXPECT_EQ(m.type, TMsgDlgType::mtWarning);
    EXPECT_EQ(m.buttons, static_cast<TMsgDlgButtons>(mbOK));
    EXPECT_EQ(m.buttonCaptions.at(mbOK), "OK");
    EXPECT_TRUE(w.input[2]->hasFocus());
    EXPECT_EQ(text(w, 2), "1.5x");  // the text stays for correcting
    EXPECT_DOUBLE_EQ(item(2).CurValue, 1.0);
    EXPECT_FALSE(ctl->ValidationPassed());

    // Focus coming back with the window (as after the box) checks nothing.
    QFocusEvent back(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(w.input[2], &back);
    QCoreApplication::processEvents();
    EXPECT_EQ(messages().size(), 1u);
    // Entering another field does, once per entry.
    w.input[3]->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(messages().size(), 2u);
    EXPECT_TRUE(w.input[2]->hasFocus());

    // Corrected, entering a field passes and selects its text.
    type(w, 2, "2.5");
    w.input[3]->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_EQ(messages().size(), 2u);
    EXPECT_TRUE(ctl->ValidationPassed());
    EXPECT_DOUBLE_EQ(item(2).CurValue, 2.5);
    EXPECT_EQ(w.input[3]->textCursor().selectedText(), "20");
}

// Two windows open in one process (a calculator over another, or two
// opened one after the other) each keep their own items: a unit, a value
// or a validation in one never reaches the other, and each saves its own.
TEST_F(UnitControlTest, EachWindowHasItsOwnItems) {
    Window a, b;
    a.form.setObjectName("frmA");
    b.form.setObjectName("frmB");
    auto first = open(a);
    auto second = open(b);
    choose(*first, a, 1, 4);  // bar(G) in the first window only
    EXPECT_EQ(first->Item(1)->CurUnit, 4);
    EXPECT_EQ(second->Item(1)->CurUnit, 0);
    EXPECT_EQ(b.unit[1]->caption(), "MPa(G)");
    type(b, 2, "4x");
    EXPECT_EQ(second->CheckInputs(QString()), 2);
    EXPECT_FALSE(second->ValidationPassed());
    EXPECT_TRUE(first->ValidationPassed());
    EXPECT_EQ(first->CheckInputs(QString()), -1);
    type(b, 2, "4");

    SaveFormInfo(a.form, "");
    SaveFormInfo(b.form, "");
    const QString saved = QString::fromUtf8(read("FormInfo.ini"));
    EXPECT_TRUE(saved.contains("Lbl1.Caption=bar(G)\r\nLbl1.UnitItem=4\r\n")) << qPrintable(saved);
    EXPECT_TRUE(saved.contains("Lbl1.Caption=MPa(G)\r\nLbl1.UnitItem=0\r\n")) << qPrintable(saved);

    // The first window closes; the second goes on with its items.
    first.reset();
    EXPECT_EQ(second->CheckInputs(QString()), -1);
    EXPECT_EQ(second->Item(1)->UnitLabel.data(), b.unit[1]);
    // A window opened later starts from the database, not from a
    // controller that was open before.
    Window c;
    c.form.setObjectName("frmA");
    auto third = open(c);
    EXPECT_EQ(third->Item(1)->CurUnit, 0);
    ASSERT_TRUE(LoadFormInfo(c.form));
    EXPECT_EQ(third->Item(1)->CurUnit, 4);
    EXPECT_EQ(second->Item(1)->CurUnit, 0);
}

TEST_F(UnitControlTest, OutOfRangeShowsTheRangeInTheCurrentUnit) {
    Window w;
    auto ctl = open(w);
    choose(*ctl, w, 1, 1);  // kPa(G)
    EXPECT_EQ(w.unit[1]->caption(), "kPa(G)");
    EXPECT_EQ(text(w, 1), "500");

    struct Case {
        const char* typed;
        int result;
        const char* shownAfter;
    } cases[] = {
        {"1000", -1, "1000"},       // the maximum passes
        {"0", -1, "0"},             // so does the minimum
        {"1000.001", 1, "500"},     // just above: back to the default
        {"-0.5", 1, "500"},
        {"750", -1, "750"},
    };
    for (const Case& c : cases) {
        fake.shown.clear();
        type(w, 1, c.typed);
        EXPECT_EQ(ctl->CheckInputs(QString()), c.result) << c.typed;
        EXPECT_EQ(text(w, 1), c.shownAfter) << c.typed;
        if (c.result == 1) {
            ASSERT_EQ(messages().size(), 1u);
            EXPECT_EQ(messages()[0].text, "Supply pressure(0 ~ 1000)");
        } else {
            EXPECT_TRUE(messages().empty()) << c.typed;
        }
    }
    // Limits of degrees Celsius shown in degrees Fahrenheit: -5..60 degC is 23..140 degF.
    choose(*ctl, w, 3, 3);
    fake.shown.clear();
    type(w, 3, "150");
    EXPECT_EQ(ctl->CheckInputs(QString()), 3);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, "Ambient temperature(23 ~ 140)");
    EXPECT_EQ(text(w, 3), "68");
}

// Limits stated by hand: each limit gets the decimals and at least four
// significant digits, a minimum rounded up and a maximum rounded down at
// that place, so that what is stated lies within the limits.
TEST_F(UnitControlTest, LimitsAreStatedRoundedTowardTheInsideOfTheRange) {
    const struct {
        double min, max;
        int decimals;
        const char* text;
    } cases[] = {
        // -50..200 degC in K is 223.15..473.15: one decimal, 223.2 and 473.1
        // (473.2 is above the limit).
        {223.15, 473.15, 1, "(223.2 ~ 473.1)"},
        // -30..100 degC in K and in degR (x 1.8): 243.15..373.15, 437.67..671.67.
        {243.15, 373.15, 1, "(243.2 ~ 373.1)"},
        {437.67, 671.67, 1, "(437.7 ~ 671.6)"},
        // Limits already on the places shown are stated as they are.
        {-50, 200, 1, "(-50 ~ 200)"},
        {0, 1000, 3, "(0 ~ 1000)"},
        // Negative limits: up is toward zero for a minimum, down away from it
        // for a maximum (four significant digits give no decimals here).
        {-459.67, 100, 1, "(-459.6 ~ 100)"},
        {-12345.6, -1234.56, 0, "(-12345 ~ -1235)"},
        // Rounding up carries into the next digit: 0.99999 at four places is 1.
        {0.99999, 99.99951, 0, "(1 ~ 99.99)"},
        // A range narrower than the places: more places until the stated
        // limits are in order (1.001 ~ 1 would state no value at all).
        {1.00049, 1.00051, 0, "(1.0005 ~ 1.0005)"},
        // Small limits keep four significant digits.
        {0.000123456, 0.5, 3, "(0.0001235 ~ 0.5)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LimitsText(c.min, c.max, c.decimals), c.text) << c.min << " " << c.max;
    vrx::os::SetDecimalSeparator(u',');
    EXPECT_EQ(LimitsText(223.15, 473.15, 1), "(223,2 ~ 473,1)");
    vrx::os::SetDecimalSeparator(u'.');

    // A typed value against the limits: a limit counts as its fifteen
    // significant digits read (0.99 MPa converted to kPa may come out as
    // 989.9999999999999, and 990 is then the limit itself).
    const struct {
        double value, min, max;
        bool within;
    } checks[] = {
        {473.1, 223.15, 473.15, true},  {473.2, 223.15, 473.15, false}, {223.2, 223.15, 473.15, true},
        {223.1, 223.15, 473.15, false}, {990, 0, 989.9999999999999, true}, {990.000000001, 0, 989.9999999999999, false},
        {-0.1, -0.09999999999999999, 10, true}, {-0.1000000001, -0.1, 10, false},
    };
    for (const auto& c : checks)
        EXPECT_EQ(WithinLimits(c.value, c.min, c.max), c.within) << c.value << " " << c.min << " " << c.max;
}

// For every item of every calculator, in every unit its quantity has, the
// limits a message states are accepted when typed: a bound converted into
// the unit shown is never stated beyond itself (473.2 K for 200 degC), nor
// refused by noise of the conversion (989.9999999999999 for 990).
TEST_F(UnitControlTest, EveryLimitAMessageStatesIsAcceptedInEveryUnit) {
    Window w;
    const int calculators[] = {13, 14, 15, 16, 31, 39, 40, 41, 70};
    int checked = 0;
    for (int calculator : calculators) {
        TUnitControl ctl(w.menu, query.get());
        ctl.LoadItems(calculator, *query, ctl.Currency);
        for (int i = 0; i < static_cast<int>(ctl.Items().size()); ++i) {
            const TMyItem copy = ctl.Items()[static_cast<size_t>(i)];
            if (copy.ItemNo == 0 || copy.Category == kNoUnitChoiceCategory)
                continue;
            ASSERT_TRUE(ctl.BuildUnitMenu(*w.menu, i, copy.Category, *query, copy.IsCurrency));
            for (TMenuItem* entry : w.menu->items()) {
                const int unit = entry->name().mid(2).toInt();
                const QString where = QString("calculator %1 item %2 unit %3").arg(calculator).arg(i).arg(unit);
                if (!ctl.ChangeUnit(i, unit, entry->caption(), true))
                    continue;
                double v = 0;
                // Far beyond either limit: the message states the range.
                const QString message = ctl.CheckText(i, "1e300", false, v);
                const qsizetype open = message.lastIndexOf(u'('), tilde = message.lastIndexOf(QStringLiteral(" ~ "));
                ASSERT_TRUE(open >= 0 && tilde > open && message.endsWith(u')')) << qPrintable(where + ": " + message);
                const QString low = message.mid(open + 1, tilde - open - 1);
                const QString high = message.mid(tilde + 3, message.size() - tilde - 4);
                for (const QString& stated : {low, high}) {
                    EXPECT_FALSE(stated.contains(u'E')) << qPrintable(where + ": " + message);
                    EXPECT_EQ(ctl.CheckText(i, stated, false, v), QString()) << qPrintable(where + ": " + stated);
                }
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 300);
}

TEST_F(UnitControlTest, AConvertedValueLeftAsShownStaysExact) {
    Window w;
    auto ctl = open(w);
    type(w, 2, "40");
    ASSERT_EQ(ctl->CheckInputs(QString()), -1);
    choose(*ctl, w, 2, 4);  // in: 40 m = 1574.8031... in
    EXPECT_EQ(text(w, 2), "1574.8");
    ASSERT_EQ(ctl->CheckInputs(QString()), -1);
    ctl->InputsToBase();
    EXPECT_EQ(item(2).BaseValue, 40);  // not 1574.8 in = 39.99992 m
    // Typed anew, the typed number counts and shows with the item's decimals.
    type(w, 2, "1574.9");
    ASSERT_EQ(ctl->CheckInputs(QString()), -1);
    ctl->InputsToBase();
    ExpectRelative(item(2).BaseValue, 1574.9 * 0.0254, 1e-15, "typed in inches");
    // A range message shows its limits with the digits values are shown
    // with, rounded toward the inside of the range: 0.1..100 m is
    // 3.937007874..3937.007874 in, stated as 3.938 ~ 3937 (3.937 and
    // 3937.01 lie outside and would be refused).
    type(w, 2, "5000");
    ASSERT_EQ(ctl->CheckInputs(QString()), 2);
    EXPECT_EQ(messages().back().text, "Tube length(3.938 ~ 3937)");
    for (const char* stated : {"3.938", "3937"}) {
        type(w, 2, stated);
        EXPECT_EQ(ctl->CheckInputs(QString()), -1) << stated;
    }
}

// What the user typed is what is used and what stays in the field, in any
// unit: 0.006 km (item 2 shows 2 decimals) neither turns into "0.01" nor
// counts as 10 m; a program-written value shows at least four significant
// digits instead of the item's decimals.
TEST_F(UnitControlTest, ATypedValueStaysAsTypedAndIsTheValueUsed) {
    Window w;
    auto ctl = open(w);
    choose(*ctl, w, 2, 2);  // mm
    type(w, 2, "6000");
    ASSERT_EQ(ctl->CheckInputs(QString()), -1);
    choose(*ctl, w, 2, 3);  // km: 0.006 shown, not 0.01
    EXPECT_EQ(text(w, 2), "0.006");
    for (const char* typed : {"0.006", "0.0061", "0.050", "0.0123456"}) {
        type(w, 2, typed);
        ASSERT_EQ(ctl->CheckInputs(QString()), -1) << typed;
        EXPECT_EQ(text(w, 2), typed);
        ctl->InputsToBase();
        ExpectRelative(item(2).BaseValue, QString(typed).toDouble() * 1000, 1e-15, typed);
        ASSERT_EQ(ctl->CheckInputs(QString()), -1) << typed;  // checked again: still as typed
        EXPECT_EQ(text(w, 2), typed);
    }
    // Switched off and on again, the field shows what was typed, not a
    // rounded form of it; a unit change makes the value the program's.
    ctl->SetItemEnabled(2, false, false);
    ctl->SetItemEnabled(2, true, false);
    EXPECT_EQ(text(w, 2), "0.0123456");
    choose(*ctl, w, 2, 0);  // m, with the six digits that were typed
    EXPECT_EQ(text(w, 2), "12.3456");
    choose(*ctl, w, 2, 3);  // back to km without typing: the same base value
    EXPECT_EQ(text(w, 2), "0.0123456");
    ExpectRelative(item(2).CurValue, 0.0123456, 1e-15, "km again");
    // A default written by the program: 20 degC in degF is 68.
    choose(*ctl, w, 3, 3);
    ctl->ResetValues();
    EXPECT_EQ(text(w, 3), "68");
    choose(*ctl, w, 3, 0);  // 293.15 K: four significant digits shown, the exact value kept
    EXPECT_EQ(text(w, 3), "293.2");
    ASSERT_EQ(ctl->CheckInputs(QString()), -1);
    ctl->InputsToBase();
    ExpectRelative(item(3).BaseValue, 20, 1e-12, "20 degC through K");
}

// Records the field's text while the message is up.
class WatchingProvider : public FakeDialogProvider {
public:
    std::function<QString()> field;
    QStringList textsWhileShown;
    int messageBox(const MessageRequest& r) override {
        textsWhileShown << field();
        return FakeDialogProvider::messageBox(r);
    }
};

TEST_F(UnitControlTest, AnOutOfRangeEntryStaysWhileItsMessageIsRead) {
    Window w;
    auto ctl = open(w);
    WatchingProvider watch;
    DialogProviderScope during(watch);
    watch.field = [&] { return text(w, 1) + (w.input[1]->textCursor().hasSelection() ? "[selected]" : ""); };
    type(w, 1, "7.5");
    EXPECT_EQ(ctl->CheckInputs(QString()), 1);
    EXPECT_EQ(watch.textsWhileShown, QStringList{"7.5[selected]"});
    EXPECT_EQ(text(w, 1), "0.5");  // the default once the message is closed
}

// The window closed while a check's message is read frees the controller:
// the check ends there (the sanitized tests see any later use).
class ClosingProvider : public FakeDialogProvider {
public:
    std::function<void()> close;
    int messageBox(const MessageRequest& r) override {
        close();
        return FakeDialogProvider::messageBox(r);
    }
};

TEST_F(UnitControlTest, AControllerFreedWhileItsMessageIsReadEndsTheCheck) {
    Window w;
    std::unique_ptr<TUnitControl> ctl;
    ClosingProvider closing;
    DialogProviderScope during(closing);
    closing.close = [&] { ctl.reset(); };
    for (const bool all : {true, false}) {
        ctl = open(w);
        type(w, 1, "7.5");
        EXPECT_EQ(all ? ctl->CheckInputs(QString()) : ctl->CheckItems({1, 2}), 1);
        EXPECT_EQ(ctl, nullptr);
    }
}

TEST_F(UnitControlTest, OptionalDisabledAndResultItemsInValidation) {
    Window w;
    auto ctl = open(w);
    type(w, 5, "not checked");  // a result is never validated
    type(w, 2, "");
    EXPECT_EQ(ctl->CheckInputs(QString()), 2);  // an empty active field is not a number
    fake.shown.clear();
    type(w, 2, "");
    EXPECT_EQ(ctl->CheckInputs("2, 3"), -1);   // listed and empty: left out
    EXPECT_TRUE(messages().empty());
    type(w, 2, "abc");
    EXPECT_EQ(ctl->CheckInputs("2,3"), 2);     // listed with a text: checked again

    // A disabled field leaves the check; enabled again it shows its value.
    ctl->SetItemEnabled(2, false, false);
    EXPECT_EQ(text(w, 2), "");
    EXPECT_FALSE(w.input[2]->isEnabled());
    EXPECT_FALSE(w.unit[2]->isEnabled());
    EXPECT_EQ(w.input[2]->color(), clSilver);
    EXPECT_EQ(ctl->CheckInputs(QString()), -1);
    ctl->SetItemEnabled(2, true, false);
    EXPECT_EQ(w.input[2]->color(), clWhite);
    EXPECT_EQ(text(w, 2), "1");
    ctl->SetItemEnabled(2, false, true);
    EXPECT_EQ(text(w, 2), "1");
}

TEST_F(UnitControlTest, CheckingAListChecksExactlyThoseItemsInItsOrder) {
    Window w;
    auto ctl = open(w);
    type(w, 1, "abc");
    type(w, 2, "500");   // above 100 m
    type(w, 3, "x");
    EXPECT_EQ(ctl->CheckItems({3, 2}), 3);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, "Ambient temperature: 'x' is not a valid number.");
    type(w, 3, "20");
    EXPECT_EQ(ctl->CheckItems({3, 2}), 2);
    EXPECT_EQ(messages().back().text, "Tube length(0.1 ~ 100)");
    // Results and numbers without an item are passed over.
    type(w, 2, "50");
    EXPECT_EQ(ctl->CheckItems({5, 3, 2, 4711}), -1);
    EXPECT_EQ(ctl->CheckInputs(QString()), 1);  // item 1 still holds "abc"
}

TEST_F(UnitControlTest, ADefaultIsWrittenInTheUnitTheFieldShows) {
    Window w;
    auto ctl = open(w);
    choose(*ctl, w, 1, 1);   // kPa(G)
    type(w, 1, "77");
    ctl->WriteDefault(1);    // 0.5 MPa(G)
    EXPECT_EQ(text(w, 1), "500");
    EXPECT_EQ(item(1).CurValue, 500);
    EXPECT_EQ(item(1).CurDef, 500);
    item(3).Def = 25;        // a new default in degC, the field in degF
    choose(*ctl, w, 3, 3);
    ctl->WriteDefault(3);
    EXPECT_EQ(text(w, 3), "77");
    ctl->WriteDefault(4711);  // no such item: nothing happens
}

TEST_F(UnitControlTest, AnAliasIsACopyOfTheItemForASecondField) {
    Window w;
    auto ctl = std::make_unique<TUnitControl>(w.menu, query.get());
    current = ctl.get();
    ctl->LoadItems(kCalc, *query, ctl->Currency);
    ASSERT_TRUE(ctl->AliasItem(2, 12));
    EXPECT_FALSE(ctl->AliasItem(40, 13));    // nothing loaded there
    EXPECT_FALSE(ctl->AliasItem(2, 10000));  // not an item number
    auto* second = new TRichEdit(&w.form, "Edt12");
    second->setTag(12);
    ctl->BindControls(w.form);
    EXPECT_EQ(item(12).ItemNo, 12);
    EXPECT_EQ(item(12).ItemName, "Tube length");
    EXPECT_EQ(item(12).Max, 100);
    EXPECT_EQ(item(12).Input.data(), second);
    EXPECT_EQ(item(2).Input.data(), w.input[2]);
    type(w, 2, "5");
    second->setText("500");
    EXPECT_EQ(ctl->CheckInputs(QString()), 12);
}

TEST_F(UnitControlTest, ClosingTakesWhatWasTypedEvenOutsideTheLimits) {
    Window w;
    auto ctl = open(w);
    choose(*ctl, w, 2, 5);      // 1 m shown as 3.28 ft: unchanged, stays exact
    type(w, 1, "7");            // above the maximum of 1 MPa
    type(w, 3, "warm");         // no number: the item keeps its value
    ctl->AcceptTypedTexts();
    EXPECT_EQ(item(1).CurValue, 7);
    ExpectRelative(item(2).CurValue, 1 / 0.3048, 1e-15, "untouched field");
    EXPECT_EQ(item(3).CurValue, 20);
    EXPECT_EQ(text(w, 3), "warm");
    EXPECT_TRUE(messages().empty());
}

// What was typed is taken before anything switches a field: a number as
// typed, whatever its limits; a text on its way to a number ("", "-", ".")
// or the controller's own text leaves the value as it was; a disabled
// field holds no typing.
TEST_F(UnitControlTest, TakingWhatWasTypedKeepsTheValueForATextThatIsNoNumber) {
    Window w;
    auto ctl = open(w);
    struct Case {
        const char* text;
        bool taken;
        double value;  // the item's value afterwards (it was 20)
    };
    const Case cases[] = {{"2.5", true, 2.5}, {"-3", true, -3}, {"75", true, 75}, {"", false, 20},
                          {"-", false, 20},   {".", false, 20}, {"-.", false, 20}};
    for (const Case& c : cases) {
        item(3).CurValue = 20;
        item(3).ShownText.clear();
        type(w, 3, c.text);
        EXPECT_EQ(ctl->TakeTypedText(3), c.taken) << c.text;
        EXPECT_EQ(item(3).CurValue, c.value) << c.text;
    }
    ctl->SetValue(3, 20);
    EXPECT_TRUE(ctl->TakeTypedText(3));  // the controller's own text
    EXPECT_EQ(item(3).CurValue, 20);
    w.input[3]->setEnabled(false);
    w.input[3]->setText("30");
    EXPECT_FALSE(ctl->TakeTypedText(3));
    EXPECT_EQ(item(3).CurValue, 20);
    EXPECT_FALSE(ctl->TakeTypedText(5));  // a result
    EXPECT_FALSE(ctl->TakeTypedText(4711));
    EXPECT_TRUE(messages().empty());
}

// The value a field stands for: while it shows the controller's own text,
// the exact value behind it (not the digits shown); else the number typed.
// Taking what was typed in some fields reports the enabled inputs whose
// text is no number; a disabled field and a result are passed over.
TEST_F(UnitControlTest, AFieldStandsForTheExactValueWhileItShowsTheControllersText) {
    Window w;
    auto ctl = open(w);
    choose(*ctl, w, 2, 5);  // 1 m shown in ft
    const double exactFeet = 1 / 0.3048;
    EXPECT_NE(text(w, 2).toDouble(), exactFeet);
    double value = 0;
    EXPECT_TRUE(ctl->ShowsOwnText(2));
    ASSERT_TRUE(ctl->InputValue(2, value));
    ExpectRelative(value, exactFeet, 1e-15, "1 m in ft, not the digits shown");
    EXPECT_EQ(value, item(2).CurValue);
    struct Case {
        const char* text;
        bool number;
        double value;
    };
    for (const Case& c : {Case{"3.5", true, 3.5}, Case{"-2", true, -2}, Case{"warm", false, 0}, Case{"", false, 0}}) {
        type(w, 2, c.text);
        EXPECT_FALSE(ctl->ShowsOwnText(2)) << c.text;
        value = 0;
        EXPECT_EQ(ctl->InputValue(2, value), c.number) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
        ExpectRelative(item(2).CurValue, exactFeet, 1e-15, "only read, never taken");
    }
    EXPECT_FALSE(ctl->InputValue(4711, value));
    EXPECT_FALSE(ctl->ShowsOwnText(4711));

    type(w, 1, "0.5");
    type(w, 2, "12");
    type(w, 3, "warm");
    const double costBefore = item(6).CurValue;
    w.input[6]->setEnabled(false);
    w.input[6]->setText("9");
    type(w, 5, "x");  // a result's field
    EXPECT_EQ(ctl->TakeTypedTexts({1, 2, 3, 5, 6, 4711}), std::vector<int>{3});
    EXPECT_EQ(item(1).CurValue, 0.5);
    EXPECT_EQ(item(2).CurValue, 12);
    EXPECT_EQ(item(3).CurValue, 20);
    EXPECT_EQ(item(6).CurValue, costBefore);
    EXPECT_TRUE(ctl->ShowsOwnText(1));  // a number taken is the field's own from now on
    EXPECT_TRUE(messages().empty());
}

// The value in the calculation unit as a window reads it back, and a
// result-column unit switched by the calculator.
TEST_F(UnitControlTest, WindowsReadBaseValuesAndSwitchResultColumnUnits) {
    Window w;
    auto ctl = open(w);
    choose(*ctl, w, 2, 5);  // ft
    type(w, 2, "10");
    ASSERT_TRUE(ctl->TakeInputs());
    ExpectRelative(ctl->BaseValueOf(2), 3.048, 1e-15, "10 ft in m");
    EXPECT_EQ(ctl->BaseValueOf(4711), 0);
    EXPECT_EQ(ctl->BaseValueOf(-1), 0);

    TOtherMyItem o;
    o.Category = 1023;
    o.BaseUnit = o.EnteredUnit = o.DisplayUnit = o.CalcUnit = 1;
    ctl->SetOtherItems({o});
    ASSERT_TRUE(ctl->SetOtherUnit(0, 3, "m3(ANR)"));
    const TOtherMyItem* other = ctl->OtherItem(0);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->EnteredUnit, 3);
    EXPECT_EQ(other->DisplayUnit, 3);
    EXPECT_EQ(other->CalcUnit, 3);
    EXPECT_EQ(other->BaseUnit, 1);
    EXPECT_EQ(other->UnitName, "m3(ANR)");
    EXPECT_FALSE(ctl->SetOtherUnit(1, 3, "m3(ANR)"));
    EXPECT_EQ(ctl->OtherItem(1), nullptr);
}

// Switched off, a field's item keeps what was typed (never left) and the
// field shows it again as typed when it comes back; a text that is no
// number gives way to the value. The frame's enable and disable of a field
// do the same.
TEST_F(UnitControlTest, AFieldSwitchedOffAndOnComesBackAsTyped) {
    Window w;
    auto ctl = open(w);
    type(w, 2, "0.1234567");
    ctl->SwitchInput(2, false);
    EXPECT_EQ(text(w, 2), "");
    EXPECT_FALSE(w.input[2]->isEnabled());
    EXPECT_FALSE(item(2).Active);
    EXPECT_EQ(item(2).CurValue, 0.1234567);
    ctl->SwitchInput(2, true);
    EXPECT_EQ(text(w, 2), "0.1234567");
    EXPECT_TRUE(item(2).Active);
    type(w, 2, "-");
    ctl->SwitchInput(2, true);  // stays on: no number, the value again
    EXPECT_EQ(text(w, 2), "0.1234567");
    type(w, 2, "7");
    ctl->SwitchInput(2, false, true);  // off, showing its value
    EXPECT_EQ(text(w, 2), "7");
    EXPECT_EQ(w.input[2]->color(), clSilver);

    type(w, 1, "0.45");
    DisableInputControl(w.input[1]);
    EXPECT_EQ(text(w, 1), "");
    EnableInputControl(w.input[1]);
    EXPECT_EQ(text(w, 1), "0.45");
    ASSERT_EQ(ctl->CheckInputs(QString()), -1);
    ctl->InputsToBase();
    EXPECT_EQ(item(1).BaseValue, 0.45);
    EXPECT_TRUE(messages().empty());
}

// A field disabled and enabled again by any means, the controller's or
// not, takes part in the check again: what is typed into it is taken.
TEST_F(UnitControlTest, AFieldEnabledAgainByAnyMeansIsCheckedAndTaken) {
    Window w;
    auto ctl = open(w);
    w.input[2]->setEnabled(false);
    ASSERT_EQ(ctl->CheckInputs(QString()), -1);  // passed over while disabled
    w.input[2]->setEnabled(true);
    type(w, 2, "8");
    ASSERT_EQ(ctl->CheckInputs(QString()), -1);
    EXPECT_EQ(item(2).CurValue, 8);
    type(w, 2, "500");  // above 100 m: checked, so refused
    EXPECT_EQ(ctl->CheckInputs(QString()), 2);
}

TEST_F(UnitControlTest, SwitchingThereAndBackWithoutTypingReturnsTheSameText) {
    Window w;
    auto ctl = open(w);
    type(w, 2, "1.23");
    ASSERT_EQ(ctl->CheckInputs(QString()), -1);
    ctl->InputsToBase();
    const double base = item(2).BaseValue;
    EXPECT_EQ(base, 1.23);

    // 1.23 m = 4.035433... ft: shown with at least 4 significant digits
    // (the item's 2 decimals would show 4.04 = 1.2314 m).
    choose(*ctl, w, 2, 5);
    EXPECT_EQ(text(w, 2), "4.035");
    EXPECT_EQ(w.unit[2]->caption(), "ft");
    // mm, in, mile, km, yd, cm and back to m without typing.
    for (int u : {2, 4, 7, 3, 6, 1, 0})
        choose(*ctl, w, 2, u);
    EXPECT_EQ(text(w, 2), "1.23");
    EXPECT_EQ(item(2).BaseValue, base);
    EXPECT_EQ(item(2).CurValue, base);
    EXPECT_EQ(w.unit[2]->caption(), "m");
}

TEST_F(UnitControlTest, TypingThenSwitchingConvertsTheTypedValue) {
    Window w;
    auto ctl = open(w);
    type(w, 2, "1.23");
    choose(*ctl, w, 2, 5);  // ft: "4.035"
    type(w, 2, "10");
    choose(*ctl, w, 2, 0);  // 10 ft = 3.048 m
    EXPECT_EQ(text(w, 2), "3.048");
    ExpectRelative(item(2).BaseValue, 3.048, 1e-15, "base of 10 ft");
    // The limits follow the unit: 0.1..100 m in ft.
    choose(*ctl, w, 2, 5);
    ExpectRelative(item(2).CurMin, 0.1 / 0.3048, 1e-15, "minimum in ft");
    ExpectRelative(item(2).CurMax, 100 / 0.3048, 1e-15, "maximum in ft");
    ExpectRelative(item(2).CurValue, 10.0, 1e-15, "value back in ft");
}

TEST_F(UnitControlTest, AFailedUnitChangeKeepsTheLabelOfTheRealUnit) {
    Window w;
    auto ctl = open(w);
    EXPECT_FALSE(ctl->ChangeUnit(1, 16, "no such unit", false));  // one past the last pressure unit
    EXPECT_EQ(w.unit[1]->caption(), "MPa(G)");
    EXPECT_EQ(item(1).UnitName, "MPa(G)");
    EXPECT_EQ(item(1).CurUnit, 0);
    EXPECT_EQ(text(w, 1), "0.5");
    // Item and unit numbers out of range are refused without harm.
    EXPECT_FALSE(ctl->ChangeUnit(7, 1, "x", false));
    EXPECT_FALSE(ctl->ChangeUnit(-1, 1, "x", false));
    ctl->DisplayItem(1000);
    ctl->ConvertItemValue(-5, 0, 1, 1.0);
    ctl->SetItemEnabled(42, false, false);
    ctl->UnitLabelMouseMove(w.spare, {}, 0, 0);
    ctl->UnitLabelMouseDown(w.spare, Qt::LeftButton, {}, 0, 0);
    EXPECT_EQ(w.menu->itemCount(), 0);
}

TEST_F(UnitControlTest, UnitChoicesSurviveThroughIndexIni) {
    {
        Window w;
        auto ctl = open(w);
        choose(*ctl, w, 1, 4);  // bar(G)
        choose(*ctl, w, 3, 3);  // degF
        choose(*ctl, w, 5, 0);  // m3(ANR) on the result
        ctl->SaveUnitChoices(kCalc);
    }
    vrx::os::IniFile ini(path("Index.ini"));
    EXPECT_EQ(ini.readString("UnitInfo", "99_UnitItem", ""), "0##4##0##3##0##0##0##");
    EXPECT_EQ(ini.readString("UnitInfo", "99_ItemStr", ""),
              QString::fromUtf8("##bar(G)##m##°F##pcs##m³(ANR)##€/m³(ANR)##"));

    // The next opening of the window (the arrays stay; they are reloaded).
    Window w;
    auto ctl = open(w);
    EXPECT_EQ(item(1).CurUnit, 0);
    ctl->LoadUnitChoices(kCalc);
    EXPECT_EQ(item(1).CurUnit, 4);
    EXPECT_EQ(item(3).CurUnit, 3);
    EXPECT_EQ(item(5).CurUnit, 0);
    EXPECT_EQ(w.unit[1]->caption(), "bar(G)");
    EXPECT_EQ(w.unit[3]->caption(), QString::fromUtf8("°F"));
    EXPECT_EQ(text(w, 1), "5");   // 0.5 MPa(G)
    EXPECT_EQ(text(w, 3), "68");  // 20 degC
    ExpectRelative(item(1).CurMax, 10.0, 1e-15, "1 MPa(G) in bar(G)");
    ExpectRelative(item(3).CurMin, 23.0, 1e-14, "-5 degC in degF");
    EXPECT_EQ(item(2).CurUnit, 0);
    EXPECT_EQ(w.unit[2]->caption(), "m");
}

TEST_F(UnitControlTest, IndexIniWithOtherLengthsOrOtherNames) {
    vrx::os::IniFile ini(path("Index.ini"));
    struct Case {
        const char* units;
        const char* names;
        int unit1, unit2, unit3;
        const char* label1;
    } cases[] = {
        // Fewer parts: the rest stay in their base units.
        {"0##4##", "##bar(G)##", 4, 0, 1, "bar(G)"},
        // More parts than items: the extra ones are ignored.
        {"0##1##2##0##0##1##0##5##9##", "##kPa(G)##mm##K##pcs##dm³(ANR)##$##x##y##", 1, 2, 0, "kPa(G)"},
        // A name of another language: the label names the unit of that number.
        {"0##13##", "##bar(絶対圧)##", 13, 0, 1, "bar(abs)"},
        // Not a number, or a unit the quantity does not have: skipped.
        {"0##x##99##", "##?##?##", 0, 0, 1, "MPa(G)"},
        // Either key empty: nothing at all.
        {"0##4##", "", 0, 0, 1, "MPa(G)"},
    };
    for (const Case& c : cases) {
        ini.writeString("UnitInfo", "99_UnitItem", QString::fromUtf8(c.units));
        ini.writeString("UnitInfo", "99_ItemStr", QString::fromUtf8(c.names));
        Window w;
        auto ctl = open(w);
        ctl->LoadUnitChoices(kCalc);
        EXPECT_EQ(item(1).CurUnit, c.unit1) << c.units;
        EXPECT_EQ(item(2).CurUnit, c.unit2) << c.units;
        EXPECT_EQ(item(3).CurUnit, c.unit3) << c.units;
        EXPECT_EQ(w.unit[1]->caption(), QString::fromUtf8(c.label1)) << c.units;
    }
}

// Every unit of a few quantities to the base unit and back through the
// controller: the conversion, and a unit change of an item through each
// unit and home again.
TEST_F(UnitControlTest, UnitsConvertToTheirBaseAndBack) {
    Window w;
    auto ctl = open(w);
    struct Quantity {
        int category, base, units;
    } quantities[] = {{1000, 9, 16}, {1002, 0, 4}, {1003, 0, 8}, {1010, 0, 7},
                      {1021, 0, 4}, {1023, 0, 5}, {1024, 0, 3}};
    for (const Quantity& q : quantities)
        for (int u = 0; u < q.units; ++u)
            for (double v : {0.75, 123.456, 98765.4321}) {
                double there = 0, back = 0;
                ASSERT_TRUE(ctl->ConvertValue(q.category, q.base, u, v, there)) << q.category << "/" << u;
                ASSERT_TRUE(ctl->ConvertValue(q.category, u, q.base, there, back)) << q.category << "/" << u;
                ExpectRelative(back, v, 1e-12, QString("%1/%2").arg(q.category).arg(u));
            }
    double r = 7;
    EXPECT_FALSE(ctl->ConvertValue(1023, 0, 5, 1.0, r));
    EXPECT_EQ(r, 0.0);

    type(w, 1, "0.6543");
    ASSERT_EQ(ctl->CheckInputs(QString()), -1);
    ctl->InputsToBase();
    for (int u = 1; u < 16; ++u)
        ASSERT_TRUE(ctl->ChangeUnit(1, u, QString::number(u), true)) << u;
    ASSERT_TRUE(ctl->ChangeUnit(1, 0, "MPa(G)", true));
    ExpectRelative(item(1).BaseValue, 0.6543, 1e-12, "through every pressure unit");
    EXPECT_EQ(text(w, 1), "0.6543");  // its 4 significant digits kept
}

// Worked by hand: 1 dm3(ANR) = 1e-3 m3(ANR); 1 $/m3 = 0.001 $/dm3; 1 ft3 =
// 0.028316846592 m3; 1 min = 60 s.
TEST_F(UnitControlTest, CalculatorUnitsOfTheirOwnQuantities) {
    Window w;
    auto ctl = open(w);
    struct Case {
        int category, from, to;
        double value, expected;
    } cases[] = {
        {1023, 1, 0, 1500.0, 1.5},
        {1023, 2, 1, 7.0, 7.0},
        {1023, 4, 1, 1.0, 28.316846592},
        {1024, 0, 1, 20.0, 0.02},
        {1024, 0, 2, 1.0, 0.028316846592},
        {1021, 2, 0, 1.5, 90.0},
        {1021, 3, 1, 1.0, 3.6e6},
        {1020, 0, 1, 3.0, 3.0},
    };
    for (const Case& c : cases) {
        double r = 0;
        ASSERT_TRUE(ctl->ConvertValue(c.category, c.from, c.to, c.value, r));
        ExpectRelative(r, c.expected, 1e-14, QString("%1: %2 -> %3").arg(c.category).arg(c.from).arg(c.to));
    }
}

// A result shows its item's decimals and at least four significant digits:
// no small result reads as a rounded stand-in, none shows sixteen digits.
TEST_F(UnitControlTest, ResultsKeepSmallValuesAndTheirBaseValue) {
    Window w;
    auto ctl = open(w);
    struct Case {
        double base;
        const char* shown;
    } cases[] = {{0.0004, "0.0004"},           {0.0006, "0.0006"},     {0.000245, "0.000245"},
                 {0.00024567, "0.0002457"},    {1234.5678, "1234.568"}, {-0.00049, "-0.00049"},
                 {8.66666666666667e-6, "0.000008667"}, {2.5, "2.5"},  {0, "0"}};
    for (const Case& c : cases) {
        item(5).BaseValue = c.base;
        ctl->BaseToDisplay(false);
        EXPECT_EQ(text(w, 5), c.shown) << c.base;
    }
    // A result switched to m3(ANR) and back shows the engine's value again.
    item(5).BaseValue = 1234.5678;
    ctl->BaseToDisplay(false);
    choose(*ctl, w, 5, 0);
    EXPECT_EQ(text(w, 5), "1.235");
    choose(*ctl, w, 5, 4);  // ft3(ANR): 1.2345678 m3 / 0.028316846592 = 43.598350...
    EXPECT_EQ(text(w, 5), "43.598");
    choose(*ctl, w, 5, 1);
    EXPECT_EQ(text(w, 5), "1234.568");
    EXPECT_EQ(item(5).BaseValue, 1234.5678);

    // Reset: inputs to their defaults in the current unit, results to 0.
    choose(*ctl, w, 1, 4);
    type(w, 1, "7");
    ctl->ResetValues();
    EXPECT_EQ(text(w, 1), "5");
    EXPECT_EQ(text(w, 5), "0");
    EXPECT_EQ(item(5).BaseValue, 0.0);
    EXPECT_EQ(item(1).SnapshotText, "");
}

TEST_F(UnitControlTest, UnitMenuEntriesAndTheAnnouncement) {
    Window w;
    auto ctl = open(w);
    int announced = 0;
    QObject::connect(ctl.get(), &TUnitControl::UnitChangeAnnounced, [&] { ++announced; });

    ctl->UnitLabelMouseDown(w.unit[3], Qt::LeftButton, {}, 1, 1);
    ASSERT_EQ(w.menu->itemCount(), 4);
    const QStringList captions = {"K", QString::fromUtf8("°C"), QString::fromUtf8("°R"), QString::fromUtf8("°F")};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(w.menu->item(i)->caption(), captions[i]);
        EXPECT_EQ(w.menu->item(i)->name(), QString("n_%1").arg(i));
        EXPECT_EQ(w.menu->item(i)->tag(), 3);
    }
    EXPECT_TRUE(w.menu->isVisible());
    w.menu->item(0)->trigger();
    w.menu->hide();
    EXPECT_EQ(text(w, 3), "293.2");  // 293.15 K to one decimal, half away from zero
    EXPECT_EQ(announced, 0);         // nobody asked

    ctl->Notify = true;
    ctl->NotifyWindow = &w.form;
    choose(*ctl, w, 3, 1);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(item(3).CurUnit, 1);

    // Currency units: the current currency's signs.
    ctl->UnitLabelMouseDown(w.unit[6], Qt::LeftButton, {}, 1, 1);
    ASSERT_EQ(w.menu->itemCount(), 3);
    EXPECT_EQ(w.menu->item(1)->caption(), QString::fromUtf8("€/dm³(ANR)"));
    w.menu->hide();

    // No unit choice: no menu. A failing input elsewhere: its message, no menu.
    w.menu->clearItems();
    ctl->UnitLabelMouseDown(w.unit[4], Qt::LeftButton, {}, 1, 1);
    EXPECT_FALSE(w.menu->isVisible());
    EXPECT_EQ(w.menu->itemCount(), 0);
    type(w, 1, "x");
    ctl->UnitLabelMouseDown(w.unit[2], Qt::LeftButton, {}, 1, 1);
    EXPECT_FALSE(w.menu->isVisible());
    EXPECT_EQ(w.menu->itemCount(), 0);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, "Supply pressure: 'x' is not a valid number.");
}

TEST_F(UnitControlTest, HoverHighlightsOneLabelAtATime) {
    Window w;
    auto ctl = open(w);
    auto lit = [](TLabel* l) { return l->tfont().underline && l->tfont().color == clBlue; };
    ctl->UnitLabelMouseMove(w.unit[1], {}, 1, 1);
    EXPECT_TRUE(lit(w.unit[1]));
    EXPECT_TRUE(item(1).Hover);
    ctl->UnitLabelMouseMove(w.unit[2], {}, 1, 1);
    EXPECT_FALSE(lit(w.unit[1]));
    EXPECT_EQ(w.unit[1]->tfont().color, clBlack);
    EXPECT_FALSE(item(1).Hover);
    EXPECT_TRUE(lit(w.unit[2]));
    ctl->UnitLabelMouseMove(w.unit[4], {}, 1, 1);  // no unit choice: nothing lit
    EXPECT_FALSE(lit(w.unit[2]));
    EXPECT_FALSE(lit(w.unit[4]));

    // Other-item labels share the one highlight.
    auto* total = new TLabel(&w.form, "lblNew1");
    TOtherMyItem o;
    o.Category = 1023;
    o.Label = total;
    ctl->SetOtherItems({o});
    ctl->BindOtherItemLabels();
    ctl->UnitLabelMouseMove(w.unit[3], {}, 1, 1);
    total->OnMouseMove(total, {}, 1, 1);
    EXPECT_TRUE(lit(total));
    EXPECT_FALSE(lit(w.unit[3]));
    ctl->UnitLabelMouseMove(w.unit[3], {}, 1, 1);
    EXPECT_FALSE(lit(total));
    EXPECT_TRUE(lit(w.unit[3]));
}

TEST_F(UnitControlTest, CurrencyNamesAndLabels) {
    TCurrencyInfo yen;
    yen.CurrencySign1 = QString::fromUtf8("円");
    yen.CurrencySign2 = QString::fromUtf8("千円");
    struct Case {
        const char* name;
        const char* expected;
    } cases[] = {
        {"k$/year", "千円/year"}, {"K$/year", "千円/year"}, {" $/kWh ", "円/kWh"},
        {"$/m³(ANR)", "円/m³(ANR)"}, {"m³(ANR)", ""}, {"$ and $", "円 and $"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TUnitControl::SubstituteCurrency(QString::fromUtf8(c.name), yen), QString::fromUtf8(c.expected))
            << c.name;

    Window w;
    auto ctl = open(w);
    choose(*ctl, w, 6, 2);
    ctl->Currency = yen;
    ctl->RefreshCurrencyLabels();
    EXPECT_EQ(w.unit[6]->caption(), QString::fromUtf8("円/ft³(ANR)"));
    QStringList names;
    EXPECT_TRUE(ctl->GetUnitNames(names, 6, 1024, *query, false));
    EXPECT_EQ(names.size(), 3);
    EXPECT_EQ(names[0], QString::fromUtf8("$/m³(ANR)"));
    EXPECT_FALSE(ctl->GetUnitNames(names, 0, 1019, *query, false));
}

// Remembered inputs name their units in the language they were written in;
// after a switch of language the labels name the same units in the new one.
TEST_F(UnitControlTest, RestoredUnitNamesFollowTheCurrentLanguage) {
    {
        Window w;
        w.form.setObjectName("frmUnits");
        auto ctl = open(w);
        choose(*ctl, w, 1, 4);  // bar(G)
        choose(*ctl, w, 3, 3);  // degF
        EXPECT_EQ(w.unit[4]->caption(), "pcs");
        SaveFormInfo(w.form, "");
    }
    for (const char* language : {"Japanese", "German", "English", "Japanese"}) {
        SCOPED_TRACE(language);
        write("System.ini", QByteArray("[Version]\nLanguageName=") + language + "\n");
        ASSERT_TRUE(ReadLanguageSetting(false));
        Window w;
        w.form.setObjectName("frmUnits");
        auto ctl = open(w);
        ASSERT_TRUE(LoadFormInfo(w.form));
        ctl->RefreshUnitLabels();
        for (int i : {1, 2, 3, 4}) {
            QStringList names;
            ASSERT_TRUE(ctl->GetUnitNames(names, i, item(i).Category, *query, false));
            ASSERT_LT(item(i).CurUnit, names.size());
            EXPECT_EQ(w.unit[i]->caption(), names.at(item(i).CurUnit)) << i;
            EXPECT_EQ(item(i).UnitName, names.at(item(i).CurUnit)) << i;
        }
        EXPECT_EQ(item(1).CurUnit, 4);
        EXPECT_EQ(item(3).CurUnit, 3);
        // Saved again in this language for the next step.
        SaveFormInfo(w.form, "");
    }
    // The count unit as the database names it in Japanese.
    Window w;
    w.form.setObjectName("frmUnits");
    auto ctl = open(w);
    ASSERT_TRUE(LoadFormInfo(w.form));
    ctl->RefreshUnitLabels();
    EXPECT_EQ(w.unit[4]->caption(), QString::fromUtf8("個"));
}

// A result row saved in one language (its cells, and the keys a case keeps
// of it) reopens in every other in the unit it was saved in: by the unit's
// number, and for a case saved without numbers by the name its unit cell
// shows in the language it was written in. 0.28946 MPa = 289.46 kPa.
TEST_F(UnitControlTest, AResultRowReopensInItsUnitInEveryLanguage) {
    const std::map<QString, const char*> kPaNames = {
        {"Chinese", "kPa(表压)"}, {"ChineseTraditional", "kPa(錶壓)"}, {"Russian", "кПа (изб.)"}};
    auto kPa = [&](const QString& language) {
        const auto it = kPaNames.find(language);
        return QString::fromUtf8(it == kPaNames.end() ? "kPa(G)" : it->second);
    };
    auto useLanguage = [&](const QString& language) {
        write("System.ini", "[Version]\nLanguageName=" + language.toUtf8() + "\n");
        ASSERT_TRUE(ReadLanguageSetting(false));
    };
    // A window's row of P4 (Min., Max.) in MPa as it is set up.
    struct Row {
        Window w;
        std::unique_ptr<TUnitControl> ctl;
        TStringGrid* grid = new TStringGrid(&w.form, "StringGridResult");
        ResultGrid g;
        int p = 0;
    };
    auto makeRow = [&](Row& r) {
        r.ctl = open(r.w);
        r.grid->setColCount(4);
        r.grid->setRowCount(2);
        r.g.attach(r.ctl.get(), r.w.menu, query.get());
        ResultQuantity q;
        q.category = 1000;
        q.unitName = r.ctl->UnitName(1000, 0, false);
        q.decimals = 3;
        r.p = r.g.add(q, {{r.grid, 1, 1}, {r.grid, 2, 1}}, {r.grid, 3, 1});
    };
    struct Saved {
        QString language;
        QStringList keys, cells;
    };
    std::vector<Saved> saved;
    for (const QString& language : LanguageNames()) {
        useLanguage(language);
        Row r;
        makeRow(r);
        r.g.setValues(r.p, {std::nullopt, 0.28946});
        ASSERT_TRUE(r.g.chooseUnit(r.p, 1, r.ctl->UnitName(1000, 1, false)));
        ASSERT_EQ(r.grid->cells(3, 1), kPa(language));
        saved.push_back({language, r.g.savedLines(true), {r.grid->cells(1, 1), r.grid->cells(2, 1), r.grid->cells(3, 1)}});
    }
    EXPECT_TRUE(saved[0].keys.contains("StringGridResult.UnitItem[3,1]=1")) << saved[0].keys.join(' ').toStdString();
    EXPECT_TRUE(saved[0].keys.contains("StringGridResult.BaseValue[1,1]="));
    for (const Saved& s : saved)
        for (const QString& language : LanguageNames())
            for (const bool withKeys : {true, false}) {
                SCOPED_TRACE((s.language + " opened in " + language + (withKeys ? "" : ", no keys")).toStdString());
                useLanguage(language);
                Row r;
                makeRow(r);
                // The cells as the case restores them.
                for (int c = 0; c < 3; ++c)
                    r.grid->setCells(c + 1, 1, s.cells[c]);
                r.g.takeSaved(SavedSection(withKeys ? s.keys : QStringList()), true);
                EXPECT_EQ(r.g.values().at(r.p).unit, 1);
                EXPECT_EQ(r.grid->cells(3, 1), kPa(language));
                EXPECT_EQ(r.grid->cells(2, 1), "289.46");
                EXPECT_EQ(r.grid->cells(1, 1), "");
                // The row's values are the calculation unit's: back in MPa
                // (three places, four significant digits).
                ASSERT_TRUE(r.g.chooseUnit(r.p, 0, r.ctl->UnitName(1000, 0, false)));
                EXPECT_EQ(r.grid->cells(2, 1), "0.2895");
            }
}

// Names in any language name their unit; an unknown name names none.
TEST_F(UnitControlTest, AUnitNameOfAnyLanguageNamesItsUnit) {
    Window w;
    auto ctl = open(w);
    const struct {
        int category;
        const char* name;
        int unit;
    } cases[] = {{1000, "kPa(G)", 1}, {1000, "кПа (изб.)", 1}, {1000, "MPa(表压)", 0},
                 {1000, " bar(G) ", 4}, {1000, "kPa", -1},       {1003, "kPa(G)", -1}, {1000, "", -1}};
    for (const auto& c : cases)
        EXPECT_EQ(ctl->UnitOfName(c.category, QString::fromUtf8(c.name), false), c.unit) << c.name;
}

TEST_F(UnitControlTest, LimitsFollowRestoredUnitsAndSeriesConvert) {
    Window w;
    auto ctl = open(w);
    // A restore (FormInfo.ini, history) sets the units directly.
    item(1).CurUnit = 6;   // psi(G)
    item(3).CurUnit = 0;   // K
    item(4).CurUnit = 1;   // no unit choice: untouched
    item(4).CurMax = 12345;
    ctl->ConvertLimits();
    // 1 MPa = 145.03773773020923 psi.
    ExpectRelative(item(1).CurMax, 145.03773773020923, 1e-14, "1 MPa(G) in psi(G)");
    EXPECT_LE(std::fabs(item(1).CurMin), 1e-12);
    ExpectRelative(item(3).CurMin, 268.15, 1e-14, "-5 degC in K");
    ExpectRelative(item(3).CurMax, 333.15, 1e-14, "60 degC in K");
    EXPECT_EQ(item(4).CurMax, 12345);

    TOtherMyItem o;
    o.Category = 1023;
    o.BaseUnit = 1;
    o.EnteredUnit = 2;   // L(ANR): the same size as the base dm3(ANR)
    o.DisplayUnit = 0;   // m3(ANR), 0 decimals meaning 5
    o.Values = {1500.0, 0.0001, 12345.678};
    ctl->SetOtherItems({o});
    ctl->SelectOtherItem(0);
    EXPECT_TRUE(ctl->OtherItems()[0].Selected);
    ctl->ConvertSeries(0);
    const std::vector<double>& shown = ctl->OtherItems()[0].DisplayValues;
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_DOUBLE_EQ(shown[0], 1.5);
    ExpectRelative(shown[1], 1e-7, 1e-12, "rounds to 0: kept");
    EXPECT_DOUBLE_EQ(shown[2], 12.34568);

    // Where a header cell ends: the widths (heights) up to the index.
    TStringGrid grid(&w.form);
    grid.setColCount(4);
    grid.setRowCount(3);
    for (int c = 0; c < 4; ++c)
        grid.setColWidths(c, 10 * (c + 1));
    grid.setRowHeights(0, 7);
    grid.setRowHeights(1, 9);
    EXPECT_EQ(ctl->GetGridExtent(grid, 2, true, false), 60);
    EXPECT_EQ(ctl->GetGridExtent(grid, 2, true, true), 30);
    EXPECT_EQ(ctl->GetGridExtent(grid, 1, false, false), 16);
    EXPECT_EQ(ctl->GetGridExtent(grid, 9, true, false), 100);
}

TEST_F(UnitControlTest, AClosedWindowsControlsAreNeverTouched) {
    auto w = std::make_unique<Window>();
    auto ctl = open(*w);
    choose(*ctl, *w, 1, 1);
    w.reset();
    EXPECT_FALSE(item(1).Input);
    EXPECT_FALSE(item(1).UnitLabel);
    EXPECT_EQ(ctl->CheckInputs("1,2"), -1);
    ctl->ResetValues();
    ctl->BaseToDisplay(true);
    ctl->SetItemEnabled(2, true, true);
    ctl->RefreshCurrencyLabels();
    EXPECT_TRUE(ctl->ChangeUnit(1, 0, "MPa(G)", true));
    ctl->SaveUnitChoices(kCalc);
    ctl->LoadUnitChoices(kCalc);
    // And a controller freed before its window leaves handlers that do nothing.
    Window w2;
    auto ctl2 = open(w2);
    ctl2.reset();
    w2.unit[1]->OnMouseDown(w2.unit[1], Qt::LeftButton, {}, 1, 1);
    w2.input[1]->OnEnter(w2.input[1]);
    EXPECT_EQ(w2.menu->itemCount(), 0);
}

TEST_F(UnitControlTest, TheKeyFilterLetsNumbersThrough) {
    Window w;
    auto ctl = open(w);
    w.form.show();
    w.input[2]->setText("");
    w.input[2]->setFocus();
    QTest::keyClicks(w.input[2], "1a2.5e-,x 7");
    EXPECT_EQ(w.input[2]->text(), "12.5-,7");
    QTest::keyClick(w.input[2], Qt::Key_Backspace);
    EXPECT_EQ(w.input[2]->text(), "12.5-,");
}

// Run by hand to look at the window with a unit menu open:
//   VRX_SHOT=/tmp/unitmenu.png xvfb-run -a build/tests/frame_tests
//     --gtest_also_run_disabled_tests --gtest_filter='*Screenshot*'
// (one command line).
TEST_F(UnitControlTest, DISABLED_ScreenshotWithAUnitMenuOpen) {
    Window w;
    auto ctl = open(w);
    w.form.setCaption("Unit controller");
    w.form.show();
    w.form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.form));
    QCursor::setPos(w.unit[1]->mapToGlobal(QPoint(10, 10)));
    ctl->UnitLabelMouseMove(w.unit[1], {}, 1, 1);
    ctl->UnitLabelMouseDown(w.unit[1], Qt::LeftButton, {}, 1, 1);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.menu));
    QTest::qWait(300);
    QImage shot(w.form.width() + 300, w.form.height() + 400, QImage::Format_RGB32);
    shot.fill(Qt::darkGray);
    QPainter p(&shot);
    p.drawPixmap(0, 0, w.form.grab());
    p.drawPixmap(w.form.mapFromGlobal(w.menu->pos()), w.menu->grab());
    p.end();
    const QString file = qEnvironmentVariable("VRX_SHOT", "/tmp/unitmenu.png");
    ASSERT_TRUE(shot.save(file));
}

}  // namespace

// The calls a calculator window makes instead of writing items: the inputs
// taken in one call, results marked and shown, an item left out of the
// checks, a value and a text the program wrote, a limit of its own.
TEST_F(UnitControlTest, AWindowWorksItsItemsThroughTheController) {
    Window w;
    auto ctl = open(w);
    choose(*ctl, w, 2, 2);  // mm
    type(w, 2, "abc");
    EXPECT_FALSE(ctl->TakeInputs());
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(item(2).BaseValue, 1);  // the default, not taken
    ctl->SetActive(2, false);         // left out of the checks
    EXPECT_TRUE(ctl->TakeInputs());
    ctl->SetActive(2, true);
    type(w, 2, "6000");
    EXPECT_TRUE(ctl->TakeInputs());
    EXPECT_EQ(item(2).BaseValue, 6);  // 6000 mm in m
    // A result is neither checked nor taken; an input again, it is.
    type(w, 2, "abc");
    ctl->MarkResult(2);
    EXPECT_TRUE(ctl->TakeInputs());
    EXPECT_EQ(item(2).BaseValue, 6);
    ctl->MarkResult(2, false);
    EXPECT_FALSE(ctl->TakeInputs());
    // A value of the program's in the calculation unit, shown in mm.
    ctl->ShowBaseValue(2, 1.5);
    EXPECT_EQ(text(w, 2), "1500");
    EXPECT_EQ(item(2).CurValue, 1500);
    ctl->SetBaseValue(2, 2.5);  // taken, not yet shown
    EXPECT_EQ(item(2).CurValue, 2500);
    EXPECT_EQ(text(w, 2), "1500");
    // Results: the values given, then every result shown.
    ctl->ShowResults({{5, 1234.5}, {4711, 1}});
    EXPECT_EQ(text(w, 5), "1234.5");
    EXPECT_EQ(item(5).CurValue, 1234.5);
    ctl->ClearValue(5);
    EXPECT_EQ(item(5).BaseValue, 0);
    EXPECT_EQ(item(5).CurValue, 0);
    EXPECT_EQ(text(w, 5), "1234.5");  // the text is the window's
    // A text the program wrote for an exact value stands for it until forgotten.
    type(w, 2, "1574.8");
    ctl->TakeWrittenValue(2, 1574.80315, "1574.8");
    EXPECT_TRUE(ctl->TakeTypedText(2));
    EXPECT_EQ(item(2).CurValue, 1574.80315);
    ctl->ForgetShownText(2);
    EXPECT_TRUE(ctl->TakeTypedText(2));
    EXPECT_EQ(item(2).CurValue, 1574.8);
    ctl->TakeWrittenValue(2, 12);
    EXPECT_EQ(item(2).CurValue, 12);
    // A lower limit of the window's own: 0 MPa(G) no longer bounds item 1.
    type(w, 1, "-0.05");
    EXPECT_FALSE(ctl->TakeInputs());
    ctl->SetMinimum(1, -0.1);
    type(w, 1, "-0.05");  // the refused text gave way to the value
    type(w, 2, "200");    // typed anew: 12 mm would be below 0.1 m
    EXPECT_TRUE(ctl->TakeInputs());
    EXPECT_EQ(item(1).BaseValue, -0.05);
    // Numbers that are no item are passed over.
    for (int none : {-1, 0, 4711}) {
        ctl->MarkResult(none);
        ctl->SetActive(none, false);
        ctl->ShowBaseValue(none, 1);
        ctl->ClearValue(none);
        ctl->TakeWrittenValue(none, 1, "1");
        ctl->ForgetShownText(none);
        ctl->SetMinimum(none, 0);
    }
}
