#pragma once
// The first start after installation: the language from the installer's
// first-run file, taken once. Widget-free; the area and currency are
// asked afterwards by the first-settings dialog (u_frmFirstSet).
namespace vrx::mainprog {

// True when this run is the first and the language was taken from the
// file: [Version] DefaultLanguageName and LanguageName (with its font) are
// written, FirstRun becomes 1 and the file is deleted. A missing file, a
// line that names no language or FirstRun already set change nothing, and
// the file stays. Settings the disk refuses are told and hold for this
// run; the file then stays for the next start.
bool ApplyFirstRunLanguage();

}  // namespace vrx::mainprog
