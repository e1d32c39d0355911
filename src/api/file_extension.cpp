#include "api/file_extension.h"

#include "core/ascii.h"
#include "qvklxp/types.h"

namespace qvk {
namespace {

struct Extension {
  std::string_view text;
  uint32_t kindCode;
};

constexpr Extension kExtensions[] = {
    {".GX2", kKindGX2}, {".GX3", kKindGX3}, {".TCD", kKindTCD}, {".WBD", kKindWBD},
    {".MRK", kKindMRK}, {".STB", kKindSTB}, {".XMP", kKindXMP}, {".FLASHSETTING", kKindSTB},
};

// The known extension that the path continues with at the dot, if any.
template <typename Path>
const Extension* ExtensionAt(Path path, size_t dot) {
  if (dot == Path::npos) return nullptr;
  for (const Extension& extension : kExtensions) {
    const Path text = path.substr(dot, extension.text.size());
    if (EqualsIgnoringCase(text, extension.text)) return &extension;
  }
  return nullptr;
}

template <typename Path>
uint32_t KindByLastDot(Path path) {
  const size_t dot = path.rfind('.');
  const Extension* extension = ExtensionAt(path, dot);
  return extension && dot + extension->text.size() == path.size() ? extension->kindCode : kNoKind;
}

}  // namespace

uint32_t KindOfNarrowPath(std::string_view path) { return KindByLastDot(path); }

uint32_t KindOfWidePath(std::u16string_view path) {
  const size_t separator = path.find_last_of(u"\\/");
  const std::u16string_view name = separator == path.npos ? path : path.substr(separator + 1);
  const Extension* extension = ExtensionAt(name, name.find(u'.'));
  return extension ? extension->kindCode : KindByLastDot(name);
}

}  // namespace qvk
