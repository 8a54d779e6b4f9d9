/*
 * Provides the calculator's data module, a connection plus three scratch queries on a database in
 * the program's data folder, and a process-wide stack of modules tied to scope depth.
 * DataModuleScope only counts nesting in gScopeDepth. CreateDataModuleIfNone, SetDataModule and
 * FreeDataModule compare that depth with each held module's depth, so a nested entry reuses the
 * outer module unless it sets its own. Open failures are reported through ReportDatabaseFailure,
 * not thrown.
 */
#include "MainDB.h"

#include "RunReports.h"
#include "SystemSettings.h"
#include "os/AppPaths.h"
#include "ui/Controls.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <vector>

namespace vrx::frame {

namespace {

const QString kDefaultStatement = QStringLiteral(
    "SELECT * FROM FactorDefVrx WHERE FactCtgId=:FactCtgId AND FactItemId=:FactItemId AND StandardId=1");

// The data modules of the scopes running, innermost last, each with the
// depth of the scope that made it: a scope inside another uses the outer
// one's module and leaves it (its own, when it made one, goes at its end).
struct HeldModule {
    std::unique_ptr<TVrxDataModule> module;
    int depth = 0;
};

std::vector<HeldModule>& heldModules() {
    static std::vector<HeldModule> held;
    return held;
}

// How many DataModuleScopes are open: 0 outside any.
int gScopeDepth = 0;

}  // namespace

QString GetConnectionString(const QString& dir, const QString& file) {
    return db::Connection::MakeConnectionString(dir + QStringLiteral("/data/") + file,
                                                dir + QStringLiteral("/data/Database.ini"));
}

// VrxConnection is declared before the queries, so it exists when their constructors take its
// address. The damage watch is attached before the first open.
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
        // Closing first lets a repeated DataModuleCreate reopen with the current string. A DbError
        // leaves the connection unopened and is reported once per run.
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
        // Each probe closes QryTemp before and after, so it is left closed; the first table that
        // fails to open returns false.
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
    // No row gives 0.0. QryTemp keeps the default statement but ends closed.
    const double v = QryTemp.eof() ? 0.0 : QryTemp.field(QStringLiteral("DefNum")).asFloat();
    QryTemp.close();
    return v;
}

QString TVrxDataModule::PicturePath(const QString& id, bool perLanguage) {
    QString name = QStringLiteral("PICT_DATA_");
    // Without perLanguage, id "12" gives Img/UsePictLib/PICT_DATA_12.jpg.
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
    // Any of the three failures clears the image, so an earlier picture never stays behind.
    if (!plainId.match(id).hasMatch() || !QFileInfo(path).isFile() || !image->loadFromFile(path))
        image->clearPicture();
}

DataModuleScope::DataModuleScope() { ++gScopeDepth; }

DataModuleScope::~DataModuleScope() { --gScopeDepth; }

TVrxDataModule* DataModule() {
    const auto& held = heldModules();
    return held.empty() ? nullptr : held.back().module.get();
}

TVrxDataModule& CreateDataModuleIfNone() {
    auto& held = heldModules();
    if (held.empty())
        held.push_back({nullptr, gScopeDepth});
    if (!held.back().module)
        held.back().module = std::make_unique<TVrxDataModule>();
    return *held.back().module;
}

TVrxDataModule& SetDataModule(std::unique_ptr<TVrxDataModule> module) {
    auto& held = heldModules();
    const int depth = gScopeDepth;
    // At the same depth the new module replaces, and so frees, the held one. Otherwise it goes on
    // top, leaving the outer scope's module in place. A null module is then replaced by a default
    // one.
    if (!held.empty() && held.back().depth == depth)
        held.back().module = std::move(module);
    else
        held.push_back({std::move(module), depth});
    return CreateDataModuleIfNone();
}

void FreeDataModule() {
    auto& held = heldModules();
    const int depth = gScopeDepth;
    // Pops every entry at or above the current depth. Inside scope 2 with an outer module at depth
    // 1, only depth-2 entries go; outside any scope, all go.
    while (!held.empty() && held.back().depth >= depth)
        held.pop_back();
}

}  // namespace vrx::frame
