/*
 * Opens documents by narrow and wide paths and compares the status with what then lies on disk.
 * The tests vary name, length, disposition and access, and hold one document open while another
 * open of the same file is tried. Files live in a TempFolder, and the tables that create files
 * take a fresh one for each row, so that no row finds the files of another.
 */
#include "parsers/wbd_file.h"
#include "support/document.h"
#include "support/temp_folder.h"

namespace qvk::test {
namespace {

// Copies each char into one UTF-16 unit, which is a conversion for ASCII alone. The temporary
// folder's path must therefore be ASCII too.
std::u16string Widen(const std::string& path) { return {path.begin(), path.end()}; }

// The document is a temporary and closes before the caller sees the status. If it stayed open, its
// hold on the file would disturb the next open.
uint32_t OpenStatus(const std::string& path, uint32_t disposition, uint32_t access) {
  return Document::FromPath(path, disposition, access).OpenStatus();
}

}  // namespace

TEST_CASE("a narrow path is judged by its last dot, a wide one by its name's first") {
  // For "a.tcd.bak" the narrow rule sees "bak" and the wide one "tcd". "a.tcdx" opens by the wide
  // route although more letters follow, and the dot in "my.dir" does not count. "a.jpg.tcd" opens
  // both ways, while "a.jpg.tcdx" opens neither way.
  const struct {
    std::string name;
    uint32_t narrow, wide;
  } cases[] = {
      {"a.tcd", kErrNone, kErrNone},
      {"b.TcD", kErrNone, kErrNone},
      {"a.tcdx", kErrUnknownFormat, kErrNone},
      {"a.tcd.bak", kErrUnknownFormat, kErrNone},
      {"a.jpg.tcd", kErrNone, kErrNone},
      {"a.jpg.tcdx", kErrUnknownFormat, kErrUnknownFormat},
      {"my.dir/a.tcd.bak", kErrUnknownFormat, kErrNone},
      {"old.gx2\\a.tcd", kErrNone, kErrNone},
      {"old.tcd/a", kErrUnknownFormat, kErrUnknownFormat},
      {"a.tc", kErrUnknownFormat, kErrUnknownFormat},
      {"tcd", kErrUnknownFormat, kErrUnknownFormat},
  };
  const TempFolder folder;
  for (const auto& c : cases) {
    CAPTURE(c.name);
    // The four bytes are content that a TCD document accepts, so the status depends on the name
    // alone.
    const std::string path = folder.Write(c.name, Be32(1));
    CHECK(OpenStatus(path, kFileOpenExisting, kFileAccessRead) == c.narrow);
    CHECK(Document::FromWidePath(Widen(path), kFileOpenExisting, kFileAccessRead).OpenStatus() ==
          c.wide);
  }
}

TEST_CASE("each disposition treats a missing and an existing file in its own way") {
  // The old file holds 4 bytes, so a sizeAfter of 4 means untouched and 0 means emptied. An
  // emptied file still opens without an error. The value 5 is none of the dispositions, and it
  // must leave the file as it was.
  const struct {
    uint32_t disposition, missing, existing;
    size_t sizeAfter;
  } cases[] = {
      {kFileCreateNew, kErrNone, kErrFileExists, 4},
      {kFileCreateAlways, kErrNone, kErrNone, 0},
      {kFileOpenExisting, kErrFileNotFound, kErrNone, 4},
      {kFileOpenAlways, kErrNone, kErrNone, 4},
      {kFileTruncateExisting, kErrFileNotFound, kErrNone, 0},
      {5, kErrInvalidOpenMode, kErrInvalidOpenMode, 4},
  };
  for (const auto& c : cases) {
    CAPTURE(c.disposition);
    const TempFolder folder;
    CHECK(OpenStatus(folder.Path("new.tcd"), c.disposition, kFileAccessReadWrite) == c.missing);
    const std::string old = folder.Write("old.tcd", Be32(1));
    CHECK(OpenStatus(old, c.disposition, kFileAccessReadWrite) == c.existing);
    CHECK(folder.Read("old.tcd").size() == c.sizeAfter);
  }
}

TEST_CASE("a path of no known kind neither makes nor empties a file") {
  // The rows fix the order of the checks. A bad disposition or access is reported first, then a
  // file missing for kFileOpenExisting, then the unknown kind. For kFileTruncateExisting the kind
  // is reported even when the file is missing.
  const struct {
    uint32_t disposition, access, missing, existing;
  } cases[] = {
      {kFileCreateNew, kFileAccessWrite, kErrUnknownFormat, kErrUnknownFormat},
      {kFileCreateAlways, kFileAccessReadWrite, kErrUnknownFormat, kErrUnknownFormat},
      {kFileOpenExisting, kFileAccessRead, kErrFileNotFound, kErrUnknownFormat},
      {kFileOpenAlways, kFileAccessRead, kErrUnknownFormat, kErrUnknownFormat},
      {kFileTruncateExisting, kFileAccessWrite, kErrUnknownFormat, kErrUnknownFormat},
      {5, kFileAccessWrite, kErrInvalidOpenMode, kErrInvalidOpenMode},
      {kFileCreateAlways, 3, kErrInvalidOpenMode, kErrInvalidOpenMode},
  };
  for (const auto& c : cases) {
    CAPTURE(c.disposition);
    const TempFolder folder;
    CHECK(OpenStatus(folder.Path("new.txt"), c.disposition, c.access) == c.missing);
    CHECK(!std::filesystem::exists(folder.Path("new.txt")));
    const std::u16string old = Widen(folder.Write("keep.txt", Text("kept")));
    // The missing file was tried by its narrow path and this one goes by the wide path, so both
    // routes have to leave the disk alone.
    CHECK(Document::FromWidePath(old, c.disposition, c.access).OpenStatus() == c.existing);
    CHECK(folder.Read("keep.txt") == Text("kept"));
  }
}

TEST_CASE("a folder, an unknown access and a path over 255 characters do not open") {
  const TempFolder folder;
  // The folder's name ends in a known extension, so what refuses it is being a folder and not its
  // kind.
  const std::string file = folder.Write("folder.tcd/a.tcd", Be32(1));
  CHECK(OpenStatus(folder.Path("folder.tcd"), kFileOpenExisting, kFileAccessRead) ==
        kErrFileNotFound);
  CHECK(OpenStatus(file, kFileOpenExisting, 3) == kErrInvalidOpenMode);

  // Repeated slashes lengthen a path without changing the file that it names.
  const auto ofLength = [&](size_t length) {
    // Puts the extra slashes before the last one: a path of 40 characters gets 215 more to reach
    // 255. The file's own path must be no longer than the length asked for, or the subtraction
    // wraps around.
    return std::string(file).insert(file.rfind('/'), length - file.size(), '/');
  };
  CHECK(OpenStatus(ofLength(255), kFileOpenAlways, kFileAccessRead) == kErrNone);
  CHECK(OpenStatus(ofLength(256), kFileOpenAlways, kFileAccessRead) == kErrFileOpenFailed);
  // This call uses kFileOpenExisting, which reports the failure as a missing file, where
  // kFileOpenAlways above gives kErrFileOpenFailed.
  CHECK(Document::FromWidePath(Widen(ofLength(256)), kFileOpenExisting, kFileAccessRead)
            .OpenStatus() == kErrFileNotFound);
}

TEST_CASE("readers share a file, a writer has it alone, and a refused open truncates nothing") {
  const TempFolder folder;
  const std::string path = folder.Write("a.wbd", WbdFile(9, "shade"));
  {
    // Has to stay open for the rest of this block, and closes at its end so that the writer below
    // can have the file alone.
    const auto reader = Document::FromPath(path, kFileOpenExisting, kFileAccessRead);
    CHECK(OpenStatus(path, kFileOpenExisting, kFileAccessRead) == kErrNone);
    CHECK(OpenStatus(path, kFileCreateAlways, kFileAccessReadWrite) == kErrFileOpenFailed);
    CHECK(reader.Reflect() == kErrWriteFailed);
  }
  const auto writer = Document::FromPath(path, kFileOpenExisting, kFileAccessReadWrite);
  // Reading the name also shows that the refused kFileCreateAlways above has not emptied the file.
  CHECK(writer.GetText(kPropDataName) == "shade");
  CHECK(OpenStatus(path, kFileOpenExisting, kFileAccessRead) == kErrFileNotFound);
}

TEST_CASE("a file with content that may only be written cannot be read, so does not open") {
  const TempFolder folder;
  const std::string path = folder.Write("a.wbd", WbdFile(9, "shade"));
  // Opening reads the existing content, which this access does not allow. A new file has nothing
  // to read, so the next test can create one with the same access.
  CHECK(OpenStatus(path, kFileOpenExisting, kFileAccessWrite) == kErrReadFailed);
}

TEST_CASE("a document is saved under a wide name outside ASCII") {
  const TempFolder folder;
  // The three characters take 2, 3 and 4 bytes in UTF-8, and the last one is a surrogate pair in
  // UTF-16.
  const std::u16string path = Widen(folder.Path("")) + u"\u00E9\u65E5\U0001F4F7.wbd";
  {
    const auto document = Document::FromWidePath(path, kFileCreateNew, kFileAccessWrite);
    CHECK(document.Set(kPropCameraModelId, Le32(kCameraModelWbd12)) == kErrNone);
    CHECK(document.Reflect() == kErrNone);
  }
  CHECK(std::filesystem::file_size(path) == 512);
  const auto document = Document::FromWidePath(path, kFileOpenExisting, kFileAccessRead);
  CHECK(document.GetNumber(kPropCameraModelId) == kCameraModelWbd12);
}

}  // namespace qvk::test
