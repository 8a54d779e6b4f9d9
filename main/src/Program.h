#pragma once
// The program's start-up, in its order: agreement, initialisation,
// splash with the single-instance guard, main window and data module,
// message loop.
namespace vrx::mainprog {

int RunProgram(int argc, char** argv);

}  // namespace vrx::mainprog
