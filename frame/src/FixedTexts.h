#pragma once
// The frame's fixed texts: those shown when the program database cannot
// supply its own (it is the database that could not be opened), kept
// together here.
#include <QString>

namespace vrx::frame::fixed {

// Connection-failure box: text and title while the database cannot be read.
inline QString DatabaseOpenFailedText() { return QStringLiteral("The program database could not be opened."); }
inline QString DatabaseOpenFailedTitle() { return QStringLiteral("Database connection failed"); }

}  // namespace vrx::frame::fixed
