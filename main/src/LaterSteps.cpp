/*
 * Defines the later start-up step for update leftovers, which changes nothing yet.
 */
#include "LaterSteps.h"

#include "Version.h"
#include "os/IniFile.h"

namespace vrx::mainprog {

void DeleteUpdateLeftovers() {}

}  // namespace vrx::mainprog
