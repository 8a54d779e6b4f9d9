#include "QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace vrx::ui {

namespace {

// Kept on the application object, not in a static of this library: every
// library has its own copy of this layer, and all of them must see the
// same translator.
constexpr char kProperty[] = "vrxQtTranslator";

QTranslator* installed() {
    QCoreApplication* app = QCoreApplication::instance();
    return app ? qobject_cast<QTranslator*>(app->property(kProperty).value<QObject*>()) : nullptr;
}

void remember(QTranslator* translator) {
    if (QCoreApplication* app = QCoreApplication::instance())
        app->setProperty(kProperty, QVariant::fromValue<QObject*>(translator));
}

}  // namespace

bool UseQtTranslation(const QString& qtLocale) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return false;
    QTranslator* current = installed();
    if (current && current->objectName() == qtLocale)
        return true;
    // QTranslator is Qt's class: the object outlives any library that
    // made it (its parent, the application, frees it).
    auto* next = new QTranslator(app);
    next->setObjectName(qtLocale);
    const bool found = !qtLocale.isEmpty() &&
                       next->load(QStringLiteral("qtbase_") + qtLocale,
                                  QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (current) {
        QCoreApplication::removeTranslator(current);
        delete current;
    }
    if (!found) {
        delete next;
        remember(nullptr);
        return false;
    }
    QCoreApplication::installTranslator(next);
    remember(next);
    return true;
}

QString QtTranslationInUse() {
    const QTranslator* t = installed();
    return t ? t->objectName() : QString();
}

}  // namespace vrx::ui
