// Runs a fuzz target without libFuzzer, as the test command does: every
// file of the folders (or the files) named on the command line, then up to
// --runs pseudo-random inputs from a fixed seed (the same inputs in the same
// order every time; with --budget the generated ones stop once that many
// seconds have passed since the start, so that a test run on a loaded
// machine takes seconds, not minutes): random bytes, or
// with --mutate, the files read changed at random (bytes flipped, inserted,
// removed, repeated, or spliced from another file), which is what reaches
// the insides of a text format. An input that fails (a sanitizer report, a
// broken property, a crash, or a run longer than --timeout seconds) is
// written to "fuzz-failure-<target>" in the current folder to be replayed
// by naming it. A target's LLVMFuzzerInitialize, when it has one, runs
// first, as libFuzzer runs it.
#include <fcntl.h>
#include <sanitizer/common_interface_defs.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

namespace fs = std::filesystem;

const std::vector<uint8_t>* g_current = nullptr;
char g_failurePath[512];

void WriteError(const char* text) { (void)!write(STDERR_FILENO, text, strlen(text)); }

// Async-signal-safe: the input under test into the failure file.
void DumpCurrent() {
  if (!g_current) return;
  const int fd = open(g_failurePath, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return;
  const bool written = write(fd, g_current->data(), g_current->size()) >= 0;
  close(fd);
  if (!written) return;
  WriteError(g_failurePath);
  WriteError(": the failing input\n");
}

void OnSignal(int sig) {
  DumpCurrent();
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

// An input that runs too long is a hang: reported like a crash.
void OnTimeout(int) {
  WriteError("an input ran longer than the timeout\n");
  DumpCurrent();
  _exit(1);
}

unsigned g_timeout = 0;

void Run(const std::vector<uint8_t>& input) {
  g_current = &input;
  alarm(g_timeout);
  LLVMFuzzerTestOneInput(input.data(), input.size());
  alarm(0);
  g_current = nullptr;
}

std::vector<uint8_t> ReadFile(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), {});
}

// splitmix64: the same inputs on every machine.
uint64_t Next(uint64_t& state) {
  uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

// One of the files read, changed by a few random edits.
std::vector<uint8_t> Mutate(const std::vector<std::vector<uint8_t>>& files, uint64_t& state, long maxLen) {
  std::vector<uint8_t> input = files[Next(state) % files.size()];
  const int edits = 1 + static_cast<int>(Next(state) % 8);
  for (int e = 0; e < edits; ++e) {
    const size_t at = input.empty() ? 0 : Next(state) % (input.size() + 1);
    const size_t length = 1 + Next(state) % 16;
    switch (Next(state) % 6) {
    case 0:  // a byte changed
      if (at < input.size()) input[at] = static_cast<uint8_t>(Next(state));
      break;
    case 1:  // a bit flipped
      if (at < input.size()) input[at] ^= static_cast<uint8_t>(1u << (Next(state) % 8));
      break;
    case 2:  // bytes inserted
      for (size_t i = 0; i < length; ++i) input.insert(input.begin() + at, static_cast<uint8_t>(Next(state)));
      break;
    case 3:  // bytes removed
      input.erase(input.begin() + at, input.begin() + std::min(input.size(), at + length));
      break;
    case 4: {  // a piece repeated
      const size_t end = std::min(input.size(), at + length);
      const std::vector<uint8_t> piece(input.begin() + at, input.begin() + end);
      const size_t times = 1 + Next(state) % 8;
      for (size_t t = 0; t < times; ++t) input.insert(input.begin() + at, piece.begin(), piece.end());
      break;
    }
    default: {  // a piece of another file spliced in
      const std::vector<uint8_t>& other = files[Next(state) % files.size()];
      if (other.empty()) break;
      const size_t from = Next(state) % other.size();
      const size_t end = std::min(other.size(), from + length * 4);
      input.insert(input.begin() + at, other.begin() + from, other.begin() + end);
    }
    }
  }
  if (static_cast<long>(input.size()) > maxLen) input.resize(static_cast<size_t>(maxLen));
  return input;
}

}  // namespace

int main(int argc, char** argv) {
  const auto start = std::chrono::steady_clock::now();
  if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
  long runs = 0, maxLen = 256;
  double budget = 0;  // seconds; 0: no limit
  uint64_t seed = 1;
  bool mutate = false;
  std::vector<fs::path> paths;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--mutate")
      mutate = true;
    else if (a == "--runs" && i + 1 < argc)
      runs = std::strtol(argv[++i], nullptr, 10);
    else if (a == "--seed" && i + 1 < argc)
      seed = std::strtoull(argv[++i], nullptr, 10);
    else if (a == "--max-len" && i + 1 < argc)
      maxLen = std::strtol(argv[++i], nullptr, 10);
    else if (a == "--budget" && i + 1 < argc)
      budget = std::strtod(argv[++i], nullptr);
    else if (a == "--timeout" && i + 1 < argc)
      g_timeout = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
    else
      paths.emplace_back(a);
  }
  const std::string name = fs::path(argv[0]).filename().string();
  std::snprintf(g_failurePath, sizeof g_failurePath, "fuzz-failure-%s", name.c_str());
  __sanitizer_set_death_callback(DumpCurrent);
  for (int sig : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL}) std::signal(sig, OnSignal);
  std::signal(SIGALRM, OnTimeout);

  long files = 0;
  std::vector<std::vector<uint8_t>> read;
  for (const fs::path& p : paths) {
    std::vector<fs::path> inputs;
    if (fs::is_directory(p)) {
      for (const auto& e : fs::directory_iterator(p))
        if (e.is_regular_file()) inputs.push_back(e.path());
      std::sort(inputs.begin(), inputs.end());
    } else {
      inputs.push_back(p);
    }
    for (const fs::path& f : inputs) {
      read.push_back(ReadFile(f));
      Run(read.back());
      ++files;
    }
  }
  uint64_t state = seed;
  std::vector<uint8_t> input;
  const auto spent = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
  long generated = 0;
  for (; generated < runs; ++generated) {
    if (budget > 0 && spent() >= budget) break;
    if (mutate && !read.empty()) {
      input = Mutate(read, state, maxLen);
    } else {
      input.resize(Next(state) % static_cast<uint64_t>(maxLen + 1));
      for (uint8_t& b : input) b = static_cast<uint8_t>(Next(state));
    }
    Run(input);
  }
  std::printf("%s: %ld files and %ld generated inputs passed\n", name.c_str(), files, generated);
  return 0;
}
