#pragma once
// The two program files of the program folder: the launcher, which is what
// the user starts, and the program it starts once the folder is sound.
namespace vrx::mainprog {

inline constexpr const char* kLauncherFileName = "vrx";
inline constexpr const char* kProgramFileName = "vrx-main";

// Set by the launcher for the program when it undid an install at this start.
inline constexpr const char* kInstallUndoneVariable = "VRX_INSTALL_UNDONE";

}  // namespace vrx::mainprog
