#pragma once
// The main program's data module: one connection to the program database
// and the scratch query that every statement of the main program uses.
// Created once at start-up and kept for the whole run.
#include "locale/MainDB.h"
#include "db/Database.h"

#include <QString>

namespace vrx::mainprog {

class TDM {
public:
    TDM();
    ~TDM();
    TDM(const TDM&) = delete;
    TDM& operator=(const TDM&) = delete;

    db::Connection ADOC;  // its connection string is set when the main window is shown
    db::Query ADOQTemp;
};

// The program's data module (null before start-up created it).
TDM* DM();

// The program database <folder>/data/<file> with the key file beside it:
// the frame's routine, which the calculator libraries use too.
using frame::GetConnectionString;

// The text of a message in the current language, from the data module's
// scratch query; the built-in English text of the id when the database
// cannot give one (no data module, a database that cannot be read, no row
// or an empty text): a box never shows a blank message or title.
QString GetMsgText(const QString& id);

}  // namespace vrx::mainprog
