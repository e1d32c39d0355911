// The library as a host sees it that loads it at run time.
#ifdef _WIN32
#include <malloc.h>
#include <windows.h>
#else
#include <dlfcn.h>
#endif

#include "parsers/wbd_file.h"
#include "qvklxp/qvklxp.h"
#include "support/temp_folder.h"

namespace qvk::test {
namespace {

using Entry = void (*)();

// In the order of their ordinals, from 1.
constexpr const char* kNames[] = {
    "QvkLxpInitialize",      "QvkLxpTerminate",
    "QvkLxpRetain",          "QvkLxpRelease",
    "QvkLxpCreateRef",       "QvkLxpCreateEmptyRef",
    "QvkLxpGetPropertySize", "QvkLxpGetPropertyData",
    "QvkLxpSetPropertyData", "QvkLxpGetPropertyDesc",
    "QvkLxpReflectProperty", "QvkLxpCreateRefWithStream",
    "QvkLxpCreateRefEx",     "QvkLxpCreateRefFromUserBuffer",
};

#ifdef _WIN32
// A host passes these across the DLL boundary by their memory layout. The 24 bytes are one context
// pointer and five function pointers of 4 bytes each, so a 64-bit build stops here.
static_assert(sizeof(QvkLxpRef) == 4 && sizeof(StreamCallbacks) == 24);

// Owns one load of the library. Function pointers taken from it must not be called after it is
// gone, since the destructor may unload the code.
struct Module {
  explicit Module(const std::filesystem::path& path) : handle(LoadLibraryW(path.c_str())) {}
  ~Module() { FreeLibrary(handle); }

  Entry ByName(const char* name) const {
    return reinterpret_cast<Entry>(GetProcAddress(handle, name));
  }
  // MAKEINTRESOURCEA puts the number where the name's address would be, and GetProcAddress then
  // looks up an ordinal instead of text.
  Entry ByOrdinal(size_t ordinal) const { return ByName(MAKEINTRESOURCEA(ordinal)); }

  HMODULE handle;
};
#else
struct Module {
  // RTLD_NOW resolves the undefined functions during the load, so a missing one fails here and not
  // at its first call.
  explicit Module(const std::filesystem::path& path) : handle(dlopen(path.c_str(), RTLD_NOW)) {}
  ~Module() { dlclose(handle); }

  Entry ByName(const char* name) const { return reinterpret_cast<Entry>(dlsym(handle, name)); }
  // dlsym knows no ordinals, so the place in kNames stands in for them: ordinal 9 is kNames[8],
  // QvkLxpSetPropertyData.
  Entry ByOrdinal(size_t ordinal) const { return ByName(kNames[ordinal - 1]); }

  void* handle;
};
#endif

// The host provides this structure and the library fills it in, so both sides must agree on its
// size.
static_assert(sizeof(PropertyDesc) == 524);

template <typename Function>
Function* As(Entry entry) {
  // The inner parentheses give the macro a plain bool, so it need not print a function pointer.
  REQUIRE((entry != nullptr));
  return reinterpret_cast<Function*>(entry);
}

// A folder with a copy of the library under another name. No ANSI code page holds the folder's.
struct LibraryCopy {
  LibraryCopy() {
    // copy_file does not create folders, so the copy's own folder has to exist first.
    std::filesystem::create_directory(path.parent_path());
    std::filesystem::copy_file(LIBRARY_PATH, path);
  }

  void AddColourModule() const {
    const std::filesystem::path colour = COLOUR_MODULE_PATH;
    std::filesystem::copy_file(colour, path.parent_path() / colour.filename());
  }

  TempFolder folder;
  // Must stay below the folder field: members are initialised in the order of their declaration,
  // and this one asks the folder for its path.
  std::filesystem::path path =
      std::filesystem::absolute(folder.Path("")) / u"\u65E5\u672C\u0416\u05D0" / "renamed.dll";
};

// One whole job of a host, which needs the colour module.
uint32_t MakeCustomData(const Module& module) {
  const auto set = As<decltype(QvkLxpSetPropertyData)>(module.ByOrdinal(9));
  QvkLxpRef ref = nullptr;
  REQUIRE(As<decltype(QvkLxpInitialize)>(module.ByOrdinal(1))() == kErrNone);
  REQUIRE(As<decltype(QvkLxpCreateEmptyRef)>(module.ByOrdinal(6))(kKindGX2, 0, &ref) == kErrNone);
  for (const uint32_t table : {kItemFirstTable, kItemLastTable}) {
    REQUIRE(set(ref, kPropRawItemBase + table, 0, 300, Zeros(300).data()) == kErrNone);
  }
  // The status is kept and not required, because one caller expects a failure. Release and
  // terminate then run in both cases.
  const uint32_t status = set(ref, kPropMakeCustomData, 0, 0, nullptr);
  As<decltype(QvkLxpRelease)>(module.ByOrdinal(4))(ref);
  As<decltype(QvkLxpTerminate)>(module.ByOrdinal(2))();
  return status;
}

}  // namespace

TEST_CASE("the functions are found and called by plain name and by ordinal") {
  const Module module(LIBRARY_PATH);
  for (size_t i = 0; i < std::size(kNames); ++i) {
    CAPTURE(i);
    CHECK((module.ByName(kNames[i]) != nullptr));
    CHECK((module.ByName(kNames[i]) == module.ByOrdinal(i + 1)));
  }
  const auto create = As<decltype(QvkLxpCreateRefFromUserBuffer)>(module.ByOrdinal(14));
  const auto get = As<decltype(QvkLxpGetPropertyData)>(module.ByName("QvkLxpGetPropertyData"));
  const auto release = As<decltype(QvkLxpRelease)>(module.ByOrdinal(4));

  Bytes file = ShortWbdFile(2);
  QvkLxpRef ref = nullptr;
  uint32_t model = 0;
  REQUIRE(create(file.data(), 12, kKindWBD, 0xFFFFFFFF, &ref) == kErrNone);
  CHECK(get(ref, kPropCameraModelId, 0, sizeof model, &model) == kErrNone);
  CHECK(model == 0x00010002);
  CHECK(release(ref) == 0);
}

TEST_CASE("the colour module is taken from the library's own folder and from nowhere else") {
  // This program's folder has the module, where any search would find it.
  const LibraryCopy copy;
  // Declared after the copy, so it is destroyed first and the library is closed before its folder
  // goes.
  const Module module(copy.path);
  CHECK(MakeCustomData(module) == kErrPropertyUnavailable);
  copy.AddColourModule();
  // The same loaded library has just failed, so it must not remember a failed search beyond the
  // terminate that ended that job.
  CHECK(MakeCustomData(module) == kErrNone);
}

#ifdef _WIN32
TEST_CASE("a host that loads the DLLs for each job gets all of its memory back") {
  const auto bytesInUse = [] {
    size_t bytes = 0;
    // A zeroed entry makes _heapwalk start at the first block. The loop ends at the first answer
    // other than _HEAPOK, which includes the normal end of the heap.
    for (_HEAPINFO block{}; _heapwalk(&block) == _HEAPOK;) {
      if (block._useflag == _USEDENTRY) bytes += block._size;
    }
    return bytes;
  };
  const LibraryCopy copy;
  copy.AddColourModule();
  const size_t before = bytesInUse();
  // With a walk that found nothing, the comparison at the end would hold as 0 == 0 and prove
  // nothing.
  REQUIRE(before != 0);
  // The Module is a temporary, so each round loads the library, does the job and unloads it before
  // the next round.
  for (int job = 0; job < 3; ++job) REQUIRE(MakeCustomData(Module(copy.path)) == kErrNone);
  CHECK(bytesInUse() == before);
}
#endif

}  // namespace qvk::test
