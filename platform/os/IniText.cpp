#include "IniText.h"

#include "NumberText.h"

#include <QStringBuilder>

namespace vrx::os {

namespace {

bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// "key=value" as a file holds it, made without a text in between (a
// record is written key by key).
QByteArray keyLine(const QString& key, const QString& value) { return QString(key % u'=' % value).toUtf8(); }

}  // namespace

bool IniText::Name::operator==(const Name& o) const { return text.compare(o.text, Qt::CaseInsensitive) == 0; }

// Hashed on the code units as the comparison folds them, so that no folded
// copy of each name is made.
size_t qHash(const IniText::Name& n, size_t seed) {
    size_t h = seed;
    const char16_t* text = n.text.utf16();
    const qsizetype size = n.text.size();
    for (qsizetype i = 0; i < size; ++i) {
        char32_t u = text[i];
        // ASCII, nearly every name, folds A to Z alone.
        if (u < 0x80) {
            h = h * 31 + (u - u'A' < 26u ? u + (u'a' - u'A') : u);
            continue;
        }
        // A surrogate pair folds as the whole character, and only it counts.
        if (QChar::isHighSurrogate(u) && i + 1 < size && QChar::isLowSurrogate(text[i + 1]))
            u = QChar::surrogateToUcs4(static_cast<char16_t>(u), text[++i]);
        h = h * 31 + QChar::toCaseFolded(u);
    }
    return h;
}

size_t qHash(const IniText::KeyName& k, size_t seed) {
    return qHash(k.name, seed) ^ (static_cast<size_t>(k.section) * 0x9E3779B97F4A7C15ull);
}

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
    reindex();
}

void IniText::reindex() {
    sections_.clear();
    keys_.clear();
    sectionCount_ = 0;
    lastSectionLine_ = -1;
    qsizetype sectionLines = 0;
    for (const Line& l : lines_)
        sectionLines += l.kind == Line::Section;
    sections_.reserve(sectionLines);
    keys_.reserve(static_cast<qsizetype>(lines_.size()) - sectionLines);
    // Keys are indexed in the first section of each name only: a later one
    // is never looked up.
    int number = -1;
    for (size_t i = 0; i < lines_.size(); ++i) {
        const Line& l = lines_[i];
        if (l.kind == Line::Section) {
            lastSectionLine_ = static_cast<int>(i);
            SectionAt& at = sections_[Name{l.name}];
            if (at.line < 0)
                at = {static_cast<int>(i), sectionCount_++};
            number = at.line == static_cast<int>(i) ? at.number : -1;
        } else if (l.kind == Line::Key && number >= 0) {
            KeyAt& at = keys_[KeyName{number, Name{l.name}}];
            if (at.line < 0)
                at.line = static_cast<int>(i);
        }
    }
}

void IniText::shiftIndex(int at) {
    // A line added last moves none (how a record is written key by key).
    if (at + 1 == static_cast<int>(lines_.size()))
        return;
    if (lastSectionLine_ >= at)
        ++lastSectionLine_;
    for (SectionAt& s : sections_)
        if (s.line >= at)
            ++s.line;
    for (KeyAt& k : keys_)
        if (k.line >= at)
            ++k.line;
}

QByteArray IniText::bytes() const {
    const QByteArrayView eol = crlf_ ? QByteArrayView("\r\n") : QByteArrayView("\n");
    const QByteArrayView bom = "\xEF\xBB\xBF";
    // Made in one piece: the text of a file is made at every write.
    qsizetype size = bom_ ? bom.size() : 0;
    for (const Line& l : lines_)
        size += l.raw.size() + eol.size();
    QByteArray out;
    out.reserve(size);
    if (bom_)
        out += bom;
    for (const Line& l : lines_) {
        out += l.raw;
        out += eol;
    }
    return out;
}

IniText::Line IniText::parseLine(const QByteArray& raw) {
    Line l;
    l.raw = raw;
    // Without "[" or "=" a line is neither section nor key (in UTF-8 no
    // other character holds those bytes): no text of it is made.
    if (!raw.contains('[') && !raw.contains('='))
        return l;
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

const IniText::SectionAt* IniText::findSection(const QString& section) const {
    const auto it = sections_.constFind(Name{section});
    return it == sections_.constEnd() ? nullptr : &*it;
}

int IniText::sectionEnd(int sectionLine) const {
    size_t i = static_cast<size_t>(sectionLine) + 1;
    while (i < lines_.size() && lines_[i].kind != Line::Section)
        ++i;
    return static_cast<int>(i);
}

int IniText::findKey(const SectionAt& section, const QString& key) const {
    const auto it = keys_.constFind(KeyName{section.number, Name{key}});
    return it == keys_.constEnd() ? -1 : it->line;
}

std::vector<const IniText::Line*> IniText::firstKeyLines(const QString& section) const {
    std::vector<const Line*> out;
    const SectionAt* sec = findSection(section);
    if (!sec)
        return out;
    for (int i = sec->line + 1, end = sectionEnd(sec->line); i < end; ++i)
        if (lines_[i].kind == Line::Key && findKey(*sec, lines_[i].name) == i)
            out.push_back(&lines_[i]);
    return out;
}

QString IniText::readString(const QString& section, const QString& key, const QString& def) const {
    const SectionAt* sec = findSection(section);
    const int k = sec ? findKey(*sec, key) : -1;
    return k < 0 ? def : lines_[k].value;
}

bool IniText::sectionExists(const QString& section) const { return findSection(section) != nullptr; }

bool IniText::valueExists(const QString& section, const QString& key) const {
    const SectionAt* sec = findSection(section);
    return sec && findKey(*sec, key) >= 0;
}

QStringList IniText::readSections() const {
    QStringList out;
    out.reserve(sections_.size());
    for (size_t i = 0; i < lines_.size(); ++i)
        if (lines_[i].kind == Line::Section && findSection(lines_[i].name)->line == static_cast<int>(i))
            out << lines_[i].name;
    return out;
}

QStringList IniText::readSection(const QString& section) const {
    const std::vector<const Line*> lines = firstKeyLines(section);
    QStringList out;
    out.reserve(static_cast<qsizetype>(lines.size()));
    for (const Line* l : lines)
        out << l->name;
    return out;
}

QStringList IniText::readSectionValues(const QString& section) const {
    const std::vector<const Line*> lines = firstKeyLines(section);
    QStringList out;
    out.reserve(static_cast<qsizetype>(lines.size()));
    for (const Line* l : lines)
        out << l->name % u'=' % l->value;
    return out;
}

bool IniText::writeString(const QString& section, const QString& key, const QString& value) {
    const SectionAt* sec = findSection(section);
    if (!sec) {
        lines_.push_back(parseLine((u'[' + section + u']').toUtf8()));
        lines_.push_back(parseLine(keyLine(key, value)));
        reindex();
        return true;
    }
    if (const int k = findKey(*sec, key); k >= 0) {
        // Keep the key's own spelling (its very bytes); only the value changes.
        Line& old = lines_[k];
        Line changed = parseLine(old.raw.left(old.raw.indexOf('=')).trimmed() + '=' + value.toUtf8());
        // The index views the old name: the line keeps it when it reads the same.
        const bool sameKey = changed.kind == Line::Key && changed.name == old.name;
        if (sameKey)
            changed.name = old.name;
        old = std::move(changed);
        if (!sameKey)
            reindex();
        return true;
    }
    // New key after the last key line of the section (blank lines stay
    // after it); in the last section, found from the end.
    const int first = sec->line + 1;
    int at = first;
    if (sec->line == lastSectionLine_) {
        at = static_cast<int>(lines_.size());
        while (at > first && lines_[at - 1].kind != Line::Key)
            --at;
    } else {
        for (int i = first; i < static_cast<int>(lines_.size()) && lines_[i].kind != Line::Section; ++i)
            if (lines_[i].kind == Line::Key)
                at = i + 1;
    }
    const int number = sec->number;
    lines_.insert(lines_.begin() + at, parseLine(keyLine(key, value)));
    const Line& added = lines_[at];
    if (added.kind != Line::Key) {
        reindex();
        return true;
    }
    shiftIndex(at);
    // Every key line of the section is before it: a key of its name stays first.
    KeyAt& indexed = keys_[KeyName{number, Name{added.name}}];
    if (indexed.line < 0)
        indexed.line = at;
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
    reindex();
}

void IniText::deleteKey(const QString& section, const QString& key) {
    const SectionAt* sec = findSection(section);
    const int k = sec ? findKey(*sec, key) : -1;
    if (k < 0)
        return;
    // A later line of the same key, if any, becomes the first.
    lines_.erase(lines_.begin() + k);
    reindex();
}

}  // namespace vrx::os
