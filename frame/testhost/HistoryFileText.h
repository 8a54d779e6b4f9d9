#pragma once
// A history file as the user's disk holds it (scrambled), read and written
// as plain text by tests that damage or hand over a saved case.
#include "persist/HistoryFiles.h"

#include <QByteArray>
#include <QFile>
#include <QString>

namespace vrx::testing {

// The file's text, unscrambled; empty when it cannot be read.
inline QByteArray ReadHistoryFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = f.readAll();
    frame::UnscrambleBytes(bytes);
    return bytes;
}

// Scrambles the text and writes it over the file; false when it cannot.
inline bool WriteHistoryFile(const QString& path, QByteArray text) {
    frame::ScrambleBytes(text);
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text) == text.size();
}

// The text as a file written before result cells kept their units by
// number and their values in the calculation unit: those lines left out.
inline QByteArray WithoutResultUnitKeys(const QByteArray& text) {
    QList<QByteArray> kept;
    for (const QByteArray& line : text.split('\n'))
        if (!line.contains(".UnitItem[") && !line.contains(".BaseValue["))
            kept << line;
    return kept.join('\n');
}

}  // namespace vrx::testing
