#include "CompositionRules.h"

#include "os/AppPaths.h"
#include "os/IniFile.h"

#include <QFile>
#include <algorithm>

namespace vrx::composition {

namespace {

const QString kSection = QStringLiteral("RecordData");

QString Key(const char* name, int part) { return QLatin1String(name) + QString::number(part); }

}  // namespace

int PictureId(Pattern pattern, bool sonic) {
    return pattern == Pattern::Series ? (sonic ? 140001 : 140002) : (sonic ? 140003 : 140004);
}

QString HandOverFilePath() { return os::ProgramFile(QStringLiteral("Tmp_R.ini")); }

TCurParm ReadHandOverFile(const QString& path) {
    const os::IniFile ini(path);
    TCurParm r;
    r.IsDef = ini.readBool(kSection, QStringLiteral("IsDef"), true);
    r.RowCount = std::clamp(ini.readInteger(kSection, QStringLiteral("RowCount"), 2), 1, kMaxParts);
    r.ResC = ini.readFloat(kSection, QStringLiteral("ResC"), 0);
    r.ResS = ini.readFloat(kSection, QStringLiteral("ResS"), 0);
    r.ResB = ini.readFloat(kSection, QStringLiteral("ResB"), 0);
    for (int n = 1; n <= kMaxParts; ++n) {
        const size_t i = static_cast<size_t>(n - 1);
        r.CDisp[i] = ini.readInteger(kSection, Key("CDisp", n), 1) != 0;
        r.SDisp[i] = ini.readInteger(kSection, Key("SDisp", n), 0) != 0;
        r.C[i] = ini.readFloat(kSection, Key("C", n), 1.0);
        r.S[i] = ini.readFloat(kSection, Key("S", n), 5.0);
        r.B[i] = ini.readFloat(kSection, Key("B", n), 0.3);
        r.Model[i] = ini.readString(kSection, Key("Model", n), QString());
        r.Length[i] = ini.readFloat(kSection, Key("Length", n), 0);
        r.IsNew[i] = ini.readBool(kSection, Key("IsNew", n), true);
    }
    return r;
}

bool WriteHandOverFile(const QString& path, const TCurParm& r) {
    if (QFile::exists(path) && !QFile::remove(path))
        return false;
    os::IniFile ini(path);
    bool ok = ini.writeBool(kSection, QStringLiteral("IsDef"), r.IsDef) &&
              ini.writeInteger(kSection, QStringLiteral("RowCount"), r.RowCount) &&
              ini.writeFloat(kSection, QStringLiteral("ResC"), r.ResC) &&
              ini.writeFloat(kSection, QStringLiteral("ResS"), r.ResS) &&
              ini.writeFloat(kSection, QStringLiteral("ResB"), r.ResB);
    for (int n = 1; ok && n <= kMaxParts; ++n) {
        const size_t i = static_cast<size_t>(n - 1);
        ok = ini.writeInteger(kSection, Key("CDisp", n), r.CDisp[i] ? 1 : 0) &&
             ini.writeInteger(kSection, Key("SDisp", n), r.SDisp[i] ? 1 : 0) &&
             ini.writeFloat(kSection, Key("C", n), r.C[i]) && ini.writeFloat(kSection, Key("S", n), r.S[i]) &&
             ini.writeFloat(kSection, Key("B", n), r.B[i]) &&
             // One line per key: a model name cannot break the file.
             ini.writeString(kSection, Key("Model", n), QString(r.Model[i]).replace(u'\r', u' ').replace(u'\n', u' ')) &&
             ini.writeFloat(kSection, Key("Length", n), r.Length[i]) &&
             ini.writeBool(kSection, Key("IsNew", n), r.IsNew[i]);
    }
    return ok;
}

PartLists TakePartLists(QStringList models, QStringList lengths) {
    if (models.size() > kMaxParts)
        models = models.mid(0, kMaxParts);
    if (lengths.size() > models.size())
        lengths = lengths.mid(0, models.size());
    return {models, lengths};
}

}  // namespace vrx::composition
