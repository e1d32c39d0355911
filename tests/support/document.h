#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "qvklxp/qvklxp.h"
#include "support/bytes.h"
#include "support/fake_stream.h"

namespace qvk::test {

struct SizeAnswer {
  uint32_t status;
  uint32_t dataType;
  uint32_t size;

  bool operator==(const SizeAnswer&) const = default;
};

std::ostream& operator<<(std::ostream& out, const SizeAnswer& answer);

// A handle as a host holds it. Every buffer that it passes has exactly the size that it names, so
// that the sanitizers see any overrun.
class Document {
 public:
  static Document FromBuffer(uint32_t kind, Bytes content);
  static Document FromStream(uint32_t kind, FakeStream& stream);
  static Document FromPath(const std::string& path, uint32_t disposition, uint32_t access);
  static Document FromWidePath(const std::u16string& path, uint32_t disposition, uint32_t access);
  static Document Empty(uint32_t kind, uint32_t cameraModelId);

  uint32_t OpenStatus() const { return openStatus_; }
  QvkLxpRef Ref() const { return ref_.get(); }
  // The host buffer of FromBuffer, as the write-backs have left it.
  const Bytes& Buffer() const { return buffer_; }

  // An output that the library leaves alone reads kUntouched.
  static constexpr uint32_t kUntouched = 0xCDCDCDCD;
  SizeAnswer Size(uint32_t id, uint32_t param = 0) const;

  uint32_t GetInto(uint32_t id, Bytes& out, uint32_t param = 0) const;
  uint32_t GetStatus(uint32_t id, size_t size, uint32_t param = 0) const;

  // These ask for the size first, and fail the test unless both calls succeed.
  Bytes Get(uint32_t id, uint32_t param = 0) const;
  uint32_t GetNumber(uint32_t id, uint32_t param = 0) const;
  std::string GetText(uint32_t id, uint32_t param = 0) const;

  uint32_t Set(uint32_t id, const Bytes& value, uint32_t param = 0) const;
  uint32_t SetText(uint32_t id, std::string_view text) const;
  uint32_t Reflect() const { return QvkLxpReflectProperty(Ref()); }

 private:
  struct Releaser {
    void operator()(QvkLxpRef ref) const { QvkLxpRelease(ref); }
  };

  template <typename Create>
  Document(Bytes buffer, Create create);

  Bytes buffer_;
  uint32_t openStatus_;
  std::unique_ptr<QvkLxpObject, Releaser> ref_;
};

}  // namespace qvk::test
