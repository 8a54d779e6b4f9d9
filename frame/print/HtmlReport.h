#pragma once
// The HTML page of a report: the shared head, table and foot routines
// (title block, titled rows of name, value and unit, comment), the escaping
// every exported text goes through, and writing a page whole or not at all.
#include "FrameExport.h"
#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <vector>

namespace vrx::frame {

// Text as HTML character data: & < > " become entities.
VRX_FRAME_EXPORT QString HtmlEscape(const QString& text);
// The content-type declaration of every exported page (UTF-8, as written).
VRX_FRAME_EXPORT QString HtmlContentTypeMeta();

// The suite's logo as the page header of an exported report shows it: the
// mark of the printed logo, written into the page itself (no file of its
// own beside the page).
QString HtmlReportLogo();
// The cells of a page's title row: the logo at the left, `titleCell`, and
// as much room at the right, so that the title stays centred on the page.
VRX_FRAME_EXPORT QString HtmlLogoTitleCells(const QString& titleCell);

// Appends the page's head, style and title block. `header`: page title,
// title caption, title, registrant caption, registrant, date caption, date.
VRX_FRAME_EXPORT void AddHtmlReportHead(QStringList& page, QStringList header);
// Appends the table: `texts` are the three section titles (first block,
// inputs, results), then name, value and unit of each input, then of each
// result.
VRX_FRAME_EXPORT void AddHtmlReportTable(QStringList& page, QStringList texts, int inputCount, int resultCount);
// Appends the comment between two rules and closes the page.
VRX_FRAME_EXPORT void AddHtmlReportFoot(QStringList& page, const QString& comment);

// The classic report page of the composition and charge calculators: its
// head (the title in the title bar and over the page, then the title,
// registrant and date lines between two rules), a section title in a
// silver cell over the left of the page, and its foot (the comment between
// two rules, a blank after it so that an empty comment keeps its cell).
// Every text is escaped. `titleTableAttributes` closes the opening tag of
// the title's table as given (the page's own markup, never a text), e.g.
// " align=\"center\"" for a centred title; `titleWidth` is the width of the
// silver cell, the rest of the 800-pixel row stays empty.
VRX_FRAME_EXPORT void AddHtmlClassicHead(QStringList& page, const QString& pageTitle, const QString& titleLine,
                        const QString& registrantLine, const QString& dateLine,
                        const QString& titleTableAttributes = QString());
VRX_FRAME_EXPORT QString HtmlClassicSection(const QString& title, int titleWidth = 300);
VRX_FRAME_EXPORT QString HtmlClassicFoot(const QString& comment);
// A table cell's text: escaped, or "&nbsp" when empty.
VRX_FRAME_EXPORT QString HtmlCellText(const QString& text);

// Writes the lines as UTF-8 text, one line each, replacing an existing
// file only once the new one is complete. False (and `error` set) when the
// file cannot be written; the old file, if any, is then unchanged.
VRX_FRAME_EXPORT bool SaveHtmlPage(const QString& fileName, const QStringList& lines, QString* error = nullptr);
// The bytes SaveHtmlPage writes for these lines.
VRX_FRAME_EXPORT QByteArray HtmlPageBytes(const QStringList& lines);

// A file of an export (a page and its pictures): its name in the folder and
// its content.
struct ExportFile {
    QString name;
    QByteArray bytes;
};
// Writes every file into `folder`, making the folder (one level) when it is
// missing: all of them or none. When the folder cannot be made or a file
// cannot be written, the files that were there stay as they were, a folder
// made here is removed again, and the result is false with `error` set.
VRX_FRAME_EXPORT
bool SaveExportFiles(const QString& folder, const std::vector<ExportFile>& files, QString* error = nullptr);
// The bytes of a picture's file in the format named (a chart beside its
// page as "BMP"); none for a null picture.
VRX_FRAME_EXPORT QByteArray PictureBytes(const QImage& image, const char* format = "BMP");

}  // namespace vrx::frame
