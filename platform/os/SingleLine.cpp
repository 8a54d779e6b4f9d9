#include "SingleLine.h"

namespace vrx::os {

namespace {

// Characters that separate words or lines: a blank keeps the words apart.
bool BreaksLikeABlank(QChar c) {
    switch (c.unicode()) {
    case u'\t':
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case 0x0085:  // next line
    case 0x2028:  // line separator
    case 0x2029:  // paragraph separator
        return true;
    default:
        return false;
    }
}

}  // namespace

bool IsLineBreakOrControl(QChar c) { return c.category() == QChar::Other_Control || BreaksLikeABlank(c); }

bool IsSingleLine(const QString& text) {
    for (QChar c : text)
        if (IsLineBreakOrControl(c))
            return false;
    return true;
}

QString ToSingleLine(const QString& text) {
    if (IsSingleLine(text))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            continue;  // the LF after it makes the one blank
        if (BreaksLikeABlank(c))
            out += u' ';
        else if (!IsLineBreakOrControl(c))
            out += c;
    }
    return out;
}

}  // namespace vrx::os
