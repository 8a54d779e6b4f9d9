/*
 * Writes the engine's text log and holds its debug window. Each log call opens the file, writes
 * one line and a newline, and closes it again, so a failure at open, write or close raises an
 * EngineFault. StartDebugLog truncates the file and writes the header first; WriteDebugLog
 * appends. Both return at once while DebugLogEnabled is false. DebugNum formats the numbers for
 * these lines, and Form2 creates one DebugWindow on first use.
 */
#include "debug_log.h"

#include <cmath>
#include <cstdio>
#include <memory>

#include "fault.h"

namespace tolvex {

#ifdef TOLVEX_DEBUG_LOG
bool DebugLogEnabled = true;
#else
bool DebugLogEnabled = false;
#endif

namespace {

void write_line(std::FILE* f, std::string_view line) {
  if (std::fwrite(line.data(), 1, line.size(), f) != line.size() ||
      std::fputc('\n', f) == EOF) {
    // The file is closed before the fault unwinds, so the handle is not left open.
    std::fclose(f);
    raise_fault("debug log write failed");
  }
}

void close_flushed(std::FILE* f) {
  if (std::fclose(f) != 0) raise_fault("debug log close failed");
}

}  // namespace

void StartDebugLog(std::string_view line) {
  if (!DebugLogEnabled) return;
  std::FILE* f = std::fopen(kDebugLogFile, "wb");
  if (!f) raise_fault("debug log cannot be created");
  write_line(f, kDebugLogHeader);
  write_line(f, line);
  close_flushed(f);
}

void WriteDebugLog(std::string_view line) {
  if (!DebugLogEnabled) return;
  std::FILE* f = std::fopen(kDebugLogFile, "ab");
  // If opening for append fails, the file is created anew.
  if (!f) f = std::fopen(kDebugLogFile, "wb");
  if (!f) raise_fault("debug log cannot be opened");
  write_line(f, line);
  close_flushed(f);
}

std::string DebugNum(double v) {
  if (std::isnan(v)) return "NAN";
  if (std::isinf(v)) return v > 0 ? "INF" : "-INF";
  if (v == 0.0) return "0";
  char buf[40];
  const double a = std::fabs(v);
  if (a >= 1e-5 && a < 1e15) {
    std::snprintf(buf, sizeof buf, "%.15g", v);
    // %g may still choose an exponent for 15-digit integers; fixed is wanted.
    if (std::string_view(buf).find('e') == std::string_view::npos) return buf;
    std::snprintf(buf, sizeof buf, "%.0f", v);
    return buf;
  }
  // For example, 1.5e-6 prints as "1.50000000000000e-06"; trailing zeros are trimmed to "1.5" and
  // stoi reads -6, giving "1.5E-6".
  std::snprintf(buf, sizeof buf, "%.14e", v);
  std::string s(buf);
  const auto e = s.find('e');
  std::string mant = s.substr(0, e);
  if (mant.find('.') != std::string::npos) {
    while (mant.back() == '0') mant.pop_back();
    if (mant.back() == '.') mant.pop_back();
  }
  const int exp = std::stoi(s.substr(e + 1));
  return mant + "E" + std::to_string(exp);
}

void DebugWindow::Add(std::string line) {
  // At kMaxLines the oldest line is dropped, so the memo keeps the newest 10000.
  if (memo_.size() >= kMaxLines) memo_.pop_front();
  memo_.push_back(std::move(line));
}

namespace {
std::unique_ptr<DebugWindow>& form2_slot() {
  static std::unique_ptr<DebugWindow> w;
  return w;
}
}  // namespace

DebugWindow& Form2() {
  auto& w = form2_slot();
  // Until this first call, Form2Exists reports false.
  if (!w) w = std::make_unique<DebugWindow>();
  return *w;
}

bool Form2Exists() { return form2_slot() != nullptr; }

}  // namespace tolvex
