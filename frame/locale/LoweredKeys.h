#pragma once
// Tables of saved keys held by their lowered text (saved keys match
// without regard to case), looked up for each key of each control of
// every window a file restores or lays out.
#include <QHash>
#include <QString>
#include <QStringList>
#include <iterator>
#include <utility>

namespace vrx::frame {

// The table of "key=value" lines (a section's values as read): keys
// lowered, key and value trimmed; the first line of a key holds, and a
// line without a name before its "=" is none.
inline QHash<QString, QString> LoweredKeyValues(const QStringList& keyValues) {
    QHash<QString, QString> table;
    table.reserve(keyValues.size());
    for (const QString& line : keyValues) {
        const qsizetype eq = line.indexOf(u'=');
        if (eq <= 0)
            continue;
        QString key = QStringView(line).first(eq).trimmed().toString().toLower();
        if (!table.contains(key))
            table.insert(std::move(key), QStringView(line).sliced(eq + 1).trimmed().toString());
    }
    return table;
}

// The value of `key` in a table keyed by lowered text, or null. The keys
// the suite asks for are ASCII: lowered on the stack, where toLower would
// make a string per lookup.
template <class Value>
const Value* FindLowered(const QHash<QString, Value>& table, const QString& key) {
    char16_t lowered[128];
    const qsizetype n = key.size();
    bool ascii = n <= qsizetype(std::size(lowered));
    for (qsizetype i = 0; ascii && i < n; ++i) {
        const char16_t c = key.at(i).unicode();
        ascii = c < 0x80;
        lowered[i] = c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
    }
    const auto it = ascii ? table.constFind(QString::fromRawData(reinterpret_cast<const QChar*>(lowered), n))
                          : table.constFind(key.toLower());
    return it == table.constEnd() ? nullptr : &*it;
}

}  // namespace vrx::frame
