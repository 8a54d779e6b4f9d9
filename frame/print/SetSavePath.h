#pragma once
// The save-folder dialog of the HTML export: a folder tree, a new folder
// name and a page name. The caller shows it modally and, when okFlag() is
// set, writes the page to pagePath() (creating folderPath() when needed)
// with its pictures beside it.
#include "FrmShell.h"
#include "db/Database.h"
#include "ui/Controls.h"
#include "ui/Dialogs.h"
#include "ui/ShellControls.h"

namespace vrx::frame {

class TfrmSetSavePath : public TFrmShell {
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
    QString message(const QString& id) const;
    int tell(const QString& id, ui::TMsgDlgButtons buttons) const;
};

}  // namespace vrx::frame
