// Test fixtures that run a test in a fresh empty folder (the engine's debug
// log goes to the current folder) and restore the folder and the log switch
// afterwards.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "debug_log.h"

namespace tolvex_test {

class InTempDir : public ::testing::Test {
 protected:
  void SetUp() override {
    old_ = std::filesystem::current_path();
    dir_ = std::filesystem::temp_directory_path() /
           ("tolvex_test_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    std::filesystem::current_path(dir_);
  }
  void TearDown() override {
    tolvex::DebugLogEnabled = false;
    std::filesystem::current_path(old_);
    std::filesystem::remove_all(dir_);
  }
  static std::string Slurp(const char* name) {
    std::ifstream f(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
  }
  static std::vector<std::string> LogLines() {
    std::ifstream f(tolvex::kDebugLogFile);
    std::vector<std::string> lines;
    for (std::string l; std::getline(f, l);) lines.push_back(l);
    return lines;
  }

 private:
  std::filesystem::path old_, dir_;
};

// The same with the debug log of the statically linked engine core on.
class DebugLogOn : public InTempDir {
 protected:
  void SetUp() override {
    InTempDir::SetUp();
    tolvex::DebugLogEnabled = true;
  }
};

}  // namespace tolvex_test
