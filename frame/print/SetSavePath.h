#pragma once
// The save-folder dialog of the HTML export: a folder tree, a new folder
// name and a page name. The caller shows it modally and, when okFlag() is
// set, writes the page to pagePath() (creating folderPath() when needed)
// with its pictures beside it.
#include "FrameExport.h"
#include "skin/FrmShell.h"
#include "HtmlReport.h"
#include "db/Database.h"
#include "ui/Controls.h"
#include "ui/Dialogs.h"
#include "ui/ShellControls.h"

#include <QStringList>
#include <functional>
#include <memory>

namespace vrx::frame {

class VRX_FRAME_EXPORT TfrmSetSavePath : public TFrmShell {
    Q_OBJECT
public:
    explicit TfrmSetSavePath(QWidget* parent = nullptr);

    ui::TShellTreeView* tvPath;
    ui::TEdit* ediPath;
    ui::TLabel* Label1;
    ui::TLabel* Label2;
    ui::TEdit* ediDir;
    ui::TEdit* ediFileName;
    TSkinButton* btnOk;
    TSkinButton* btnCancel;

    // The query of the localisation and the messages; set before showing.
    void setQuery(db::Query* query) { query_ = query; }
    db::Query* query() const { return query_; }
    // The result: true when the user confirmed the folder and name.
    bool okFlag() const { return ok_; }

    // ediPath + "/" + ediDir, and the page in it (ediFileName + ".html").
    QString folderPath() const;
    QString pagePath() const;

    void FormShow();
    void tvPathChange();
    void ediDirKeyPress(QChar& key);
    void ediFileNameKeyPress(QChar& key);
    void btnCancelClick();
    void btnOkClick();

    // A name the file system takes as one entry of a folder: not "." or
    // "..", without "/", "\" or NUL.
    static bool IsPlainName(const QString& name);

private:
    db::Query* query_ = nullptr;
    bool ok_ = false;
    void placeNameFields();
    QString message(const QString& id) const;
    int tell(const QString& id, ui::TMsgDlgButtons buttons) const;
};

// The HTML export of a print dialog. The save-folder dialog is made into
// `dialog` when there is none (and kept for the next export), given
// `query` and shown modally; unless it is confirmed nothing happens. Then
// its folder is made when missing (one level) and the lines of `page`
// are written as its page, whole or not at all. A folder or page that
// cannot be written is reported in a message box ("R_MSG0092" and the
// reason) and an old page stays as it was. True when the page was written.
VRX_FRAME_EXPORT bool ExportHtmlPage(std::unique_ptr<TfrmSetSavePath>& dialog, db::Query* query,
                    const std::function<QStringList()>& page);
// The same for a page with files beside it (its pictures): `files` gets
// the page's file name and gives every file, the page among them; they are
// written into the folder all together or not at all (SaveExportFiles),
// and a failure is reported in the same message box.
VRX_FRAME_EXPORT bool ExportHtmlFiles(std::unique_ptr<TfrmSetSavePath>& dialog, db::Query* query,
                     const std::function<std::vector<ExportFile>(const QString& pageName)>& files);

}  // namespace vrx::frame
