#pragma once
// Steps of the start-up and of the main menu whose windows are built
// later; each is called at its place and, until then, changes nothing.
#include <QString>

namespace vrx::mainprog {

// Files an update left behind in the program folder.
void DeleteUpdateLeftovers();

}  // namespace vrx::mainprog
