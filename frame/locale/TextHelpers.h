#pragma once
// Text helpers every window uses: padding, tokens, number texts with a
// forced separator, and the localised message of a text that is no number.
#include "FrameExport.h"
#include <QString>
#include <cstdint>

namespace vrx::os {
class ConvertError;
}

namespace vrx::frame {

VRX_FRAME_EXPORT QString CenterString(const QString& text, uint8_t width, QChar pad);
VRX_FRAME_EXPORT QString PadLeftString(const QString& text, uint8_t width, QChar pad);
bool IsFloat(const QString& text);
// Non-overlapping occurrences, left to right; 0 for an empty part.
int CountSubstrings(const QString& part, const QString& text);
// The n-th (1-based) part of the trimmed text split at the delimiter.
VRX_FRAME_EXPORT QString GetToken(const QString& text, const QString& delimiter, int n);
// The trimmed text with every occurrence of `from` replaced, left to right.
QString ReplaceString(const QString& text, const QString& from, const QString& to);
// General text of the value with its decimal separator forced.
QString FloatToStrSep(const QString& separator, double value);
// What the user typed as a message quotes it, in quotes: on one line, and
// a text longer than kQuotedChars characters cut to its first ones and
// "…", so that a long paste makes no message longer than a line.
constexpr int kQuotedChars = 40;
VRX_FRAME_EXPORT QString QuotedTyped(const QString& typed);
// A text that is no number (no whole number) as the user is told, in the
// current language: "'2.5' is not a whole number." (English when the
// database has no text for it).
QString ConvertErrorText(const os::ConvertError& e);
// A count typed as a number: the whole number its shortest text names, or
// false with the message of ConvertErrorText.
VRX_FRAME_EXPORT bool ReadWholeNumber(double value, int32_t& out, QString& message);

}  // namespace vrx::frame
