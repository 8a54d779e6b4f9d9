// The converter window as a user works it, entered through the library's
// export on the shared calculator host.
#include "UnitConversion.h"
#include "db/Database.h"
#include "os/NumberText.h"
#include "testhost/CalcHostTest.h"
#include "tolvex/unit_convert.h"

#include <QLabel>
#include <QTableWidget>
#include <QTest>

// Declared with the same C linkage as in Entry.cpp, so each test opens the window through the
// library's export.
extern "C" void ShowUnitConversionForm(uintptr_t host) noexcept;

namespace vrx::converter::testing {
namespace {

class ConverterWindow : public vrx::testing::CalcHostTest {
protected:
    void SetUp() override {
        CalcHostTest::SetUp();
        // Names sbtnBack as the window's close button for the host.
        host->closeButton = QStringLiteral("sbtnBack");
    }
    void Run(const std::function<void()>& user) {
        // The user callback runs while the window is open. Tests copy what they read into locals
        // and assert after run returns.
        host->run(ShowUnitConversionForm, QStringLiteral("frmNewUnitConversion"), user);
    }
    QTableWidget* Grid() { return qobject_cast<QTableWidget*>(host->widget("strgUnitList")); }
    QString Cell(int col, int row) {
        QTableWidget* g = Grid();
        // QTableWidget::item takes the row first, the reverse of Cell's column-first order; a
        // missing item reads as an empty string.
        return g && g->item(row, col) ? g->item(row, col)->text() : QString();
    }
    int Rows() { return Grid() ? Grid()->rowCount() : 0; }
    // A shown value as a number, whatever the decimal separator.
    static double Number(const QString& text) { return text.trimmed().replace(u',', u'.').toDouble(); }
    int Units() { return host->find<QComboBox>("cbUnitName")->count(); }
    int Unit() { return host->find<QComboBox>("cbUnitName")->currentIndex(); }
    void Key(Qt::Key key) {
        QTest::keyClick(host->widget("edtInputValue"), key);
        QApplication::processEvents();
    }
    // Buttons are numbered from 1: kind 0 clicks skBtnUnit1.
    void Quantity(int kind) { host->click(QStringLiteral("skBtnUnit%1").arg(kind + 1)); }
    // Types the value in unit `unit` and presses Enter.
    void ConvertValue(int unit, const QString& value) {
        host->choose("cbUnitName", unit);
        host->type("edtInputValue", value);
        // Return goes through the key filter to Convert.
        Key(Qt::Key_Return);
    }
    // A message of the built database in English.
    QString Message(const char* id) {
        // Reads the expected text from the test's own database, so the assertions need no copy of
        // the messages.
        db::Connection c(db::Connection::MakeConnectionString(path("data/Vrx.mdb"), path("data/Database.ini")));
        c.open();
        db::Query q(&c);
        q.setSql("SELECT MSG_STR_English FROM VenderMsgMaster WHERE MSG_ID = :id");
        q.setParam("id", QString::fromLatin1(id));
        q.open();
        return q.eof() ? QString() : q.field("MSG_STR_English").asString();
    }
    // The engine's value of `value` in unit `from` converted to unit `to`.
    static double Engine(int kind, double value, int from, int to) {
        TUnitConvertRec src{}, dst{};
        src.Value = value;
        src.UnitNo = from;
        dst.UnitNo = to;
        // The reference value comes straight from the engine; a non-zero return fails the test.
        EXPECT_EQ(GET_UNITCONVERT(&src, &dst, kind), 0);
        return dst.Value;
    }
};

// 1 MPa gauge: base 1.101325 MPa absolute.
TEST_F(ConverterWindow, OpensOnPressureWithOneConvertedIntoEveryPressureUnitBesideTheMainWindow) {
    bool mainVisible = false;
    QString input, focus;
    int units = -1, unit = -1, rows = -1;
    std::vector<double> values;
    Run([&] {
        mainVisible = host->host().isVisible();
        input = host->text("edtInputValue");
        focus = host->focusName();
        units = Units();
        unit = Unit();
        rows = Rows();
        for (int r = 1; r < rows; ++r)
            values.push_back(Number(Cell(1, r)));
        EXPECT_EQ(Cell(2, 2), " kPa(G)");
        EXPECT_EQ(Cell(1, 0).trimmed(), "Value");
        // The heading keeps its 30-character padding from CenterString.
        EXPECT_EQ(Cell(1, 0).size(), 30);
    });
    EXPECT_TRUE(mainVisible);
    EXPECT_TRUE(host->host().isVisible());
    EXPECT_TRUE(host->boxes.empty());
    EXPECT_EQ(input, "1");
    EXPECT_EQ(focus, "edtInputValue");
    EXPECT_EQ(units, 16);
    EXPECT_EQ(unit, 0);
    EXPECT_EQ(rows, 17);
    ASSERT_EQ(values.size(), 16u);
    EXPECT_DOUBLE_EQ(values[0], 1);        // MPa(G)
    EXPECT_DOUBLE_EQ(values[1], 1000);     // kPa(G)
    EXPECT_DOUBLE_EQ(values[4], 10);       // bar(G)
    // At six significant digits, 1.101325 gives 1.10133 and 1101.325 gives 1101.33.
    EXPECT_DOUBLE_EQ(values[9], 1.10133);  // MPa(abs), six digits of 1.101325
    EXPECT_DOUBLE_EQ(values[10], 1101.33); // kPa(abs)
    EXPECT_DOUBLE_EQ(values[13], 11.0133); // bar(abs)
    for (int n = 0; n < 16; ++n)
        EXPECT_NEAR(values[static_cast<size_t>(n)], Engine(0, 1, 0, n), 5e-6 * std::fabs(Engine(0, 1, 0, n))) << n;
}

TEST_F(ConverterWindow, EveryUnitOfEveryQuantityConvertsToTheEnginesResult) {
    int checked = 0;
    Run([&] {
        for (int kind = 0; kind < kCategoryCount; ++kind) {
            Quantity(kind);
            const int units = Units();
            // The database and the engine must agree on the length of each quantity's unit list.
            ASSERT_EQ(units, EngineUnitCount(kFirstCategory + kind)) << kind;
            ASSERT_EQ(Rows(), units + 1);
            for (int from = 0; from < units; ++from) {
                ConvertValue(from, "2.5");
                for (int to = 0; to < units; ++to) {
                    const double expected = Engine(kind, 2.5, from, to);
                    EXPECT_NEAR(Number(Cell(1, to + 1)), expected, 5e-6 * std::fabs(expected))
                        << "kind " << kind << " from " << from << " to " << to << ": " << Cell(1, to + 1).toStdString();
                    ++checked;
                }
            }
        }
    });
    // 751 is the sum of the squares of the engine's list lengths, one check per pair of units: 256
    // for pressure's 16, down to 25 for viscosity's 5.
    EXPECT_EQ(checked, 751);
    EXPECT_TRUE(host->boxes.empty());
}

TEST_F(ConverterWindow, VelocityAndAreaShowTheirTextsRightAlignedIn34Characters) {
    QString mms, kmh, cm2, m2;
    Run([&] {
        Quantity(11);
        ConvertValue(1, "1");  // m/s
        mms = Cell(1, 1);
        kmh = Cell(1, 3);
        Quantity(7);
        ConvertValue(7, "1");  // km2
        m2 = Cell(1, 1);
        cm2 = Cell(1, 2);
    });
    // Each text is padded to 34 characters: 30 + 4, 27 + 7 and 23 + 11.
    EXPECT_EQ(mms, QString(30, u' ') + "1000");
    EXPECT_EQ(kmh.trimmed().replace(u',', u'.'), "3.6");
    EXPECT_EQ(kmh.size(), 34);
    EXPECT_EQ(m2, QString(27, u' ') + "1000000");  // seven integer digits, no exponent
    EXPECT_EQ(cm2, QString(23, u' ') + "10000000000");
}

TEST_F(ConverterWindow, BelowTheMinimumOfGaugeBarIsAnErrorWhileMinusPoint05MegapascalGaugeConverts) {
    QString inputAfter, focusAfter, valueAfter;
    double barGauge = 0, mpaAbsolute = 0;
    size_t boxesAfterError = 0;
    Run([&] {
        // Below the range of gauge bar: one error box, the input emptied and the value column left
        // blank.
        ConvertValue(4, "-0.2");  // bar gauge
        boxesAfterError = host->boxes.size();
        inputAfter = host->text("edtInputValue");
        focusAfter = host->focusName();
        valueAfter = Cell(1, 1);
        ConvertValue(0, "-0.05");  // MPa gauge
        barGauge = Number(Cell(1, 5));
        mpaAbsolute = Number(Cell(1, 10));
    });
    ASSERT_EQ(boxesAfterError, 1u);
    // The second conversion is in range and adds no box.
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_EQ(host->boxes[0].title, Message("R_ERR00_1"));
    EXPECT_EQ(host->boxes[0].text, Message("R_ERR00_2"));
    EXPECT_FALSE(host->boxes[0].text.isEmpty());
    EXPECT_EQ(inputAfter, "");
    EXPECT_EQ(focusAfter, "edtInputValue");
    EXPECT_EQ(valueAfter, "");
    // -0.05 MPa(G) is -0.5 bar(G), and 0.101325 - 0.05 = 0.051325 MPa(abs).
    EXPECT_DOUBLE_EQ(barGauge, -0.5);
    EXPECT_DOUBLE_EQ(mpaAbsolute, 0.051325);
}

TEST_F(ConverterWindow, KeysConvertChangeTheUnitAndClear) {
    QStringList seen;
    Run([&] {
        auto* edit = host->widget("edtInputValue");
        host->type("edtInputValue", "");
        QTest::keyClicks(edit, "1x e+3");  // x, blank and + are dropped
        seen << host->text("edtInputValue");
        Key(Qt::Key_Return);
        // 1e3 MPa(G) reads 1000 in row 1 and 1000000 kPa(G) in row 2.
        seen << Cell(1, 1).trimmed() << Cell(1, 2).trimmed();  // 1000 MPa(G), 1E6 kPa(G)
        // Two Page Downs from unit 0 reach unit 2 without converting, so row 1 still reads 1000.
        Key(Qt::Key_PageDown);
        Key(Qt::Key_PageDown);
        seen << QString::number(Unit()) << Cell(1, 1).trimmed();  // no conversion by itself
        Key(Qt::Key_PageUp);
        seen << QString::number(Unit());
        Key(Qt::Key_Escape);
        seen << host->text("edtInputValue") << Cell(1, 1);
        // Page Up from unit 1 stops at 0.
        Key(Qt::Key_PageUp);
        Key(Qt::Key_PageUp);
        seen << QString::number(Unit());
        // Neither is a number: no box, and the cleared row stays blank.
        for (const char* no : {"E", "-"}) {
            host->type("edtInputValue", no);
            Key(Qt::Key_Return);
            seen << Cell(1, 1);
        }
        // Torque has five units: Page Up at 0 stays put, End is left to the input, one Page Down
        // reaches 1, and six more stop at 4.
        Quantity(15);  // torque
        Key(Qt::Key_PageUp);
        Key(Qt::Key_End);
        Key(Qt::Key_PageDown);
        seen << QString::number(Unit());
        for (int i = 0; i < 6; ++i)
            Key(Qt::Key_PageDown);
        seen << QString::number(Unit());
    });
    EXPECT_EQ(seen, (QStringList{"1e3", "1000", "1000000", "2", "1000", "1", "", "", "0", "", "", "1", "4"}));
    EXPECT_TRUE(host->boxes.empty());
}

// A comma that is not the decimal separator is never dropped ("1,5" is no
// 15): typed or pasted, it is refused with the input message and stays to
// be put right; the point converts.
TEST_F(ConverterWindow, ACommaThatIsNoDecimalSeparatorIsRefusedTypedOrPasted) {
    if (os::DecimalSeparator() == u',')
        GTEST_SKIP() << "the comma is this environment's decimal separator";
    struct Seen {
        QString input, focus, value;
        size_t boxes;
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> seen;
    double kPa = 0;
    Run([&] {
        for (bool paste : {false, true})
            for (const char* text : {"1,5", "1,000", "2,5e1"}) {
                if (paste)
                    host->paste("edtInputValue", text);
                else
                    host->type("edtInputValue", text);
                Key(Qt::Key_Return);
                seen.push_back({host->text("edtInputValue"), host->focusName(), Cell(1, 1), host->boxes.size()});
            }
        // The point converts: 1.5 MPa(G) is 1500 kPa(G) in row 2.
        ConvertValue(0, "1.5");
        kPa = Number(Cell(1, 2));
    });
    ASSERT_EQ(seen.size(), 6u);
    const char* texts[] = {"1,5", "1,000", "2,5e1"};
    for (size_t i = 0; i < seen.size(); ++i)
        EXPECT_EQ(seen[i], (Seen{texts[i % 3], "edtInputValue", "", i + 1})) << i;
    ASSERT_EQ(host->boxes.size(), 6u);
    for (const auto& box : host->boxes) {
        EXPECT_EQ(box.title, Message("R_ERR00_1"));
        EXPECT_EQ(box.text, Message("R_ERR00_4"));
    }
    EXPECT_FALSE(Message("R_ERR00_4").isEmpty());
    EXPECT_DOUBLE_EQ(kPa, 1500);
}

TEST_F(ConverterWindow, AQuantityWithoutUnitsLeavesTheConverterIdleWithAMessage) {
    {
        db::Connection c(db::Connection::MakeConnectionString(path("data/Vrx.mdb"), path("data/Database.ini")));
        c.open();
        // Angle loses every unit, so its button shows no units and one empty row under the
        // heading.
        c.execute("DELETE FROM VenderItemMaster WHERE CTG_ID = 1013");  // angle
    }
    int units = -1, rows = -1;
    QString unitCell;
    Run([&] {
        Quantity(13);
        units = Units();
        rows = Rows();
        unitCell = Cell(2, 1);
        Key(Qt::Key_PageDown);
        // Choosing the quantity converts once and Enter converts again, giving two R_ERR00_3
        // boxes; Page Down does nothing with an empty list.
        Key(Qt::Key_Return);
        Quantity(0);
    });
    EXPECT_EQ(units, 0);
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(unitCell, "");
    ASSERT_EQ(host->boxes.size(), 2u);
    EXPECT_EQ(host->boxes[0].text, Message("R_ERR00_3"));
    EXPECT_EQ(host->boxes[0].title, Message("R_ERR00_1"));
}

TEST_F(ConverterWindow, WithoutSystemIniTheEnglishDatabase) {
    // Without System.ini and Vrx.mdb, the window opens on the English database with no box.
    QFile::remove(path("System.ini"));
    QFile::remove(path("data/Vrx.mdb"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VRX_APP_DIR_FOR_TESTS "/data/Vrx_English.mdb"), path("data/Vrx_English.mdb")));
    QString caption, unitName;
    double kPa = 0;
    Run([&] {
        caption = host->find<QLabel>("lblInputValue")->text();
        unitName = Cell(2, 1);
        kPa = Number(Cell(1, 2));
    });
    EXPECT_TRUE(host->boxes.empty());
    EXPECT_EQ(caption, "Input value = ");
    EXPECT_EQ(unitName, " MPa(G)");
    EXPECT_DOUBLE_EQ(kPa, 1000);
}

TEST_F(ConverterWindow, InGermanTheCaptionsAndUnitNamesOfTheDatabase) {
    QByteArray ini = folder->read("System.ini");
    // German in System.ini makes the captions and unit names come from the database's German
    // texts.
    ini.replace("LanguageName=English", "LanguageName=German");
    folder->write("System.ini", ini);
    QString caption, heading, rpm;
    Run([&] {
        caption = host->find<QLabel>("lblInputValue")->text();
        heading = Cell(2, 0).trimmed();
        Quantity(12);
        rpm = Cell(2, 3);
    });
    EXPECT_EQ(caption, "Eingabewert = ");
    EXPECT_EQ(heading, "Einheit");
    EXPECT_EQ(rpm, " U/min");
}

TEST_F(ConverterWindow, AMissingDatabaseIsReportedOnceAndTheWindowGoesOn) {
    // Only the failure to open the database is reported; with no connection, Enter's NoConversion
    // stays silent.
    QFile::remove(path("data/Vrx.mdb"));
    int units = -1;
    bool open = false;
    Run([&] {
        open = host->widget("strgUnitList") != nullptr;
        units = Units();
        Key(Qt::Key_Return);
    });
    EXPECT_TRUE(open);
    EXPECT_EQ(units, 0);
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_TRUE(host->boxes[0].text.startsWith("The program database (data/Vrx.mdb) is missing or damaged"));
}

}  // namespace
}  // namespace vrx::converter::testing
