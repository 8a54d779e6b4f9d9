/*
 * Keeps at most one Qt base translation installed in the application, remembered by a guarded
 * pointer whose object name is its locale. Switching installs the new translation only after it
 * loads, and the old one is removed either way.
 */
#include "QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace vrx::ui {

namespace {

// The one translator of the process; guarded, as its parent, the
// application, frees it at the end.
QPointer<QTranslator>& installed() {
    static QPointer<QTranslator> translator;
    return translator;
}

}  // namespace

bool UseQtTranslation(const QString& qtLocale) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return false;
    QTranslator* current = installed();
    // Asking again for the locale already in use keeps the loaded translation and reports success.
    if (current && current->objectName() == qtLocale)
        return true;
    auto* next = new QTranslator(app);
    next->setObjectName(qtLocale);
    // For "ja" this loads qtbase_ja from Qt's translations folder; an empty name is not tried.
    const bool found = !qtLocale.isEmpty() &&
                       next->load(QStringLiteral("qtbase_") + qtLocale,
                                  QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (current) {
        QCoreApplication::removeTranslator(current);
        delete current;
    }
    if (!found) {
        delete next;
        // A failed load leaves no translation at all, so QtTranslationInUse then returns empty.
        installed() = nullptr;
        return false;
    }
    QCoreApplication::installTranslator(next);
    installed() = next;
    return true;
}

QString QtTranslationInUse() {
    const QTranslator* t = installed();
    return t ? t->objectName() : QString();
}

}  // namespace vrx::ui
