/*
 * Thin wrappers: the program folder comes from os::ProgramDir, and a connection reopen turns any
 * exception into false.
 */
#include "ProgramFolder.h"

#include "db/Database.h"
#include "os/AppPaths.h"

namespace vrx::frame {

QString GetExeDir() { return os::ProgramDir(); }

bool ReopenConnection(db::Connection& connection, const QString& connectionString) {
    try {
        connection.close();
        connection.setConnectionString(connectionString);
        connection.open();
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace vrx::frame
