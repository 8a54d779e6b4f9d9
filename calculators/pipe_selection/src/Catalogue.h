#pragma once
// The product tables as the step wizard reads them: the valves that stand a
// pressure and reach a conductance, the usable tubes of the area and those
// whose conductance (computed by the engine) reaches what a pipe needs, the
// regulators whose pressure bands hold the operating point and those that
// pass the engine's regulator check, and the series of each. Every value
// reaches SQL as a bound parameter; the language and area column names are
// taken only from their fixed lists.
#include <tolvex/regulator.h>

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

namespace vrx::db {
class Query;
}

namespace vrx::pipesel {

// One row of a result, fields by name without regard to case.
class Row {
public:
    Row() = default;
    Row(std::shared_ptr<const QStringList> names, std::vector<QVariant> values)
        : names_(std::move(names)), values_(std::move(values)) {}
    QVariant value(const QString& field) const;
    QString text(const QString& field) const { return value(field).toString(); }
    double number(const QString& field) const;

private:
    std::shared_ptr<const QStringList> names_;
    std::vector<QVariant> values_;
};
using Rows = std::vector<Row>;

// The series list's column of a language ("SERIESNAME_" + language).
QString SeriesNameColumn(const QString& language);

// The tubes that reach `required` (a computed conductance above 0 and not
// below it), in the given order, and their series, each once in the order
// met. `conductance(kind, length, K1, inner diameter, branches)`.
struct TubeScan {
    Rows tubes;
    QStringList seriesIds;
};
using ConductanceFn = std::function<double(int kind, double length, double k1, double diameter, int branches)>;
TubeScan ScanTubes(const Rows& usable, int kind, double length, int branches, double required,
                   const ConductanceFn& conductance);

// The regulator check of one regulator row at the operating point.
TGenatubenCheckRec CheckRecordFor(const Row& regulator, double inPress, double setPress, double flow);
bool RegulatorPasses(TGenatubenCheckRec& rec);

// Regulators that passed the check and their series (each once, in order).
struct PassingRegulators {
    Rows regulators;
    QStringList seriesIds;
    bool anyInRange = false;
};

class Catalogue {
public:
    // Unusable (every list empty) when the language or the area is not one of the known ones.
    Catalogue(db::Query& query, const QString& language, const QString& area);
    bool usable() const { return usable_; }
    QString seriesNameColumn() const { return seriesName_; }

    // 2-port valves for air that stand `press` and reach `cond`, by name,
    // and their series by UNIID and SERIESNO.
    Rows valves(double press, double cond);
    Rows valveSeries(double press, double cond);
    // Usable tubes of the area, in table order.
    Rows usableTubes();
    // Series of these UNIIDs, by name (tubes) or by UNIID and SERIESNO (regulators).
    Rows seriesByName(const QStringList& ids);
    Rows seriesByNumber(const QStringList& ids);
    // Regulators whose inlet band holds `supply`, whose set band holds
    // `setPress` and whose set-to-inlet ratio allows setPress / supply, by
    // name; then those passing the check for `flow`.
    PassingRegulators regulators(double supply, double setPress, double flow);
    // The series' name and note.
    bool seriesInfo(const QString& id, QString& name, QString& note);
    // The picture id of a regulator's flow characteristic ("" when none).
    QString regulatorPicture(const QVariant& id);

private:
    db::Query& query_;
    bool usable_ = false;
    QString language_, area_, seriesName_;
    Rows read(const QString& sql, const QVariantMap& params);
    Rows series(const QStringList& ids, const QString& order);
};

// Whether a text may name a picture file: letters and digits only.
bool IsPictureId(const QString& id);

}  // namespace vrx::pipesel
