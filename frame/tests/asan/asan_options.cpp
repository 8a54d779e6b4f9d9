// The readers' tests under AddressSanitizer look for memory errors only:
// the window toolkit keeps allocations until exit on purpose.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
