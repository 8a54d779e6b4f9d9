/*
 * Writes the piping report as the lines of an HTML page. The row builders put a row in a centred
 * table 650 wide, opening or closing it as the flags say, so the consecutive rows of a group share
 * one table. BuildPipingHtml reads every text by label number from PipingReportTexts, after
 * SetResultLabels has put the result table's texts into labels 45 to 75. It refers to the two
 * pictures by the file names that the export writes beside the page.
 */
#include "PipingReport.h"

#include "print/HtmlReport.h"

namespace vrx::piping {

namespace {

using frame::HtmlEscape;

// What a row builder writes: the table's opening, the row, the closing.
enum RowFlags { kOpen = 1, kClose = 2, kRow = 4 };

const QString kPlainTable = QStringLiteral(
    "<center><table border=\"0\" cellpadding=\"0\" cellspacing=\"0\" width=\"650\">");
const QString kRuledTable = QStringLiteral(
    "<center><table border=\"1\" cellpadding=\"0\" cellspacing=\"0\" width=\"650\">");

// The flags combine: kOpen | kRow | kClose writes a whole table of one row.
QString Framed(int flags, const QString& table, const QString& row) {
    QString line;
    if (flags & kOpen)
        line += table;
    if (flags & kRow)
        line += row;
    if (flags & kClose)
        line += QStringLiteral("</table>") + QStringLiteral("</center>");
    return line;
}

QString HeadingRow(const QString& text) {
    return QStringLiteral("<center><table border=\"0\" cellpadding=\"0\" cellspacing=\"0\" width=\"700\"><tr>"
                          "<td width=\"700\">") +
           HtmlEscape(text) + QStringLiteral("</td></tr></table></center>");
}

QString ValueRow(int flags, const QString& label, const QString& value, const QString& unit) {
    return Framed(flags, kPlainTable,
                  QStringLiteral("<tr><td width=\"260\">") + HtmlEscape(label) +
                      QStringLiteral("</td><td width=\"260\" align=\"right\">") + HtmlEscape(value) +
                      QStringLiteral("</td><td width=\"32\"></td><td width=\"98\">") + HtmlEscape(unit) +
                      QStringLiteral("</td></tr>"));
}

// An empty text becomes "&nbsp", so no cell of the ruled table is left empty.
QString Part(const QString& text) { return text.isEmpty() ? QStringLiteral("&nbsp") : HtmlEscape(text); }

QString MinMaxRow(int flags, const QString& label, const QString& min, const QString& max, const QString& unit) {
    return Framed(flags, kRuledTable,
                  QStringLiteral("<tr><td width=\"260\">") + Part(label) +
                      QStringLiteral("</td><td width=\"130\" align=\"center\">") + Part(min) +
                      QStringLiteral("</td><td width=\"130\" align=\"center\">") + Part(max) +
                      QStringLiteral("</td><td width=\"130\">") + Part(unit) + QStringLiteral("</td></tr>"));
}

QString TwoColumnRow(int flags, const QString& label, const QString& value) {
    return Framed(flags, kRuledTable,
                  QStringLiteral("<tr><td width=\"260\">") + HtmlEscape(label) +
                      QStringLiteral("</td><td width=\"390\" align=\"center\">") + HtmlEscape(value) +
                      QStringLiteral("</td></tr>"));
}

// Flags of row i of n: the first opens, the last closes.
int FlagsOf(size_t i, size_t n) { return kRow | (i == 0 ? kOpen : 0) | (i + 1 == n ? kClose : 0); }

QString Picture(const QString& file) {
    return QStringLiteral("<p align=\"center\"><img border=\"0\" src=\"") + file +
           QStringLiteral("\" width=\"395\" height=\"255\"></p>");
}

}  // namespace

void SetResultLabels(PipingReportTexts& t, const ResultTable& table) {
    // From the header row only the Min. and Max. captions are taken; its first cell is not read.
    t.labels[kMinHeader] = table.first[0][1];
    t.labels[kMaxHeader] = table.first[0][2];
    // Row r (from 1) and column c go to label 47 + 4(r-1) + c, so row 2, column 3 gives label 54.
    for (int r = 1; r < ResultTable::kRows1; ++r)
        for (int c = 0; c < ResultTable::kCols1; ++c)
            t.labels[static_cast<size_t>(kFirstPressureRow + 4 * (r - 1) + c)] =
                table.first[static_cast<size_t>(r)][static_cast<size_t>(c)];
    // The second table counts from its row 0: row 2, column 2 gives 67 + 6 + 2 = 75.
    for (int r = 0; r < ResultTable::kRows2; ++r)
        for (int c = 0; c < ResultTable::kCols2; ++c)
            t.labels[static_cast<size_t>(kFirstSecondRow + 3 * r + c)] =
                table.second[static_cast<size_t>(r)][static_cast<size_t>(c)];
}

QString CircuitPictureFile() { return QStringLiteral("Image.bmp"); }
QString ChartPictureFile() { return QStringLiteral("Chart.bmp"); }

QStringList BuildPipingHtml(const PipingReportTexts& t, const ReportLayout& layout, const HtmlPageStyle& style) {
    // Number 0 (a line without that label) or a number out of range yields an empty text instead
    // of an index past the array.
    auto label = [&t](int n) { return n > 0 && n < kReportLabels ? t.labels[static_cast<size_t>(n)] : QString(); };
    QStringList page;
    frame::AddHtmlClassicHead(page, t.pageTitle, t.titleLine, t.registrantLine, t.dateLine,
                              style.blankBeforeTitleCell ? QStringLiteral(" align=\"center\" ")
                                                         : QStringLiteral(" align=\"center\""));
    page << frame::HtmlClassicSection(t.calculatorName, style.sectionWidth);
    page << frame::HtmlClassicSection(t.inputTitle, style.sectionWidth);
    // One heading per group, then its lines in one table. With three lines FlagsOf gives open+row,
    // row, row+close; a group without lines writes only its heading.
    for (const ReportGroup& g : layout) {
        page << HeadingRow(label(g.heading));
        for (size_t i = 0; i < g.lines.size(); ++i) {
            const ReportLine& l = g.lines[i];
            page << ValueRow(FlagsOf(i, g.lines.size()), label(l.label), label(l.value), label(l.unit));
        }
    }
    page << Picture(CircuitPictureFile());
    page << frame::HtmlClassicSection(t.resultTitle, style.sectionWidth);
    page << HeadingRow(label(kResultCaption));
    // The Min./Max. header opens the ruled table that the fifth pressure row closes.
    page << MinMaxRow(kOpen | kRow, QString(), label(kMinHeader), label(kMaxHeader), QString());
    // Five rows, labels 47 to 66, each with label, Min., Max. and unit.
    for (int r = 0; r < 5; ++r) {
        const int n = kFirstPressureRow + 4 * r;
        page << MinMaxRow(r == 4 ? (kRow | kClose) : kRow, label(n), label(n + 1), label(n + 2), label(n + 3));
    }
    // Three rows from label 67; the value and the unit share the second cell, joined by two
    // spaces.
    for (int r = 0; r < 3; ++r) {
        const int n = kFirstSecondRow + 3 * r;
        page << TwoColumnRow(FlagsOf(static_cast<size_t>(r), 3), label(n),
                             label(n + 1) + QStringLiteral("  ") + label(n + 2));
    }
    // Only the name is written here; the picture file itself is written beside the page by the
    // export.
    page << Picture(ChartPictureFile());
    page << QStringLiteral("</body>");
    page << frame::HtmlClassicFoot(t.comment);
    return page;
}

}  // namespace vrx::piping
