#pragma once
// The product tables behind the window's pickers: the series and models of
// cylinders, rotary actuators and air grippers by type, the usable supply
// tubes and the blow nozzles, each offered in the area of the settings, and
// the values a chosen model fills in. Names are compared as the user sees
// them, without regard to letter case. Every value reaches SQL as a bound
// parameter; the language and area column names come only from their
// fixed lists.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <vector>

namespace vrx::db {
class Query;
}

namespace vrx::consumption {

// A cylinder model as its list shows it (placeholders removed) and the
// table row it stands for.
struct CylinderModel {
    QString name;
    qint64 id = 0;
};

// The values a model fills in, in the order of ModelItems (empty where the
// table holds none).
struct ModelValues {
    bool found = false;
    std::vector<std::optional<double>> values;
};

// The condition on M_CYLINDER that selects a cylinder type (0 to 6), or
// empty for a type outside them.
QString CylinderCondition(int type);

class ProductCatalogue {
public:
    // An unknown language reads English; an area without a column of its
    // own reads the default area.
    ProductCatalogue(db::Query& query, const QString& language, const QString& area);
    const QString& language() const { return language_; }
    const QString& area() const { return area_; }

    // Series of the type's cylinders, by name.
    QStringList cylinderSeries(int type);
    // Models of the named series that meet the type, in table order; none
    // (no value) when no series has that name.
    std::optional<std::vector<CylinderModel>> cylinderModels(const QString& series, int type);
    // Bore and rod of a cylinder row.
    ModelValues cylinder(qint64 id);

    // Rotary actuators and air grippers: `type` is the index of the kind's
    // type list. Series by name; models by series name, then model name.
    QStringList rotarySeries(int type);
    QStringList rotaryModels(const QString& series, int type);
    ModelValues rotary(const QString& model);  // volume A, volume B
    QStringList gripperSeries(int type);
    QStringList gripperModels(const QString& series, int type);
    ModelValues gripper(const QString& model);  // closing, opening chamber

    // Usable tubes: series in table order, models of a series in table order.
    QStringList tubeSeries();
    QStringList tubeModels(const QString& series);
    ModelValues tube(const QString& model);  // inner diameter
    // Blow nozzles in table order.
    QStringList nozzles();
    ModelValues nozzle(const QString& model);  // orifice diameter

private:
    db::Query& query_;
    QString language_, area_, seriesName_;

    std::vector<QVariantList> rows(const QString& sql, const QVariantMap& params = {});
    QStringList names(const QString& sql, const QVariantMap& params = {});
    ModelValues values(const QString& sql, const QVariantMap& params);
    QStringList typedSeries(const char* table, int type);
    QStringList typedModels(const char* table, const QString& series, int type);
};

}  // namespace vrx::consumption
