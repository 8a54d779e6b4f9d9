/*
 * Turns one system record into the texts of its report block and writes the HTML page of the whole
 * report. ReportBlock builds a system's five line texts and its 7 by 3 box. The box's first column
 * depends on the system's kind; the other two describe the left and right tubes, ending with the
 * ambient temperature and the number of systems. Labels and units are control captions looked up
 * through CaptionOf. Values come through ShowValue, or raw from the record when none is given.
 * ConsumptionHtmlPage lays out the same ConsumptionReportData that the print form uses, as tables
 * 1024 wide.
 */
#include "ConsumptionReport.h"

#include "ConsumptionRules.h"
#include "print/HtmlReport.h"

namespace vrx::consumption {

namespace {

// One cell of the box, described by the names of the controls whose captions supply its label and
// unit, and by the record field supplying its value.
struct CellDef {
    const char* caption;  // control whose caption is the label; "" for an empty cell
    int field;            // kHeader: the caption trimmed, nothing else
    const char* unit;     // control whose caption is the unit, or ""
};
// Marks a caption-only cell, used for the tube side headings.
constexpr int kHeader = -1;
// An empty cell: Cell returns all three texts empty for it.
constexpr CellDef kNone{"", kHeader, ""};
using Column = std::array<CellDef, 7>;

// The first row of every kind column.
const CellDef kCycles{"LblActuationg", fld::Actuationg, ""};

// The columns are built once. The cylinder column fills all seven rows; rotary, gripper and air
// blow fill six and leave the last empty.
const Column& KindColumn(Kind kind) {
    static const Column cylinder{{kCycles,
                                  {"LblNt0_Type", fld::Nt0_Type, ""},
                                  {"LblNt0_Series", fld::Nt0_Series, ""},
                                  {"LblNt0_Model", fld::Nt0_Model, ""},
                                  {"LblNt0_Cylinder", fld::Nt0_Cylinder, "BtnNt0_Cylinder"},
                                  {"LblNt0_Rod", fld::Nt0_Rod, "BtnNt0_Rod"},
                                  {"LblNt0_Stroke", fld::Nt0_Stroke, "BtnNt0_Stroke"}}};
    static const Column rotary{{kCycles,
                                {"LblNt1_Type", fld::Nt1_Type, ""},
                                {"LblNt1_Series", fld::Nt1_Series, ""},
                                {"LblNt1_Model", fld::Nt1_Model, ""},
                                {"LblNt1_LeftVolume", fld::Nt1_LeftVolume, "BtnNt1_LeftVolume"},
                                {"LblNt1_RigheVolume", fld::Nt1_RightVolume, "BtnNt1_RigheVolume"},
                                kNone}};
    static const Column gripper{{kCycles,
                                 {"LblNt2_Type", fld::Nt2_Type, ""},
                                 {"LblNt2_Series", fld::Nt2_Series, ""},
                                 {"LblNt2_Model", fld::Nt2_Model, ""},
                                 {"LblNt2_LeftVolume", fld::Nt2_LeftVolume, "BtnNt2_LeftVolume"},
                                 {"LblNt2_RightVolume", fld::Nt2_RightVolume, "BtnNt2_RightVolume"},
                                 kNone}};
    static const Column blow{{kCycles,
                              {"LblNt3_Model", fld::Nt3_Model, ""},
                              {"LblNt3_NozzleDiameter", fld::Nt3_NozzleDiameter, "BtnNt3_NozzleDiameter"},
                              {"LblNt3_NumberofNozzle", fld::Nt3_NumberofNozzle, ""},
                              {"LblNt3_Nozzleinletpress", fld::Nt3_Nozzleinletpress, "BtnNt3_Nozzleinletpress"},
                              {"LblNt3_BlowTime", fld::Nt3_BlowTime, "BtnNt3_BlowTime"},
                              kNone}};
    switch (kind) {
    case Kind::Cylinder: return cylinder;
    case Kind::Rotary: return rotary;
    case Kind::Gripper: return gripper;
    case Kind::AirBlow: return blow;
    }
    // Any value outside the four kinds falls back to the cylinder column.
    return cylinder;
}

// The tube of a side, then the ambient temperature (left) or the number
// of systems (right); an air blow has only the last row.
Column TubeColumn(bool left, bool tubes) {
    // The last row is always filled: ambient temperature on the left side, number of systems on
    // the right.
    const CellDef last = left ? CellDef{"LblAmbient", fld::Ambient, "BtnAmbient"} : CellDef{"LblNumber", fld::Number, ""};
    // An air blow has no tubes, so rows 0 to 5 stay empty.
    if (!tubes)
        return {{kNone, kNone, kNone, kNone, kNone, kNone, last}};
    if (left)
        return {{{"PlLeft", kHeader, ""},
                 {"LblLeft_Series", fld::Left_Series, ""},
                 {"LblLeft_Model", fld::Left_Model, ""},
                 {"LblLeft_Inner", fld::Left_Inner, "BtnLeft_Inner"},
                 {"LblLeft_Length", fld::Left_Length, "BtnLeft_Length"},
                 {"LblLeft_Supply", fld::Left_Supply, "BtnLeft_Supply"},
                 last}};
    return {{{"PlRight", kHeader, ""},
             {"LblRigth_Series", fld::Rigth_Series, ""},
             {"LblRigth_Model", fld::Rigth_Model, ""},
             {"LblRigth_Inner", fld::Rigth_Inner, "BtnRigth_Inner"},
             {"LblRigth_Length", fld::Rigth_Length, "BtnRigth_Length"},
             {"LblRigth_Supply", fld::Rigth_Supply, "BtnRigth_Supply"},
             last}};
}

ReportCell Cell(const CellDef& d, const SystemRecord& s, const CaptionOf& caption, const ShowValue& show) {
    // An empty caption name gives an empty label, value and unit.
    if (!*d.caption)
        return {};
    // A heading shows the caption, trimmed, and nothing else.
    if (d.field == kHeader)
        return {caption(QLatin1String(d.caption)).trimmed(), {}, {}};
    // Without ShowValue the value is the record's raw text, with no unit of its own.
    const ValueView view = show ? show(s, d.field) : ValueView{s[d.field], {}};
    ReportCell c{caption(QLatin1String(d.caption)), view.text, {}};
    if (*d.unit)
        c.unit = view.unit.isEmpty() ? caption(QLatin1String(d.unit)) : view.unit;
    return c;
}

// A cell text of the page: escaped, and never empty.
QString Html(const QString& text) { return text.isEmpty() ? QStringLiteral("&nbsp") : frame::HtmlEscape(text); }

QString FiveCellRow(const std::array<QString, 5>& texts, bool black) {
    QString row = QStringLiteral("<tr>");
    // The number cell is 64 wide, in white on black for a system line and plain for the caption
    // row. The other four cells are 240 wide, making 64 + 4 * 240 = 1024, the table width.
    row += black ? QStringLiteral("<td width=\"64\"  bgcolor=\"#000000\"><p align=\"center\"><font color=\"#FFFFFF\">") +
                       Html(texts[0]) + QStringLiteral("</font></p></td>")
                 : QStringLiteral("<td width=\"64\"><p align=\"center\">") + Html(texts[0]) + QStringLiteral("</p></td>");
    for (int i = 1; i < 5; ++i)
        row += QStringLiteral("<td width=\"240\"><p align=\"center\">") + Html(texts[static_cast<size_t>(i)]) +
               QStringLiteral("</p></td>");
    return row + QStringLiteral("</tr>");
}

QString NineCellRow(const ReportRow& row) {
    // Each group of label, value and unit takes 32%: 14+12+6, 14+12+6 and 16+11+5, which adds up
    // to 96% of the row.
    static const char* const widths[9] = {"14%", "12%", "6%", "14%", "12%", "6%", "16%", "11%", "5%"};
    QString line = QStringLiteral("<tr>");
    for (int g = 0; g < 3; ++g) {
        const ReportCell& c = row[static_cast<size_t>(g)];
        const QString contents[3] = {
            Html(c.label),
            QStringLiteral("<p align=\"right\">") + Html(c.value) + QStringLiteral("</p>"),
            QStringLiteral("<p align=\"left\">") + Html(c.unit) + QStringLiteral("</p>"),
        };
        for (int k = 0; k < 3; ++k)
            line += QStringLiteral("<td width=") + QLatin1String(widths[3 * g + k]) + u'>' + contents[k] +
                    QStringLiteral("</td>");
    }
    return line + QStringLiteral("</tr>");
}

// A cell of the title, registrant and date line, between two rules.
QString RuledCell(int width, const QString& text) {
    // arg fills only the width in the literal. The text is appended afterwards, so a "%1" inside
    // it is left untouched. The three cells used are 400 + 400 + 224 = 1024 wide.
    return QStringLiteral("<td width=\"%1\" style=\"BORDER-top: rgb(0,0,0) 1px groove; BORDER-bottom: rgb(0,0,0) 1px "
                          "groove\"><div align=\"left\"><font size=\"2\">")
               .arg(width) +
           text + QStringLiteral("</font></div></td>");
}

}  // namespace

ReportSystem ReportBlock(const SystemRecord& s, const CaptionOf& caption, const ShowValue& show) {
    ReportSystem r;
    // The air and the cost with their units.
    auto withUnit = [&](int field) {
        const ValueView v = show ? show(s, field) : ValueView{s[field], {}};
        // The unit follows the value after one blank, as in "12 s". A value without a unit stays
        // bare.
        return v.unit.isEmpty() ? v.text : v.text + u' ' + v.unit;
    };
    r.line = {s[fld::No], s[fld::Components], s[fld::SystemName], withUnit(fld::RESULT_AIR), withUnit(fld::CALC_COST)};
    // Type_Index picks the kind column. A value outside 0 to kKindCount - 1 is treated as a
    // cylinder.
    const int k = s[fld::Type_Index].toInt();
    const Kind kind = k >= 0 && k < kKindCount ? static_cast<Kind>(k) : Kind::Cylinder;
    const bool tubes = kind != Kind::AirBlow;
    const Column* columns[3] = {&KindColumn(kind), nullptr, nullptr};
    // left and right are local to this function; columns points into them only while the box is
    // being filled.
    const Column left = TubeColumn(true, tubes), right = TubeColumn(false, tubes);
    columns[1] = &left;
    columns[2] = &right;
    for (size_t row = 0; row < 7; ++row)
        for (size_t g = 0; g < 3; ++g)
            r.box[row][g] = Cell((*columns[g])[row], s, caption, show);
    return r;
}

// Each system becomes a bordered table holding its line, then a yellow, borderless table with the
// seven box rows.
QStringList SystemHtmlLines(const ReportSystem& system) {
    QStringList lines{
        QStringLiteral("<table border=\"1\" width=\"1024\" cellpadding=\"0\" cellspacing=\"0\" height=\"30\">"),
        FiveCellRow(system.line, true),
        QStringLiteral("</table>"),
        QStringLiteral("<table border=\"0\" cellpadding=\"0\" cellspacing=\"0\" width=\"1024\"  bgcolor=\"#FFFF00\">"),
    };
    for (const ReportRow& row : system.box)
        lines << NineCellRow(row);
    lines << QStringLiteral("</table>");
    return lines;
}

QStringList ConsumptionHtmlPage(const ConsumptionReportData& d) {
    // The title is escaped once and used both in the head and in the logo line.
    const QString title = frame::HtmlEscape(d.pageTitle);
    QStringList systems;
    for (const ReportSystem& s : d.systems)
        systems << SystemHtmlLines(s);
    return {
        QStringLiteral("<html> <head> ") + frame::HtmlContentTypeMeta() + QStringLiteral("<title>") + title +
            QStringLiteral("</title> </head><body leftmargin=\"10\" topmargin=\"10\">"),
        // The title between the suite's logo and a cell as wide, as every report's.
        QStringLiteral("<table width=\"1024\" height=\"25\" border=\"0\" cellpadding=\"0\" cellspacing=\"0\" "
                       "align=\"center\">") +
            frame::HtmlLogoTitleCells(QStringLiteral("<td><div align=\"center\"><font size=\"3\"><strong>") + title +
                                      QStringLiteral("</strong></font></div></td>")) +
            QStringLiteral(" </tr></table>"),
        QStringLiteral("<div align=\"left\"><table width=\"1024\" border=\"0\" cellpadding=\"0\" cellspacing=\"0\" "
                       "align=\"center\"><tr>") +
            RuledCell(400, frame::HtmlEscape(d.titleLine)) + RuledCell(400, frame::HtmlEscape(d.registrantLine)) +
            RuledCell(224, frame::HtmlEscape(d.dateLine)) + QStringLiteral("</tr></table></div>"),
        QStringLiteral("<table align=\"center\" width =\"1024\"><tr><td width =\"300\" bgcolor = \"silver\"><font "
                       "size=\"2\"><strong>") +
            frame::HtmlEscape(d.calculatorName) +
            QStringLiteral("</strong></font><br></td><td width =\"724\" ></td></tr></table>"),
        QStringLiteral("<table width=\"1024\" align=\"center\"><tr><td><p align=\"right\">") +
            frame::HtmlEscape(d.costLine) + QStringLiteral("</p></td></tr></table>"),
        QStringLiteral("<table border=\"1\" width=\"1024\" cellpadding=\"0\" cellspacing=\"0\" height=\"30\" "
                       "bgcolor=\"#C0C0C0\" align=\"center\"> "),
        FiveCellRow(d.columns, false),
        QStringLiteral("</table>"),
        systems.join(u'\n'),
        QStringLiteral("<div align=\"right\"><table border=\"1\" cellpadding=\"0\" cellspacing=\"0\" width=\"500\" "
                       "align=\"right\"><tr><td width=\"150\">") +
            frame::HtmlEscape(d.totalCaption) + QStringLiteral("</td><td width=\"200\">") +
            frame::HtmlEscape(d.airTotal + d.airUnit) + QStringLiteral("</td><td width=\"150\">") +
            frame::HtmlEscape(d.costTotal + d.currency) + QStringLiteral("</td></tr></table></div>"),
        QStringLiteral("</body>"),
        QStringLiteral("<div align=\"left\"> <br><br><table width=\"1024\" border=\"0\" cellpadding=\"0\" "
                       "cellspacing=\"0\" align=\"center\"><tr><td width=\"1024\" style=\"BORDER-top: rgb(0,0,0) 1px "
                       "groove; BORDER-bottom: rgb(0,0,0) 1px groove\"><div align=\"left\"><font size=\"2\">") +
            frame::HtmlEscape(d.comment) + QStringLiteral("&nbsp</font></div></td></tr></table></div></html>"),
    };
}

}  // namespace vrx::consumption
