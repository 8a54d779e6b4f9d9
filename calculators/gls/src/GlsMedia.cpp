// The GLS media read from VenderItemMaster: table 1101 gas, 1100 liquid.
#include "GlsMedia.h"

#include "locale/DisplayFnc.h"
#include "locale/MainDB.h"
#include "locale/SystemSettings.h"

#include <QComboBox>

namespace vrx::gls {

namespace {

// Any page other than Gas, including Steam, maps to the liquid table 1100 through TableOf.
constexpr int kGasTable = 1101, kLiquidTable = 1100;

int TableOf(Page page) { return page == Page::Gas ? kGasTable : kLiquidTable; }

}  // namespace

void FillMediumList(Page page, QComboBox& list) {
    frame::TVrxDataModule* dm = frame::DataModule();
    if (!dm)
        return;
    // Both functions share the data module's QryTemp, so each one closes it before setting its SQL
    // and again after reading.
    db::Query& q = dm->QryTemp;
    const QString nameField = QStringLiteral("ITEM_NAME_") + frame::SafeLanguage(frame::Settings().languageName);
    q.close();
    q.setSql(QStringLiteral("SELECT * FROM VenderItemMaster WHERE CTG_ID = :ctg ORDER BY ITEM_ID"));
    q.setParam(QStringLiteral("ctg"), TableOf(page));
    q.open();
    // When nothing is found, this returns before `clear`, so the list keeps whatever entries it
    // had.
    if (q.isEmpty()) {
        q.close();
        return;
    }
    list.clear();
    for (q.first(); !q.eof(); q.next()) {
        // The name column follows the current language. Rows with an empty name in that language
        // are skipped, and each entry's data is the row's ITEM_ID.
        const QString name = q.field(nameField).asString();
        if (!name.isEmpty())
            list.addItem(name, q.field(QStringLiteral("ITEM_ID")).asInteger());
    }
    q.close();
}

std::optional<double> MediumGravity(Page page, int id) {
    frame::TVrxDataModule* dm = frame::DataModule();
    if (!dm)
        return std::nullopt;
    db::Query& q = dm->QryTemp;
    q.close();
    q.setSql(QStringLiteral("SELECT * FROM VenderItemMaster WHERE CTG_ID = :ctg AND ITEM_ID = :id"));
    q.setParam(QStringLiteral("ctg"), TableOf(page));
    q.setParam(QStringLiteral("id"), id);
    q.open();
    // Stays empty (nullopt) when no row matches or when the row's NUMDATA is null.
    std::optional<double> gravity;
    // A row without its number leaves G to the user.
    if (!q.isEmpty() && !q.field(QStringLiteral("NUMDATA")).isNull())
        gravity = q.field(QStringLiteral("NUMDATA")).asFloat();
    q.close();
    return gravity;
}

}  // namespace vrx::gls
