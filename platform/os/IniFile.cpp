#include "IniFile.h"

#include "NumberText.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace vrx::os {

namespace {
bool sameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}
}  // namespace

IniFile::IniFile(QString fileName) : fileName_(std::move(fileName)) {}

bool IniFile::exists() const { return QFileInfo::exists(fileName_); }

IniFile::Line IniFile::parseLine(const QString& text) {
    Line l;
    l.text = text;
    const QString t = text.trimmed();
    if (t.startsWith(u'[')) {
        l.kind = Line::Section;
        const int close = t.indexOf(u']');
        l.name = (close < 0 ? t.mid(1) : t.mid(1, close - 1)).trimmed();
        return l;
    }
    if (t.startsWith(u';'))
        return l;
    const int eq = t.indexOf(u'=');
    if (eq <= 0)
        return l;
    l.kind = Line::Key;
    l.name = t.left(eq).trimmed();
    l.value = t.mid(eq + 1).trimmed();
    return l;
}

IniFile::Snapshot IniFile::load() const {
    Snapshot s;
    QFile f(fileName_);
    if (!f.open(QIODevice::ReadOnly))
        return s;
    s.present = true;
    QByteArray bytes = f.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    s.crlf = bytes.contains("\r\n");
    const QString text = QString::fromUtf8(bytes);
    QStringList raw = text.split(u'\n');
    if (!raw.isEmpty() && raw.last().isEmpty())
        raw.removeLast();
    s.lines.reserve(raw.size());
    for (QString& r : raw) {
        if (r.endsWith(u'\r'))
            r.chop(1);
        s.lines.push_back(parseLine(r));
    }
    return s;
}

bool IniFile::save(const Snapshot& s) const {
    const QString eol = s.crlf ? QStringLiteral("\r\n") : QStringLiteral("\n");
    QString text;
    for (const Line& l : s.lines) {
        text += l.text;
        text += eol;
    }
    QSaveFile f(fileName_);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(text.toUtf8());
    return f.commit();
}

int IniFile::findSection(const Snapshot& s, const QString& section) {
    for (size_t i = 0; i < s.lines.size(); ++i)
        if (s.lines[i].kind == Line::Section && sameName(s.lines[i].name, section))
            return static_cast<int>(i);
    return -1;
}

int IniFile::sectionEnd(const Snapshot& s, int sectionLine) {
    size_t i = static_cast<size_t>(sectionLine) + 1;
    while (i < s.lines.size() && s.lines[i].kind != Line::Section)
        ++i;
    return static_cast<int>(i);
}

int IniFile::findKey(const Snapshot& s, int sectionLine, const QString& key) {
    const int end = sectionEnd(s, sectionLine);
    for (int i = sectionLine + 1; i < end; ++i)
        if (s.lines[i].kind == Line::Key && sameName(s.lines[i].name, key))
            return i;
    return -1;
}

QString IniFile::readString(const QString& section, const QString& key, const QString& def) const {
    const Snapshot s = load();
    const int sec = findSection(s, section);
    if (sec < 0)
        return def;
    const int k = findKey(s, sec, key);
    return k < 0 ? def : s.lines[k].value;
}

int32_t IniFile::readInteger(const QString& section, const QString& key, int32_t def) const {
    const QString v = readString(section, key, QString());
    bool ok = false;
    const int32_t n = v.toInt(&ok, 10);
    return ok ? n : def;
}

bool IniFile::readBool(const QString& section, const QString& key, bool def) const {
    if (!valueExists(section, key))
        return def;
    return readString(section, key, QString()) != QLatin1String("0");
}

double IniFile::readFloat(const QString& section, const QString& key, double def) const {
    double v = 0;
    return TryStrToFloat(readString(section, key, QString()), v) ? v : def;
}

bool IniFile::writeString(const QString& section, const QString& key, const QString& value) {
    Snapshot s = load();
    const int sec = findSection(s, section);
    Line kv = parseLine(key + u'=' + value);
    if (sec < 0) {
        s.lines.push_back(parseLine(u'[' + section + u']'));
        s.lines.push_back(kv);
        return save(s);
    }
    const int k = findKey(s, sec, key);
    if (k >= 0) {
        // Keep the key's own spelling; only the value changes.
        s.lines[k] = parseLine(s.lines[k].name + u'=' + value);
        return save(s);
    }
    // New key after the last key line of the section (blank lines stay after it).
    int at = sec + 1;
    const int end = sectionEnd(s, sec);
    for (int i = sec + 1; i < end; ++i)
        if (s.lines[i].kind == Line::Key)
            at = i + 1;
    s.lines.insert(s.lines.begin() + at, kv);
    return save(s);
}

bool IniFile::writeInteger(const QString& section, const QString& key, int32_t value) {
    return writeString(section, key, QString::number(value));
}

bool IniFile::writeBool(const QString& section, const QString& key, bool value) {
    return writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool IniFile::writeFloat(const QString& section, const QString& key, double value) {
    return writeString(section, key, FloatToStr(value));
}

bool IniFile::sectionExists(const QString& section) const {
    return findSection(load(), section) >= 0;
}

bool IniFile::valueExists(const QString& section, const QString& key) const {
    const Snapshot s = load();
    const int sec = findSection(s, section);
    return sec >= 0 && findKey(s, sec, key) >= 0;
}

QStringList IniFile::readSections() const {
    QStringList out;
    for (const Line& l : load().lines)
        if (l.kind == Line::Section && !out.contains(l.name, Qt::CaseInsensitive))
            out << l.name;
    return out;
}

QStringList IniFile::readSection(const QString& section) const {
    QStringList out;
    const Snapshot s = load();
    const int sec = findSection(s, section);
    if (sec < 0)
        return out;
    for (int i = sec + 1, end = sectionEnd(s, sec); i < end; ++i)
        if (s.lines[i].kind == Line::Key && !out.contains(s.lines[i].name, Qt::CaseInsensitive))
            out << s.lines[i].name;
    return out;
}

QStringList IniFile::readSectionValues(const QString& section) const {
    QStringList out;
    const QStringList keys = readSection(section);
    const Snapshot s = load();
    const int sec = findSection(s, section);
    for (const QString& k : keys)
        out << k + u'=' + s.lines[findKey(s, sec, k)].value;
    return out;
}

bool IniFile::eraseSection(const QString& section) {
    Snapshot s = load();
    if (!s.present)
        return true;
    bool changed = false;
    // Every section of that name goes, as the platform's erase does.
    for (int sec = findSection(s, section); sec >= 0; sec = findSection(s, section)) {
        s.lines.erase(s.lines.begin() + sec, s.lines.begin() + sectionEnd(s, sec));
        changed = true;
    }
    return !changed || save(s);
}

bool IniFile::deleteKey(const QString& section, const QString& key) {
    Snapshot s = load();
    const int sec = findSection(s, section);
    if (sec < 0)
        return true;
    const int k = findKey(s, sec, key);
    if (k < 0)
        return true;
    s.lines.erase(s.lines.begin() + k);
    return save(s);
}

}  // namespace vrx::os
