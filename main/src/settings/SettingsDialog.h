#pragma once
// The settings dialog behind "AllSetting": three pages chosen by three
// buttons at its top -- language (current and default language, big
// font, area), currency (the currency editor) and version. OK writes the
// choices to "System.ini" and tells the main window whether the language
// changed and whether the big-font box was clicked.
#include "skin/ComponentUnit.h"
#include "CurrencyEditor.h"
#include "skin/FrmShell.h"
#include "LanguageSettings.h"
#include "ui/ListView.h"

#include <memory>
#include <vector>

namespace vrx::mainprog {

// What the settings dialog reports when it closes.
struct SettingsDialogResult {
    bool languageChanged = false;
    bool bigFontClicked = false;
};

class TfrmLanguage : public frame::TFrmShell {
    Q_OBJECT
public:
    explicit TfrmLanguage(QWidget* parent = nullptr);
    ~TfrmLanguage() override;

    // Set by the main window before each showing; OK updates them.
    QString currentLanguage, defaultLanguage;
    bool languageChanged() const { return state_.languageChanged; }
    bool defaultChanged() const { return state_.defaultChanged; }
    bool bigFontClicked() const { return bigFontClicked_; }
    int defaultIndex() const { return defaultIndex_; }

    ui::TPageControl* nbMain;
    ui::TSpeedButton *BitBtnLanguage, *BitBtnCurrency, *BitBtnVision;
    ui::TLabel *labTitle, *labSubTitle;
    frame::TSkinButton *btnOk, *btnCancel;
    // Language page.
    ui::TListView* lvLanguage;
    ui::TCheckBox *cbDefault, *cbBIgFont;
    ui::TLabel* lblArea;
    ui::TComboBox* cbArea;
    ui::TLabel *Label1, *Label2;                     // the list's column captions
    std::vector<ui::TLabel*> languageLabels;         // display names, in list order
    std::vector<ui::TLabel*> areaLabels;             // area names, in list order
    // Currency page.
    std::unique_ptr<CurrencyEditor> currency;
    // Version page.
    ui::TImage* imgVersion;
    ui::TLabel* labVersion;

    void FormShow();
    void FormActivate();
    void BitBtnLanguageClick();
    void BitBtnCurrencyClick();
    void BitBtnVisionClick();
    void lvLanguageChange();
    void lvLanguageSelectItem(int item, bool selected);
    void btnOkClick();
    void btnCancelClick();
    // Whether the row's language is offered ([Version] enable key).
    bool languageEnabled(int row) const;

private:
    // The constructor's steps, one per part of the dialog.
    void buildPageButtons(QWidget* client);
    void buildLanguagePage(QWidget* page);
    void buildCurrencyPage(QWidget* page);
    void buildVersionPage(QWidget* page);
    void wireEvents();

    LanguageState state_;
    int defaultIndex_ = -1;
    bool bigFontClicked_ = false;
    bool languagePagePending_ = false;
    std::vector<bool> enabled_;
    void prepareLanguagePage();
    void showPage(int page, ui::TSpeedButton* button);
};

// Creates the dialog as a window of the main window on first use (it is
// kept), hands it the two languages and shows it modally.
SettingsDialogResult ShowSettingsDialog(QWidget* owner, const QString& currentLanguage,
                                        const QString& defaultLanguage);

}  // namespace vrx::mainprog
