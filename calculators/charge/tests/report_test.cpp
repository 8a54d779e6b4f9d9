// The report of a calculation: the labels filled from the window's grids
// in each mode, and the HTML page built from them.
#include "ChargeReport.h"

#include <gtest/gtest.h>

namespace vrx::charge {
namespace {

// A sheet whose input rows name themselves ("n0", "v0", "u0", ...).
ResultSheet Sheet(Mode mode, int inputRows, int resultRows, int viewRows) {
    // Every result row reads 1 and 2 in MPa and every view row 3 and 0.4, so the tests find rows
    // by their indexed names r0 and w0 rather than by values.
    ResultSheet s;
    s.mode = mode;
    // Row r gives nr, vr and ur, so a label's text shows which row and cell it came from.
    for (int r = 0; r < inputRows; ++r)
        s.inputRows.push_back({QStringLiteral("n%1").arg(r), QStringLiteral("v%1").arg(r), QStringLiteral("u%1").arg(r)});
    s.resultHead = {"Isothermal", "Adiabatic"};
    for (int r = 0; r < resultRows; ++r)
        s.resultRows.push_back({QStringLiteral("r%1").arg(r), "1", "2", "MPa"});
    s.timeCaption = "Time";
    s.pressureCaption = "Pressure";
    for (int r = 0; r < viewRows; ++r)
        s.viewRows.push_back({QStringLiteral("w%1").arg(r), "3", "0.4"});
    return s;
}

TEST(ChargeReport, ChargeAndDischargeFillTheRightColumnFromRowFiveAndTwoResultRows) {
    for (Mode mode : {Mode::Charge, Mode::Discharge}) {
        // The grid keeps 4 result rows from an earlier cycle: only two are printed.
        const ReportLabels l = FillReportLabels(Sheet(mode, 8, 4, 2));
        // Row 0's name is at label 1, and rows 1 to 3 take three labels each from 2, so row 3 ends
        // at 10 and slot 11 stays empty with eight input rows.
        EXPECT_EQ(l[1], "n0");
        EXPECT_EQ((QStringList{l[2], l[3], l[4], l[8], l[9], l[10]}), QStringList({"n1", "v1", "u1", "n3", "v3", "u3"}));
        EXPECT_TRUE(l[11].isEmpty());
        // The right column starts with row 4's name at 17, and rows 5 to 7 take 18 to 26.
        EXPECT_EQ(l[17], "n4");
        EXPECT_EQ((QStringList{l[18], l[24], l[25], l[26]}), QStringList({"n5", "n7", "v7", "u7"}));
        EXPECT_TRUE(l[27].isEmpty());
        EXPECT_FALSE(l.secondSection);
        // The heads are at 49 and 50, and each result row takes four labels from 51: r1 starts at
        // 55 = 51 + 4 and ends with its unit at 58.
        EXPECT_EQ((QStringList{l[49], l[50], l[51], l[55], l[58]}),
                  QStringList({"Isothermal", "Adiabatic", "r0", "r1", "MPa"}));
        // Slots 59 to 66 hold two more result rows (r2 at 59 and r3 at 63 in the cycle) and stay
        // empty here although the sheet has four.
        for (int n = 59; n <= 66; ++n)
            EXPECT_TRUE(l[n].isEmpty()) << n;
        // The captions are at 67 and 68 and the view rows take three labels each from 69, so a
        // third row would start at 75.
        EXPECT_EQ((QStringList{l[67], l[68], l[69], l[72]}), QStringList({"Time", "Pressure", "w0", "w1"}));
        EXPECT_TRUE(l[75].isEmpty());
    }
}

TEST(ChargeReport, TankToTankPrintsBothTanksAndFourViewRows) {
    const ReportLabels l = FillReportLabels(Sheet(Mode::TankToTank, 9, 2, 4));
    // Rows 4 and 5 fill 11 to 16 of the left column, so the right column starts with row 6, two
    // rows later in the sheet than in charge.
    EXPECT_EQ((QStringList{l[11], l[12], l[13], l[14], l[15], l[16]}),
              QStringList({"n4", "v4", "u4", "n5", "v5", "u5"}));
    EXPECT_EQ(l[17], "n6");
    EXPECT_EQ((QStringList{l[18], l[21], l[23]}), QStringList({"n7", "n8", "u8"}));
    EXPECT_TRUE(l[24].isEmpty());
    EXPECT_EQ((QStringList{l[75], l[76], l[77], l[78], l[79], l[80]}),
              QStringList({"w2", "3", "0.4", "w3", "3", "0.4"}));
}

TEST(ChargeReport, TheCycleFillsBothSectionsAsTheSupplyWasGiven) {
    ResultSheet byC = Sheet(Mode::ChargeDischarge, 16, 4, 2);
    byC.supplyByC = true;
    ReportLabels l = FillReportLabels(byC);
    EXPECT_TRUE(l.secondSection);
    // With supplyByC and 16 rows, row 7 is at 24, row 8 at 27 and row 9 at 28, up to row 15 at 46
    // to 48.
    EXPECT_EQ((QStringList{l[17], l[18], l[24], l[27], l[28], l[46], l[48]}),
              QStringList({"n4", "n5", "n7", "n8", "n9", "n15", "u15"}));
    // The cycle prints all four result rows: r2 at 59 and r3 at 63, ending with MPa at 66.
    EXPECT_EQ((QStringList{l[59], l[63], l[66]}), QStringList({"r2", "r3", "MPa"}));

    const ReportLabels byQ = FillReportLabels(Sheet(Mode::ChargeDischarge, 15, 4, 2));
    // Without supplyByC and with 15 rows, row 7 moves from 24 to 27, so from there each slot holds
    // the row one before: row 14 is at 46, where row 15 was.
    EXPECT_EQ((QStringList{byQ[18], byQ[21], byQ[27], byQ[28], byQ[46]}),
              QStringList({"n5", "n6", "n7", "n8", "n14"}));
    EXPECT_TRUE(byQ[24].isEmpty());
}

TEST(ChargeReport, ThePageEscapesItsTextsRefersToTheChartBesideItAndLeavesOutEmptyRows) {
    ReportHead h;
    h.pageTitle = "Calculation Report";
    h.titleLine = "Title:Tank <A> & B";
    h.registrantLine = "Registrant:J. Smith";
    h.dateLine = "Date:2026-12-14";
    h.calculatorName = "Tank Charge and Discharge";
    h.inputTitle = "Input";
    h.resultTitle = "Calculation Result";
    ResultSheet s = Sheet(Mode::Charge, 8, 2, 2);
    // "0<3" checks that cell values are escaped as the title is.
    s.inputRows[1][1] = "0<3";
    const QString page = BuildHtml(h, FillReportLabels(s)).join(u'\n');
    EXPECT_TRUE(page.contains("charset=utf-8"));
    EXPECT_TRUE(page.contains("<title>Calculation Report</title>"));
    EXPECT_TRUE(page.contains("Title:Tank &lt;A&gt; &amp; B"));
    EXPECT_FALSE(page.contains("<A>"));
    // Row 0 prints only its name in bold, with &nbsp in its value and unit cells.
    EXPECT_TRUE(page.contains("<tr><td width=\"300\"  align=\"left\"><b>n0</b></td><td width=\"150\" align=\"right\">"
                              "&nbsp</td><td width=\"150\" align=\"left\">&nbsp</td></tr>"));
    EXPECT_TRUE(page.contains("<td width=\"150\" align=\"right\">0&lt;3</td>"));
    EXPECT_TRUE(page.contains("<tr><td width=\"240\"  align=\"left\">&nbsp</td><td width=\"120\" align=\"center\">"
                              "Isothermal</td>"));
    EXPECT_TRUE(page.contains("<img border=\"0\" src=\"Chart.bmp\">"));
    // Charge: two result rows, no rows of the cycle, no second section of the right column.
    EXPECT_TRUE(page.contains(">r1</td>"));
    // The head row and the two result rows, and nothing from the empty slots 59 to 66.
    EXPECT_EQ(page.count("<td width=\"240\""), 3);
    // Empty slots such as 11 print no bold name cell.
    EXPECT_FALSE(page.contains("<b></b>"));
    // An empty comment still writes its cell.
    EXPECT_TRUE(page.endsWith("<font size=\"2\">&nbsp</font></div></td></tr></table></div></html>"));
}

}  // namespace
}  // namespace vrx::charge
