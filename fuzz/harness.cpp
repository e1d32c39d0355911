// Opens a document and works on it through the exports, always with exactly sized buffers.
// QVK_FUZZ_FAMILY confines a run to one family of kKinds.
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "input_format.h"
#include "parsers/byte_reader.h"
#include "parsers/byte_writer.h"
#include "profile/kiv_file.h"
#include "support/fake_stream.h"

namespace qvk::fuzz {
namespace {

// Bounds the time one input can take, together with the byte budget below.
constexpr int kMostCalls = 48;
// Camera blocks are slow to compute; an input stops once its gets have moved this many bytes.
constexpr size_t kMostBytesGot = 200'000;
constexpr uint32_t kTrickle = 7;

// Turns the fuzzer's bytes into decisions. Once the bytes run out, the numbers read as 0 and blobs
// are empty, so an input of any length is valid and none has to be rejected.
class Input {
 public:
  explicit Input(ByteView bytes) : in_(bytes, kOrderLittleEndian) {}

  bool AtEnd() const { return in_.AtEnd(); }
  uint8_t U8() { return in_.AtEnd() ? 0 : in_.Take(1)->front(); }
  uint16_t U16() { return in_.U16().value_or(0); }

  template <typename Enum>
  Enum Choice() {
    // The remainder keeps the value below kCount: with a kCount of 8, byte 10 gives value 2. The
    // enum must number its values from 0 without gaps.
    return static_cast<Enum>(U8() % static_cast<uint8_t>(Enum::kCount));
  }

  template <typename List>
  auto Pick(const List& list) {
    // One byte chooses, so only the first 256 entries of a list can be reached. The list must not
    // be empty.
    return list[U8() % std::size(list)];
  }

  Bytes Blob() {
    const size_t count = U16();
    // The count is cut to what is left, so Take cannot fail: a count of 1000 with 20 bytes left
    // gives 20.
    const ByteView bytes = *in_.Take(std::min(count, in_.Rest().size()));
    return {bytes.begin(), bytes.end()};
  }

  // Flips bits at up to 255 drawn places, which keeps most of a long value intact. The remainder
  // keeps each offset inside: 6 in a value of 4 bytes means offset 2. An empty value has no valid
  // offset and comes back untouched.
  Bytes Patched(Bytes value) {
    for (int count = U8(); count > 0 && !value.empty(); --count) {
      const size_t offset = U16() % value.size();
      value[offset] ^= U8();
    }
    return value;
  }

 private:
  ByteReader in_;
};

// Aborts rather than asserts, so that a broken rule stops the fuzzer in builds without assertions
// too.
void Require(bool holds) {
  if (!holds) std::abort();
}

uint32_t SizeOf(const Bytes& bytes) { return static_cast<uint32_t>(bytes.size()); }

// Puts the fuzzer's bytes between the start and the finish of a profile file, so that they are met
// as records instead of failing as a file header.
Bytes SealedProfile(uint16_t version, ByteView records) {
  Bytes file = BeginKivFile(version, records.size());
  ByteWriter(file, kOrderBigEndian).Put(records);
  FinishKivFile(file);
  return file;
}

// Plays the program that uses the library, with one document for one input. It owns the stream and
// its bytes, which must outlive the document opened on them, and keeps the id and parameter of the
// current call for its helpers.
class Host {
 public:
  Host(uint32_t kind, Input& input) : kind_(kind), source_(input.Choice<Source>()) {
    // Drawn for every source, though only an empty document uses it, so the bytes that follow mean
    // the same whatever the source. Changing the order of draws changes what stored inputs do.
    const uint32_t model = input.Pick(CameraModels());
    stream_.content = input.Blob();
    // Success must come with a document, and failure must leave the reference null.
    Require((Open(model) == kErrNone) == (document_ != nullptr));
  }
  // A copy would release the document twice, and the library was given the address of this
  // object's stream.
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;
  ~Host() { QvkLxpRelease(document_); }

  bool CanGoOn() const { return document_ != nullptr && bytesGot_ < kMostBytesGot; }

  void MakeCall(Input& input) {
    const auto call = input.Choice<Call>();
    id_ = input.Pick(IdsOf(kind_));
    const uint8_t param = input.U8();
    // One byte value stands for the largest 32-bit parameter, which a byte could not reach
    // otherwise.
    param_ = param == kLargestParam ? UINT32_MAX : param;
    switch (call) {
      case Call::kGet:
        return static_cast<void>(Get(ReportedSize()));
      case Call::kGetSized:
        return static_cast<void>(Get(input.U16()));
      case Call::kDescribe:
        return Describe();
      case Call::kSet:
        return Set(input.Blob());
      case Call::kSetPatched:
        // Starts from zeros of a drawn length, while kSetBack starts from the document's own value
        // and so stays close to data it accepts.
        return Set(input.Patched(Bytes(input.U16())));
      case Call::kSetBack:
        return Set(input.Patched(Get(ReportedSize())));
      case Call::kSetModel:
        return SetModel(CameraModels()[param % CameraModels().size()]);
      default:
        return Save();
    }
  }

 private:
  uint32_t Open(uint32_t model) {
    Bytes& content = stream_.content;
    if (source_ == Source::kEmpty) return QvkLxpCreateEmptyRef(kind_, model, &document_);
    if (source_ == Source::kBuffer) {
      return QvkLxpCreateRefFromUserBuffer(content.data(), SizeOf(content), kind_, 0, &document_);
    }
    // The three special sources each change one thing and then open as a plain stream. A sealed
    // profile does so unchanged when the kind is not a profile.
    if (source_ == Source::kTricklingStream) stream_.mostPerCall = kTrickle;
    if (source_ == Source::kForwardOnlyStream) stream_.callbacks.seek = nullptr;
    if (source_ == Source::kSealedProfile && (kind_ == kKindGX2 || kind_ == kKindGX3)) {
      content = SealedProfile(kind_ == kKindGX2 ? kVersion2 : kVersion3, content);
    }
    return QvkLxpCreateRefWithStream(&stream_.callbacks, kind_, &document_);
  }

  // Stays 0 when the property is refused, and the get that follows then runs with an empty buffer.
  uint32_t ReportedSize() const {
    uint32_t type = 0;
    uint32_t size = 0;
    QvkLxpGetPropertySize(document_, id_, param_, &type, &size);
    return size;
  }

  Bytes Get(uint32_t size) {
    // The buffer has exactly the size that the call is told, so a write past it leaves the
    // allocation, where a memory checker notices.
    Bytes value(size);
    QvkLxpGetPropertyData(document_, id_, param_, size, value.data());
    // Counts the size asked for, even when the get fails.
    bytesGot_ += size;
    return value;
  }

  void Describe() const {
    // Starts zeroed, so the check on the count also holds when the call fails and fills in
    // nothing.
    const auto desc = std::make_unique<PropertyDesc>();
    QvkLxpGetPropertyDesc(document_, id_, desc.get());
    Require(desc->Count <= kDescMaxValues);
  }

  void Set(const Bytes& value) {
    // Stays true from the first attempt on, whether or not the library accepts the value.
    versionWasSet_ = versionWasSet_ || id_ == kPropFileVersion;
    QvkLxpSetPropertyData(document_, id_, param_, SizeOf(value), value.data());
  }

  void SetModel(uint32_t model) const {
    QvkLxpSetPropertyData(document_, kPropCameraModelId, 0, sizeof model, &model);
  }

  // What was saved must open and save again, unless the host chose a version word of its own.
  void Save() const {
    if (QvkLxpReflectProperty(document_) != kErrNone) return;
    // An empty document was not opened on the stream, so the stream's bytes are not what it saved.
    if (source_ == Source::kEmpty || versionWasSet_) return;
    test::FakeStream saved(stream_.content);
    QvkLxpRef again = nullptr;
    Require(QvkLxpCreateRefWithStream(&saved.callbacks, kind_, &again) == kErrNone);
    Require(QvkLxpReflectProperty(again) == kErrNone);
    QvkLxpRelease(again);
  }

  const uint32_t kind_;
  const Source source_;
  test::FakeStream stream_;
  QvkLxpRef document_ = nullptr;
  uint32_t id_ = 0;
  uint32_t param_ = 0;
  size_t bytesGot_ = 0;
  bool versionWasSet_ = false;
};

}  // namespace
}  // namespace qvk::fuzz

// Runs once per process, ahead of the first input; the library then stays initialised for all of
// them.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  qvk::fuzz::Require(QvkLxpInitialize() == kErrNone);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace qvk::fuzz;
  // Read once, at the first input, as the variable does not change during a run.
  static const char* const family = std::getenv("QVK_FUZZ_FAMILY");
  Input input({data, size});
  const Kind kind = input.Pick(kKinds);
  if (family && kind.family != family) return 0;
  Host host(kind.code, input);
  // Ends after kMostCalls calls, when the input is used up, or when the host cannot go on. The
  // host then releases its document on return, before the next input starts.
  for (int i = 0; i < kMostCalls && host.CanGoOn() && !input.AtEnd(); ++i) host.MakeCall(input);
  return 0;
}
