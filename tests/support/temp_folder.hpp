#pragma once

#include <filesystem>
#include <string>

namespace test_support {

// A fresh folder for one test, named after the process and the running test so parallel tests
// never share one; removed with everything in it when the test ends.
class TempFolder {
 public:
  explicit TempFolder(const std::string& prefix);
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return _path; }
  std::filesystem::path operator/(const std::string& name) const { return _path / name; }

 private:
  std::filesystem::path _path;
};

}  // namespace test_support
