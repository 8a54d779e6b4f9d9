#pragma once
// The frame's fixed texts: those shown when the program database cannot
// supply its own (it is the database that could not be opened), kept
// together here.
#include <QString>

namespace vrx::frame::fixed {

// Connection-failure box: text and title while the database cannot be read.
inline QString DatabaseOpenFailedText() { return QStringLiteral("The program database could not be opened."); }
inline QString DatabaseOpenFailedTitle() { return QStringLiteral("Database connection failed"); }

// The unit controller's message-box texts while messages "R_MSG0020"
// (title), "R_MSG0019" (appended to an input that is not a number) and
// "R_MSG0021" (Yes;No;OK;Cancel) have no rows.
inline QString UnitMessageTitle() { return QStringLiteral("提示信息"); }
inline QString UnitInvalidNumberText() { return QStringLiteral("不是一个有效的浮点数值。"); }
inline QString UnitButtonCaptions() { return QStringLiteral("是;否;确认;放弃"); }

}  // namespace vrx::frame::fixed
