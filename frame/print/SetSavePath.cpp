/*
 * Runs the HTML export's save-folder dialog and the two export entry points that use it. The
 * dialog shows a folder tree, a read-only path field that mirrors the tree, and two name fields,
 * and it reports the user's choice through ok_. FormShow localises the dialog when a query is set
 * and then re-places the name fields to fit the captions' new widths. btnOkClick checks the folder
 * and both names in a fixed order, asking before it reuses a folder or overwrites a page.
 * ExportHtmlPage and ExportHtmlFiles show the dialog through AskSaveFolder, then write to its
 * folderPath and pagePath, and report any failure through TellExportFailed.
 */
#include "SetSavePath.h"

#include "locale/DisplayFnc.h"
#include "layout/PlaceControl.h"
#include "locale/FixedTexts.h"
#include "locale/FontSet.h"
#include "HtmlReport.h"
#include "locale/LocalizedMessageDlg.h"
#include "locale/SystemSettings.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace vrx::frame {

namespace {

// Typed characters that can never be part of a name.
void dropSeparators(QChar& key) {
    // The handlers take the key by reference, so replacing it with a null QChar is how a typed
    // separator is turned away. btnOkClick still checks each whole name with IsPlainName.
    if (key == u'\\' || key == u'/')
        key = QChar();
}

// The design's name fields: from x 100 to the tree's right edge.
constexpr int kFieldLeft = 100;
// The design width of both name fields is 316 - 100 = 216. placeNameFields keeps the right edge at
// 316 and narrows the field when it moves the left edge.
constexpr int kFieldRight = 316;
constexpr int kCaptionGap = 6;

}  // namespace

TfrmSetSavePath::TfrmSetSavePath(QWidget* parent) : TFrmShell(parent) {
    setObjectName(QStringLiteral("frmSetSavePath"));
    // The shell's layoutShell fits its bars to this size, so panClient is 332 - 8 = 324 wide.
    setFixedSize(332, 363);
    lblTitle->setTag(830010001);
    lblTitle->setCaption(QStringLiteral("Save Folder"));
    // Work area: 324 by 306 inside the shell's bars and borders.
    QWidget* area = panClient;
    // The tree spans x 8 to 316, the same right edge as kFieldRight, so the fields below line up
    // with it.
    tvPath = PlaceInput<ui::TShellTreeView>(area, "tvPath", 8, 8, 308, 150);
    // Read-only because it only mirrors the tree through tvPathChange. btnOkClick reads it as the
    // parent folder and may drop a trailing slash from it.
    ediPath = PlaceControl<ui::TEdit>(area, "ediPath", 0, 8, 164, 308, 21);
    ediPath->setReadOnly(true);
    Label1 = PlaceControl<ui::TLabel>(area, "Label1", 830010002, 8, 198, 90, 17);
    Label1->setCaption(QStringLiteral("Directory"));
    ediDir = PlaceInput<ui::TEdit>(area, "ediDir", kFieldLeft, 194, kFieldRight - kFieldLeft, 21);
    Label2 = PlaceControl<ui::TLabel>(area, "Label2", 830010003, 8, 228, 90, 17);
    Label2->setCaption(QStringLiteral("FileName"));
    ediFileName = PlaceInput<ui::TEdit>(area, "ediFileName", kFieldLeft, 224, kFieldRight - kFieldLeft, 21);
    // The buttons span 56..156 and 168..268, 12 pixels apart. Their middle, (56 + 268) / 2 = 162,
    // is half the 324-wide work area.
    btnOk = PlaceSkinButton(area, "btnOk", 830010004, 56, 262, 100, "Ok");
    btnCancel = PlaceSkinButton(area, "btnCancel", 830010005, 168, 262, 100, "Cancel");

    // Start at the user's home folder, as the file dialogs do.
    tvPath->setPath(QDir::homePath());
    // OnChange is wired only below, so the first path is copied into the field by hand.
    ediPath->setText(tvPath->path());

    tvPath->OnChange = [this](ui::Component*) { tvPathChange(); };
    ediDir->OnKeyPress = [this](ui::Component*, QChar& key) { ediDirKeyPress(key); };
    ediFileName->OnKeyPress = [this](ui::Component*, QChar& key) { ediFileNameKeyPress(key); };
    btnOk->OnClick = [this](ui::Component*) { btnOkClick(); };
    btnCancel->OnClick = [this](ui::Component*) { btnCancelClick(); };
    OnShow = [this](ui::Component*) { FormShow(); };
    // Called last, as the shell requires, so the shell's FormCreate adds the close button and lays
    // out the bars with every control of this dialog already in place.
    doCreate();
}

void TfrmSetSavePath::FormShow() {
    // Cleared on each showing because the dialog is kept between exports. The title bar's close
    // button does not touch ok_, so without this an old confirmation would be reported again.
    ok_ = false;
    // Without a query the English design captions stay.
    if (query_)
        LocalizeForm(*this, 3001, *query_, Settings().languageName, hintLineHandler());
    ApplyFontSet(*this);
    // Runs after localisation and fonts, because both change the caption widths it measures.
    placeNameFields();
    centerOnScreen();
}

void TfrmSetSavePath::placeNameFields() {
    // A long caption (Spanish, Portuguese) moves both fields right, so that
    // the captions never run into them and the fields stay aligned.
    int left = kFieldLeft;
    // Example: a caption at x 8 whose text is 110 pixels wide gives 8 + 110 + 6 = 124. Both fields
    // then start at 124 and are 316 - 124 = 192 wide. They never start left of 100.
    for (const ui::TLabel* caption : {Label1, Label2})
        left = std::max(left, caption->x() + caption->sizeHint().width() + kCaptionGap);
    ediDir->setGeometry(left, ediDir->y(), kFieldRight - left, ediDir->height());
    ediFileName->setGeometry(left, ediFileName->y(), kFieldRight - left, ediFileName->height());
}

void TfrmSetSavePath::tvPathChange() { ediPath->setText(tvPath->path()); }

void TfrmSetSavePath::ediDirKeyPress(QChar& key) { dropSeparators(key); }

void TfrmSetSavePath::ediFileNameKeyPress(QChar& key) { dropSeparators(key); }

void TfrmSetSavePath::btnCancelClick() {
    ok_ = false;
    close();
}

// The empty string passes this test, so btnOkClick checks for blank names first. "..." passes,
// while "a/b" and ".." fail.
bool TfrmSetSavePath::IsPlainName(const QString& name) {
    return name != QLatin1String(".") && name != QLatin1String("..") && !name.contains(u'/') &&
           !name.contains(u'\\') && !name.contains(QChar(0));
}

// Joins the strings without any check. A path ending in '/' would give "//", which is why
// btnOkClick drops that slash before confirming.
QString TfrmSetSavePath::folderPath() const { return ediPath->getText() + u'/' + ediDir->getText(); }

QString TfrmSetSavePath::pagePath() const {
    // ".html" is always appended: a page named "index" in folder "F" gives "F/index.html".
    return folderPath() + u'/' + ediFileName->getText() + QStringLiteral(".html");
}

// The text comes from the query when one is set and the text is not empty, otherwise from the
// fixed English text for the id.
QString TfrmSetSavePath::message(const QString& id) const {
    QString text;
    if (query_)
        GetMessageText(id, *query_, text);
    return text.isEmpty() ? fixed::EnglishMessage(id) : text;
}

// Returns the message box's result, so callers compare it with mrYes. The title is always
// R_MSG0009, and the button captions may stay empty when there is no query.
int TfrmSetSavePath::tell(const QString& id, ui::TMsgDlgButtons buttons) const {
    QString captions;
    if (query_)
        GetMessageText(QStringLiteral("R_MSG0021"), *query_, captions);
    return ShowLocalizedMessageDlg(message(id), message(QStringLiteral("R_MSG0009")), ui::TMsgDlgType::mtInformation,
                                   buttons, captions);
}

// The checks run in order: folder, folder name, existing folder, page name, existing page. The
// first one that fails keeps the dialog open, and only a pass through all of them confirms.
void TfrmSetSavePath::btnOkClick() {
    const QString path = ediPath->getText();
    // No tree folder chosen, or it no longer exists: nothing is shown and the dialog stays open.
    if (path.isEmpty() || !QFileInfo(path).isDir())
        return;
    const QString dir = ediDir->getText();
    // A name of only blanks counts as empty.
    if (dir.trimmed().isEmpty()) {
        tell(QStringLiteral("R_MSG0011"), ui::mbOK);
        return;
    }
    if (!IsPlainName(dir)) {
        tell(QStringLiteral("R_MSG0090"), ui::mbOK);
        return;
    }
    // Asks only when the folder already exists. Any answer but Yes keeps the dialog open.
    if (QFileInfo(path + u'/' + dir).isDir() && tell(QStringLiteral("R_MSG0012"), ui::mbYes | ui::mbNo) != ui::mrYes)
        return;
    const QString file = ediFileName->getText();
    if (file.trimmed().isEmpty()) {
        tell(QStringLiteral("R_MSG0013"), ui::mbOK);
        return;
    }
    if (!IsPlainName(file)) {
        tell(QStringLiteral("R_MSG0090"), ui::mbOK);
        return;
    }
    // pagePath still uses the untrimmed path here, so the page is looked for where it would be
    // written.
    if (QFileInfo::exists(pagePath()) && tell(QStringLiteral("R_MSG0014"), ui::mbYes | ui::mbNo) != ui::mrYes)
        return;
    // The root folder: "/" + name, not "//" + name.
    if (path.endsWith(u'/'))
        ediPath->setText(path.chopped(1));
    // The only place ok_ becomes true, reached after every check has passed.
    ok_ = true;
    close();
}

namespace {

// The save-folder dialog made when there is none, shown; whether it was confirmed.
bool AskSaveFolder(std::unique_ptr<TfrmSetSavePath>& dialog, db::Query* query) {
    // Made once and kept in the caller's pointer. Later exports reuse it, so the tree position and
    // typed names carry over.
    if (!dialog)
        dialog = std::make_unique<TfrmSetSavePath>();
    // Set before every showing, because FormShow localises with it.
    dialog->setQuery(query);
    dialog->showModal();
    return dialog->okFlag();
}

// Each text falls back to its English version when the query is missing or gives nothing. The
// reason follows the message on its own line.
void TellExportFailed(db::Query* query, const QString& error) {
    QString text, title, captions;
    if (query) {
        GetMessageText(QStringLiteral("R_MSG0092"), *query, text);
        GetMessageText(QStringLiteral("R_MSG0009"), *query, title);
        GetMessageText(QStringLiteral("R_MSG0021"), *query, captions);
    }
    if (text.isEmpty())
        text = fixed::EnglishMessage(QStringLiteral("R_MSG0092"));
    if (title.isEmpty())
        title = fixed::EnglishMessage(QStringLiteral("R_MSG0009"));
    ShowLocalizedMessageDlg(text + u'\n' + error, title, ui::TMsgDlgType::mtWarning, ui::mbOK, captions);
}

}  // namespace

bool ExportHtmlPage(std::unique_ptr<TfrmSetSavePath>& dialog, db::Query* query,
                    const std::function<QStringList()>& page) {
    if (!AskSaveFolder(dialog, query))
        return false;
    const QString folder = dialog->folderPath();
    QString error;
    // QDir::mkdir makes one level only and fails when the folder already exists. The isDir check
    // tells that case from a real failure, whose reason is then the folder path in native
    // separators. page() is called only once the folder is ready.
    if (!QDir().mkdir(folder) && !QFileInfo(folder).isDir())
        error = QDir::toNativeSeparators(folder);
    else if (SaveHtmlPage(dialog->pagePath(), page(), &error))
        return true;
    // Reached when the folder cannot be made or SaveHtmlPage fails. In the second case error holds
    // SaveHtmlPage's reason.
    TellExportFailed(query, error);
    return false;
}

bool ExportHtmlFiles(std::unique_ptr<TfrmSetSavePath>& dialog, db::Query* query,
                     const std::function<std::vector<ExportFile>(const QString& pageName)>& files) {
    if (!AskSaveFolder(dialog, query))
        return false;
    QString error;
    // files() gets only the page's file name, for example "index.html", not its full path. No
    // folder is made here; SaveExportFiles gets the folder path as it is.
    if (SaveExportFiles(dialog->folderPath(), files(QFileInfo(dialog->pagePath()).fileName()), &error))
        return true;
    TellExportFailed(query, error);
    return false;
}

}  // namespace vrx::frame
