#pragma once
// The history browser: the user picks a category and a calculator of the
// main menu, browses the folders for that calculator's history files and
// opens one; the file is restored as the hand-over that the calculator
// reads when the main menu launches it.
#include "skin/ComponentUnit.h"
#include "skin/FrmShell.h"
#include "ui/Controls.h"
#include "ui/ShellControls.h"

namespace vrx::mainprog {

class TDispHistoryForm : public frame::TFrmShell {
    Q_OBJECT
public:
    explicit TDispHistoryForm(QWidget* parent = nullptr);

    ui::TLabel *LblBigModalName, *LblSmallModalName, *LblDir, *LblFileList, *LblFileName;
    ui::TComboBox *CmbBigModalName, *CmbSmallModalName;
    ui::TShellTreeView* tvPath;
    ui::TFileListBox* FlbFileName;
    ui::TEdit* edtFileName;
    frame::TSkinButton *btnOk, *btnCancel;

    // The calculator number of the restored file, 0 when cancelled.
    int result() const { return result_; }
    const QString& chosenFileName() const { return fileName_; }
    // The category and calculator names of the last showing.
    const QStringList& names() const { return names_; }

    void FormCreate() override;
    void FormShow();
    void CmbBigModalNameChange();
    void CmbSmallModalNameChange();
    void tvPathChange();
    void FlbFileNameChange();
    void btnOkClick();
    void btnCancelClick();

private:
    int result_ = 0;
    QString fileName_;
    QStringList names_;
    void fillNames();
    // "R_MSG0013", naming the file when there is one.
    void refuse(const QString& file = QString());
    void placeLists();
};

// Creates the browser as a window of the main window at start-up; it is kept.
void CreateHistoryBrowser(QWidget* owner);
// Shows it modally: the number of the calculator whose case it restored, or 0.
int ShowHistoryList(QWidget* owner);

}  // namespace vrx::mainprog
