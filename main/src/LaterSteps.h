#pragma once
// Steps of the start-up and of the main menu whose windows are built
// later; each is called at its place and, until then, changes nothing.
#include <QString>

namespace vrx::mainprog {

// The agreement window at start-up: whether "System.ini" asks for it, and
// whether the user agreed. Until it exists, nobody is asked.
bool ReadDisplayAgree();
bool ShowAgreement();

// The history browser: the number of the calculator whose case it
// restored to "History.ini", or 0.
int ShowHistoryList();

}  // namespace vrx::mainprog
