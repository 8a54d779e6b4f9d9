#pragma once
// The HTML page of a report: the shared head, table and foot routines
// (title block, titled rows of name, value and unit, comment), the escaping
// every exported text goes through, and writing a page whole or not at all.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace vrx::frame {

// Text as HTML character data: & < > " become entities.
QString HtmlEscape(const QString& text);
// The content-type declaration of every exported page (UTF-8, as written).
QString HtmlContentTypeMeta();

// Appends the page's head, style and title block. `header`: page title,
// title caption, title, registrant caption, registrant, date caption, date.
void AddHtmlReportHead(QStringList& page, QStringList header);
// Appends the table: `texts` are the three section titles (first block,
// inputs, results), then name, value and unit of each input, then of each
// result.
void AddHtmlReportTable(QStringList& page, QStringList texts, int inputCount, int resultCount);
// Appends the comment between two rules and closes the page.
void AddHtmlReportFoot(QStringList& page, const QString& comment);

// Lines of the report pages that most calculators export (one line each;
// every text is escaped here):
// the page's head with its title and the body with its margins;
QString HtmlPageHead(const QString& title);
// the line of title, registrant and date (each "caption:text") between two rules;
QString HtmlHeaderLine(const QString& titleLine, const QString& registrantLine, const QString& dateLine);
// a section title in a silver cell `titleWidth` pixels wide, the rest of the
// 800-pixel row empty;
QString HtmlSectionHeading(const QString& title, int titleWidth = 300);
// the comment between two rules, closing the page.
QString HtmlCommentFooter(const QString& comment);

// Writes the lines as UTF-8 text, one line each, replacing an existing
// file only once the new one is complete. False (and `error` set) when the
// file cannot be written; the old file, if any, is then unchanged.
bool SaveHtmlPage(const QString& fileName, const QStringList& lines, QString* error = nullptr);

// A file written beside a page (a picture the page shows): its name in the
// page's folder and its bytes.
struct PageFile {
    QString name;
    QByteArray bytes;
};
// The page and its files, each written whole; none of them replaces a file
// of that name unless every one of them could be written. False (and
// `error` set) otherwise.
bool SaveHtmlPageWithFiles(const QString& fileName, const QStringList& lines, const std::vector<PageFile>& files,
                           QString* error = nullptr);

}  // namespace vrx::frame
