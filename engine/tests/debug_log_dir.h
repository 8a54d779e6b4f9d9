// Runs a test in a fresh empty folder with the engine's debug log switched
// on in the statically linked engine core, and restores both afterwards.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "debug_log.h"

namespace tolvex_test {

class DebugLogOn : public ::testing::Test {
 protected:
  void SetUp() override {
    old_ = std::filesystem::current_path();
    dir_ = std::filesystem::temp_directory_path() /
           ("tolvex_log_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    std::filesystem::current_path(dir_);
    tolvex::DebugLogEnabled = true;
  }
  void TearDown() override {
    tolvex::DebugLogEnabled = false;
    std::filesystem::current_path(old_);
    std::filesystem::remove_all(dir_);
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

}  // namespace tolvex_test
