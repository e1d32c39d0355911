/*
 * Gives a test its own numbered folder under the working directory, with helpers that write and
 * read whole files in it and fail the test when that goes wrong.
 */
#include "support/temp_folder.h"

#include <fstream>

namespace qvk::test {

TempFolder::TempFolder() {
  int number = 0;
  // create_directory gives false for a folder that already exists, so temp0, temp1 and so on are
  // tried until one is new.
  do {
    folder_ = "temp" + std::to_string(number++);
  } while (!std::filesystem::create_directory(folder_));
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // The overload with an error code keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(folder_, ignored);
}

std::string TempFolder::Path(const std::string& name) const { return (folder_ / name).string(); }

std::string TempFolder::Write(const std::string& name, const Bytes& content) const {
  std::filesystem::create_directories((folder_ / name).parent_path());
  std::ofstream file(Path(name), std::ios::binary);
  file.write(reinterpret_cast<const char*>(content.data()), std::ssize(content));
  REQUIRE(file.good());
  return Path(name);
}

Bytes TempFolder::Read(const std::string& name) const {
  Bytes content(static_cast<size_t>(std::filesystem::file_size(folder_ / name)));
  std::ifstream file(Path(name), std::ios::binary);
  file.read(reinterpret_cast<char*>(content.data()), std::ssize(content));
  // Reading exactly the file's size does not run past the end, so the stream stays good, even for
  // an empty file.
  REQUIRE(file.good());
  return content;
}

}  // namespace qvk::test
