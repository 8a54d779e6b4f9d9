/*
 * Reads the product tables for the pipe selection steps through one shared `db::Query` and turns
 * each result into `Row`s whose fields are looked up by upper-cased name. The language and area
 * come in once at construction, and the area must be one of a fixed list. After that they are
 * spliced into SQL only as column names, while every operating value goes in as a bound parameter.
 * A `Catalogue` whose language or area is unknown reads nothing. The free helpers filter
 * candidates: `ScanTubes` filters tubes by a caller-supplied conductance, and `CheckRecordFor`
 * with `RegulatorPasses` runs the engine's regulator check, which `regulators` applies to each row
 * in range.
 */
#include "Catalogue.h"

#include "locale/SystemSettings.h"
#include "db/Database.h"

#include <cmath>

namespace vrx::pipesel {

namespace {

const QStringList& AreaNames() {
    static const QStringList names = {"ASIA", "EUROPE", "NORTHAMERICA", "SOUTHAMERICA", "AllProducts"};
    return names;
}

// False as soon as any value is NaN or infinite, so the queries below return nothing instead of
// binding such values.
bool Finite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

}  // namespace

QVariant Row::value(const QString& field) const {
    // A default-constructed `Row` has no names and yields an empty `QVariant` for every field.
    if (!names_)
        return {};
    // Names were stored upper-cased in `read`, so upper-casing the asked field makes the lookup
    // case-insensitive.
    const int i = static_cast<int>(names_->indexOf(field.toUpper()));
    return i >= 0 && i < static_cast<int>(values_.size()) ? values_[static_cast<size_t>(i)] : QVariant();
}

double Row::number(const QString& field) const {
    bool ok = false;
    const double v = value(field).toDouble(&ok);
    // A field that is missing, non-numeric, NaN or infinite reads as 0.0, so callers never see a
    // failed conversion.
    return ok && std::isfinite(v) ? v : 0.0;
}

QString SeriesNameColumn(const QString& language) { return QStringLiteral("SERIESNAME_") + language; }

bool IsPictureId(const QString& id) {
    if (id.isEmpty())
        return false;
    // Only ASCII letters count (code below 128), so accented or other non-Latin letters reject the
    // id, as does any punctuation.
    for (QChar c : id)
        if (!(c.isDigit() || (c.unicode() < 128 && c.isLetter())))
            return false;
    return true;
}

TubeScan ScanTubes(const Rows& usable, int kind, double length, int branches, double required,
                   const ConductanceFn& conductance) {
    TubeScan scan;
    for (const Row& t : usable) {
        const double c = conductance(kind, length, t.number("K1"), t.number("DIAMETER_IN"), branches);
        // `!(c > 0)` also drops a NaN conductance. For example, with required 5, tubes computing
        // 4.9 or NaN are skipped and 5 is kept.
        if (!(c > 0) || c < required)
            continue;
        scan.tubes.push_back(t);
        const QString series = t.text("SERIESID");
        // Each series is kept once, in the order its first tube appears.
        if (!scan.seriesIds.contains(series))
            scan.seriesIds << series;
    }
    return scan;
}

TGenatubenCheckRec CheckRecordFor(const Row& r, double inPress, double setPress, double flow) {
    TGenatubenCheckRec rec{};
    rec.InPress = inPress;
    rec.SetPress = setPress;
    rec.FlowQ = flow;
    rec.MAX_PRESS = r.number("MAX_PRESS");
    rec.MIN_PRESS = r.number("MIN_PRESS");
    rec.MAX_SET_PRESS = r.number("MAX_SET_PRESS");
    rec.MIN_SET_PRESS = r.number("MIN_SET_PRESS");
    // Assigned field by field: the record is packed, so no pointer to its doubles.
    rec.DATA_IN_PRESS1 = r.number("DATA_IN_PRESS1");
    rec.DATA_IN_PRESS2 = r.number("DATA_IN_PRESS2");
    rec.DATA_IN_PRESS3 = r.number("DATA_IN_PRESS3");
    rec.DATA_SET_PRESS1 = r.number("DATA_SET_PRESS1");
    rec.DATA_SET_PRESS2 = r.number("DATA_SET_PRESS2");
    rec.DATA_SET_PRESS3 = r.number("DATA_SET_PRESS3");
    rec.DATA_SET_PRESS4 = r.number("DATA_SET_PRESS4");
    rec.DATA_SET_PRESS5 = r.number("DATA_SET_PRESS5");
    rec.DATA_SET_PRESS6 = r.number("DATA_SET_PRESS6");
    rec.SELECT_MIN = r.number("SELECT_MIN");
    rec.SELECT_MAX = r.number("SELECT_MAX");
    for (int i = 0; i < kGenatubenPoints; ++i) {
        rec.P_IN[i] = r.number(QStringLiteral("P_IN%1").arg(i + 1));
        rec.P_SET[i] = r.number(QStringLiteral("P_SET%1").arg(i + 1));
        rec.MAX_Q[i] = r.number(QStringLiteral("MAX_Q%1").arg(i + 1));
    }
    // Verdict starts at 0, so a row passes only if the check itself sets it to 1.
    rec.Verdict = 0;
    return rec;
}

bool RegulatorPasses(TGenatubenCheckRec& rec) { return GET_GENATUBEN_CHECK(&rec) == 0 && rec.Verdict == 1; }

Catalogue::Catalogue(db::Query& query, const QString& language, const QString& area) : query_(query) {
    language_ = frame::CanonicalLanguage(language);
    const int a = static_cast<int>(AreaNames().indexOf(area));
    // The area is replaced by the list's own entry, so only a listed name can later reach SQL as a
    // column.
    area_ = a >= 0 ? AreaNames().at(a) : QString();
    usable_ = !language_.isEmpty() && !area_.isEmpty();
    seriesName_ = usable_ ? SeriesNameColumn(language_) : QString();
}

Rows Catalogue::read(const QString& sql, const QVariantMap& params) {
    Rows rows;
    if (!usable_)
        return rows;
    // The query is shared, so any earlier result is closed before the new SQL and parameters are
    // set.
    query_.close();
    query_.setSql(sql);
    for (auto it = params.begin(); it != params.end(); ++it)
        query_.setParam(it.key(), it.value());
    query_.open();
    // One name list is shared by every row of this result rather than copied per row.
    auto names = std::make_shared<QStringList>();
    for (const QString& n : query_.fieldNames())
        *names << n.toUpper();
    for (int r = 0; r < query_.recordCount(); ++r) {
        std::vector<QVariant> values;
        for (int c = 0; c < names->size(); ++c)
            values.push_back(query_.value(r, c));
        rows.emplace_back(names, std::move(values));
    }
    query_.close();
    return rows;
}

Rows Catalogue::valves(double press, double cond) {
    if (!Finite({press, cond}))
        return {};
    return read(QStringLiteral("SELECT * FROM M_VALVE_VRX WHERE VRX_NOTUSE <> 1 AND MAX_MP >= :press "
                               "AND P_A_C >= :cond AND PORT_NO = 2 AND FLUID_SELECT_A = 1 AND %1 = 1 "
                               "ORDER BY M_NAME")
                    .arg(area_),
                {{"press", press}, {"cond", cond}});
}

Rows Catalogue::valveSeries(double press, double cond) {
    if (!Finite({press, cond}))
        return {};
    return read(QStringLiteral("SELECT %1, SERIESNO, UNIID FROM SeriesMstVrx WHERE UNIID IN "
                               "(SELECT SERIESID FROM M_VALVE_VRX WHERE VRX_NOTUSE <> 1 AND MAX_MP >= :press "
                               "AND P_A_C >= :cond AND PORT_NO = 2 AND %2 = 1 AND FLUID_SELECT_A = 1) "
                               "ORDER BY UNIID, SERIESNO")
                    .arg(seriesName_, area_),
                {{"press", press}, {"cond", cond}});
}

Rows Catalogue::usableTubes() {
    return read(QStringLiteral("SELECT * FROM M_TUBE WHERE VRX_NOTUSE <> 1 AND USE_FLAG1 = 1 AND %1 = 1 "
                               "ORDER BY rowid")
                    .arg(area_),
                {});
}

Rows Catalogue::series(const QStringList& ids, const QString& order) {
    // An empty list returns early, so no `IN ()` clause is ever built.
    if (ids.isEmpty())
        return {};
    QStringList marks;
    QVariantMap params;
    for (int i = 0; i < ids.size(); ++i) {
        // Each id gets its own placeholder. For example, ids {"A","B"} give `IN (:s0,:s1)` with
        // s0=A and s1=B.
        marks << QStringLiteral(":s%1").arg(i);
        params.insert(QStringLiteral("s%1").arg(i), ids.at(i));
    }
    return read(QStringLiteral("SELECT %1, SERIESNO, UNIID FROM SeriesMstVrx WHERE UNIID IN (%2) ORDER BY %3")
                    .arg(seriesName_, marks.join(u','), order),
                params);
}

Rows Catalogue::seriesByName(const QStringList& ids) { return series(ids, seriesName_); }

Rows Catalogue::seriesByNumber(const QStringList& ids) { return series(ids, QStringLiteral("UNIID, SERIESNO")); }

PassingRegulators Catalogue::regulators(double supply, double setPress, double flow) {
    PassingRegulators out;
    // The set-to-inlet ratio divides by the supply pressure.
    if (!Finite({supply, setPress, flow}) || !(supply > 0))
        return out;
    // The ratio is bound as a value. For example, supply 0.7 and set 0.5 require `SET_RATE` >=
    // 0.714.
    const Rows inRange = read(QStringLiteral("SELECT * FROM M_GENATU WHERE MIN_PRESS <= :supply AND MAX_PRESS >= :supply "
                                             "AND MIN_SET_PRESS <= :set AND MAX_SET_PRESS >= :set "
                                             "AND SET_RATE >= :rate AND %1 = 1 ORDER BY M_NAME")
                                  .arg(area_),
                              {{"supply", supply}, {"set", setPress}, {"rate", setPress / supply}});
    // Kept apart from the passing list so a caller can tell "none in the pressure bands" from
    // "some in band, none passed the check".
    out.anyInRange = !inRange.empty();
    for (const Row& r : inRange) {
        TGenatubenCheckRec rec = CheckRecordFor(r, supply, setPress, flow);
        if (!RegulatorPasses(rec))
            continue;
        out.regulators.push_back(r);
        const QString series = r.text("SERIESID");
        if (!out.seriesIds.contains(series))
            out.seriesIds << series;
    }
    return out;
}

bool Catalogue::seriesInfo(const QString& id, QString& name, QString& note) {
    const Rows rows = read(QStringLiteral("SELECT %1, USERNOTE_%2, SERIESPICT FROM SeriesMstVrx WHERE UNIID = :id")
                               .arg(seriesName_, language_),
                           {{"id", id}});
    // On no row, `name` and `note` are left as the caller passed them.
    if (rows.empty())
        return false;
    name = rows.front().text(seriesName_);
    note = rows.front().text(QStringLiteral("USERNOTE_") + language_);
    return true;
}

QString Catalogue::regulatorPicture(const QVariant& id) {
    const Rows rows =
        read(QStringLiteral("SELECT ID, TOKUSEI_IMAGE FROM M_GENATU WHERE %1 = 1 AND ID = :id").arg(area_), {{"id", id}});
    // Gives an empty string both when no regulator matches the id in this area and when its image
    // field is empty.
    return rows.empty() ? QString() : rows.front().text("TOKUSEI_IMAGE");
}

}  // namespace vrx::pipesel
