/*
 * Converts between doubles and text written with the process's decimal separator, which is read
 * once from the user's numeric locale and can be replaced by SetDecimalSeparator. Every formatter
 * starts from the same 15-significant-digit decimal form (toDigits15), taken from std::to_chars so
 * that the process locale never changes the digits, and rounds half away from zero on those
 * digits. FloatToStr and FloatToStrGeneral pick fixed or scientific notation; FormatFloat applies
 * a picture format of up to three ';'-separated sections (positive, negative, zero). TryStrToFloat
 * rewrites the text into C form for strtod_l; the StrTo functions throw ConvertError where the Try
 * functions return false.
 */
#include "NumberText.h"

#include <QStringList>
#include <QVarLengthArray>
#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <langinfo.h>
#include <locale.h>
#include <optional>

namespace vrx::os {

namespace {

// Empty until DecimalSeparator first fills it from the environment or SetDecimalSeparator sets it;
// from then on the environment is not read again.
std::optional<QChar>& separatorSlot() {
    static std::optional<QChar> sep;
    return sep;
}

// Falls back to '.' when the locale cannot be made or its radix is not exactly one UTF-16 code
// unit.
QChar separatorFromEnvironment() {
    // The user's numeric locale, as LC_ALL > LC_NUMERIC > LANG choose it.
    locale_t loc = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
    if (loc == static_cast<locale_t>(0))
        return u'.';
    const char* radix = nl_langinfo_l(RADIXCHAR, loc);
    QChar sep = u'.';
    if (radix && *radix) {
        const QString r = QString::fromUtf8(radix);
        if (r.size() == 1)
            sep = r.at(0);
    }
    // The radix text belongs to loc, so it is copied into a QString before the locale is freed.
    freelocale(loc);
    return sep;
}

// The value as 15 significant decimal digits and a decimal exponent:
// value = 0.d1d2...d15 * 10^exp10. Zero gives all zeros and exp10 = 0.
struct Digits15 {
    bool negative = false;
    char digits[15] = {};
    int exp10 = 0;
};

// Example: 1234.5 gives to_chars "1.23450000000000e+03", so digits "123450000000000" and exp10 4
// (0.12345 * 10^4).
Digits15 toDigits15(double v) {
    Digits15 d;
    d.negative = std::signbit(v) && v != 0.0;
    // to_chars ignores the process locale (which Qt sets from the user's
    // environment), so the point is always '.'.
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, 14);
    // buf: d.dddddddddddddde[+-]xx
    d.digits[0] = buf[0];
    std::copy(buf + 2, buf + 16, d.digits + 1);
    int exponent = 0;
    const char* e = buf + 17;  // after "e"
    // from_chars takes a '-' but not a '+', so a '+' is stepped over.
    std::from_chars(*e == '+' ? e + 1 : e, res.ptr, exponent);
    // One more than the scientific exponent because the form here is 0.d1d2..., not d1.d2...; zero
    // is forced to 0.
    d.exp10 = v == 0.0 ? 0 : exponent + 1;
    return d;
}

struct Decimal15 {
    bool negative = false;
    QString digits;  // exactly 15 digits
    int exp10 = 0;
};

Decimal15 toDecimal15(double v) {
    const Digits15 d = toDigits15(v);
    return {d.negative, QString::fromLatin1(d.digits, 15), d.exp10};
}

}  // namespace

QChar DecimalSeparator() {
    auto& slot = separatorSlot();
    if (!slot)
        slot = separatorFromEnvironment();
    return *slot;
}

void SetDecimalSeparator(QChar separator) { separatorSlot() = separator; }

namespace {

// The general text of a finite non-zero value with `precision` significant
// digits (rounded half away from zero on the 15-digit form): fixed notation
// while the value has at most `precision` integer digits and its decimal
// exponent (value = 0.d1d2... * 10^exp10) is at least `minFixedExp10`,
// otherwise scientific with at least `expDigits` exponent digits. Built in
// place: one string made per value.
QString generalText(double value, int precision, int minFixedExp10, int expDigits) {
    const Digits15 d = toDigits15(value);
    precision = std::clamp(precision, 1, 15);
    char digits[15];
    std::copy(d.digits, d.digits + precision, digits);
    int exp10 = d.exp10;
    // Only the first dropped digit decides, and only when a digit is dropped at all (15 digits
    // exist).
    if (precision < 15 && d.digits[precision] >= '5') {
        int i = precision - 1;
        for (; i >= 0 && digits[i] == '9'; --i)
            digits[i] = '0';
        if (i >= 0) {
            ++digits[i];
        } else {  // 9.99.. carried into a new digit: 1 and zeros
            digits[0] = '1';
            ++exp10;
        }
    }
    int sig = precision;  // significant digits without trailing zeros
    while (sig > 0 && digits[sig - 1] == '0')
        --sig;
    const QChar sep = DecimalSeparator();
    // Bounded: at most a sign, "0.", four zeros and 15 digits in fixed form, or 15 digits, point
    // and a padded exponent of at most a few digits in scientific form.
    char16_t out[64];
    int n = 0;
    auto put = [&](char16_t c) { out[n++] = c; };
    auto putDigits = [&](int from, int to) {
        for (int i = from; i < to; ++i)
            put(static_cast<char16_t>(digits[i]));
    };
    if (d.negative)
        put(u'-');
    // Example FloatToStr(0.001234): exp10 -2, so "0." then two zeros then "1234".
    if (exp10 <= precision && exp10 >= minFixedExp10) {
        if (exp10 <= 0) {
            put(u'0');
            put(sep.unicode());
            for (int i = 0; i < -exp10; ++i)
                put(u'0');
            putDigits(0, sig);
        } else if (sig <= exp10) {
            putDigits(0, sig);
            for (int i = sig; i < exp10; ++i)
                put(u'0');
        } else {
            putDigits(0, exp10);
            put(sep.unicode());
            putDigits(exp10, sig);
        }
        return QString(reinterpret_cast<const QChar*>(out), n);
    }
    // Scientific: one digit, the rest after the separator, then E and exp10 - 1; e.g. 1e20 gives
    // "1E20".
    putDigits(0, std::min(sig, 1));
    if (sig > 1) {
        put(sep.unicode());
        putDigits(1, sig);
    }
    put(u'E');
    const int e = exp10 - 1;
    if (e < 0)
        put(u'-');
    char exp[8];
    // Padded to expDigits: FloatToStrGeneral(12345, 2, 3) gives "1.2E004".
    const int expLength = static_cast<int>(std::to_chars(exp, exp + sizeof exp, std::abs(e)).ptr - exp);
    for (int i = expLength; i < expDigits; ++i)
        put(u'0');
    for (int i = 0; i < expLength; ++i)
        put(static_cast<char16_t>(exp[i]));
    return QString(reinterpret_cast<const QChar*>(out), n);
}

QString nonFiniteText(double value) {
    if (std::isnan(value))
        return QStringLiteral("NAN");
    return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
}

}  // namespace

// Zero is caught first: generalText would write it as "0." with no digits. Negative zero also
// gives "0".
QString FloatToStr(double value) {
    if (!std::isfinite(value))
        return nonFiniteText(value);
    if (value == 0.0)
        return QStringLiteral("0");
    // Fixed notation: at most 15 integer digits and magnitude >= 1E-5
    // (0.00001 = 0.1E-4, i.e. exp10 >= -4).
    return generalText(value, 15, -4, 0);
}

QString FloatToStrGeneral(double value, int precision, int expDigits) {
    if (!std::isfinite(value))
        return nonFiniteText(value);
    if (value == 0.0)
        return QStringLiteral("0");
    // Fixed notation down to 0.0001 = 0.1E-3.
    return generalText(value, std::clamp(precision, 1, 15), -3, std::clamp(expDigits, 0, 4));
}

namespace {

// Any digit 1 to 9 in the text (a number written out is zero without one).
bool hasNonZeroDigit(const QString& digits) {
    return std::any_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'1' && c <= u'9'; });
}

// Digits of |value| rounded half away from zero to `decimals` places,
// working on the 15-digit decimal form. Returns the integer part digits
// (at least "0") and the fraction digits (exactly `decimals`).
void roundFixed(double value, int decimals, QString& intPart, QString& fracPart) {
    // Works on the 15-digit decimal form, not the binary value: 2.675 (stored just below) reads as
    // 2675..., so two places give "2" and "68".
    const Decimal15 d = toDecimal15(value);
    // Place digits at positions: integer digits count = exp10.
    QString all;    // digits with an implied decimal point after `intCount`
    int intCount;
    if (value == 0.0) {
        all = QStringLiteral("0");
        intCount = 1;
    } else if (d.exp10 <= 0) {
        // Example 0.05: exp10 -1, so two zeros go in front: "00500...", one integer digit.
        all = QString(-d.exp10 + 1, u'0') + d.digits;
        intCount = 1;
    } else {
        all = d.digits;
        // Values of 16 or more integer digits are padded with zeros to their integer length.
        if (all.size() < d.exp10)
            all += QString(d.exp10 - all.size(), u'0');
        intCount = d.exp10;
    }
    const int keep = intCount + decimals;
    if (all.size() < keep)
        all += QString(keep - all.size(), u'0');
    const bool roundUp = all.size() > keep && all.at(keep) >= u'5';
    all.truncate(keep);
    if (roundUp) {
        int i = keep - 1;
        for (; i >= 0; --i) {
            if (all[i] == u'9') {
                all[i] = u'0';
            } else {
                all[i] = QChar(all[i].unicode() + 1);
                break;
            }
        }
        // The carry ran through every digit: 9.99 to one place gives "100", now two integer
        // digits, "10" and "0".
        if (i < 0) {
            all.prepend(u'1');
            ++intCount;
        }
    }
    intPart = all.left(intCount);
    fracPart = all.mid(intCount);
    while (intPart.size() > 1 && intPart.startsWith(u'0'))
        intPart.remove(0, 1);
}

// The layout a picture section describes; minFrac is the place of the last '0' after the point, so
// "0.0#" gives minFrac 1 and maxFrac 2.
struct Picture {
    QString prefix, suffix;     // literal text around the number
    int minInt = 0;             // '0' places before the point
    int minFrac = 0, maxFrac = 0;
    bool grouping = false;
    bool scientific = false;
    bool expPlus = false;       // "E+": sign always shown
    int expDigits = 0;
    bool hasDigits = false;
};

// Characters before the digits go to prefix, quoted text included; the first character that is not
// part of the number ends it and everything after goes to suffix. A ',' before that end only turns
// grouping on, adding no text. Example "#,##0.00 'kg'": grouping, minInt 1, two fraction places,
// suffix " kg".
Picture parsePicture(const QString& f) {
    Picture p;
    bool inNumber = false, afterNumber = false, afterPoint = false;
    for (int i = 0; i < f.size(); ++i) {
        const QChar c = f.at(i);
        if (c == u'"' || c == u'\'') {
            const int end = f.indexOf(c, i + 1);
            const QString lit = f.mid(i + 1, (end < 0 ? f.size() : end) - i - 1);
            (inNumber || afterNumber ? p.suffix : p.prefix) += lit;
            if (inNumber) { inNumber = false; afterNumber = true; }
            // A quote with no closing quote takes the rest of the picture as literal.
            i = end < 0 ? f.size() : end;
            continue;
        }
        if (!afterNumber && (c == u'0' || c == u'#')) {
            inNumber = true;
            p.hasDigits = true;
            if (afterPoint) {
                ++p.maxFrac;
                if (c == u'0')
                    p.minFrac = p.maxFrac;
            } else if (c == u'0') {
                ++p.minInt;
            }
            continue;
        }
        if (!afterNumber && c == u'.' && !afterPoint) {
            inNumber = true;
            afterPoint = true;
            continue;
        }
        if (!afterNumber && c == u',' ) {
            if (inNumber || i + 1 < f.size())
                p.grouping = true;
            continue;
        }
        if (inNumber && (c == u'E' || c == u'e') && i + 1 < f.size() &&
            (f.at(i + 1) == u'+' || f.at(i + 1) == u'-')) {
            p.scientific = true;
            p.expPlus = f.at(i + 1) == u'+';
            int j = i + 2;
            while (j < f.size() && f.at(j) == u'0') { ++p.expDigits; ++j; }
            // Set to one before the next character, since the loop's ++i follows.
            i = j - 1;
            inNumber = false;
            afterNumber = true;
            continue;
        }
        if (inNumber) { inNumber = false; afterNumber = true; }
        (afterNumber ? p.suffix : p.prefix) += c;
    }
    return p;
}

// Commas every three digits from the right: "1234567" gives "1,234,567".
QString group(const QString& digits) {
    QString out;
    const int n = digits.size();
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += u',';
        out += digits.at(i);
    }
    return out;
}

// withSign false leaves the minus out, for a negative section that writes its own; the minus goes
// in front of the prefix.
QString formatSection(const Picture& p, double value, bool withSign) {
    if (!p.hasDigits)
        return p.prefix + p.suffix;
    const QChar sep = DecimalSeparator();
    const double mag = std::fabs(value);
    QString intPart, fracPart, expText;
    if (p.scientific) {
        int exp = 0;
        if (mag != 0.0) {
            const int intDigits = std::max(1, p.minInt);
            // The exponent is chosen so that the integer part has intDigits digits: 12345 with
            // "0.00E+00" scales to 1.2345 and gives "1.23E+04".
            exp = static_cast<int>(std::floor(std::log10(mag))) - (intDigits - 1);
            double scaled = mag / std::pow(10.0, exp);
            roundFixed(scaled, p.maxFrac, intPart, fracPart);
            // Example: 9.996 with two places rounds to "10.00", so the exponent grows by one and
            // 0.9996 is rounded again to "1.00".
            if (intPart.size() > intDigits) {  // rounding carried into a new digit
                ++exp;
                scaled = mag / std::pow(10.0, exp);
                roundFixed(scaled, p.maxFrac, intPart, fracPart);
            }
        } else {
            roundFixed(0.0, p.maxFrac, intPart, fracPart);
        }
        QString e = QString::number(std::abs(exp));
        if (e.size() < p.expDigits)
            e = QString(p.expDigits - e.size(), u'0') + e;
        expText = QStringLiteral("E") + (exp < 0 ? QStringLiteral("-") : (p.expPlus ? QStringLiteral("+") : QString())) + e;
    } else {
        roundFixed(mag, p.maxFrac, intPart, fracPart);
    }
    // Optional fraction places drop trailing zeros.
    while (fracPart.size() > p.minFrac && fracPart.endsWith(u'0'))
        fracPart.chop(1);
    // Without a '0' before the point a zero integer part is left out: 0.5 with "#.##" gives ".5".
    if (intPart == QLatin1String("0") && p.minInt == 0)
        intPart.clear();
    if (intPart.size() < p.minInt)
        intPart = QString(p.minInt - intPart.size(), u'0') + intPart;
    // Taken before grouping and used for the sign: -0.001 with "0.00" gives "0.00", not "-0.00".
    const bool isZero = !hasNonZeroDigit(intPart) && !hasNonZeroDigit(fracPart);
    if (p.grouping)
        intPart = group(intPart);
    QString num = intPart;
    if (!fracPart.isEmpty())
        num += sep + fracPart;
    if (num.isEmpty())
        num = QString();
    const bool minus = withSign && value < 0 && !isZero;
    return (minus ? QStringLiteral("-") : QString()) + p.prefix + num + expText + p.suffix;
}

}  // namespace

// The split keeps quoted text, ';' inside quotes included, in its section; an empty format gives
// FloatToStr's text.
QString FormatFloat(const QString& format, double value) {
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    // Split on ';' outside quotes.
    QStringList sections;
    QString cur;
    QChar quote;
    for (QChar c : format) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u';') {
            sections << cur;
            cur.clear();
            continue;
        }
        cur += c;
    }
    sections << cur;
    if (format.isEmpty())
        return FloatToStr(value);
    const Picture pos = parsePicture(sections.at(0));
    // Example "0.00;(0.00)" with -1.5 gives "(1.50)". A negative value with its own section never
    // reaches the zero section.
    if (value < 0 && sections.size() >= 2 && !sections.at(1).isEmpty()) {
        // The negative section carries its own sign text.
        const QString t = formatSection(parsePicture(sections.at(1)), value, false);
        return t;
    }
    QString t = formatSection(pos, value, true);
    if (sections.size() >= 3 && !sections.at(2).isEmpty()) {
        QString ip, fp;
        // The zero section is used when the magnitude rounds to zero at the positive section's
        // fraction places (15 for a scientific picture): "0.0;;'zero'" with 0.04 gives "zero".
        roundFixed(std::fabs(value), pos.scientific ? 15 : pos.maxFrac, ip, fp);
        const bool zero = ip == QLatin1String("0") && !hasNonZeroDigit(fp);
        if (zero)
            return formatSection(parsePicture(sections.at(2)), 0.0, false);
    }
    return t;
}

// Accepts surrounding blanks, one sign, digits with at most one separator and an optional exponent
// with at least one digit; no grouping characters. With separator ',', " -1,5e3 " becomes
// "-1.5e3", that is -1500.
bool TryStrToFloat(const QString& text, double& value) {
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    const QChar sep = DecimalSeparator();
    QVarLengthArray<char, 64> c;  // canonical C-locale form for strtod
    int i = 0;
    if (t.at(i) == u'+' || t.at(i) == u'-')
        c.append(static_cast<char>(t.at(i++).unicode()));
    int mantDigits = 0;
    bool point = false;
    for (; i < t.size(); ++i) {
        const QChar ch = t.at(i);
        if (ch >= u'0' && ch <= u'9') {
            c.append(static_cast<char>(ch.unicode()));
            ++mantDigits;
        } else if (ch == sep && !point) {
            c.append('.');
            point = true;
        } else {
            break;
        }
    }
    // A sign or separator alone, with no digit, fails.
    if (mantDigits == 0)
        return false;
    if (i < t.size() && (t.at(i) == u'e' || t.at(i) == u'E')) {
        c.append('e');
        ++i;
        if (i < t.size() && (t.at(i) == u'+' || t.at(i) == u'-'))
            c.append(static_cast<char>(t.at(i++).unicode()));
        int expDigits = 0;
        for (; i < t.size() && t.at(i) >= u'0' && t.at(i) <= u'9'; ++i, ++expDigits)
            c.append(static_cast<char>(t.at(i).unicode()));
        if (expDigits == 0)
            return false;
    }
    // Any text left over fails: "1.5x" is refused.
    if (i != t.size())
        return false;
    // strtod under the "C" locale regardless of the process locale.
    static locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(0));
    const qsizetype length = c.size();
    c.append('\0');
    char* end = nullptr;
    const double v = strtod_l(c.constData(), &end, cLocale);
    // strtod_l must take every byte, and an overflow such as "1e400" gives an infinite value and
    // fails.
    if (end != c.constData() + length || !std::isfinite(v))
        return false;
    value = v;
    return true;
}

// Base 10 only; on failure value is left as it was.
bool TryStrToInt(const QString& text, int& value) {
    bool ok = false;
    const int v = text.trimmed().toInt(&ok, 10);
    if (ok)
        value = v;
    return ok;
}

ConvertError::ConvertError(const QString& message) : std::runtime_error(message.toStdString()) {}

ConvertError::ConvertError(const QString& text, bool wholeNumber)
    : std::runtime_error(QStringLiteral("'%1' is not a valid %2 value")
                             .arg(text, wholeNumber ? QStringLiteral("integer") : QStringLiteral("floating point"))
                             .toStdString()),
      text_(text), wholeNumber_(wholeNumber) {}

QString ConvertError::message() const { return QString::fromUtf8(what()); }

// Throws ConvertError carrying the text, marked as not a whole number.
double StrToFloat(const QString& text) {
    double v = 0;
    if (!TryStrToFloat(text, v))
        throw ConvertError(text, false);
    return v;
}

int StrToInt(const QString& text) {
    int v = 0;
    if (!TryStrToInt(text, v))
        throw ConvertError(text, true);
    return v;
}

}  // namespace vrx::os
