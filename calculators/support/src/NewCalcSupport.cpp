/*
 * Picks the library's database from the language setting and builds the data module on it. It also
 * wraps the frame's picture, message and fixed-parameter lookups, so the message and parameter
 * lookups leave their scratch query closed.
 */
#include "NewCalcSupport.h"

#include "locale/DisplayFnc.h"
#include "locale/SystemSettings.h"
#include "ui/Controls.h"

namespace vrx::support {

QString ChooseDatabaseFile() {
    // When the setting yields a language the module's own database file is used; otherwise the
    // English file, and the stored language is overwritten to match it.
    if (frame::ReadLanguageSetting(false))
        return QString::fromLatin1(frame::TVrxDataModule::kDatabaseFile);
    // That database has the English texts only: a language kept from an
    // earlier opening would name columns without text.
    frame::Settings().languageName = QStringLiteral("English");
    return QStringLiteral("Vrx_English.mdb");
}

// Delegating means the file choice, and its change to the language setting, happen before the base
// module opens the database.
TDM::TDM() : TDM(ChooseDatabaseFile()) {}

TDM::TDM(const QString& databaseFile) : frame::TVrxDataModule(databaseFile) {}

void LoadLibraryPicture(ui::TImage* image, ui::TImage& dbImage, const QString& pictureId) {
    // The picture lands in dbImage first and image only copies it, so the two always end up alike,
    // both empty when the file is missing.
    frame::TVrxDataModule::LoadPicture(pictureId, &dbImage, true, true);
    if (image)
        image->setPicture(dbImage.picture());
}

void LoadLibraryPicture(const QString& pictureId, ui::TImage& dbImage, bool enabled) {
    frame::TVrxDataModule::LoadPicture(pictureId, &dbImage, enabled, true);
}

QString LookupMessageText(const QString& messageId, db::Query& query) {
    const QString text = frame::GetMessageText(messageId, query);
    // Closing after the read leaves the shared scratch query idle for the library's next
    // statement.
    query.close();
    return text;
}

QVariant GetFixParam(db::Query& query, const QString& fieldName) {
    // The guard closes the query on every exit, also when reading an unknown column throws.
    struct CloseAfterwards {
        db::Query& q;
        ~CloseAfterwards() { q.close(); }
    } closer{query};
    // Stays 0 when no row has UniID 0 or the module has no connection.
    QVariant result = 0;
    // A query still open from an earlier statement must be closed before its SQL and parameter are
    // replaced.
    query.close();
    query.setSql(QStringLiteral("SELECT * FROM VenderFixParmVrx WHERE UniID = :UniID"));
    query.setParam(QStringLiteral("UniID"), 0);
    query.open();
    if (!query.eof())
        result = query.field(fieldName).value();
    return result;
}

}  // namespace vrx::support
