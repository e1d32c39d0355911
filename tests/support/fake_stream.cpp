/*
 * Backs the library's stream callbacks with a byte vector and a position, so that a test can look
 * at what was written and make chosen calls fail. Each callback asks CountCall for its status
 * before it touches the content or the position, so a failed call moves no bytes and leaves its
 * output unset. The count runs across all five kinds of call, and failingCall picks one by its
 * place in that sequence.
 */
#include "support/fake_stream.h"

#include <algorithm>
#include <utility>

namespace qvk::test {
namespace {

FakeStream& StreamOf(void* context) { return *static_cast<FakeStream*>(context); }

// The count goes up on failing calls too, and failingCall outranks the given status. Its default
// of -1 matches no call, since the count starts at 0.
uint32_t CountCall(FakeStream& stream, uint32_t status) {
  return stream.calls++ == stream.failingCall ? FakeStream::kHostFailure : status;
}

uint32_t QVK_CALL Read(void* context, uint32_t size, void* buffer, uint32_t* bytesRead) {
  FakeStream& stream = StreamOf(context);
  if (const uint32_t status = CountCall(stream, stream.readStatus)) return status;
  const auto left = static_cast<uint32_t>(stream.content.size() - stream.position);
  // At the end of the content this is 0, and the read still succeeds.
  const uint32_t count = std::min({size, left, stream.mostPerCall});
  std::copy_n(stream.content.data() + stream.position, count, static_cast<uint8_t*>(buffer));
  stream.position += count;
  *bytesRead = count + stream.countSurplus;
  return kErrNone;
}

uint32_t QVK_CALL Write(void* context, uint32_t size, const void* buffer, uint32_t* bytesWritten) {
  FakeStream& stream = StreamOf(context);
  // Attempts are counted, even those that then fail.
  ++stream.writes;
  if (const uint32_t status = CountCall(stream, stream.writeStatus)) return status;
  const uint32_t count = std::min(size, stream.mostPerCall);
  // The content only ever grows here, so a shorter write leaves the old tail in place.
  stream.content.resize(std::max(stream.content.size(), stream.position + count));
  std::copy_n(static_cast<const uint8_t*>(buffer), count, stream.content.data() + stream.position);
  stream.position += count;
  *bytesWritten = count + stream.countSurplus;
  return kErrNone;
}

uint32_t QVK_CALL Seek(void* context, int32_t offset, uint32_t origin) {
  FakeStream& stream = StreamOf(context);
  if (const uint32_t status = CountCall(stream, stream.seekStatus)) return status;
  const size_t origins[] = {stream.position, 0, stream.content.size()};
  // A negative offset relies on unsigned wrap-around: from position 10, -4 gives 6, while -11
  // gives a huge value that the check below refuses.
  const size_t target = origins[origin] + offset;
  if (target > stream.content.size()) return kErrSeekFailed;
  stream.position = target;
  return kErrNone;
}

uint32_t QVK_CALL Tell(void* context, uint32_t* position) {
  FakeStream& stream = StreamOf(context);
  if (const uint32_t status = CountCall(stream, kErrNone)) return status;
  *position = static_cast<uint32_t>(stream.position);
  return kErrNone;
}

uint32_t QVK_CALL GetLength(void* context, uint32_t* length) {
  FakeStream& stream = StreamOf(context);
  if (const uint32_t status = CountCall(stream, stream.lengthStatus)) return status;
  *length = stream.claimedLength.value_or(static_cast<uint32_t>(stream.content.size()));
  return kErrNone;
}

}  // namespace

// The callbacks carry this object's address as their context, so a copied stream would still work
// on the first one's bytes.
FakeStream::FakeStream(std::vector<uint8_t> initial)
    : callbacks{this, Read, Write, Seek, Tell, GetLength}, content(std::move(initial)) {}

}  // namespace qvk::test
