#include "MainDB.h"

#include "RunReports.h"
#include "Version.h"
#include "os/AppPaths.h"
#include "ui/Controls.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace vrx::frame {

namespace {

const QString kDefaultStatement = QStringLiteral(
    "SELECT * FROM FactorDefVrx WHERE FactCtgId=:FactCtgId AND FactItemId=:FactItemId AND StandardId=1");

std::unique_ptr<TVrxDataModule>& moduleSlot() {
    static std::unique_ptr<TVrxDataModule> m;
    return m;
}

}  // namespace

QString GetConnectionString(const QString& dir, const QString& file) {
    return db::Connection::MakeConnectionString(dir + QStringLiteral("/data/") + file,
                                                dir + QStringLiteral("/data/Database.ini"));
}

TVrxDataModule::TVrxDataModule(const QString& databaseFile)
    : QryTemp(&VrxConnection), QryTemp2(&VrxConnection), QryMessage(&VrxConnection), databaseFile_(databaseFile) {
    for (db::Query* q : {&QryTemp, &QryTemp2, &QryMessage})
        q->setSql(kDefaultStatement);
    WatchForDamage(VrxConnection);
    DataModuleCreate();
}

TVrxDataModule::~TVrxDataModule() = default;

QString TVrxDataModule::ConnectionString(const QString& databaseFile) {
    return GetConnectionString(os::ProgramDir(), databaseFile);
}

void TVrxDataModule::DataModuleCreate() {
    try {
        VrxConnection.close();
        VrxConnection.setConnectionString(ConnectionString(databaseFile_));
        VrxConnection.open();
    } catch (const db::DbError&) {
        ReportDatabaseFailure();
    }
}

bool TVrxDataModule::CanRead() {
    // The first row of each: a missing table or a damaged first page shows.
    for (const char* table : {"VenderMsgMaster", "VenderItemMaster", "FactorDefVrx"}) {
        QryTemp.close();
        QryTemp.setSql(QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(QLatin1String(table)));
        const bool read = QryTemp.open();
        QryTemp.close();
        if (!read)
            return false;
    }
    return true;
}

double TVrxDataModule::GetDefaultValue(int category, int item) {
    QryTemp.setSql(kDefaultStatement);
    QryTemp.setParam(QStringLiteral("FactCtgId"), category);
    QryTemp.setParam(QStringLiteral("FactItemId"), item);
    QryTemp.open();
    const double v = QryTemp.eof() ? 0.0 : QryTemp.field(QStringLiteral("DefNum")).asFloat();
    QryTemp.close();
    return v;
}

QString TVrxDataModule::PicturePath(const QString& id, bool perLanguage) {
    QString name = QStringLiteral("PICT_DATA_");
    if (perLanguage)
        name += SafeLanguage(Settings().languageName) + u'_';
    name += id + QStringLiteral(".jpg");
    return os::ProgramFile(QStringLiteral("Img/UsePictLib/") + name);
}

void TVrxDataModule::LoadPicture(const QString& id, ui::TImage* image, bool show, bool perLanguage) {
    if (!show || !image)
        return;
    // Picture ids are digits; anything else cannot name a picture file.
    static const QRegularExpression plainId(QStringLiteral("^[A-Za-z0-9_]+$"));
    const QString path = PicturePath(id, perLanguage);
    if (!plainId.match(id).hasMatch() || !QFileInfo(path).isFile() || !image->loadFromFile(path))
        image->clearPicture();
}

TVrxDataModule* DataModule() { return moduleSlot().get(); }

TVrxDataModule& CreateDataModuleIfNone() {
    if (!moduleSlot())
        moduleSlot() = std::make_unique<TVrxDataModule>();
    return *moduleSlot();
}

TVrxDataModule& SetDataModule(std::unique_ptr<TVrxDataModule> module) {
    moduleSlot() = std::move(module);
    return CreateDataModuleIfNone();
}

void FreeDataModule() { moduleSlot().reset(); }

}  // namespace vrx::frame
