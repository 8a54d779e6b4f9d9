#pragma once
// Small helpers every window uses: text helpers, number text with a forced
// separator, reopening the database, and the localised message dialog.
#include "ui/Dialogs.h"

#include <QString>
#include <cstdint>

namespace vrx::db {
class Connection;
}
namespace vrx::os {
class ConvertError;
}

namespace vrx::frame {

// The program folder without a trailing separator.
QString GetExeDir();
// Closes the connection, sets the new connection string and opens it;
// false (and no message) when any step fails.
bool ReopenConnection(db::Connection& connection, const QString& connectionString);

QString CenterString(const QString& text, uint8_t width, QChar pad);
QString PadLeftString(const QString& text, uint8_t width, QChar pad);
bool IsFloat(const QString& text);
// Non-overlapping occurrences, left to right; 0 for an empty part.
int CountSubstrings(const QString& part, const QString& text);
// The n-th (1-based) part of the trimmed text split at the delimiter.
QString GetToken(const QString& text, const QString& delimiter, int n);
// The trimmed text with every occurrence of `from` replaced, left to right.
QString ReplaceString(const QString& text, const QString& from, const QString& to);
// General text of the value with its decimal separator forced.
QString FloatToStrSep(const QString& separator, double value);
// A text that is no number (no whole number) as the user is told, in the
// current language: "'2.5' is not a whole number." (English when the
// database has no text for it).
QString ConvertErrorText(const os::ConvertError& e);
// A count typed as a number: the whole number its shortest text names, or
// false with the message of ConvertErrorText.
bool ReadWholeNumber(double value, int32_t& out, QString& message);

// A message dialog whose Yes, No, OK and Cancel buttons take tokens 1 to 4
// of `buttonCaptions` (";"-separated, as message "R_MSG0021" holds them);
// returns the modal result (Yes 6, No 7, OK 1, Cancel 2).
int ShowLocalizedMessageDlg(const QString& message, const QString& caption, ui::TMsgDlgType type,
                            ui::TMsgDlgButtons buttons, const QString& buttonCaptions);
// The same with Yes and No 120 pixels wide, side by side in the middle.
int ShowLocalizedMessageDlgWide(const QString& message, const QString& caption, ui::TMsgDlgType type,
                                ui::TMsgDlgButtons buttons, const QString& buttonCaptions);

}  // namespace vrx::frame
