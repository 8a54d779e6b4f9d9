#include "IniText.h"

#include "NumberText.h"

#include <QSet>

namespace vrx::os {

namespace {

bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// A name as a set key, equal to another when sameName says so: hashed on
// the code units as that comparison folds them, so that no folded copy
// of each name is made.
struct Caseless {
    const QString* name;
    bool operator==(const Caseless& o) const { return sameName(*name, *o.name); }
};

size_t qHash(const Caseless& k, size_t seed = 0) {
    char32_t last = 0;
    size_t h = seed;
    for (const QChar c : *k.name) {
        // A low surrogate after a high one folds as the whole character.
        char32_t u = c.unicode();
        if (QChar::isLowSurrogate(u) && QChar::isHighSurrogate(last))
            u = QChar::surrogateToUcs4(static_cast<char16_t>(last), static_cast<char16_t>(u));
        last = c.unicode();
        h = h * 31 + QChar::toCaseFolded(u);
    }
    return h;
}

// True the first time a name is met, without regard to case. The names
// must outlive the set.
bool firstOfName(QSet<Caseless>& seen, const QString& name) {
    const qsizetype before = seen.size();
    seen.insert(Caseless{&name});
    return seen.size() > before;
}

}  // namespace

int32_t IniReader::readInteger(const QString& section, const QString& key, int32_t def) const {
    const QString v = readString(section, key, QString());
    bool ok = false;
    const int32_t n = v.toInt(&ok, 10);
    return ok ? n : def;
}

bool IniReader::readBool(const QString& section, const QString& key, bool def) const {
    if (!valueExists(section, key))
        return def;
    return readString(section, key, QString()) != QLatin1String("0");
}

double IniReader::readFloat(const QString& section, const QString& key, double def) const {
    double v = 0;
    return TryStrToFloat(readString(section, key, QString()), v) ? v : def;
}

bool IniWriter::writeInteger(const QString& section, const QString& key, int32_t value) {
    return writeString(section, key, QString::number(value));
}

bool IniWriter::writeBool(const QString& section, const QString& key, bool value) {
    return writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool IniWriter::writeFloat(const QString& section, const QString& key, double value) {
    return writeString(section, key, FloatToStr(value));
}

IniText::IniText(const QByteArray& bytes) : source_(bytes) {
    // The lines view the bytes: they must be owned (a copy shares them).
    if (!source_.isEmpty() && !source_.data_ptr().d_ptr())
        source_ = QByteArray(bytes.constData(), bytes.size());
    QByteArrayView text(source_);
    bom_ = text.startsWith("\xEF\xBB\xBF");
    if (bom_)
        text = text.sliced(3);
    crlf_ = text.contains("\r\n");
    lines_.reserve(static_cast<size_t>(text.count('\n')) + 1);
    while (!text.isEmpty()) {
        const qsizetype end = text.indexOf('\n');
        QByteArrayView r = end < 0 ? text : text.first(end);
        text = end < 0 ? QByteArrayView() : text.sliced(end + 1);
        if (r.endsWith('\r'))
            r.chop(1);
        lines_.push_back(parseLine(QByteArray::fromRawData(r.data(), r.size())));
    }
}

QByteArray IniText::bytes() const {
    const QByteArray eol = crlf_ ? QByteArray("\r\n") : QByteArray("\n");
    QByteArray out = bom_ ? QByteArray("\xEF\xBB\xBF") : QByteArray();
    for (const Line& l : lines_) {
        out += l.raw;
        out += eol;
    }
    return out;
}

IniText::Line IniText::parseLine(const QByteArray& raw) {
    Line l;
    l.raw = raw;
    QString t = QString::fromUtf8(raw).trimmed();
    if (t.startsWith(u'[')) {
        l.kind = Line::Section;
        const qsizetype close = t.indexOf(u']');
        if (close >= 0)
            t.truncate(close);
        l.name = std::move(t.remove(0, 1)).trimmed();
        return l;
    }
    if (t.startsWith(u';'))
        return l;
    const qsizetype eq = t.indexOf(u'=');
    if (eq <= 0)
        return l;
    l.kind = Line::Key;
    l.name = QStringView(t).first(eq).trimmed().toString();
    // The value keeps the line's own text: one copy per line, not two.
    l.value = std::move(t.remove(0, eq + 1)).trimmed();
    return l;
}

int IniText::findSection(const QString& section) const {
    for (size_t i = 0; i < lines_.size(); ++i)
        if (lines_[i].kind == Line::Section && sameName(lines_[i].name, section))
            return static_cast<int>(i);
    return -1;
}

int IniText::sectionEnd(int sectionLine) const {
    size_t i = static_cast<size_t>(sectionLine) + 1;
    while (i < lines_.size() && lines_[i].kind != Line::Section)
        ++i;
    return static_cast<int>(i);
}

int IniText::findKey(int sectionLine, const QString& key) const {
    for (size_t i = static_cast<size_t>(sectionLine) + 1; i < lines_.size() && lines_[i].kind != Line::Section; ++i)
        if (lines_[i].kind == Line::Key && sameName(lines_[i].name, key))
            return static_cast<int>(i);
    return -1;
}

std::vector<const IniText::Line*> IniText::firstKeyLines(const QString& section) const {
    std::vector<const Line*> out;
    const int sec = findSection(section);
    if (sec < 0)
        return out;
    QSet<Caseless> seen;
    for (int i = sec + 1, end = sectionEnd(sec); i < end; ++i)
        if (lines_[i].kind == Line::Key && firstOfName(seen, lines_[i].name))
            out.push_back(&lines_[i]);
    return out;
}

QString IniText::readString(const QString& section, const QString& key, const QString& def) const {
    const int sec = findSection(section);
    if (sec < 0)
        return def;
    const int k = findKey(sec, key);
    return k < 0 ? def : lines_[k].value;
}

bool IniText::sectionExists(const QString& section) const { return findSection(section) >= 0; }

bool IniText::valueExists(const QString& section, const QString& key) const {
    const int sec = findSection(section);
    return sec >= 0 && findKey(sec, key) >= 0;
}

QStringList IniText::readSections() const {
    QStringList out;
    QSet<Caseless> seen;
    for (const Line& l : lines_)
        if (l.kind == Line::Section && firstOfName(seen, l.name))
            out << l.name;
    return out;
}

QStringList IniText::readSection(const QString& section) const {
    QStringList out;
    for (const Line* l : firstKeyLines(section))
        out << l->name;
    return out;
}

QStringList IniText::readSectionValues(const QString& section) const {
    QStringList out;
    for (const Line* l : firstKeyLines(section))
        out << l->name + u'=' + l->value;
    return out;
}

bool IniText::writeString(const QString& section, const QString& key, const QString& value) {
    const int sec = findSection(section);
    if (sec < 0) {
        lines_.push_back(parseLine((u'[' + section + u']').toUtf8()));
        lines_.push_back(parseLine((key + u'=' + value).toUtf8()));
        return true;
    }
    // One pass over the section: the key's line, else the last key line.
    int at = sec + 1;
    size_t i = static_cast<size_t>(sec) + 1;
    for (; i < lines_.size() && lines_[i].kind != Line::Section; ++i) {
        if (lines_[i].kind != Line::Key)
            continue;
        if (sameName(lines_[i].name, key)) {
            // Keep the key's own spelling (its very bytes); only the value changes.
            const QByteArray name = lines_[i].raw.left(lines_[i].raw.indexOf('=')).trimmed();
            lines_[i] = parseLine(name + '=' + value.toUtf8());
            return true;
        }
        at = static_cast<int>(i) + 1;
    }
    // New key after the last key line of the section (blank lines stay after it).
    lines_.insert(lines_.begin() + at, parseLine((key + u'=' + value).toUtf8()));
    return true;
}

void IniText::eraseSection(const QString& section) {
    // Every section of that name goes, as the platform's erase does.
    std::vector<Line> kept;
    kept.reserve(lines_.size());
    bool inErased = false;
    for (Line& l : lines_) {
        if (l.kind == Line::Section)
            inErased = sameName(l.name, section);
        if (!inErased)
            kept.push_back(std::move(l));
    }
    lines_ = std::move(kept);
}

void IniText::deleteKey(const QString& section, const QString& key) {
    const int sec = findSection(section);
    const int k = sec < 0 ? -1 : findKey(sec, key);
    if (k >= 0)
        lines_.erase(lines_.begin() + k);
}

}  // namespace vrx::os
