#pragma once
// The list of systems: every successful calculation of the air-consumption
// window as one record of texts (all inputs as typed, the result and its
// cost), numbered 1..n. The list travels between openings of the window and
// inside history files as XML of our own, which records the decimal
// separator the numbers were written with.
#include "os/SafeFile.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>
#include <set>
#include <vector>

namespace vrx::consumption {

// The fields of a system, in their fixed order.
namespace fld {
enum : int {
    Check, No, Components, SystemName, AirConsumption, Cost, Type_Index,
    Nt0_Type, Nt0_TypeIndex, Nt0_Series, Nt0_Model, Nt0_Cylinder, Nt0_Rod, Nt0_Stroke,
    Nt1_Type, Nt1_TypeIndex, Nt1_Series, Nt1_Model, Nt1_LeftVolume, Nt1_RightVolume,
    Nt2_Type, Nt2_TypeIndex, Nt2_Series, Nt2_Model, Nt2_LeftVolume, Nt2_RightVolume,
    Nt3_Model, Nt3_NozzleDiameter, Nt3_NumberofNozzle, Nt3_Nozzleinletpress, Nt3_BlowTime,
    Ambient, Number, Actuationg,
    Left_Series, Left_Model, Left_Inner, Left_Length, Left_Supply,
    Rigth_Series, Rigth_Model, Rigth_Inner, Rigth_Length, Rigth_Supply,
    RESULT_AIR, CALC_COST,
    Count
};
}  // namespace fld

struct FieldDef {
    const char* name;
    int size;      // characters kept
    bool numeric;  // a number in the writer's decimal separator
};
const FieldDef& FieldDefOf(int field);
// Field index by name, or -1.
int FieldIndex(const QString& name);

// The mark a record always carries (marks live only in the grid).
inline QString NoCheckStr() { return QStringLiteral("NoCheckStr"); }
inline QString CheckStr() { return QStringLiteral("Check"); }

class SystemRecord {
public:
    SystemRecord();
    const QString& operator[](int field) const { return fields_.at(field); }
    // Cut to the field's size; the field keeps no exact value any more.
    void set(int field, const QString& text);
    int no() const { return fields_[fld::No].toInt(); }
    // The unit number a value was entered in (of its item's quantity), or
    // -1 when the record does not say (lists written without units).
    int unit(int field) const { return units_.at(field); }
    void setUnit(int field, int unit) { units_.at(field) = unit; }
    // The exact number behind a field's text (a result as calculated, an
    // input as used), kept besides the text, which may show fewer digits.
    std::optional<double> value(int field) const { return values_.at(field); }
    void setValue(int field, double v) { values_.at(field) = v; }
    // The exact number, else the text read as a number, else 0.
    double number(int field) const;

    // The air consumption (dm3(ANR)) as calculated: both air fields, their
    // texts fixed-point with 3 decimals.
    void setAir(double dm3);
    double air() const { return number(fld::AirConsumption); }
    // Priced with a cost per m3(ANR): cost = cost per m3 x air / 1000, both
    // cost fields, their texts fixed-point with 4 decimals.
    void price(double costPerM3);
    double cost() const { return number(fld::Cost); }

private:
    std::array<QString, fld::Count> fields_;
    std::array<int, fld::Count> units_;
    std::array<std::optional<double>, fld::Count> values_;
};

// Result text: fixed point, 3 decimals; cost text: fixed point, 4 decimals
// (current decimal separator). The texts of the list's file; what the
// window shows follows the digits rule from the exact values.
QString AirText(double dm3);
QString CostText(double costPerM3, double airDm3);

class SystemList {
public:
    int count() const { return static_cast<int>(records_.size()); }
    bool empty() const { return records_.empty(); }
    const SystemRecord& at(int index) const { return records_.at(index); }
    // Index of the system numbered `no`, or -1.
    int indexOfNo(int no) const;

    // Appends the record as system n + 1, named "Type" + (n + 1), unmarked.
    // Returns its index.
    int add(SystemRecord record);
    // Replaces every field of system `no` but its mark and number; the name
    // is `name`. False when there is no such system.
    bool overwrite(int no, SystemRecord record, const QString& name);
    bool rename(int no, const QString& name);
    // Removes the systems of these numbers and renumbers the rest 1..n in
    // order. Returns how many were removed.
    int remove(const std::set<int>& nos);
    void clear() { records_.clear(); }
    // Cost of every system := cost x its air / 1000 (cost per m3, air in dm3).
    void applyCost(double costPerM3);

    // Sum of the systems' costs (exact where kept; 0 for a text that is no number).
    double costTotal() const;

    QByteArray toXml() const;
    // Replaces the list with the file's systems, numbered 1..n in file
    // order, numbers turned into the current separator. False (list
    // unchanged) when the text is not such a list. Empty text is an empty list.
    bool fromXml(const QByteArray& xml);
    // Through the checked writer: a failed write keeps the old file.
    os::WriteResult saveFile(const QString& path) const;
    bool loadFile(const QString& path);

private:
    std::vector<SystemRecord> records_;
    void renumber();
};

}  // namespace vrx::consumption
