/*
 * Reads product lists and figures from the database for cylinders, rotary actuators, grippers,
 * tubes and nozzles. Each query filters rows by an area column and names series through a language
 * column, both fixed in the constructor and written into the SQL text, while chosen series,
 * models, ids and types are bound as parameters. rows() runs one statement on the shared query and
 * copies its rows out; names() keeps each row's first column, and values() turns the first row
 * into optional numbers. Calls use the one query in turn, each one closing it before and after.
 */
#include "ProductCatalogue.h"

#include "persist/FormInfo.h"
#include "locale/SystemSettings.h"
#include "db/Database.h"

#include <cmath>

namespace vrx::consumption {

namespace {

// The area of a row: its column of that name holds 1.
const QString& KnownArea(const QString& area) {
    // The area is written into the SQL as a column name, so only one of these names or the
    // fallback ever becomes that column; any other input, an empty one included, gets the
    // fallback.
    static const QStringList areas = {"ASIA", "EUROPE", "NORTHAMERICA", "SOUTHAMERICA", "AllProducts"};
    static const QString fallback = frame::AreaNameOf(1);
    for (const QString& a : areas)
        if (a == area)
            return a;
    return fallback;
}

// The rotary actuator's and the gripper's tables: a type's rows carry its
// list index + 1.
constexpr const char* kRotaryTable = "M_ROTARY_ACT_VRX";
constexpr const char* kGripperTable = "M_AIRCHACK_VRX";
// Type indexes outside 0..1 for rotary actuators and 0..2 for grippers give an empty list and run
// no query.
constexpr int kRotaryTypes = 2, kGripperTypes = 3;

}  // namespace

// Maps the cylinder type list's index, 0 to 6, to a WHERE fragment on M_CYLINDER; any other index
// gives an empty string, which the cylinder queries below take to mean no series and no models.
QString CylinderCondition(int type) {
    switch (type) {
    case 0: return QStringLiteral("(ID_CIRCUIT = 'C03' OR (ID_CIRCUIT = 'C05' AND SINGLE_DOUBLE = 1 AND IS_DUAL = 0))");
    case 1: return QStringLiteral("(ID_CIRCUIT = 'C04' OR (ID_CIRCUIT = 'C05' AND SINGLE_DOUBLE = 2 AND IS_DUAL = 0))");
    case 2: return QStringLiteral("(ID_CIRCUIT = 'C01')");
    case 3: return QStringLiteral("(ID_CIRCUIT = 'C02')");
    case 4: return QStringLiteral("(ID_CIRCUIT = 'C05' AND SINGLE_DOUBLE = 1 AND IS_DUAL = 1)");
    case 5: return QStringLiteral("(ID_CIRCUIT = 'C05' AND SINGLE_DOUBLE = 2 AND IS_DUAL = 1)");
    case 6: return QStringLiteral("(ID_CIRCUIT = 'C06')");
    default: return {};
    }
}

// The series name column is "SERIESNAME_" plus the language after frame::SafeLanguage, so a
// language L reads SERIESNAME_L.
ProductCatalogue::ProductCatalogue(db::Query& query, const QString& language, const QString& area)
    : query_(query), language_(frame::SafeLanguage(language)), area_(KnownArea(area)),
      seriesName_(QStringLiteral("SERIESNAME_") + language_) {}

std::vector<QVariantList> ProductCatalogue::rows(const QString& sql, const QVariantMap& params) {
    std::vector<QVariantList> out;
    // Closing first drops whatever an earlier call left open, so the new SQL and parameters start
    // from nothing.
    query_.close();
    query_.setSql(sql);
    for (auto it = params.begin(); it != params.end(); ++it)
        query_.setParam(it.key(), it.value());
    query_.open();
    // The column count is taken once from the field names, and every row is copied cell by cell;
    // the query is then closed, so the result no longer depends on it.
    const int columns = static_cast<int>(query_.fieldNames().size());
    for (int r = 0; r < query_.recordCount(); ++r) {
        QVariantList row;
        for (int c = 0; c < columns; ++c)
            row << query_.value(r, c);
        out.push_back(row);
    }
    query_.close();
    return out;
}

QStringList ProductCatalogue::names(const QString& sql, const QVariantMap& params) {
    QStringList out;
    // Rows with no cells or a null first cell are skipped; extra columns such as UNIID only shape
    // DISTINCT and the order.
    for (const QVariantList& row : rows(sql, params))
        if (!row.isEmpty() && !row.front().isNull())
            out << row.front().toString();
    return out;
}

ModelValues ProductCatalogue::values(const QString& sql, const QVariantMap& params) {
    ModelValues v;
    const std::vector<QVariantList> found = rows(sql, params);
    // No row gives found false and no values; otherwise only the first row is used, its cells in
    // SELECT order.
    if (found.empty())
        return v;
    v.found = true;
    for (const QVariant& cell : found.front()) {
        bool ok = false;
        const double x = cell.toDouble(&ok);
        // A cell becomes a number only when it converts, is not null and is finite; anything else
        // stays in its place as nullopt, so the positions still match the columns.
        v.values.push_back(ok && !cell.isNull() && std::isfinite(x) ? std::optional<double>(x) : std::nullopt);
    }
    return v;
}

// ---------------------------------------------------------------- cylinders

QStringList ProductCatalogue::cylinderSeries(int type) {
    const QString condition = CylinderCondition(type);
    if (condition.isEmpty())
        return {};
    // DISTINCT applies to the name and UNIID together, so a name is listed once for each series id
    // that carries it, sorted without regard to case.
    return names(QStringLiteral("SELECT DISTINCT %1 AS NAME, UNIID FROM SeriesMstVrx WHERE UNIID IN "
                                "(SELECT SERIESID FROM M_CYLINDER WHERE %2 AND %3 = 1) "
                                "ORDER BY NAME COLLATE NOCASE, UNIID")
                     .arg(seriesName_, condition, area_));
}

std::optional<std::vector<CylinderModel>> ProductCatalogue::cylinderModels(const QString& series, int type) {
    const QString condition = CylinderCondition(type);
    if (condition.isEmpty())
        return std::nullopt;
    // A series name can match several ids; they are ordered by SERIESNO then UNIID and only the
    // first is used below.
    const QStringList ids = names(
        QStringLiteral("SELECT UNIID FROM SeriesMstVrx WHERE %1 = :name COLLATE NOCASE ORDER BY SERIESNO, UNIID")
            .arg(seriesName_),
        {{"name", series}});
    // An unknown type or series gives nullopt, while a known series with no rows for this type and
    // area gives an empty vector.
    if (ids.isEmpty())
        return std::nullopt;
    std::vector<CylinderModel> models;
    for (const QVariantList& row :
         rows(QStringLiteral("SELECT ID, M_Name FROM M_CYLINDER WHERE SERIESID = :id AND %1 AND %2 = 1 ORDER BY ID")
                  .arg(condition, area_),
              {{"id", ids.front()}}))
        models.push_back({frame::ReplaceStrokeShiji(row.value(1).toString(), {}, {}), row.value(0).toLongLong()});
    return models;
}

ModelValues ProductCatalogue::cylinder(qint64 id) {
    // values[0] is SIZE_TUBE and values[1] is SIZE_ROD, each nullopt when not a finite number.
    return values(QStringLiteral("SELECT SIZE_TUBE, SIZE_ROD FROM M_CYLINDER WHERE ID = :id"), {{"id", id}});
}

// ------------------------------------------- rotary actuators and grippers

QStringList ProductCatalogue::typedSeries(const char* table, int type) {
    // Rows store the type as list index plus one: list index 0 queries TYPE_ID 1, index 2 queries
    // TYPE_ID 3.
    return names(QStringLiteral("SELECT DISTINCT %1 AS NAME, UNIID FROM SeriesMstVrx WHERE UNIID IN "
                                "(SELECT SERIESID FROM %2 WHERE TYPE_ID = :type AND %3 = 1) "
                                "ORDER BY NAME COLLATE NOCASE, UNIID")
                     .arg(seriesName_, QLatin1String(table), area_),
                 {{"type", type + 1}});
}

QStringList ProductCatalogue::typedModels(const char* table, const QString& series, int type) {
    // Models are found through a join on the series name, matched without regard to case, and
    // sorted by series, model name, then ID.
    return names(QStringLiteral("SELECT p.M_NAME FROM %1 p JOIN SeriesMstVrx s ON p.SERIESID = s.UNIID "
                                "WHERE p.TYPE_ID = :type AND p.%2 = 1 AND s.%3 = :series COLLATE NOCASE "
                                "ORDER BY s.%3 COLLATE NOCASE, p.M_NAME COLLATE NOCASE, p.ID")
                     .arg(QLatin1String(table), area_, seriesName_),
                 {{"type", type + 1}, {"series", series}});
}

QStringList ProductCatalogue::rotarySeries(int type) {
    return type >= 0 && type < kRotaryTypes ? typedSeries(kRotaryTable, type) : QStringList();
}

QStringList ProductCatalogue::rotaryModels(const QString& series, int type) {
    return type >= 0 && type < kRotaryTypes ? typedModels(kRotaryTable, series, type) : QStringList();
}

ModelValues ProductCatalogue::rotary(const QString& model) {
    // Several rows may share a name without regard to case; ORDER BY ID makes the lowest ID the
    // one values() reads, giving VOLUME_A then VOLUME_B.
    return values(QStringLiteral("SELECT VOLUME_A, VOLUME_B FROM M_ROTARY_ACT_VRX WHERE M_NAME = :name "
                                 "COLLATE NOCASE ORDER BY ID"),
                  {{"name", model}});
}

QStringList ProductCatalogue::gripperSeries(int type) {
    return type >= 0 && type < kGripperTypes ? typedSeries(kGripperTable, type) : QStringList();
}

QStringList ProductCatalogue::gripperModels(const QString& series, int type) {
    return type >= 0 && type < kGripperTypes ? typedModels(kGripperTable, series, type) : QStringList();
}

ModelValues ProductCatalogue::gripper(const QString& model) {
    // Same lookup as the rotary one, with VOLUME_SHUT in values[0] and VOLUME_OPEN in values[1].
    return values(QStringLiteral("SELECT VOLUME_SHUT, VOLUME_OPEN FROM M_AIRCHACK_VRX WHERE M_NAME = :name "
                                 "COLLATE NOCASE ORDER BY ID"),
                  {{"name", model}});
}

// ------------------------------------------------------- tubes and nozzles

QStringList ProductCatalogue::tubeSeries() {
    // Tube series ignore any type: only tubes with VRX_NOTUSE 0 and USE_FLAG1 1 in the area count,
    // each name once, ordered by its smallest tube ID.
    return names(QStringLiteral("SELECT s.%1 AS NAME FROM M_TUBE t JOIN SeriesMstVrx s ON t.SERIESID = s.UNIID "
                                "WHERE t.VRX_NOTUSE = 0 AND t.USE_FLAG1 = 1 AND t.%2 = 1 "
                                "GROUP BY NAME ORDER BY MIN(t.ID)")
                     .arg(seriesName_, area_));
}

QStringList ProductCatalogue::tubeModels(const QString& series) {
    return names(QStringLiteral("SELECT t.M_Name FROM M_TUBE t JOIN SeriesMstVrx s ON t.SERIESID = s.UNIID "
                                "WHERE t.VRX_NOTUSE = 0 AND t.USE_FLAG1 = 1 AND t.%1 = 1 "
                                "AND s.%2 = :series COLLATE NOCASE ORDER BY t.ID")
                     .arg(area_, seriesName_),
                 {{"series", series}});
}

ModelValues ProductCatalogue::tube(const QString& model) {
    // Returns DIAMETER_IN alone, from the lowest-ID tube matching the name.
    return values(QStringLiteral("SELECT DIAMETER_IN FROM M_TUBE WHERE M_Name = :name COLLATE NOCASE ORDER BY ID"),
                  {{"name", model}});
}

QStringList ProductCatalogue::nozzles() {
    // Nozzles have no series: every nozzle in the area, in ID order.
    return names(QStringLiteral("SELECT M_Name FROM M_NOZZLE WHERE %1 = 1 ORDER BY ID").arg(area_));
}

ModelValues ProductCatalogue::nozzle(const QString& model) {
    return values(QStringLiteral("SELECT DIAMETER FROM M_NOZZLE WHERE M_Name = :name COLLATE NOCASE ORDER BY ID"),
                  {{"name", model}});
}

}  // namespace vrx::consumption
