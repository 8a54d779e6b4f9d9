/*
 * Holds the list of calculated systems and reads and writes it as XML. A record keeps one text per
 * field, cut to the field's size, plus an optional exact number and unit index per field; set
 * drops the number, so setValue must follow it. The list numbers its records 1..n and restores
 * that numbering after removals and loads. fromXml takes an empty document or the frame's empty
 * packet as an empty list, converts the decimal separator of numeric texts to the current one, and
 * on any damaged field rejects the file and keeps the list it had.
 */
#include "SystemList.h"

#include "persist/CaseKeys.h"
#include "os/NumberText.h"
#include "os/SafeFile.h"

#include <QFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cmath>

namespace vrx::consumption {

namespace {

// Name, largest text size and numeric flag of each field, in the order of the fld indices that
// FieldIndex, toXml and fromXml rely on.
constexpr FieldDef kFields[fld::Count] = {
    {"Check", 20, false},
    {"No", 20, false},
    {"Components", 20, false},
    {"SystemName", 20, false},
    {"AirConsumption", 20, true},
    {"Cost", 20, true},
    {"Type_Index", 20, false},
    {"Nt0_Type", 50, false},
    {"Nt0_TypeIndex", 2, false},
    {"Nt0_Series", 20, false},
    {"Nt0_Model", 20, false},
    {"Nt0_Cylinder", 20, true},
    {"Nt0_Rod", 20, true},
    {"Nt0_Stroke", 20, true},
    {"Nt1_Type", 50, false},
    {"Nt1_TypeIndex", 2, false},
    {"Nt1_Series", 20, false},
    {"Nt1_Model", 20, false},
    {"Nt1_LeftVolume", 20, true},
    {"Nt1_RightVolume", 20, true},
    {"Nt2_Type", 50, false},
    {"Nt2_TypeIndex", 2, false},
    {"Nt2_Series", 20, false},
    {"Nt2_Model", 20, false},
    {"Nt2_LeftVolume", 20, true},
    {"Nt2_RightVolume", 20, true},
    {"Nt3_Model", 20, false},
    {"Nt3_NozzleDiameter", 20, true},
    {"Nt3_NumberofNozzle", 20, true},
    {"Nt3_Nozzleinletpress", 20, true},
    {"Nt3_BlowTime", 20, true},
    {"Ambient", 20, true},
    {"Number", 20, true},
    {"Actuationg", 20, true},
    {"Left_Series", 20, false},
    {"Left_Model", 20, false},
    {"Left_Inner", 20, true},
    {"Left_Length", 20, true},
    {"Left_Supply", 20, true},
    {"Rigth_Series", 20, false},
    {"Rigth_Model", 20, false},
    {"Rigth_Inner", 20, true},
    {"Rigth_Length", 20, true},
    {"Rigth_Supply", 20, true},
    {"RESULT_AIR", 20, true},
    {"CALC_COST", 20, true},
};

const QString kRoot = QStringLiteral("AirConsumptionSystems");
const QString kSystem = QStringLiteral("System");
const QString kSeparatorAttr = QStringLiteral("DecimalSeparator");
const QString kVersionAttr = QStringLiteral("Version");
const QString kUnitAttr = QStringLiteral("Unit");
const QString kValueAttr = QStringLiteral("Value");

// Texts are single-line and must be representable in XML: control
// characters and unpaired surrogates are dropped.
QString Sanitized(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A valid surrogate pair is kept as both of its halves.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out += c;
            out += text.at(++i);
            continue;
        }
        // Lone surrogates, control characters below 0x20 (tab and line breaks among them), U+FFFE
        // and U+FFFF are dropped.
        if (c.isSurrogate() || c.unicode() < 0x20 || c.unicode() == 0xFFFE || c.unicode() == 0xFFFF)
            continue;
        out += c;
    }
    return out;
}

double NumberOr0(const QString& text) {
    double v = 0.0;
    // Text that does not parse counts as 0.
    return os::TryStrToFloat(text, v) ? v : 0.0;
}

}  // namespace

const FieldDef& FieldDefOf(int field) { return kFields[field]; }

int FieldIndex(const QString& name) {
    // A case-sensitive match on the XML names; -1 for a name not in the table.
    for (int i = 0; i < fld::Count; ++i)
        if (name == QLatin1String(kFields[i].name))
            return i;
    return -1;
}

SystemRecord::SystemRecord() {
    // A new record is unchecked and has no unit (-1) for any field.
    fields_[fld::Check] = NoCheckStr();
    units_.fill(-1);
}

void SystemRecord::set(int field, const QString& text) {
    // A 25-character text keeps its first 20 characters in a field of size 20; the exact number is
    // dropped because it may no longer match the text.
    fields_.at(field) = Sanitized(text).left(kFields[field].size);
    values_.at(field).reset();
}

double SystemRecord::number(int field) const {
    // The exact number wins over the text.
    if (const std::optional<double>& v = values_.at(field))
        return *v;
    return NumberOr0(fields_.at(field));
}

void SystemRecord::setAir(double dm3) {
    for (int f : {fld::AirConsumption, fld::RESULT_AIR}) {
        set(f, AirText(dm3));
        // setValue comes after set, which would otherwise drop it.
        setValue(f, dm3);
    }
}

void SystemRecord::price(double costPerM3) {
    // Price per m³ times air in dm³ over 1000: 0.02 per m³ and 2500 dm³ give 0.05, text "0.0500".
    const double cost = costPerM3 * air() / 1000.0;
    for (int f : {fld::Cost, fld::CALC_COST}) {
        set(f, CostText(costPerM3, air()));
        setValue(f, cost);
    }
}

QString AirText(double dm3) { return os::FormatFloat(QStringLiteral("0.000"), dm3); }

QString CostText(double costPerM3, double airDm3) {
    return os::FormatFloat(QStringLiteral("0.0000"), costPerM3 * airDm3 / 1000.0);
}

int SystemList::indexOfNo(int no) const {
    // The first record with that number, or -1.
    for (int i = 0; i < count(); ++i)
        if (records_[i].no() == no)
            return i;
    return -1;
}

int SystemList::add(SystemRecord record) {
    const int n = count();
    record.set(fld::Check, NoCheckStr());
    // The record becomes number n+1 and is named "Type" plus that number, whatever name it held;
    // the index it gets is returned.
    record.set(fld::No, QString::number(n + 1));
    record.set(fld::SystemName, QStringLiteral("Type") + QString::number(n + 1));
    records_.push_back(std::move(record));
    return n;
}

bool SystemList::overwrite(int no, SystemRecord record, const QString& name) {
    const int i = indexOfNo(no);
    if (i < 0)
        return false;
    // The replaced record's check and number are kept.
    record.set(fld::Check, records_[i][fld::Check]);
    record.set(fld::No, records_[i][fld::No]);
    record.set(fld::SystemName, name);
    records_[i] = std::move(record);
    return true;
}

bool SystemList::rename(int no, const QString& name) {
    const int i = indexOfNo(no);
    if (i < 0)
        return false;
    records_[i].set(fld::SystemName, name);
    return true;
}

int SystemList::remove(const std::set<int>& nos) {
    const auto before = records_.size();
    // Numbers not in the list are ignored; the return is how many records went, after the rest are
    // renumbered.
    std::erase_if(records_, [&](const SystemRecord& r) { return nos.count(r.no()) > 0; });
    renumber();
    return static_cast<int>(before - records_.size());
}

void SystemList::renumber() {
    for (int i = 0; i < count(); ++i)
        records_[i].set(fld::No, QString::number(i + 1));
}

void SystemList::applyCost(double costPerM3) {
    for (SystemRecord& r : records_)
        r.price(costPerM3);
}

double SystemList::costTotal() const {
    double sum = 0.0;
    for (const SystemRecord& r : records_)
        sum += r.cost();
    return sum;
}

QByteArray SystemList::toXml() const {
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.setAutoFormatting(true);
    w.writeStartDocument();
    w.writeStartElement(kRoot);
    w.writeAttribute(kVersionAttr, QStringLiteral("1"));
    // The separator of the texts is recorded so a load under another separator can convert them.
    w.writeAttribute(kSeparatorAttr, QString(os::DecimalSeparator()));
    for (const SystemRecord& r : records_) {
        w.writeStartElement(kSystem);
        for (int f = 0; f < fld::Count; ++f) {
            w.writeStartElement(QLatin1String(kFields[f].name));
            if (r.unit(f) >= 0)
                w.writeAttribute(kUnitAttr, QString::number(r.unit(f)));
            if (const std::optional<double> v = r.value(f))
                w.writeAttribute(kValueAttr, QString::number(*v, 'g', 17));
            w.writeCharacters(r[f]);
            w.writeEndElement();
        }
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndDocument();
    return out;
}

bool SystemList::fromXml(const QByteArray& xml) {
    if (xml.trimmed().isEmpty()) {
        // An empty or blank document is an empty list and counts as read.
        records_.clear();
        return true;
    }
    QXmlStreamReader r(xml);
    if (!r.readNextStartElement())
        return false;
    if (r.name() == QLatin1String("DATAPACKET")) {
        // The frame's packet of an empty list, which a history file holds
        // when it was written without a list of ours.
        if (xml.contains("<ROW "))
            return false;
        records_.clear();
        return true;
    }
    if (r.name() != kRoot)
        return false;
    const QString recorded = r.attributes().value(kSeparatorAttr).toString();
    const QChar current = os::DecimalSeparator();
    // Only a recorded single-character separator that differs from the current one is converted.
    const bool convert = recorded.size() == 1 && recorded.at(0) != current;

    std::vector<SystemRecord> loaded;
    while (r.readNextStartElement()) {
        // Elements other than systems are skipped with their content.
        if (r.name() != kSystem) {
            r.skipCurrentElement();
            continue;
        }
        SystemRecord rec;
        while (r.readNextStartElement()) {
            const int f = FieldIndex(r.name().toString());
            bool hasUnit = false, hasValue = false;
            const int unit = r.attributes().value(kUnitAttr).toInt(&hasUnit);
            // Written in the C locale whatever the separator of the texts.
            const double value = r.attributes().value(kValueAttr).toDouble(&hasValue);
            QString text = r.readElementText();
            // A field of unknown name has its text read and dropped.
            if (f < 0)
                continue;
            if (convert && kFields[f].numeric)
                text.replace(recorded.at(0), current);
            // A list this window wrote keeps each text within its field and
            // each number one it shows: anything else is damage.
            double number = 0;
            // A text over its size, a numeric text that parses outside ±kMaxCaseNumber, or a value
            // outside it (NaN too) fails the whole load; records_ is untouched because loaded only
            // replaces it at the end.
            if (text.size() > kFields[f].size ||
                (kFields[f].numeric && os::TryStrToFloat(text.trimmed(), number) &&
                 !(std::abs(number) <= frame::kMaxCaseNumber)) ||
                (hasValue && !(std::abs(value) <= frame::kMaxCaseNumber)))
                return false;
            rec.set(f, text);
            // Unit indices are kept only from 0 to 999.
            if (hasUnit && unit >= 0 && unit < 1000)
                rec.setUnit(f, unit);
            if (hasValue && kFields[f].numeric && std::isfinite(value))
                rec.setValue(f, value);
        }
        loaded.push_back(std::move(rec));
    }
    // A parse error also leaves the list as it was.
    if (r.hasError())
        return false;
    records_ = std::move(loaded);
    // Adding, deleting and the grid all rely on the numbers 1..n.
    renumber();
    // Loaded records start unchecked.
    for (SystemRecord& rec : records_)
        rec.set(fld::Check, NoCheckStr());
    return true;
}

os::WriteResult SystemList::saveFile(const QString& path) const {
    // The checked writer: a failed write keeps the old file.
    return os::WriteFileWhole(path, toXml());
}

bool SystemList::loadFile(const QString& path) {
    QByteArray xml;
    // A list is a few hundred bytes a system: far below this.
    constexpr qint64 kMaxListBytes = 16 * 1024 * 1024;
    // A missing, unreadable or larger file fails the load and leaves the list as it was.
    if (os::ReadFileWhole(path, kMaxListBytes, xml) != os::ReadFailure::None)
        return false;
    return fromXml(xml);
}

}  // namespace vrx::consumption
