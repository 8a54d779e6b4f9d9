/*
 * Maps the window's result sheet onto numbered report labels and builds the HTML version of the
 * report from them. FillReportLabels puts input, result and view rows at fixed label numbers that
 * depend on the mode; BuildHtml reads the same numbers back and skips rows whose first cell is
 * empty, so the printed form and the HTML page share one numbering.
 */
#include "ChargeReport.h"

#include "print/HtmlReport.h"

namespace vrx::charge {

namespace {

using frame::HtmlEscape;

// An empty cell becomes a non-breaking space, so the table cell is not collapsed; other text is
// escaped.
QString CellText(const QString& text) { return text.isEmpty() ? QStringLiteral("&nbsp") : HtmlEscape(text); }

// Arguments go in unescaped; callers pass text already run through CellText or HtmlEscape.
QString HtmlValueRow(const QString& name, const QString& value, const QString& unit) {
    return QStringLiteral("<tr><td width=\"300\"  align=\"left\">") + name +
           QStringLiteral("</td><td width=\"150\" align=\"right\">") + value +
           QStringLiteral("</td><td width=\"150\" align=\"left\">") + unit + QStringLiteral("</td></tr>");
}

QString HtmlResultRow(const QString& name, const QString& iso, const QString& adia, const QString& unit) {
    return QStringLiteral("<tr><td width=\"240\"  align=\"left\">") + CellText(name) +
           QStringLiteral("</td><td width=\"120\" align=\"center\">") + CellText(iso) +
           QStringLiteral("</td><td width=\"120\" align=\"center\">") + CellText(adia) +
           QStringLiteral("</td><td width=\"120\" align=\"left\">") + CellText(unit) + QStringLiteral("</td></tr>");
}

}  // namespace

ReportLabels FillReportLabels(const ResultSheet& s) {
    ReportLabels l;
    // Rows past the end of the sheet give empty text; each present row must hold the column asked
    // for.
    auto cell = [&s](int row, int col) {
        return row < static_cast<int>(s.inputRows.size()) ? s.inputRows[static_cast<size_t>(row)][static_cast<size_t>(col)]
                                                           : QString();
    };
    // Input rows `first`.. into the triples from label `label` on.
    auto triples = [&](int label, int first, int count) {
        for (int r = 0; r < count; ++r)
            for (int c = 0; c < 3; ++c)
                l.text[static_cast<size_t>(label + 3 * r + c)] = cell(first + r, c);
    };
    // Row 0 is the first section heading; rows 1 to 3 fill triples 2 to 10.
    l.text[1] = cell(0, 0);
    triples(2, 1, 3);
    switch (s.mode) {
    case Mode::TankToTank:
        // Tank to tank alone uses labels 11 to 16 (rows 4 and 5); its heading is row 6 and rows 7
        // and 8 fill 18 to 23.
        triples(11, 4, 2);
        l.text[17] = cell(6, 0);
        triples(18, 7, 2);
        break;
    case Mode::Charge:
    case Mode::Discharge:
        l.text[17] = cell(4, 0);
        triples(18, 5, 3);
        break;
    case Mode::ChargeDischarge:
        l.text[17] = cell(4, 0);
        // With supply by C there is one more supply row, so the second heading moves from row 7 to
        // row 8; either way seven consumption rows fill 28 to 48.
        if (s.supplyByC) {
            triples(18, 5, 3);
            l.text[27] = cell(8, 0);
            triples(28, 9, 7);
        } else {
            triples(18, 5, 2);
            l.text[27] = cell(7, 0);
            triples(28, 8, 7);
        }
        break;
    }
    l.secondSection = s.mode == Mode::ChargeDischarge;

    l.text[49] = s.resultHead[0];
    l.text[50] = s.resultHead[1];
    // Only the charge and discharge mode has four result rows (labels 51 to 66); the others fill
    // 51 to 58, which leaves 59 empty for fill.
    const int resultRows = s.mode == Mode::ChargeDischarge ? 4 : 2;
    for (int r = 0; r < resultRows && r < static_cast<int>(s.resultRows.size()); ++r)
        for (int c = 0; c < 4; ++c)
            l.text[static_cast<size_t>(51 + 4 * r + c)] = s.resultRows[static_cast<size_t>(r)][static_cast<size_t>(c)];

    l.text[67] = s.timeCaption;
    l.text[68] = s.pressureCaption;
    // Only tank to tank has four view rows (69 to 80); otherwise 75 stays empty.
    const int viewRows = s.mode == Mode::TankToTank ? 4 : 2;
    for (int r = 0; r < viewRows && r < static_cast<int>(s.viewRows.size()); ++r)
        for (int c = 0; c < 3; ++c)
            l.text[static_cast<size_t>(69 + 3 * r + c)] = s.viewRows[static_cast<size_t>(r)][static_cast<size_t>(c)];
    return l;
}

QStringList BuildHtml(const ReportHead& h, const ReportLabels& l) {
    QStringList page;
    frame::AddHtmlClassicHead(page, h.pageTitle, h.titleLine, h.registrantLine, h.dateLine);
    page << frame::HtmlClassicSection(h.calculatorName);
    page << frame::HtmlClassicSection(h.inputTitle);

    auto valueRows = [&](int first, int last) {
        for (int n = first; n <= last; n += 3)
            if (!l[n].isEmpty())
                page << HtmlValueRow(CellText(l[n]), CellText(l[n + 1]), CellText(l[n + 2]));
    };
    auto boldRow = [&](int n) {
        page << HtmlValueRow(QStringLiteral("<b>") + HtmlEscape(l[n]) + QStringLiteral("</b>"),
                             QStringLiteral("&nbsp"), QStringLiteral("&nbsp"));
    };
    const QString valueTable = QStringLiteral("<table width=\"600\" border=\"0\" align=\"center\">");
    page << valueTable;
    boldRow(1);
    // Names lie at 2, 5, 8, 11 and 14, so the step of 3 walks the triples.
    valueRows(2, 14);
    page << QStringLiteral("</table>");
    page << valueTable;
    if (!l[17].isEmpty())
        boldRow(17);
    valueRows(18, 24);
    // Heading 27 is written only in the mode with a second section, matching the printed form.
    if (!l[27].isEmpty() && l.secondSection)
        boldRow(27);
    valueRows(28, 46);
    page << QStringLiteral("</table>");

    page << frame::HtmlClassicSection(h.resultTitle);
    page << QStringLiteral("<table width=\"600\" border=\"1\" align=\"center\" cellpadding=\"0\" cellspacing=\"0\">");
    if (!l[49].isEmpty())
        page << HtmlResultRow(QString(), l[49], l[50], QString());
    // Names of the four result rows lie at 51, 55, 59 and 63; empty rows are skipped.
    for (int n = 51; n <= 63; n += 4)
        if (!l[n].isEmpty())
            page << HtmlResultRow(l[n], l[n + 1], l[n + 2], l[n + 3]);
    page << QStringLiteral("</table>");
    page << QStringLiteral("<p align=\"center\"><img border=\"0\" src=\"") + ChartPictureName() +
                QStringLiteral("\"></p>");
    page << QStringLiteral("<table width=\"40%\" border=\"1\" align=\"center\" cellpadding=\"0\" cellspacing=\"0\">");
    if (!l[67].isEmpty())
        page << HtmlValueRow(QStringLiteral("&nbsp"), CellText(l[67]), CellText(l[68]));
    // Rows start at 69, 72, 75 and 78; the header row above carries the time and pressure
    // captions.
    valueRows(69, 78);
    page << QStringLiteral("</table>");
    page << QStringLiteral("</body>");
    page << frame::HtmlClassicFoot(h.comment);
    return page;
}

}  // namespace vrx::charge
