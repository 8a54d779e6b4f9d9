#pragma once
// The 29 calculator libraries of the main menu: which button tag calls
// which library's entry point, and which calculations show the notice
// "R_MSG0042" first. The entry points are bound at load time by name.
#include <cstdint>
#include <span>

namespace vrx::mainprog {

using CalculatorEntry = void (*)(uintptr_t host);

struct LaunchEntry {
    int32_t tag;
    const char* button;      // the button's name in the main window
    const char* library;     // lib<library>.so in the program folder
    const char* exportName;
    CalculatorEntry entry;
    bool notice;             // "R_MSG0042" before the call
};

std::span<const LaunchEntry> LaunchTable();
// The entry of a tag, or null.
const LaunchEntry* FindLaunch(int32_t tag);

}  // namespace vrx::mainprog
