#include "Dialogs.h"

#include "os/Shell.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QUrl>

namespace vrx::ui {

namespace {

DialogProvider*& installed() {
    static DialogProvider* p = nullptr;
    return p;
}

QMessageBox::StandardButton toQt(TMsgDlgBtn b) {
    switch (b) {
    case mbYes: return QMessageBox::Yes;
    case mbNo: return QMessageBox::No;
    case mbOK: return QMessageBox::Ok;
    case mbCancel: return QMessageBox::Cancel;
    case mbAbort: return QMessageBox::Abort;
    case mbRetry: return QMessageBox::Retry;
    case mbIgnore: return QMessageBox::Ignore;
    case mbAll: return QMessageBox::YesAll;
    case mbNoToAll: return QMessageBox::NoToAll;
    case mbYesToAll: return QMessageBox::YesToAll;
    case mbHelp: return QMessageBox::Help;
    }
    return QMessageBox::NoButton;
}

QString defaultSuffix(const QString& ext) {
    QString e = ext;
    if (e.startsWith(QLatin1String("*.")))
        e = e.mid(2);
    else if (e.startsWith(u'.'))
        e = e.mid(1);
    return e;
}

// The toolkit's file dialog (also the one a print dialog opens) keeps the
// folders the user browsed, its sidebar and its view in a settings file of
// the user's own, outside the program folder and past the checked writer.
// It keeps nothing: the toolkit's settings are given a place where no file
// can be made (a device is no folder, whoever runs the program), so they
// are neither read nor written.
void KeepNoToolkitSettings() {
    static const bool placed = [] {
        for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null"));
        return true;
    }();
    Q_UNUSED(placed);
}

}  // namespace

int ModalResultOf(TMsgDlgBtn button) {
    switch (button) {
    case mbYes: return mrYes;
    case mbNo: return mrNo;
    case mbOK: return mrOk;
    case mbCancel: return mrCancel;
    case mbAbort: return mrAbort;
    case mbRetry: return mrRetry;
    case mbIgnore: return mrIgnore;
    case mbAll: return mrAll;
    case mbNoToAll: return mrNoToAll;
    case mbYesToAll: return mrYesToAll;
    case mbHelp: return mrNone;
    }
    return mrNone;
}

DialogProvider& Dialogs() {
    KeepNoToolkitSettings();
    static QtDialogProvider real;
    return installed() ? *installed() : real;
}

void SetDialogProvider(DialogProvider* provider) { installed() = provider; }

QString EffectiveInitialDir(const QString& folder) {
    QString f = folder.trimmed();
    f.replace(u'\\', u'/');
    // "C:\", "C:", "/" and "" would open at a root: start at home instead.
    static const QRegularExpression driveRoot(QStringLiteral("^[A-Za-z]:/?$"));
    if (f.isEmpty() || f == QLatin1String("/") || driveRoot.match(f).hasMatch() || !QDir(f).exists())
        return QDir::homePath();
    return f;
}

QString ToQtFilter(const QString& platformFilter) {
    const QStringList parts = platformFilter.split(u'|');
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        // A description that already names its patterns in brackets names
        // them once, the way the dialog shows patterns.
        const QString bracketed = u'[' + parts[i + 1] + u']';
        if (description.endsWith(bracketed))
            description = description.left(description.size() - bracketed.size()).trimmed();
        QString patterns = parts[i + 1];
        patterns.replace(u';', u' ');
        out << description + QStringLiteral(" (") + patterns + u')';
    }
    return out.join(QStringLiteral(";;"));
}

// ---------------------------------------------------------------- real one

namespace {
MessageBoxRenderer& renderer() {
    static MessageBoxRenderer r;
    return r;
}
}  // namespace

void SetMessageBoxRenderer(MessageBoxRenderer r) { renderer() = std::move(r); }

int QtDialogProvider::messageBox(const MessageRequest& r) {
    if (renderer())
        return renderer()(r);
    QMessageBox box(QApplication::activeWindow());
    box.setText(r.text);
    box.setWindowTitle(r.caption);
    switch (r.type) {
    case TMsgDlgType::mtWarning: box.setIcon(QMessageBox::Warning); break;
    case TMsgDlgType::mtError: box.setIcon(QMessageBox::Critical); break;
    case TMsgDlgType::mtInformation: box.setIcon(QMessageBox::Information); break;
    case TMsgDlgType::mtConfirmation: box.setIcon(QMessageBox::Question); break;
    case TMsgDlgType::mtCustom: box.setIcon(QMessageBox::NoIcon); break;
    }
    std::map<QAbstractButton*, TMsgDlgBtn> identity;
    for (TMsgDlgBtn b : kButtonOrder) {
        if (!(r.buttons & b))
            continue;
        QPushButton* button = box.addButton(toQt(b));
        identity[button] = b;
        if (auto it = r.buttonCaptions.find(b); it != r.buttonCaptions.end())
            button->setText(it->second);
        if (r.wideYesNo && (b == mbYes || b == mbNo))
            button->setFixedWidth(120);
    }
    box.exec();
    auto it = identity.find(box.clickedButton());
    if (it == identity.end())
        return (r.buttons & mbCancel) ? mrCancel : mrNone;
    return ModalResultOf(it->second);
}

namespace {

// The file a save dialog was accepted with, as the user typed its name.
// The toolkit's own dialog reads a name with double quotes as a list of
// quoted names and would give another file; the name in its field is the
// one the user sees, and it is kept (with the default extension when it
// has none, as the dialog adds it).
QString TypedSaveName(const QFileDialog& d, const QString& chosen, const QString& suffix) {
    const auto* field = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!field || !field->text().contains(u'"'))
        return chosen;
    QString path = QDir(d.directory().absolutePath()).absoluteFilePath(field->text());
    if (!suffix.isEmpty() && !QFileInfo(path).fileName().contains(u'.'))
        path += u'.' + suffix;
    return path;
}

std::optional<QString> runFileDialog(const FileRequest& r, bool save) {
    QFileDialog d(QApplication::activeWindow(), r.title, EffectiveInitialDir(r.initialDir), ToQtFilter(r.filter));
    d.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    if (save)
        d.setOption(QFileDialog::DontConfirmOverwrite);  // the callers ask, in the user's language
    else
        d.setFileMode(QFileDialog::ExistingFile);
    d.setDefaultSuffix(defaultSuffix(r.defaultExt));
    if (!r.fileName.isEmpty())
        d.selectFile(r.fileName);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return std::nullopt;
    return save ? TypedSaveName(d, d.selectedFiles().first(), d.defaultSuffix()) : d.selectedFiles().first();
}

}  // namespace

std::optional<QString> QtDialogProvider::openFile(const FileRequest& r) { return runFileDialog(r, false); }

std::optional<QString> QtDialogProvider::saveFile(const FileRequest& r) { return runFileDialog(r, true); }

std::optional<QString> QtDialogProvider::selectFolder(const QString& title, const QString& initialDir) {
    QFileDialog d(QApplication::activeWindow(), title, EffectiveInitialDir(initialDir));
    d.setFileMode(QFileDialog::Directory);
    d.setOption(QFileDialog::ShowDirsOnly);
    // The folder tree is rooted at the file-system root.
    d.setSidebarUrls({QUrl::fromLocalFile(QStringLiteral("/")), QUrl::fromLocalFile(QDir::homePath())});
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return std::nullopt;
    return d.selectedFiles().first();
}

void QtDialogProvider::openDocument(const QString& path, std::function<void(bool)> done) {
    os::ShellOpen(path, std::move(done));
}

int QtDialogProvider::showModal(TForm& form) { return form.execModal(); }

DialogProviderScope::DialogProviderScope(DialogProvider& p) : previous_(installed()) { installed() = &p; }
DialogProviderScope::~DialogProviderScope() { installed() = previous_; }

}  // namespace vrx::ui
