#pragma once
// The end of an update that brought a new program: the update stores it as
// "vrx.bak" beside the running program; when the program ends it takes the
// program's place, and starts when the user asked for a restart.
#include <QString>

namespace vrx::mainprog {

// At start: a "vrx.bak" of the program folder is left from an update whose
// end did not come; it is deleted.
void DeleteUpdateLeftovers();

// Renames folder/vrx.bak over folder/vrx (the running process keeps its own
// copy until it ends). With `restart`, the new program is started once this
// process has ended (it holds the single-instance lock until then). False
// when there was nothing to swap or the rename failed.
bool SwapProgramAtExit(const QString& folder, bool restart);

}  // namespace vrx::mainprog
