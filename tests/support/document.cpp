#include "support/document.h"

#include <algorithm>

namespace qvk::test {
namespace {

uint32_t SizeOf(const Bytes& bytes) { return static_cast<uint32_t>(bytes.size()); }

}  // namespace

std::ostream& operator<<(std::ostream& out, const SizeAnswer& answer) {
  return out << "{status " << answer.status << ", type " << answer.dataType << ", size "
             << answer.size << "}";
}

template <typename Create>
Document::Document(Bytes buffer, Create create) : buffer_(std::move(buffer)) {
  QvkLxpRef ref = nullptr;
  openStatus_ = create(buffer_, &ref);
  ref_.reset(ref);
  REQUIRE((openStatus_ == kErrNone) == (ref != nullptr));
}

Document Document::FromBuffer(uint32_t kind, Bytes content) {
  content.shrink_to_fit();
  return Document(std::move(content), [&](Bytes& buffer, QvkLxpRef* out) {
    return QvkLxpCreateRefFromUserBuffer(buffer.data(), SizeOf(buffer), kind, 0, out);
  });
}

Document Document::FromStream(uint32_t kind, FakeStream& stream) {
  return Document({}, [&](Bytes&, QvkLxpRef* out) {
    return QvkLxpCreateRefWithStream(&stream.callbacks, kind, out);
  });
}

Document Document::FromPath(const std::string& path, uint32_t disposition, uint32_t access) {
  return Document({}, [&](Bytes&, QvkLxpRef* out) {
    return QvkLxpCreateRef(path.c_str(), disposition, access, out);
  });
}

Document Document::FromWidePath(const std::u16string& path, uint32_t disposition, uint32_t access) {
  const std::basic_string<QvkWideChar> wide(path.begin(), path.end());
  return Document({}, [&](Bytes&, QvkLxpRef* out) {
    return QvkLxpCreateRefEx(wide.c_str(), disposition, access, out);
  });
}

Document Document::Empty(uint32_t kind, uint32_t cameraModelId) {
  return Document(
      {}, [&](Bytes&, QvkLxpRef* out) { return QvkLxpCreateEmptyRef(kind, cameraModelId, out); });
}

SizeAnswer Document::Size(uint32_t id, uint32_t param) const {
  SizeAnswer answer{kUntouched, kUntouched, kUntouched};
  answer.status = QvkLxpGetPropertySize(Ref(), id, param, &answer.dataType, &answer.size);
  return answer;
}

uint32_t Document::GetInto(uint32_t id, Bytes& out, uint32_t param) const {
  return QvkLxpGetPropertyData(Ref(), id, param, SizeOf(out), out.data());
}

uint32_t Document::GetStatus(uint32_t id, size_t size, uint32_t param) const {
  Bytes out(size);
  return GetInto(id, out, param);
}

Bytes Document::Get(uint32_t id, uint32_t param) const {
  CAPTURE(id);
  const SizeAnswer answer = Size(id, param);
  REQUIRE(answer.status == kErrNone);
  REQUIRE(answer.size != kUntouched);
  Bytes out(answer.size, static_cast<uint8_t>(kUntouched));
  REQUIRE(GetInto(id, out, param) == kErrNone);
  return out;
}

uint32_t Document::GetNumber(uint32_t id, uint32_t param) const {
  const Bytes bytes = Get(id, param);
  REQUIRE(bytes.size() <= sizeof(uint32_t));
  uint32_t number = 0;
  for (size_t i = 0; i < bytes.size(); ++i) number |= uint32_t{bytes[i]} << (8 * i);
  return number;
}

std::string Document::GetText(uint32_t id, uint32_t param) const {
  const Bytes bytes = Get(id, param);
  return {bytes.begin(), std::ranges::find(bytes, 0)};
}

uint32_t Document::Set(uint32_t id, const Bytes& value, uint32_t param) const {
  const Bytes exact(value.begin(), value.end());
  return QvkLxpSetPropertyData(Ref(), id, param, SizeOf(exact), exact.data());
}

uint32_t Document::SetText(uint32_t id, std::string_view text) const {
  return Set(id, Sized(Text(text), text.size() + 1));
}

}  // namespace qvk::test
