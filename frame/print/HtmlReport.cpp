/*
 * Builds exported report pages as lists of HTML lines and writes them to disk. The report style
 * must be assembled in order: AddHtmlReportHead opens the page and an outer 800-pixel table,
 * AddHtmlReportTable adds one row holding a nested table, and AddHtmlReportFoot closes the outer
 * table and the page. The classic style uses AddHtmlClassicHead, HtmlClassicSection and
 * HtmlClassicFoot instead. Caller texts pass through HtmlEscape before entering markup, while
 * attribute strings go in as given. SaveHtmlPage writes a page as UTF-8, one line per entry, and
 * SaveExportFiles stages several files and commits them together.
 */
#include "HtmlReport.h"

#include "locale/WriteFailures.h"
#include "os/SafeFile.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <memory>

namespace vrx::frame {

namespace {

// Appends empty strings until the list holds `count` entries, so the fixed indexes read later
// never run past the end; a longer list is left unchanged.
void padTo(QStringList& texts, qsizetype count) {
    while (texts.size() < count)
        texts << QString();
}

// `attributes` must begin with a space (e.g. " width=\"60\"") because it follows "<td" directly;
// `content` goes in unescaped, so callers escape it first.
QString cell(const QString& attributes, const QString& content) {
    return QStringLiteral("<td") + attributes + u'>' + content + QStringLiteral("</td>");
}

QString bold(const QString& text) { return QStringLiteral("<b>") + text + QStringLiteral("</b>"); }

// Spans all six columns set up by AddHtmlReportTable's width row; the &nbsp; keeps the blank row
// from collapsing to no height.
const QString kEmptyRow = QStringLiteral("<tr><td colspan=\"6\">&nbsp;</td></tr>");

// A section title over two columns, the rest of the row empty, then an empty row.
void addTitleRow(QStringList& page, const QString& title) {
    // Two plus four spanned columns fill the six columns of the table.
    page << QStringLiteral("<tr>") + cell(QStringLiteral(" colspan=\"2\" height=\"26\" bgcolor=\"silver\""),
                                          bold(HtmlEscape(title))) +
                cell(QStringLiteral(" colspan=\"4\""), QString()) + QStringLiteral("</tr>");
    page << kEmptyRow;
}

void addValueRow(QStringList& page, const QString& name, const QString& value, const QString& unit) {
    // One empty indent cell, the name over two columns, the right-aligned value, an empty spacer
    // and the left-aligned unit: 1+2+1+1+1 = 6 columns.
    page << QStringLiteral("<tr>") + cell(QString(), QString()) +
                cell(QStringLiteral(" colspan=\"2\" height=\"28\""), HtmlEscape(name)) +
                cell(QStringLiteral(" align=\"right\""), HtmlEscape(value)) + cell(QString(), QString()) +
                cell(QStringLiteral(" align=\"left\" width=\"*\""), HtmlEscape(unit)) + QStringLiteral("</tr>");
}

QString linkStyle(const char* selector, const char* color) {
    return QString::fromLatin1(selector) +
           QStringLiteral(" { font-family: Verdana, Arial, Helvetica, sans-serif; font-size: 12px; color: ") +
           QString::fromLatin1(color) + QStringLiteral("; text-decoration: none }");
}

}  // namespace

QString HtmlEscape(const QString& text) { return text.toHtmlEscaped(); }

QString HtmlContentTypeMeta() {
    return QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">");
}

QString HtmlReportLogo() {
    // The emblem (a ring with three streams of air) and the name, as the
    // skin's "ReportLogo" draws them, at half their drawn size.
    return QStringLiteral(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"130\" height=\"34\" viewBox=\"0 0 260 68\" "
        "role=\"img\" aria-label=\"Vrx\"><circle cx=\"34\" cy=\"34\" r=\"30\" fill=\"#3c78c8\" "
        "stroke=\"#d2e2f8\" stroke-width=\"4\"/><path d=\"M15 21 C28 13 37 30 53 21 M15 34 C28 26 37 42 53 34 "
        "M15 47 C28 38 37 55 53 47\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"5\" "
        "stroke-linecap=\"round\"/><text x=\"74\" y=\"47\" font-family=\"DejaVu Sans, Arial, sans-serif\" "
        "font-size=\"44\" font-weight=\"bold\" fill=\"#263a74\">Vrx</text><rect x=\"76\" y=\"56\" "
        "width=\"172\" height=\"4\" fill=\"#4a8ecc\"/></svg>");
}

QString HtmlLogoTitleCells(const QString& titleCell) {
    return QStringLiteral("<td width=\"130\">") + HtmlReportLogo() + QStringLiteral("</td>") + titleCell +
           QStringLiteral("<td width=\"130\"></td>");
}

// `header` is taken by value so it can be padded and escaped without touching the caller's list;
// missing entries become empty cells, e.g. a list with only the page title gives empty captions
// and values.
void AddHtmlReportHead(QStringList& page, QStringList header) {
    padTo(header, 8);
    for (QString& h : header)
        h = HtmlEscape(h);
    // The outer table opened here stays open until AddHtmlReportFoot closes it, so head, table and
    // foot must be appended in that order.
    page << QStringLiteral("<html>") << QStringLiteral("<head>")
         << HtmlContentTypeMeta()
         << QStringLiteral("</head>") << QStringLiteral("<style type=\"text/css\">") << QStringLiteral("<!--")
         << QStringLiteral(".unnamed1 { font-size: 14px; line-height: 22px; color: #333333 }")
         << QStringLiteral(".unnamed2 { font-size: 24px; line-height: 42px; color: #333333 }")
         << linkStyle("a:link", "#333333") << linkStyle("a:visited", "#222222") << linkStyle("a:hover", "#cc0000")
         << QStringLiteral("-->") << QStringLiteral("</style>") << QStringLiteral("<body>")
         << QStringLiteral(
                "<table cellpadding=\"0\" cellspacing=\"0\" border=\"0\" width=\"800\" align=\"center\" frame=\"box\">")
         << QStringLiteral("<tr><td><table class=\"unnamed2\" width=\"100%\"><tr>") +
                HtmlLogoTitleCells(cell(QStringLiteral(" align=\"center\""), bold(header[0]))) +
                QStringLiteral("</tr></table></td></tr>")
         << QStringLiteral("<tr><td><hr></td></tr>");
    // Three groups of caption, colon and value.
    const QString colon = cell(QStringLiteral(" width=\"10\""), bold(QStringLiteral(":")));
    // Cell widths 60+10+220+100+10+180+50+10+160 add up to the 800 pixels of the outer table.
    page << QStringLiteral("<tr><td><table class=\"unnamed1\"><tr>") +
                cell(QStringLiteral(" width=\"60\""), bold(header[1])) + colon +
                cell(QStringLiteral(" width=\"220\""), header[2]) +
                cell(QStringLiteral(" width=\"100\""), bold(header[3])) + colon +
                cell(QStringLiteral(" width=\"180\""), header[4]) +
                cell(QStringLiteral(" width=\"50\""), bold(header[5])) + colon +
                cell(QStringLiteral(" width=\"160\""), header[6]) + QStringLiteral("</tr></table></td></tr>")
         << QStringLiteral("<tr><td><hr></td></tr>");
}

// `texts` is taken by value so padding does not change the caller's list.
void AddHtmlReportTable(QStringList& page, QStringList texts, int inputCount, int resultCount) {
    // Negative counts are treated as zero rows.
    const int c = std::max(0, inputCount), r = std::max(0, resultCount);
    // Three section titles at 0..2, then three entries per row from index 3. For 2 inputs and 1
    // result the list is padded to 13 entries, and the last index read is 3*2+5 = 11; the
    // qsizetype cast keeps the product out of int arithmetic.
    padTo(texts, 3 * (qsizetype(c) + r) + 4);
    page << QStringLiteral("<tr><td><table class=\"unnamed1\" width=\"100%\">");
    // This row fixes the six column widths (200, 100, 80, 80, 10, the rest) that the colspans of
    // the other rows rely on.
    page << QStringLiteral("<tr><td width=\"200\"></td><td width=\"100\"></td><td width=\"80\"></td>"
                           "<td width=\"80\"></td><td width=\"10\"></td><td width=\"*\"></td></tr>");
    addTitleRow(page, texts[0]);
    addTitleRow(page, texts[1]);
    // Input i takes entries 3i+3 to 3i+5, e.g. i = 1 reads 6, 7 and 8.
    for (int i = 0; i < c; ++i)
        addValueRow(page, texts[3 * i + 3], texts[3 * i + 4], texts[3 * i + 5]);
    addTitleRow(page, texts[2]);
    // Results follow all inputs: with 2 inputs, result 0 reads entries 9, 10 and 11.
    for (int j = 0; j < r; ++j)
        addValueRow(page, texts[3 * c + 3 * j + 3], texts[3 * c + 3 * j + 4], texts[3 * c + 3 * j + 5]);
    // Eight blank rows leave space below the results.
    for (int k = 0; k < 8; ++k)
        page << kEmptyRow;
    page << QStringLiteral("</table></td></tr>");
}

// Closes the nested comment table, then the outer table left open by AddHtmlReportHead, then body
// and html.
void AddHtmlReportFoot(QStringList& page, const QString& comment) {
    page << QStringLiteral("<tr><td><table class=\"unnamed1\" width=\"100%\"><tr><td><hr></td></tr><tr>") +
                cell(QString(), HtmlEscape(comment)) + QStringLiteral("</tr><tr><td><hr></td></tr></table></td></tr>")
         << QStringLiteral("</table>") << QStringLiteral("</body>") << QStringLiteral("</html>");
}

namespace {

// The cell style of the ruled lines of a classic page, up to its text.
const QString kClassicRuled = QStringLiteral(
    " style=\"BORDER-top: rgb(0,0,0) 1px groove; BORDER-bottom: rgb(0,0,0) 1px groove\"><div align=\"left\">"
    "<font size=\"2\">");

}  // namespace

void AddHtmlClassicHead(QStringList& page, const QString& pageTitle, const QString& titleLine,
                        const QString& registrantLine, const QString& dateLine, const QString& titleTableAttributes) {
    // Escaped once and used both in the window title and over the page.
    const QString title = HtmlEscape(pageTitle);
    page << QStringLiteral("<html> <head> ") + HtmlContentTypeMeta() + QStringLiteral("<title>") + title +
                QStringLiteral("</title> </head><body leftmargin=\"10\" topmargin=\"10\">");
    // `titleTableAttributes` is inserted into the tag unescaped, so it must be markup, never user
    // text.
    page << QStringLiteral("<table width=\"800\" height=\"25\" border=\"0\" cellpadding=\"0\" cellspacing=\"0\"") +
                titleTableAttributes + QStringLiteral(">") +
                HtmlLogoTitleCells(QStringLiteral("<td><div align=\"center\"><font size=\"3\"><strong>") + title +
                               QStringLiteral("</strong></font></div></td>")) +
                QStringLiteral(" </tr></table>");
    // Three ruled cells of 300, 300 and 200 pixels fill the 800-pixel row; kClassicRuled opens a
    // div and a font, which each cell closes before its </td>.
    page << QStringLiteral("<div align=\"left\"><table align=\"center\" width=\"800\" border=\"0\" cellpadding=\"0\" "
                           "cellspacing=\"0\"><tr><td width=\"300\"") +
                kClassicRuled + HtmlEscape(titleLine) + QStringLiteral("</font></div></td><td width=\"300\"") +
                kClassicRuled + HtmlEscape(registrantLine) + QStringLiteral("</font></div></td><td width=\"200\"") +
                kClassicRuled + HtmlEscape(dateLine) + QStringLiteral("</font></div></td></tr></table></div>");
}

QString HtmlClassicSection(const QString& title, int titleWidth) {
    // Clamping keeps the empty cell's width 800 - width within 0..800, e.g. 300 gives 300 and 500,
    // while 900 gives 800 and 0.
    const int width = std::clamp(titleWidth, 0, 800);
    return QStringLiteral("<table align=\"center\" width =\"800\"><tr><td width =\"%1\" bgcolor = \"silver\">"
                          "<font size=\"2\"><strong>")
               .arg(width) +
           HtmlEscape(title) +
           QStringLiteral("</strong></font><br></td><td width =\"%1\" ></td></tr></table>").arg(800 - width);
}

QString HtmlClassicFoot(const QString& comment) {
    // The trailing "&nbsp" keeps the comment cell from being empty when the comment is.
    return QStringLiteral("<div align=\"left\"> <br><br><table width=\"800\" border=\"0\" cellpadding=\"0\" "
                          "cellspacing=\"0\" align=\"center\"><tr><td width=\"800\"") +
           kClassicRuled + HtmlEscape(comment) + QStringLiteral("&nbsp</font></div></td></tr></table></div></html>");
}

// An empty text still gives the cell content, so it keeps its height.
QString HtmlCellText(const QString& text) { return text.isEmpty() ? QStringLiteral("&nbsp") : HtmlEscape(text); }

QByteArray HtmlPageBytes(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + '\n';
    return bytes;
}

bool SaveHtmlPage(const QString& fileName, const QStringList& lines, QString* error) {
    const os::WriteResult written = os::WriteFileWhole(fileName, HtmlPageBytes(lines));
    // `error` is written only on failure and only when given; on success it keeps whatever it
    // held.
    if (!written && error)
        *error = WriteFailureDetail(fileName, written);
    return static_cast<bool>(written);
}

bool SaveExportFiles(const QString& folder, const std::vector<ExportFile>& files, QString* error) {
    // Sets `error` when given and returns false, so each failure path is one return.
    auto fail = [error](const QString& what) {
        if (error)
            *error = what;
        return false;
    };
    const QFileInfo dir(folder);
    // Records whether this call creates the folder, so a failure removes only a folder made here,
    // never one that already existed.
    const bool made = !dir.exists();
    // QDir::mkdir makes one level only, so a missing parent makes this fail.
    if (made && !QDir().mkdir(folder))
        return fail(folder);
    // A fresh QFileInfo is used because `dir` may still hold the state from before mkdir; this
    // also rejects a path that exists as a plain file.
    if (!QFileInfo(folder).isDir())
        return fail(folder);
    // Every file is written whole beside its place first; only then do they
    // all take their places.
    os::StagedFiles staged;
    bool ok = true;
    // Staging stops at the first file that cannot be written, and commit is then skipped.
    for (const ExportFile& f : files)
        if (!staged.stage(folder + u'/' + f.name, f.bytes)) {
            ok = false;
            break;
        }
    ok = ok && staged.commit();
    if (ok)
        return true;
    // The failure detail comes from the staged files' failed path and result, read before the
    // folder is removed.
    const QString failed = WriteFailureDetail(staged.failedPath(), staged.result());
    if (made)
        QDir(folder).removeRecursively();
    return fail(failed);
}

QByteArray PictureBytes(const QImage& image, const char* format) {
    QByteArray bytes;
    // A null image gives empty bytes without trying to encode it.
    if (image.isNull())
        return bytes;
    // The buffer writes straight into `bytes`.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A failed save clears any partial output, so an empty result always means no picture.
    if (!image.save(&buffer, format))
        bytes.clear();
    return bytes;
}

}  // namespace vrx::frame
