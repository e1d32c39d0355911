// The library as a host sees it that loads it at run time.
#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

#include "parsers/wbd_file.h"
#include "qvklxp/qvklxp.h"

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

Entry ByName(const char* name) {
  return reinterpret_cast<Entry>(GetProcAddress(LoadLibraryA("QvkLXParse.dll"), name));
}

Entry ByOrdinal(size_t ordinal) { return ByName(MAKEINTRESOURCEA(ordinal)); }
#else
Entry ByName(const char* name) {
  return reinterpret_cast<Entry>(dlsym(dlopen("libQvkLXParse.so", RTLD_NOW), name));
}

Entry ByOrdinal(size_t ordinal) { return ByName(kNames[ordinal - 1]); }
#endif

static_assert(sizeof(PropertyDesc) == 524);

template <typename Function>
Function* As(Entry entry) {
  REQUIRE((entry != nullptr));
  return reinterpret_cast<Function*>(entry);
}

}  // namespace

TEST_CASE("the functions are found and called by plain name and by ordinal") {
  for (size_t i = 0; i < std::size(kNames); ++i) {
    CAPTURE(i);
    CHECK((ByName(kNames[i]) != nullptr));
    CHECK((ByName(kNames[i]) == ByOrdinal(i + 1)));
  }
  const auto create = As<decltype(QvkLxpCreateRefFromUserBuffer)>(ByOrdinal(14));
  const auto get = As<decltype(QvkLxpGetPropertyData)>(ByName("QvkLxpGetPropertyData"));
  const auto release = As<decltype(QvkLxpRelease)>(ByOrdinal(4));

  Bytes file = ShortWbdFile(2);
  QvkLxpRef ref = nullptr;
  uint32_t model = 0;
  REQUIRE(create(file.data(), 12, kKindWBD, 0xFFFFFFFF, &ref) == kErrNone);
  CHECK(get(ref, kPropCameraModelId, 0, sizeof model, &model) == kErrNone);
  CHECK(model == 0x00010002);
  CHECK(release(ref) == 0);
}

}  // namespace qvk::test
