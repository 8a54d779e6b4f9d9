#pragma once
// The HTML page of a report: the shared head, table and foot routines
// (title block, titled rows of name, value and unit, comment), the escaping
// every exported text goes through, and writing a page whole or not at all.
#include <QImage>
#include <QString>
#include <QStringList>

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

// The pieces of the calculators' own report pages (every text escaped):
// the head (the page title as the document's title and centred over the
// page, then the ruled row of the title, registrant and date lines, each
// a caption, ":" and the text), three lines ...
QStringList HtmlPageHeadLines(const QString& pageTitle, const QString& titleLine, const QString& registrantLine,
                              const QString& dateLine);
// ... a section title in a silver cell at the left of the page ...
QString HtmlSectionLine(const QString& title);
// ... and the comment between two rules (followed by "&nbsp"); the caller
// closes the page after it.
QString HtmlCommentBlock(const QString& comment);

// Writes the lines as UTF-8 text, one line each, replacing an existing
// file only once the new one is complete. False (and `error` set) when the
// file cannot be written; the old file, if any, is then unchanged.
bool SaveHtmlPage(const QString& fileName, const QStringList& lines, QString* error = nullptr);
// The same for a picture the page shows (the format from the file name's
// extension).
bool SaveHtmlPagePicture(const QString& fileName, const QImage& image, QString* error = nullptr);

}  // namespace vrx::frame
