#pragma once

#include <filesystem>
#include <string>

#include "support/bytes.h"

namespace qvk::test {

// A fresh folder that goes away with its files. Its path is relative and holds no '.'.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  std::string Path(const std::string& name) const;
  // Makes the folders in the name too, and returns the file's path.
  std::string Write(const std::string& name, const Bytes& content) const;
  Bytes Read(const std::string& name) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace qvk::test
