// The compositions carried in history files and in "FormInfo.ini": a case
// saved with its composed pipe comes back with its rows and is calculated
// at once, from the window as from the main program; the last inputs come
// back with their compositions.
#include "FormHost.h"

#include "persist/HistoryFiles.h"

#include <QDir>
#include <QMessageBox>
#include <QRegularExpression>

namespace vrx::charact::testing {
namespace {

class History : public FormHost {
protected:
    // Pipe C composed of three parts (C 1, 1 and 2.5).
    void ComposeEndPipe() {
        WhenComposing([this](QWidget* w) {
            StepParts(1);
            host->typeCell("SgList", 1, 3, "2.5");
            host->click("sbtnCalc");
            QMetaObject::invokeMethod(vrx::testing::FindByName(w, "BtnOK"), "click");
        });
        host->click("BtnSerch_C");
    }
    QStringList ResultCells() {
        QStringList out;
        for (int r = 1; r <= 5; ++r)
            for (int c = 0; c < 4; ++c)
                out << Cell("StringGridResult", c, r);
        for (int r = 0; r < 3; ++r)
            out << Cell("StringGridResult2", 1, r);
        return out;
    }
    QByteArray Unscrambled(const QString& file) {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QByteArray bytes = f.readAll();
        frame::UnscrambleBytes(bytes);
        return bytes;
    }
    // What the next composition of pipe C is handed: RowCount and C3.
    QStringList HandedOver() {
        QStringList keys;
        WhenComposing([&](QWidget*) { keys = {TmpR("IsDef"), TmpR("RowCount"), TmpR("C3")}; });
        host->click("BtnSerch_C");
        return keys;
    }
};

TEST_F(History, ACaseWithAComposedPipeComesBackWithItsRowsAndIsCalculatedAtOnce) {
    const QString file = path("line.H41");
    QStringList saved, reopened, handed;
    QString page, sonic;
    bool locked = false;
    Run([&] {
        ComposeEndPipe();
        host->click("BtnCalculation");
        saved = ResultCells();
        host->fileAnswers = {file};
        host->click("SkinButton2");
        // Another case: pipe C typed.
        host->click("SkinButton6");
        host->click("BtnClear_C");
        host->type("EdtSonic_C", "9");
        host->fileAnswers = {file};
        host->click("BtnDispay");
        page = PageName("Notebook1");
        reopened = ResultCells();
        sonic = host->text("EdtSonic_C");
        locked = !host->enabled("EdtSonic_C");
        EXPECT_EQ(RowCount("StringGrid3"), 4);
        host->click("SkinButton6");
        handed = HandedOver();
    });
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_EQ(host->boxes[0].text, "The history file has been saved.\n" + file);
    EXPECT_EQ(page, "Result");
    EXPECT_EQ(reopened, saved);
    EXPECT_NE(sonic, "9");
    EXPECT_TRUE(locked);
    EXPECT_EQ(handed, (QStringList{"0", "3", "2.5"}));
    EXPECT_FALSE(QFile::exists(path("History.ini")));

    // The composition keys close the [History] section, before its separator.
    const QStringList lines = QString::fromUtf8(Unscrambled(file)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_GT(lines.size(), 150);
    EXPECT_EQ(lines.first(), "[History]");
    EXPECT_TRUE(lines.last().startsWith("DecimalSeparator="));
    EXPECT_EQ(lines[lines.size() - 151], "CurRecordData_A.CDisp[1]=1");
    EXPECT_TRUE(lines.contains("CurRecordData_C.C[3]=2.5"));
    EXPECT_EQ(lines[lines.size() - 2], "CurRecordData_C.B[10]=0.3");

    // Handed over by the main program: calculated as the window opens.
    QFile::remove(path("Tmp_R.ini"));
    folder->write("History.ini", Unscrambled(file));
    QStringList fromMain;
    Run([&] {
        page = PageName("Notebook1");
        fromMain = ResultCells();
        EXPECT_EQ(RowCount("StringGrid3"), 4);
        EXPECT_FALSE(host->enabled("EdtSonic_C"));
    });
    EXPECT_EQ(page, "Result");
    EXPECT_EQ(fromMain, saved);
}

// A case whose list of composed parts has more columns than the list, or
// a composition key beyond its bounds, is refused whole naming the file:
// the window keeps the case it showed. The sound case still opens.
TEST_F(History, ADamagedCaseIsRefusedWholeNamingTheFile) {
    const QString file = path("line.H41"), damaged = path("damaged.H41");
    QStringList saved;
    Run([&] {
        ComposeEndPipe();
        host->click("BtnCalculation");
        saved = ResultCells();
        host->fileAnswers = {file};
        host->click("SkinButton2");
    });
    const QString whole = QString::fromUtf8(Unscrambled(file));
    auto with = [&](const char* key, const char* to) {
        QString t = whole;
        return t.replace(QRegularExpression(QRegularExpression::escape(QString::fromLatin1(key)) + "=[^\\r]*"),
                         QString::fromLatin1(key) + u'=' + QString::fromLatin1(to));
    };
    const struct {
        const char* what;
        QString text;
    } cases[] = {
        {"a list of 64 columns", with("StringGridList.ColCount", "64")},
        {"a composed b of 1E308", with("CurRecordData_C.B[1]", "1E308")},
        {"a composed C of letters", with("CurRecordData_C.C[3]", "abc")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.text, whole);
        QByteArray bytes = c.text.toUtf8();
        frame::ScrambleBytes(bytes);
        folder->write("damaged.H41", bytes);
        host->boxes.clear();
        QString sonicBefore, sonic, pageBefore, page;
        Run([&] {
            sonicBefore = host->text("EdtSonic_C");
            pageBefore = PageName("Notebook1");
            host->fileAnswers = {damaged};
            host->click("BtnDispay");
            sonic = host->text("EdtSonic_C");
            page = PageName("Notebook1");
        });
        EXPECT_EQ(sonic, sonicBefore);
        EXPECT_EQ(page, pageBefore);
        EXPECT_NE(page, "Result");
        ASSERT_EQ(host->boxes.size(), 1u);
        EXPECT_TRUE(host->boxes[0].text.contains(QDir::toNativeSeparators(damaged))) << host->boxes[0].text.toStdString();
    }
    host->boxes.clear();
    QStringList reopened;
    Run([&] {
        host->fileAnswers = {file};
        host->click("BtnDispay");
        reopened = ResultCells();
    });
    EXPECT_EQ(reopened, saved);
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
}

TEST_F(History, ADeclinedOverwriteLeavesTheFileAsItWas) {
    const QString file = path("keep.H41");
    QByteArray before;
    Run([&] {
        host->click("BtnCalculation");
        host->fileAnswers = {file};
        host->click("SkinButton2");
        before = folder->read("keep.H41");
        host->click("SkinButton6");  // back to the inputs
        ComposeEndPipe();
        host->click("BtnCalculation");
        host->fileAnswers = {file};
        host->answers = {QMessageBox::No};
        host->click("SkinButton2");
    });
    ASSERT_FALSE(before.isEmpty());
    EXPECT_EQ(folder->read("keep.H41"), before);
}

TEST_F(History, TheLastInputsComeBackWithTheirCompositions) {
    Run([&] {
        host->type("EdtNumberPiping", "4");
        ComposeEndPipe();
    });
    const QStringList section =
        os::IniFile(path("FormInfo.ini")).readSectionValues(QStringLiteral("CharacteristicForm"));
    ASSERT_FALSE(section.isEmpty());
    EXPECT_TRUE(section.last().startsWith("DecimalSeparator="));
    EXPECT_TRUE(section.contains("CurRecordData_C.C[3]=2.5"));

    QStringList handed;
    QString page, number;
    Run([&] {
        page = PageName("Notebook1");
        number = host->text("EdtNumberPiping");
        EXPECT_EQ(RowCount("StringGrid3"), 4);
        EXPECT_EQ(Cell("StringGrid3", 0, 0), "No.");
        EXPECT_FALSE(host->enabled("EdtSonic_C"));
        EXPECT_TRUE(host->enabled("BtnClear_C"));
        EXPECT_TRUE(host->enabled("EdtSonic_A"));
        handed = HandedOver();
    });
    EXPECT_EQ(page, "Input");
    EXPECT_EQ(number, "4");
    EXPECT_EQ(handed, (QStringList{"0", "3", "2.5"}));
}

// A case saved with P4 in kPa in one language reopens in each other with P4
// in kPa, named in that language, and calculated again to the engine's
// pressures, which read the same back in MPa; a file written before the
// rows kept their units by number reopens the same way from the unit's name.
TEST_F(History, ARowSavedInOneLanguageReopensInItsUnitInEveryOther) {
    const TUpperPipeOutRec e = Engine(DefaultIn(), DefaultOut());
    SaveAndOpenInEachLanguage(
        ".H41",
        [&](const QString& file) {
            Run([&] {
                host->click("BtnCalculation");
                ChooseUnit("StringGridResult", 3, 4, "n_1");
                host->fileAnswers = {file};
                host->click("SkinButton2");
            });
        },
        [&](const QString& language, const QString& file) {
            P4Row p4;
            Run([&] {
                host->fileAnswers = {file};
                host->click("BtnDispay");
                p4 = ReadP4ThenInMPa();
            });
            ExpectP4InKPaThenMPa(p4, language, e);
        });
}

// The units picked for result rows come back when the window reopens:
// P4 in kPa, the consumption in m3/h (dm3/min x 60 / 1000).
TEST_F(History, TheResultRowsUnitsComeBackWhenTheWindowReopens) {
    QString pressureUnit, flowUnit;
    QStringList units;
    double max = 0, flow = 0;
    Run([&] {
        host->click("BtnCalculation");
        ChooseUnit("StringGridResult", 3, 4, "n_1");
        ChooseUnit("StringGridResult2", 2, 2, "n_4");
        pressureUnit = Cell("StringGridResult", 3, 4);
        flowUnit = Cell("StringGridResult2", 2, 2);
    });
    Run([&] {
        host->click("BtnCalculation");
        units << Cell("StringGridResult", 3, 4) << Cell("StringGridResult2", 2, 2);
        max = Number("StringGridResult", 2, 4);
        flow = Number("StringGridResult2", 1, 2);
    });
    const TUpperPipeOutRec e = Engine(DefaultIn(), DefaultOut());
    EXPECT_EQ(pressureUnit, "kPa(G)");
    EXPECT_TRUE(flowUnit.startsWith(QString::fromUtf8("m³/h"))) << flowUnit.toStdString();
    EXPECT_EQ(units, (QStringList{pressureUnit, flowUnit}));
    EXPECT_NEAR(max, e.RES_NOZZLE_MAX * 1000, 0.0005);
    EXPECT_NEAR(flow, e.Consumption * 60 / 1000, 0.0051);
}

}  // namespace
}  // namespace vrx::charact::testing
