/*
 * Creates and removes a test's folder; it must be built while a test is running, because the name
 * comes from the current test.
 */
#include "support/temp_folder.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <system_error>

namespace test_support {

TempFolder::TempFolder(const std::string& prefix) {
  _path = std::filesystem::temp_directory_path() /
          ("beltscan-" + prefix + "-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::remove_all(_path);
  std::filesystem::create_directories(_path);
}

TempFolder::~TempFolder() {
  // With an error code, a failed removal doesn't throw out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(_path, ec);
}

}  // namespace test_support
