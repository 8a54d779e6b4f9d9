#pragma once
// Shared by the fuzz targets of the ini text and the ini file: how many
// sections and keys an input's checks look at, the key the writes add and
// the key they rewrite.
#include "os/IniText.h"

#include <QString>
#include <QStringList>

namespace vrx::fuzz {

// Sections and keys looked up per input: more would add time, not paths.
constexpr int kIniSections = 16;
constexpr int kIniKeys = 16;

inline const QString& NewIniKey() {
    static const QString key = QStringLiteral("FuzzNewKey");
    return key;
}

// The first key of the first sections that has one, which the writes
// rewrite; empty when none has.
struct FirstKey {
    QString section, key;
};

inline FirstKey FirstKeyOf(const os::IniText& text) {
    for (const QString& section : text.readSections().mid(0, kIniSections))
        if (const QStringList keys = text.readSection(section); !keys.isEmpty())
            return {section, keys.first()};
    return {};
}

}  // namespace vrx::fuzz
