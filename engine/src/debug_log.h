// The engine's debug output: a text log and the hidden debug window.
//
// The log is off unless the library was built with TOLVEX_DEBUG_LOG=ON; no
// export turns it on. The debug window of the booster check is kept as a
// bounded list of lines in memory (the engine has no user interface).
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

namespace tolvex {

extern bool DebugLogEnabled;

inline constexpr const char* kDebugLogFile = "tolvex_debug.txt";
inline constexpr const char* kDebugLogHeader = "** Tolvex engine DLL Debug Log File.";

// Creates the log anew with its header line and `line`; a file error raises
// an EngineFault in the calling export. Does nothing while the log is off.
void StartDebugLog(std::string_view line);
// Appends `line` to the log (creating it when needed). Nothing while off.
void WriteDebugLog(std::string_view line);

// A number as the debug lines print it: up to 15 significant digits,
// exponent form below 1e-5 and from 1e15 on ("1.5E-6", "2E20").
std::string DebugNum(double v);

// Text followed by a number, the common shape of a debug line.
inline void WriteDebugLog(std::string_view text, double v) {
  if (DebugLogEnabled) WriteDebugLog(std::string(text) + DebugNum(v));
}

// Saves the log switch, clears it for a nested calculation and restores it.
class DebugLogMute {
 public:
  DebugLogMute() : saved_(DebugLogEnabled) { DebugLogEnabled = false; }
  ~DebugLogMute() { DebugLogEnabled = saved_; }
  DebugLogMute(const DebugLogMute&) = delete;
  DebugLogMute& operator=(const DebugLogMute&) = delete;

 private:
  bool saved_;
};

// The hidden debug window: a multi-line memo that only ever grows, held to
// a fixed number of lines so a long session cannot exhaust memory.
class DebugWindow {
 public:
  static constexpr std::size_t kMaxLines = 10000;

  void Add(std::string line);
  void Add(std::string_view text, double v) { Add(std::string(text) + DebugNum(v)); }
  // What closing the window did: the memo is cleared.
  void FormClose() { memo_.clear(); }
  const std::deque<std::string>& Lines() const { return memo_; }

 private:
  std::deque<std::string> memo_;
};

// The window, created on first use and kept for the life of the library.
DebugWindow& Form2();
// True once Form2() has created the window.
bool Form2Exists();

}  // namespace tolvex
