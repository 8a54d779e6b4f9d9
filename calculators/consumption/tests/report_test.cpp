// The report of the list of systems: each kind's block laid out as the
// report shows it, and the HTML page against a page written by hand
// (tests/golden/consumption_report.html).
#include "ConsumptionReport.h"
#include "print/HtmlReport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Builds a three-system report (a cylinder, a rotary actuator and an air blow) through ReportBlock
// with a caption map and a unit map. It then checks three things: the HTML page
// ConsumptionHtmlPage produces against a stored page, the layout of each kind's block and list
// line, and the page for an empty list. GoldenCase is the shared input. System fills the fields
// every kind shares, and each case adds its own kind's fields. Names and titles carry <, > and &,
// so the byte-for-byte comparison also pins their escaping. PrintTo makes gtest print QStrings as
// quoted text in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace vrx::consumption {
namespace {

// The English captions of the window's controls the report reads.
QString Caption(const QString& control) {
    // Keys must match the control names ReportBlock asks for exactly, spelling included. PlLeft
    // and PlRight keep their surrounding spaces so the block test can see the header trimmed.
    static const QMap<QString, QString> captions = {
        {"LblActuationg", "Number of cycles"},
        {"LblNt0_Type", "Type"},           {"LblNt1_Type", "Type"},
        {"LblNt0_Series", "Series"},       {"LblNt1_Series", "Series"},
        {"LblNt0_Model", "Model"},         {"LblNt1_Model", "Model"},
        {"LblNt3_Model", "Model"},
        {"LblNt0_Cylinder", "Cylinder bore"}, {"LblNt0_Rod", "Rod diameter"}, {"LblNt0_Stroke", "Stroke"},
        {"LblNt1_LeftVolume", "Volume A (left)"}, {"LblNt1_RigheVolume", "Volume B (right)"},
        {"LblNt3_NozzleDiameter", "Nozzle diameter"}, {"LblNt3_NumberofNozzle", "Number of nozzles"},
        {"LblNt3_Nozzleinletpress", "Nozzle inlet pressure"}, {"LblNt3_BlowTime", "Blow time"},
        {"PlLeft", " Rod side (Left) "},    {"PlRight", " Head side (Right) "},
        {"LblLeft_Series", "Series"},      {"LblRigth_Series", "Series"},
        {"LblLeft_Model", "Model"},        {"LblRigth_Model", "Model"},
        {"LblLeft_Inner", "Tube inner diameter (left)"}, {"LblRigth_Inner", "Tube inner diameter (right)"},
        {"LblLeft_Length", "Tube length (left)"},        {"LblRigth_Length", "Tube length (right)"},
        {"LblLeft_Supply", "Supply pressure (left)"},    {"LblRigth_Supply", "Supply pressure (right)"},
        {"LblAmbient", "Ambient temperature"},           {"LblNumber", "Number of systems"},
        {"BtnAmbient", "degC (label)"},
    };
    // An unknown control yields its own name in angle brackets, e.g. "LblFoo" gives "<LblFoo>". A
    // caption missing from the map then shows up in the page diff instead of as an empty string.
    return captions.value(control, "<" + control + ">");
}

// Values as stored, with the unit each was entered in.
ValueView Show(const SystemRecord& s, int field) {
    // Only fields that have a unit are listed. QMap::value gives an empty QString for any other
    // field, so e.g. fld::Number gets no unit from Show.
    static const QMap<int, QString> units = {
        {fld::Nt0_Cylinder, "mm"}, {fld::Nt0_Rod, "mm"},       {fld::Nt0_Stroke, "mm"},
        {fld::Nt1_LeftVolume, "cm³"}, {fld::Nt1_RightVolume, "cm³"},
        {fld::Nt3_NozzleDiameter, "mm"}, {fld::Nt3_Nozzleinletpress, "MPa(G)"}, {fld::Nt3_BlowTime, "s"},
        {fld::Ambient, "°C"},
        {fld::Left_Inner, "mm"},   {fld::Left_Length, "m"},    {fld::Left_Supply, "MPa(G)"},
        {fld::Rigth_Inner, "mm"},  {fld::Rigth_Length, "m"},   {fld::Rigth_Supply, "MPa(G)"},
        {fld::RESULT_AIR, "dm³(ANR)"}, {fld::CALC_COST, "$"},
    };
    // Pairs the stored text with its unit in that order, e.g. Nt0_Cylinder "63" with "mm".
    return {s[field], units.value(field)};
}

// Air and cost are written both to the list columns and to RESULT_AIR and CALC_COST, the fields
// Show has units for, so every place that reads them holds the same text.
SystemRecord System(const QString& no, int kind, const QString& components, const QString& name,
                     const QString& air, const QString& cost) {
    SystemRecord s;
    s.set(fld::No, no);
    // The kind goes in as its number in text: GoldenCase uses 0 for the cylinder, 1 for the rotary
    // actuator and 3 for the air blow.
    s.set(fld::Type_Index, QString::number(kind));
    s.set(fld::Components, components);
    s.set(fld::SystemName, name);
    s.set(fld::AirConsumption, air);
    s.set(fld::RESULT_AIR, air);
    s.set(fld::Cost, cost);
    s.set(fld::CALC_COST, cost);
    // Left and right tubes are identical, and all of these are plain literals turned into QString
    // by fromUtf8 in the loop below.
    const std::pair<int, const char*> common[] = {
        {fld::Ambient, "20"},      {fld::Number, "2"},         {fld::Actuationg, "3"},
        {fld::Left_Series, "TN nylon tube"}, {fld::Left_Model, "TN0604"}, {fld::Left_Inner, "4"},
        {fld::Left_Length, "1"},   {fld::Left_Supply, "0.5"},
        {fld::Rigth_Series, "TN nylon tube"}, {fld::Rigth_Model, "TN0604"}, {fld::Rigth_Inner, "4"},
        {fld::Rigth_Length, "1"},  {fld::Rigth_Supply, "0.5"},
    };
    for (const auto& [field, text] : common)
        s.set(field, QString::fromUtf8(text));
    return s;
}

ConsumptionReportData GoldenCase() {
    // The system name holds <, > and &, so the stored page must show it escaped.
    SystemRecord cylinder = System("1", 0, "Cylinder", "Press <A> & B", "22.067", "0.04413");
    cylinder.set(fld::Nt0_Type, "Double acting");
    cylinder.set(fld::Nt0_Series, "CA ISO cylinder");
    cylinder.set(fld::Nt0_Model, "CA63-[]");
    cylinder.set(fld::Nt0_Cylinder, "63");
    cylinder.set(fld::Nt0_Rod, "20");
    cylinder.set(fld::Nt0_Stroke, "100");
    SystemRecord rotary = System("2", 1, "Rotary actuator", "Type2", "1.265", "0.00253");
    rotary.set(fld::Nt1_Type, "Vane");
    rotary.set(fld::Nt1_Series, "RV vane actuator");
    rotary.set(fld::Nt1_Model, "RV20-180");
    rotary.set(fld::Nt1_LeftVolume, "7.1");
    rotary.set(fld::Nt1_RightVolume, "7.1");
    SystemRecord blow = System("3", 3, "Air blow", "Type3", "22.902", "0.0458");
    blow.set(fld::Nt3_Model, "KN-R1/8-15");
    blow.set(fld::Nt3_NozzleDiameter, "1.5");
    blow.set(fld::Nt3_NumberofNozzle, "2");
    blow.set(fld::Nt3_Nozzleinletpress, "0.5");
    blow.set(fld::Nt3_BlowTime, "1");

    ConsumptionReportData d;
    d.pageTitle = "Calculation Report";
    d.titleLine = "Title:Plant <B> & Co";
    d.registrantLine = "Registrant:J. Smith";
    d.dateLine = "Date:2026-12-14";
    d.calculatorName = "Air Consumption";
    // fromUtf8 is needed because the text contains ³, which is not plain ASCII.
    d.costLine = QString::fromUtf8("Compressed-air cost   2 $/m³(ANR)");
    d.columns = {"No.", "Components", "System name", "Air consumption", "Cost"};
    // The blocks are built here in list order, so systems[0], [1] and [2] are the cylinder, rotary
    // actuator and air blow, as the block test indexes them.
    for (const SystemRecord& s : {cylinder, rotary, blow})
        d.systems.push_back(ReportBlock(s, Caption, Show));
    d.totalCaption = "Total";
    d.airTotal = "46.235";
    d.airUnit = QString::fromUtf8("dm³(ANR)");
    d.costTotal = "0.09247";
    d.currency = "$";
    // The comment holds double quotes and a comma, so the stored page fixes how such characters
    // appear.
    d.comment = "\"a b\",c";
    d.version = "Version: 1.0.00";
    return d;
}

// A file that cannot be opened gives an empty array. The first test rejects that with ASSERT_FALSE
// rather than comparing against nothing.
QByteArray ReadFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString GoldenPage() {
    // Resolved from __FILE__, the source path at build time, so the stored page is found beside
    // this source whatever the working directory.
    return QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("golden/consumption_report.html"));
}

TEST(ConsumptionReport, ThePageMatchesTheHandWrittenOneWithEveryTextEscaped) {
    // The page is written into a directory QTemporaryDir removes when the test ends. It is then
    // read back, so the bytes SaveHtmlPage actually wrote are what gets compared.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("page.html"));
    ASSERT_TRUE(frame::SaveHtmlPage(file, ConsumptionHtmlPage(GoldenCase())));
    const QByteArray expected = ReadFile(GoldenPage());
    ASSERT_FALSE(expected.isEmpty());
    // Compared as std::string so a failure prints both pages in full.
    EXPECT_EQ(ReadFile(file).toStdString(), expected.toStdString());
}

// An air blow has no tubes: groups 2 and 3 hold only their last row, and
// a unit the show function does not give comes from the unit label.
TEST(ConsumptionReport, BlocksFollowTheKindAndTakeMissingUnitsFromTheLabels) {
    const ConsumptionReportData d = GoldenCase();
    const ReportSystem& blow = d.systems[2];
    // box is indexed [row][group] from 0. So g = 1 and 2 are the groups the comment above calls 2
    // and 3, and row 6 is their last row.
    for (size_t row = 0; row < 6; ++row)
        for (size_t g = 1; g < 3; ++g)
            EXPECT_EQ(blow.box[row][g].label, QString()) << row << g;
    EXPECT_EQ(blow.box[6][1].label, "Ambient temperature");
    EXPECT_EQ(blow.box[6][2].label, "Number of systems");
    EXPECT_EQ(d.systems[0].box[0][1].label, "Rod side (Left)");  // header trimmed
    // The line's air and cost carry their units.
    EXPECT_EQ(d.systems[0].line[3], QString::fromUtf8("22.067 dm³(ANR)"));
    EXPECT_EQ(d.systems[0].line[4], "0.04413 $");

    // A cylinder with only the ambient set is built with an empty show function, so every unit
    // must come from a label caption. BtnAmbient's caption "degC (label)" differs from Show's
    // "°C", which tells the two sources apart.
    SystemRecord unitless;
    unitless.set(fld::Type_Index, "0");
    unitless.set(fld::Ambient, "25");
    const ReportSystem r = ReportBlock(unitless, Caption, {});
    EXPECT_EQ(r.box[6][1].value, "25");
    EXPECT_EQ(r.box[6][1].unit, "degC (label)");
    EXPECT_EQ(r.box[6][2].unit, QString());  // the number of systems has no unit
}

TEST(ConsumptionReport, AnEmptyListHasNoSystemBlocksButItsTotals) {
    ConsumptionReportData d = GoldenCase();
    d.systems.clear();
    d.airTotal = d.costTotal = "0";
    // With no systems the page still has 12 lines. Index 8 is empty, no #FFFF00 colour appears
    // anywhere, and index 9 shows the total followed straight by its unit, "0dm³(ANR)".
    const QStringList page = ConsumptionHtmlPage(d);
    ASSERT_EQ(page.size(), 12);
    EXPECT_EQ(page[8], QString());
    EXPECT_FALSE(page.join('\n').contains("#FFFF00"));
    EXPECT_TRUE(page[9].contains(QString::fromUtf8("<td width=\"200\">0dm³(ANR)</td>")));
}

}  // namespace
}  // namespace vrx::consumption
