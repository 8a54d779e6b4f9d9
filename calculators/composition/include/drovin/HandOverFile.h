#pragma once
// "Tmp_R.ini", the composition a calculator hands to Drovin2's composition
// window (ShowCompositionCaclForm_GetValue_41) and takes back from it: one
// section RecordData in the program folder. The caller writes it before the
// call; the window reads it before it opens and rewrites it on OK. Both
// sides read and write it through these routines, so they agree on every
// key, default and bound. C++ (Qt) only: the callers are the suite's own.
#include "os/AppPaths.h"
#include "os/IniFile.h"
#include "os/IniText.h"
#include "os/SafeFile.h"
#include "os/SingleLine.h"

#include <QString>
#include <algorithm>
#include <array>
#include <cstdint>

namespace vrx::drovin {

constexpr int kHandOverParts = 10;

// Flags, the number of parts, the composed C, S and b and per part (index
// 0 = part 1) the given-C and given-S flags, C, S, b, model, length and the
// new-part flag. Values in the units the composition window shows.
struct HandOverRecord {
    bool IsDef = true;
    int32_t RowCount = 2;
    double ResC = 0, ResS = 0, ResB = 0;
    std::array<bool, kHandOverParts> CDisp{}, SDisp{};
    std::array<double, kHandOverParts> C{}, S{}, B{};
    std::array<QString, kHandOverParts> Model;
    std::array<double, kHandOverParts> Length{};
    std::array<bool, kHandOverParts> IsNew{};
};

inline QString HandOverFilePath() { return os::ProgramFile(QStringLiteral("Tmp_R.ini")); }

namespace handover_detail {
inline const QString& Section() {
    static const QString section = QStringLiteral("RecordData");
    return section;
}
// The keys of a part's values, "CDisp1" to "IsNew10", made once: a record
// is read and written key by key.
enum Field { CDisp, SDisp, C, S, B, Model, Length, IsNew, kFields };
inline const QString& Key(Field field, int part) {
    static const auto keys = [] {
        const char* const names[kFields] = {"CDisp", "SDisp", "C", "S", "B", "Model", "Length", "IsNew"};
        std::array<std::array<QString, kHandOverParts>, kFields> k;
        for (int f = 0; f < kFields; ++f)
            for (int n = 1; n <= kHandOverParts; ++n)
                k[static_cast<size_t>(f)][static_cast<size_t>(n - 1)] = QLatin1String(names[f]) + QString::number(n);
        return k;
    }();
    return keys[static_cast<size_t>(field)][static_cast<size_t>(part - 1)];
}
}  // namespace handover_detail

// Missing keys take their defaults (IsDef 1, RowCount 2, composed values 0,
// CDisp 1, SDisp 0, C 1, S 5, B 0.3, no model, length 0, IsNew 1). The file
// comes from outside: RowCount is kept within minRows..10.
inline HandOverRecord ReadHandOver(const os::IniReader& ini, int minRows) {
    using handover_detail::Key;
    const QString& section = handover_detail::Section();
    HandOverRecord r;
    r.IsDef = ini.readBool(section, QStringLiteral("IsDef"), true);
    r.RowCount = std::clamp(ini.readInteger(section, QStringLiteral("RowCount"), 2), std::clamp(minRows, 0, 1),
                            kHandOverParts);
    r.ResC = ini.readFloat(section, QStringLiteral("ResC"), 0);
    r.ResS = ini.readFloat(section, QStringLiteral("ResS"), 0);
    r.ResB = ini.readFloat(section, QStringLiteral("ResB"), 0);
    for (int n = 1; n <= kHandOverParts; ++n) {
        const size_t i = static_cast<size_t>(n - 1);
        r.CDisp[i] = ini.readInteger(section, Key(handover_detail::CDisp, n), 1) != 0;
        r.SDisp[i] = ini.readInteger(section, Key(handover_detail::SDisp, n), 0) != 0;
        r.C[i] = ini.readFloat(section, Key(handover_detail::C, n), 1.0);
        r.S[i] = ini.readFloat(section, Key(handover_detail::S, n), 5.0);
        r.B[i] = ini.readFloat(section, Key(handover_detail::B, n), 0.3);
        r.Model[i] = ini.readString(section, Key(handover_detail::Model, n), QString());
        r.Length[i] = ini.readFloat(section, Key(handover_detail::Length, n), 0);
        r.IsNew[i] = ini.readBool(section, Key(handover_detail::IsNew, n), true);
    }
    return r;
}

inline HandOverRecord ReadHandOverFile(const QString& path, int minRows) {
    return ReadHandOver(os::IniFile(path), minRows);
}

// Every key in the order of the file: IsDef, RowCount, ResC, ResS, ResB,
// then part by part CDisp, SDisp, C, S, B, Model, Length, IsNew.
inline os::IniText HandOverText(const HandOverRecord& r) {
    using handover_detail::Key;
    const QString& section = handover_detail::Section();
    os::IniText ini;
    ini.writeBool(section, QStringLiteral("IsDef"), r.IsDef);
    ini.writeInteger(section, QStringLiteral("RowCount"), r.RowCount);
    ini.writeFloat(section, QStringLiteral("ResC"), r.ResC);
    ini.writeFloat(section, QStringLiteral("ResS"), r.ResS);
    ini.writeFloat(section, QStringLiteral("ResB"), r.ResB);
    for (int n = 1; n <= kHandOverParts; ++n) {
        const size_t i = static_cast<size_t>(n - 1);
        ini.writeInteger(section, Key(handover_detail::CDisp, n), r.CDisp[i] ? 1 : 0);
        ini.writeInteger(section, Key(handover_detail::SDisp, n), r.SDisp[i] ? 1 : 0);
        ini.writeFloat(section, Key(handover_detail::C, n), r.C[i]);
        ini.writeFloat(section, Key(handover_detail::S, n), r.S[i]);
        ini.writeFloat(section, Key(handover_detail::B, n), r.B[i]);
        // One line per key: a model name cannot break the file.
        ini.writeString(section, Key(handover_detail::Model, n), os::ToSingleLine(r.Model[i]));
        ini.writeFloat(section, Key(handover_detail::Length, n), r.Length[i]);
        ini.writeBool(section, Key(handover_detail::IsNew, n), r.IsNew[i]);
    }
    return ini;
}

// Replaces the file with the record's text, written once (whole or not at
// all). False when it cannot be written.
inline bool WriteHandOverFile(const QString& path, const HandOverRecord& r) {
    return static_cast<bool>(os::WriteFileWhole(path, HandOverText(r).bytes()));
}

}  // namespace vrx::drovin
