/*
 * Opens documents over host callbacks and memory buffers and passes handles to the exported
 * functions, to see what reaches a host at the edges of a handle's life. Failures come from
 * throwing callbacks or a foreign object, and an object listener counts what an open document
 * keeps alive.
 */
#include "api/parse_handle.h"
#include "parsers/wbd_file.h"
#include "stream/memory_stream.h"
#include "support/document.h"

namespace qvk::test {
namespace {

uint32_t QVK_CALL ThrowStatus(void*, uint32_t*) { throw CQvkException(kErrUnknownFormat); }
uint32_t QVK_CALL ThrowAnything(void*, uint32_t*) { throw 1; }

}  // namespace

TEST_CASE("whatever is thrown below a handle comes out as a status") {
  FakeStream stream;
  stream.callbacks.getLength = ThrowStatus;
  CHECK(Document::FromStream(kKindMRK, stream).OpenStatus() == kErrUnknownFormat);
  // A thrown int carries no status of its own, so the answer is the general kErrWrongState.
  stream.callbacks.getLength = ThrowAnything;
  CHECK(Document::FromStream(kKindMRK, stream).OpenStatus() == kErrWrongState);
}

TEST_CASE("an object that is no parse handle is refused") {
  const auto stream = MakeObject<CQvkMemoryStream>(1u);
  // The cast to the base class comes first, so that the handle holds the address of a real
  // CQvkObject and the refusal rests on its kind.
  const auto ref = reinterpret_cast<QvkLxpRef>(static_cast<CQvkObject*>(stream.get()));
  CHECK(QvkLxpRetain(ref) == kRefCountInvalid);
  CHECK(QvkLxpRelease(ref) == kRefCountInvalid);
  CHECK(QvkLxpReflectProperty(ref) == kErrInvalidParameter);
  CHECK(QvkLxpGetPropertyData(ref, kPropCameraModelId, 0, 0, nullptr) == kErrInvalidParameter);
}

TEST_CASE("a stream lives as long as a parser that may write to it") {
  int alive = 0;
  const ObjectListener counter(
      [](ObjectEvent event, CQvkObject*, void* count) {
        *static_cast<int*>(count) += event == kObjectCreated ? 1 : -1;
      },
      &alive);
  const auto aliveWhileOpen = [&](uint32_t kind, const Bytes& file) {
    // The count is copied into the result before the document is destroyed at the end of the
    // lambda.
    const auto document = Document::FromBuffer(kind, file);
    return alive;
  };
  CHECK(aliveWhileOpen(kKindWBD, ShortWbdFile(2)) == 2);
  CHECK(aliveWhileOpen(kKindTCD, ShortWbdFile(2)) == 1);
  // An open that fails must leave no object behind, neither parser nor stream.
  CHECK(aliveWhileOpen(kKindWBD, ShortWbdFile(99)) == 0);
}

}  // namespace qvk::test
