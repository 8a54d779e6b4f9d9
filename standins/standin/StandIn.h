#pragma once
// What every calculator stand-in does: the entry-point sequence of a
// calculator library around a window that says plainly that the
// calculation is not part of this suite, so that a user is never misled.
#include <cstdint>

namespace vrx::standin {

// The whole entry: takes the host handle, shows the window modally (it
// takes over the main window's place and hides it on activation, and
// hands its own geometry back on close), frees it. Never throws.
// When the environment names a log file (VRX_STANDIN_LOG, set only by
// tests), each call appends "<export> <host>" to it first.
void RunEntry(uintptr_t host, const char* exportName, int32_t buttonTag) noexcept;

}  // namespace vrx::standin
