// The library as a host sees it that loads it at run time.
#ifdef _WIN32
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
static_assert(sizeof(QvkLxpRef) == 4 && sizeof(StreamCallbacks) == 24);

struct Module {
  explicit Module(const std::filesystem::path& path) : handle(LoadLibraryW(path.c_str())) {}
  ~Module() { FreeLibrary(handle); }

  Entry ByName(const char* name) const {
    return reinterpret_cast<Entry>(GetProcAddress(handle, name));
  }
  Entry ByOrdinal(size_t ordinal) const { return ByName(MAKEINTRESOURCEA(ordinal)); }

  HMODULE handle;
};
#else
struct Module {
  explicit Module(const std::filesystem::path& path) : handle(dlopen(path.c_str(), RTLD_NOW)) {}
  ~Module() { dlclose(handle); }

  Entry ByName(const char* name) const { return reinterpret_cast<Entry>(dlsym(handle, name)); }
  Entry ByOrdinal(size_t ordinal) const { return ByName(kNames[ordinal - 1]); }

  void* handle;
};
#endif

static_assert(sizeof(PropertyDesc) == 524);

template <typename Function>
Function* As(Entry entry) {
  REQUIRE((entry != nullptr));
  return reinterpret_cast<Function*>(entry);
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
  const TempFolder folder;
  const std::filesystem::path copy = std::filesystem::absolute(folder.Path("renamed.dll"));
  std::filesystem::copy_file(LIBRARY_PATH, copy);
  const Module module(copy);
  const auto makeCustomData = [&] {
    const auto set = As<decltype(QvkLxpSetPropertyData)>(module.ByOrdinal(9));
    QvkLxpRef ref = nullptr;
    REQUIRE(As<decltype(QvkLxpInitialize)>(module.ByOrdinal(1))() == kErrNone);
    REQUIRE(As<decltype(QvkLxpCreateEmptyRef)>(module.ByOrdinal(6))(kKindGX2, 0, &ref) == kErrNone);
    for (const uint32_t table : {kItemFirstTable, kItemLastTable}) {
      REQUIRE(set(ref, kPropRawItemBase + table, 0, 300, Zeros(300).data()) == kErrNone);
    }
    const uint32_t status = set(ref, kPropMakeCustomData, 0, 0, nullptr);
    As<decltype(QvkLxpRelease)>(module.ByOrdinal(4))(ref);
    As<decltype(QvkLxpTerminate)>(module.ByOrdinal(2))();
    return status;
  };
  CHECK(makeCustomData() == kErrPropertyUnavailable);
  const std::filesystem::path colour = COLOUR_MODULE_PATH;
  std::filesystem::copy_file(colour, copy.parent_path() / colour.filename());
  CHECK(makeCustomData() == kErrNone);
}

}  // namespace qvk::test
