#pragma once
// Text that stands on one line of a file: no line break and no control
// character. An ini line holds a key and its value up to the line's end, so
// a value holding a line break would end the key there and start lines of
// its own (a section header, other keys) at the next read.
#include "os/OsExport.h"
#include <QString>

namespace vrx::os {

// Line breaks (CR, LF, vertical tab, form feed, next line, line and
// paragraph separators), the tab and every other control character.
bool IsLineBreakOrControl(QChar c);
// No character of the text is one of those.
bool IsSingleLine(const QString& text);
// The text on one line: each line break (CR LF as one) and tab becomes a
// blank, every other control character goes.
VRX_OS_EXPORT QString ToSingleLine(const QString& text);

}  // namespace vrx::os
