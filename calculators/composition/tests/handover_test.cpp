// The composition opened by another calculator: the values and lists
// handed back on OK, the parts of "Tmp_R.ini" in and out, nothing on
// Cancel; and the two builds side by side in one process.
#include "CompositionFixture.h"

#include "os/IniFile.h"

#include <QFile>
#include <dlfcn.h>

namespace vrx::composition::testing {
namespace {

// Two parts (C 1, b 0.3) in series, as shown to six decimals.
const QStringList kSeries = {"0.757216", "3.786078", "0.197274"};
// Part 1 (C 1, b 0.3) with part 2 (S 10, b 0.5) in series.
const QStringList kCAndS = {"0.965349", "4.826744", "0.231184"};

QStringList Texts(const VrxStringList& l) {
    QStringList out;
    // Only the first `count` items are read, each taken as UTF-8.
    for (int32_t i = 0; i < l.count; ++i)
        out << QString::fromUtf8(l.items[i]);
    return out;
}

void Fill(VrxStringList& l, const QStringList& texts) {
    for (const QString& t : texts)
        VrxStringListAdd(&l, t.toUtf8().constData());
}

// Inits both lists on construction and clears them on destruction, so each test starts with two
// empty lists and frees what the window added.
class Lists {
public:
    VrxStringList models, lengths;
    Lists() {
        VrxStringListInit(&models);
        VrxStringListInit(&lengths);
    }
    ~Lists() {
        VrxStringListClear(&models);
        VrxStringListClear(&lengths);
    }
};

class HandOver : public CompositionHost {
protected:
    // Sentinels of -1 show whether the window wrote anything: the Cancel tests expect them
    // unchanged.
    double c = -1, s = -1, b = -1;
    int32_t unitC = -1, unitS = -1, unitB = -1;
    Lists lists;
    // Wraps the entry in a callable for Call. The results land in the fixture's fields.
    auto Values(bool calcAtOnce) {
        return [this, calcAtOnce](uintptr_t h) {
            return ShowCompositionCaclForm_GetValue(h, &c, &s, &b, &unitC, &unitS, &unitB, &lists.models,
                                                    &lists.lengths, calcAtOnce);
        };
    }
    // Stays 0 unless the window hands back its handle on OK.
    uintptr_t window = 0;
    auto Record(bool noRecalcOnOK) {
        return [this, noRecalcOnOK](uintptr_t h) {
            return ShowCompositionCaclForm_GetValue_41(h, &unitC, &unitS, &unitB, &window, noRecalcOnOK);
        };
    }
    // Tmp_R.ini with the given keys of section RecordData.
    void WriteTmpR(const QString& keys) {
        // Replaces the whole file, so no key from an earlier write survives. Keys must end in
        // CRLF.
        folder->write("Tmp_R.ini", ("[RecordData]\r\n" + keys).toUtf8());
    }
    QString Key(const char* key) const {
        return os::IniFile(path("Tmp_R.ini")).readString("RecordData", key, "<none>");
    }
};

TEST_F(HandOver, ValuesComeBackInTheCallersUnitsWithBothListsFilled) {
    QStringList shown;
    bool ownButtons = true;
    const bool ok = Call(Values(true), [&] {
        shown = Results();  // calculated at once
        // A window opened for another calculator hides its own Save and Print buttons.
        ownButtons = host->find<QWidget>("skbtnSave")->isVisible() || host->find<QWidget>("skbtnPrint")->isVisible();
        EXPECT_TRUE(host->find<QWidget>("BtnOK")->isVisible());
        host->click("BtnOK");
    });
    ASSERT_TRUE(ok);
    EXPECT_EQ(shown, kSeries);
    EXPECT_FALSE(ownButtons);
    // The composed values as shown (six decimals): (C 1, b 0.3) twice in series.
    const TCondMixOutRec m = Composed(0, {{1, 0.3}, {1, 0.3}});
    // Exact equality shows the values handed back are the six-decimal texts shown, not the
    // engine's full doubles. The EXPECT_NEAR checks below tie those texts to the engine within
    // half a unit of the last decimal.
    EXPECT_EQ(std::make_tuple(c, s, b), std::make_tuple(0.757216, 3.786078, 0.197274));
    EXPECT_NEAR(c, m.C, 5e-7);
    EXPECT_NEAR(s, m.S, 5e-7);
    EXPECT_NEAR(b, m.b, 5e-7);
    // dm3/(s.bar), mm2 and the ratio, as the caller's own items number them.
    EXPECT_EQ(std::make_tuple(unitC, unitS, unitB), std::make_tuple(0, 2, 2));
    EXPECT_EQ(Texts(lists.models), (QStringList{"", ""}));
    EXPECT_EQ(Texts(lists.lengths), (QStringList{"", ""}));
    // A window opened for another calculation keeps no inputs.
    EXPECT_FALSE(QString::fromUtf8(folder->read("FormInfo.ini")).contains("[CompositionCaclForm]"));
}

TEST_F(HandOver, WithoutCalculatingAtOnceTheComposedValuesReadZeroUntilCalculated) {
    QStringList before, after;
    const bool ok = Call(Values(false), [&] {
        before = Results();
        host->click("BtnOK");  // OK calculates
        // `after` is not checked. The handed-back c below is what shows that OK calculated.
        after = {QString::number(c)};
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(before, (QStringList{"0", "0", "0"}));
    EXPECT_EQ(c, 0.757216);
}

TEST_F(HandOver, ThreeModelsGiveThreePartsAndThreeEntriesBack) {
    // Three models make three parts. Drovin2 is called because it is the build with Model and
    // Length columns.
    Fill(lists.models, {"SV5-01", "FS-06-01", QString::fromUtf8("T0604-1 Ø6")});
    // Lengths are matched to parts by index, so the extra fourth one is dropped. The list comes
    // back with three entries.
    Fill(lists.lengths, {"", "", "1", "7"});  // the fourth length has no part
    std::vector<QStringList> rows;
    const bool ok = Call(
        [this](uintptr_t h) {
            return Drovin2Caller_GetValue(h, &c, &s, &b, &unitC, &unitS, &unitB, &lists.models, &lists.lengths,
                                          true);
        },
        [&] {
            for (int r = 1; r <= Parts(); ++r)
                rows.push_back(Row(r));
            host->click("BtnOK");
        });
    ASSERT_TRUE(ok);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (QStringList{"1", "1", "", "0.3", "SV5-01", ""}));
    EXPECT_EQ(rows[2], (QStringList{"3", "1", "", "0.3", QString::fromUtf8("T0604-1 Ø6"), "1"}));
    EXPECT_EQ(Texts(lists.models), (QStringList{"SV5-01", "FS-06-01", QString::fromUtf8("T0604-1 Ø6")}));
    EXPECT_EQ(Texts(lists.lengths), (QStringList{"", "", "1"}));
}

TEST_F(HandOver, CancelHandsNothingBackAndAMissingListIsRefused) {
    Fill(lists.models, {"A"});
    // The user never presses OK, so Call closes the window with its default Cancel button.
    const bool ok = Call(Values(true), [&] { host->typeCell("SgList", 1, 1, "5"); });
    EXPECT_FALSE(ok);
    EXPECT_EQ(std::make_tuple(c, s, b, unitC), std::make_tuple(-1.0, -1.0, -1.0, -1));
    EXPECT_EQ(Texts(lists.models), (QStringList{"A"}));
    // No list: refused at once, no window.
    EXPECT_FALSE(ShowCompositionCaclForm_GetValue(host->handle(), &c, &s, &b, &unitC, &unitS, &unitB, nullptr,
                                                  &lists.lengths, true));
    // A list whose fields do not agree with each other is also refused.
    VrxStringList broken{nullptr, 3, 0};
    EXPECT_FALSE(ShowCompositionCaclForm_GetValue(host->handle(), &c, &s, &b, &unitC, &unitS, &unitB, &broken,
                                                  &lists.lengths, true));
}

// A C part and an S part from "Tmp_R.ini": calculated once at opening,
// confirmed, and written back in the window's parts.
TEST_F(HandOver, TheHandOverFileIsReadCalculatedAndRewrittenOnOk) {
    // Part 1 is given by C and part 2 by S (SDisp2=1). ResC=9 is a stale result that the
    // calculation at opening replaces.
    WriteTmpR("IsDef=0\r\nRowCount=2\r\nResC=9\r\nC1=1\r\nB1=0.3\r\nCDisp2=0\r\nSDisp2=1\r\nS2=10\r\nB2=0.5\r\n"
              "IsNew2=0\r\n");
    // Remembered inputs of the window are not shown here.
    folder->write("FormInfo.ini", "[CompositionCaclForm]\r\nSgList.RowCount=4\r\nDecimalSeparator=.\r\n");
    QStringList shown;
    std::vector<QStringList> rows;
    const bool ok = Call(Record(false), [&] {
        shown = Results();
        rows = {Row(1), Row(2)};
        EXPECT_EQ(Parts(), 2);
        host->click("BtnOK");
    });
    ASSERT_TRUE(ok);
    EXPECT_EQ(shown, kCAndS);
    EXPECT_EQ(rows[0], (QStringList{"1", "1", "", "0.3", "", ""}));
    EXPECT_EQ(rows[1], (QStringList{"2", "", "10", "0.5", "", ""}));
    EXPECT_EQ(std::make_tuple(unitC, unitS, unitB), std::make_tuple(0, 2, 2));
    EXPECT_NE(window, 0u);
    const QStringList keys = {"IsDef", "RowCount", "CDisp1", "SDisp1", "C1", "S1", "CDisp2",
                              "SDisp2", "C2", "S2", "B2", "Length2", "IsNew2", "Model2", "CDisp3"};
    const QStringList values = {"0", "2", "1", "0", "1", "5", "0", "1", "2", "10", "0.5", "0", "0", "", "1"};
    for (int i = 0; i < keys.size(); ++i)
        EXPECT_EQ(Key(keys[i].toLatin1().constData()), values[i]) << qPrintable(keys[i]);
    // The composed values as shown, the engine's to six decimals.
    const TCondMixOutRec m = Composed(0, {{1, 0.3}, {2, 0.5}});
    const std::tuple<const char*, const char*, double> composed[] = {
        {"ResC", "0.965349", m.C}, {"ResS", "4.826744", m.S}, {"ResB", "0.231184", m.b}};
    // Each result key must match both the text shown and the engine's value.
    for (const auto& [key, shown, value] : composed) {
        EXPECT_EQ(Key(key), shown) << key;
        EXPECT_NEAR(Key(key).toDouble(), value, 5e-7) << key;
    }
    // simplified() turns the CRLFs into spaces. This checks the section header and that IsDef,
    // RowCount and ResC come first, in that order.
    EXPECT_TRUE(QString::fromUtf8(TmpR()).simplified().startsWith("[RecordData] IsDef=0 RowCount=2 ResC="));
}

TEST_F(HandOver, CancelLeavesTheHandOverFileAsItWas) {
    WriteTmpR("IsDef=0\r\nRowCount=3\r\nC3=4\r\n");
    const QByteArray before = TmpR();
    const bool ok = Call(Record(false), [&] {
        host->typeCell("SgList", 1, 1, "2");
        host->step("SpdNumber", 1);
    });
    EXPECT_FALSE(ok);
    // The edits and the extra part made before Cancel leave the file byte-for-byte as written.
    EXPECT_EQ(TmpR(), before);
    EXPECT_EQ(std::make_tuple(unitC, unitS, unitB, window), std::make_tuple(-1, -1, -1, uintptr_t(0)));
}

TEST_F(HandOver, IsDefShowsTwoDefaultPartsAndIsWrittenBack) {
    // With IsDef=1, RowCount=5 and C1=7 are ignored and two default parts are shown.
    WriteTmpR("IsDef=1\r\nRowCount=5\r\nC1=7\r\n");
    std::vector<QStringList> rows;
    ASSERT_TRUE(Call(Record(false), [&] {
        rows = {Row(1), Row(2)};
        EXPECT_EQ(Parts(), 2);
        host->click("BtnOK");
    }));
    EXPECT_EQ(rows[0], (QStringList{"1", "1", "", "0.3", "", ""}));
    EXPECT_EQ(Key("IsDef"), "1");
    EXPECT_EQ(Key("RowCount"), "2");
}

// Four parts lowered to three and confirmed: part 4 stays as it was read.
TEST_F(HandOver, LoweringTheNumberKeepsTheLeftOutPartsAsRead) {
    // Part 4 is read, then left out by lowering to three. Its keys must still be in the file after
    // OK.
    WriteTmpR("IsDef=0\r\nRowCount=4\r\nC4=3.5\r\nModel4=SV5-03\r\n");
    ASSERT_TRUE(Call(Record(false), [&] {
        host->step("SpdNumber", -1);
        host->click("BtnOK");
    }));
    EXPECT_EQ(Key("RowCount"), "3");
    EXPECT_EQ(Key("C4"), "3.5");
    EXPECT_EQ(Key("Model4"), "SV5-03");
}

// Without a new calculation on OK, composed values cleared by an edit are
// refused with "R_MSG0007" and the window stays open.
TEST_F(HandOver, OkWithTheComposedCShownAsZeroIsRefused) {
    // Record(true) asks for no recalculation on OK, so OK relies on the results already shown.
    WriteTmpR("IsDef=0\r\nRowCount=2\r\n");
    const QByteArray before = TmpR();
    bool stillOpen = false;
    const bool ok = Call(Record(true), [&] {
        // Any cell edit clears the composed values to 0.
        host->typeCell("SgList", 1, 2, "3");
        EXPECT_EQ(host->text("EdtC"), "0");
        host->click("BtnOK");
        stillOpen = host->find<QWidget>(kWindow) != nullptr;
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_FALSE(ok);
    EXPECT_EQ(host->lastBox(), "The composed values are not calculated yet. Calculate them before you press OK.");
    EXPECT_EQ(TmpR(), before);
}

// Drovin and Drovin2 export the same names; the library linked with Drovin2
// reaches Drovin2 in a process that links Drovin, and each shows its grid.
TEST_F(HandOver, EachCallerReachesTheBuildItWasLinkedWith) {
    Dl_info mine{}, theirs{};
    // dladdr names the shared object that holds an address. This test's reference resolves into
    // libDrovin.so, while the caller library's reference resolves into libDrovin2.so.
    ASSERT_NE(dladdr(reinterpret_cast<void*>(&ShowCompositionCaclForm_GetValue_41), &mine), 0);
    ASSERT_NE(dladdr(Drovin2Caller_Target(), &theirs), 0);
    EXPECT_TRUE(QString::fromUtf8(mine.dli_fname).endsWith("/libDrovin.so")) << mine.dli_fname;
    EXPECT_TRUE(QString::fromUtf8(theirs.dli_fname).endsWith("/libDrovin2.so")) << theirs.dli_fname;

    // Each flag starts at the value that fails its check, so a window that never shows cannot
    // pass.
    bool drovinModel = true, drovin2Model = false, drovinFind = true, drovin2Find = false;
    Run([&] {
        auto* g = host->find<QTableWidget>("SgList");
        // Columns 4 and 5 hold the model and the length, as the row texts in the other tests show.
        drovinModel = !g->isColumnHidden(4) && !g->isColumnHidden(5);
        drovinFind = host->find<QWidget>("BtnFind")->isVisible() || host->find<QWidget>("F1")->isVisible();
    });
    host->host().show();
    Run2([&] {
        auto* g = host->find<QTableWidget>("SgList");
        drovin2Model = !g->isColumnHidden(4) && !g->isColumnHidden(5);
        // Drovin2 shows BtnFind and F1 but not F2.
        drovin2Find = host->find<QWidget>("BtnFind")->isVisible() && host->find<QWidget>("F1")->isVisible() &&
                      !host->find<QWidget>("F2")->isVisible();
    });
    EXPECT_FALSE(drovinModel);
    EXPECT_FALSE(drovinFind);
    EXPECT_TRUE(drovin2Model);
    EXPECT_TRUE(drovin2Find);
}

}  // namespace
}  // namespace vrx::composition::testing
