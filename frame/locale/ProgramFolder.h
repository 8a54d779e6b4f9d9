#pragma once
// The program folder and the database connection opened anew in it.
#include "FrameExport.h"
#include <QString>

namespace vrx::db {
class Connection;
}

namespace vrx::frame {

// The program folder without a trailing separator.
VRX_FRAME_EXPORT QString GetExeDir();
// Closes the connection, sets the new connection string and opens it;
// false (and no message) when any step fails.
VRX_FRAME_EXPORT bool ReopenConnection(db::Connection& connection, const QString& connectionString);

}  // namespace vrx::frame
