/*
 * Implements the report form that holds QuickRep1 and localises it once per language, and
 * CommaText, which joins lines into one comma-separated text with quoting.
 */
#include "PrintRes.h"

#include "locale/DisplayFnc.h"
#include "locale/MainDB.h"
#include "locale/SystemSettings.h"

namespace vrx::frame {

TPrintResForm::TPrintResForm(QWidget* parent) : ui::TForm(parent) {
    setObjectName(QStringLiteral("PrintResForm"));
    QuickRep1 = new report::TQuickRep(this, QStringLiteral("QuickRep1"));
    // Creation runs FormCreate, and so Localize, through this handler.
    OnCreate = [this](ui::Component*) { FormCreate(); };
}

void TPrintResForm::FormCreate() { Localize(); }

void TPrintResForm::Localize() {
    const QString language = Settings().languageName;
    // When the language is unchanged, nothing is redone.
    if (language == localizedIn_)
        return;
    // `localizedIn_` is set only when localisation succeeds, so a missing data module or a failed
    // LocalizeForm call is retried on the next call.
    if (TVrxDataModule* dm = DataModule(); dm && LocalizeForm(*this, 8888, dm->QryTemp, language, nullptr))
        localizedIn_ = language;
}

void TPrintResForm::ClearReportLabels() {
    for (ui::Component* c : components())
        if (c->isA("TQRLabel"))
            c->setCaption(QString());
}

QString CommaText(const QStringList& lines) {
    QStringList parts;
    for (const QString& line : lines) {
        // An empty line is quoted so that it still counts as an entry.
        bool quote = line.isEmpty();
        for (QChar ch : line)
            if (ch <= u' ' || ch == u',' || ch == u'"') {
                quote = true;
                break;
            }
        if (quote) {
            QString q = line;
            q.replace(u'"', QStringLiteral("\"\""));
            // E.g. the lines "a b" and "c" give "a b" in quotes, then ",c"; an empty list gives an
            // empty text.
            parts << u'"' + q + u'"';
        } else {
            parts << line;
        }
    }
    return parts.join(u',');
}

}  // namespace vrx::frame
