/*
 * Text helpers shared by every window. Padding and token functions trim their input first and work
 * on plain QString indexes. Number texts come from the os number functions and then have their
 * decimal separator forced. A failed whole-number conversion becomes a message in the current
 * language: the typed text is shortened and quoted, and a database text is appended, or the fixed
 * English text when the database gives none.
 */
#include "TextHelpers.h"

#include "DisplayFnc.h"
#include "FixedTexts.h"
#include "MainDB.h"
#include "os/NumberText.h"
#include "os/SingleLine.h"

namespace vrx::frame {

// Example: "ab", width 5, pad '*': the difference is 3, so 1 pad goes before and 2 after, giving
// "*ab**"; a text of width or more is cut to its first `width` characters.
QString CenterString(const QString& text, uint8_t width, QChar pad) {
    const QString t = text.trimmed();
    const int len = static_cast<int>(t.size());
    if (len >= width)
        return t.left(width);
    const int diff = width - len;
    // An odd difference puts the extra pad character on the right.
    const int before = diff / 2;
    const int after = diff - before;
    return QString(before, pad) + t + QString(after, pad);
}

QString PadLeftString(const QString& text, uint8_t width, QChar pad) {
    const QString t = text.trimmed();
    if (t.size() >= width)
        return t.left(width);
    // Example: "7", width 3, pad '0' gives "007".
    return QString(width - t.size(), pad) + t;
}

bool IsFloat(const QString& text) {
    double v = 0;
    return os::TryStrToFloat(text, v);
}

int CountSubstrings(const QString& part, const QString& text) {
    if (part.isEmpty())
        return 0;
    int count = 0;
    // The search goes on after the end of each match, so "aa" is found twice in "aaaa", not three
    // times.
    for (int at = text.indexOf(part); at >= 0; at = text.indexOf(part, at + part.size()))
        ++count;
    return count;
}

QString GetToken(const QString& text, const QString& delimiter, int n) {
    if (n < 1 || delimiter.isEmpty())
        return {};
    // The appended delimiter closes the last token: "a;b;c" with ";" becomes "a;b;c;", so n=3
    // gives "c" and n=4 finds no delimiter and gives an empty text.
    const QString s = text.trimmed() + delimiter;
    int from = 0;
    for (int i = 1; i <= n; ++i) {
        const int at = s.indexOf(delimiter, from);
        if (at < 0)
            return {};
        if (i == n)
            return s.mid(from, at - from);
        from = at + delimiter.size();
    }
    return {};
}

QString ReplaceString(const QString& text, const QString& from, const QString& to) {
    QString t = text.trimmed();
    // An empty `from` would match at every position, so the trimmed text is returned unchanged.
    if (from.isEmpty())
        return t;
    return t.replace(from, to);
}

QString FloatToStrSep(const QString& separator, double value) {
    QString s = os::FloatToStr(value);
    // First brings the locale's separator to '.', then to the one asked for: with a ',' locale,
    // 2.5 gives "2,5", then "2.5" when "." is asked for; with a '.' locale and "," asked for, it
    // gives "2,5".
    const QChar own = os::DecimalSeparator();
    if (own != u'.' && own != u',')
        s.replace(own, u'.');
    if (separator != QLatin1String("."))
        s.replace(u'.', separator);
    else
        s.replace(u',', u'.');
    return s;
}

QString QuotedTyped(const QString& typed) {
    QString one = os::ToSingleLine(typed);
    if (one.size() > kQuotedChars) {
        // The cut keeps 39 characters, or 38 when the 39th would be the first half of a surrogate
        // pair, and the ellipsis makes the 40th.
        qsizetype keep = kQuotedChars - 1;
        if (one[keep - 1].isHighSurrogate())
            --keep;  // never half a character
        one = one.left(keep) + QChar(0x2026);
    }
    return u'\'' + one + u'\'';
}

QString ConvertErrorText(const os::ConvertError& e) {
    if (e.text().isNull())
        return e.message();
    // The message id depends on whether a whole number was asked for.
    const QString id = e.wholeNumber() ? QStringLiteral("R_MSG0099") : QStringLiteral("R_MSG0019");
    QString tail;
    if (TVrxDataModule* dm = DataModule())
        tail = GetMessageText(id, dm->QryMessage);
    // Used when there is no data module or its text is empty.
    if (tail.isEmpty())
        tail = fixed::EnglishMessage(id);
    return QuotedTyped(e.text()) + tail;
}

bool ReadWholeNumber(double value, int32_t& out, QString& message) {
    try {
        // The value goes through its own text, so 3.0 converts to 3, while a text such as "2.5"
        // makes StrToInt throw and the message is built instead.
        out = os::StrToInt(os::FloatToStr(value));
        return true;
    } catch (const os::ConvertError& e) {
        message = ConvertErrorText(e);
        return false;
    }
}

}  // namespace vrx::frame
