#pragma once
// The HTML page of a report: the shared head, table and foot routines
// (title block, titled rows of name, value and unit, comment), the escaping
// every exported text goes through, and writing a page whole or not at all.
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

// The lines of the report pages that the composition, GLS and flow
// calculators write, one string each; every text is escaped.
// "<html> <head> ...<title>" + title + "</title> </head><body ...>".
QString HtmlPageStartLine(const QString& title);
// The page title, centred in a table 800 pixels wide; `centredTable` also
// centres the table itself on the page.
QString HtmlPageTitleLine(const QString& title, bool centredTable);
// The title, registrant and date lines ("caption:text") side by side
// between two rules.
QString HtmlTitleRegistrantDateLine(const QString& titleLine, const QString& registrantLine,
                                    const QString& dateLine);
// A section title in a silver cell over the left of the page.
QString HtmlSectionLine(const QString& title);
// A table cell's text: escaped, or "&nbsp" when empty.
QString HtmlCellText(const QString& text);
// The comment between two rules below the page's content, ending with the
// closed "div" (the caller closes the page).
QString HtmlCommentLine(const QString& comment);

// Writes the lines as UTF-8 text, one line each, replacing an existing
// file only once the new one is complete. False (and `error` set) when the
// file cannot be written; the old file, if any, is then unchanged.
bool SaveHtmlPage(const QString& fileName, const QStringList& lines, QString* error = nullptr);

}  // namespace vrx::frame
