#include "core/internal_ref.h"
#include "stream/callback_stream.h"
#include "stream/document_io.h"
#include "stream/file_stream.h"
#include "stream/memory_stream.h"
#include "support/allocations.h"
#include "support/fake_stream.h"
#include "support/temp_folder.h"

namespace qvk::test {
namespace {

uint32_t PositionOf(CQvkStream& stream) {
  uint32_t position = 0;
  REQUIRE(stream.GetPosition(position) == kErrNone);
  return position;
}

struct ProgressLog {
  static uint32_t QVK_CALL Record(uint32_t percent, void* context, uint32_t* cancel) {
    auto& log = *static_cast<ProgressLog*>(context);
    log.percents.push_back(percent);
    *cancel = log.cancel;
    return log.result;
  }

  uint32_t cancel = 0;
  uint32_t result = 0;
  std::vector<uint32_t> percents;
};

}  // namespace

TEST_CASE("seeks from position 4 of 10 bytes: only a file refuses to go forward to its end") {
  const struct {
    int32_t offset;
    uint32_t origin;
    Status inMemory;
    Status inFile;
    uint32_t target;
  } cases[] = {
      {9, kSeekBegin, kErrNone, kErrNone, 9},
      {10, kSeekBegin, kErrNone, kErrEndOfStream, 10},
      {11, kSeekBegin, kErrSeekFailed, kErrEndOfStream, 0},
      {-1, kSeekBegin, kErrSeekFailed, kErrSeekFailed, 0},
      {-4, kSeekCurrent, kErrNone, kErrNone, 0},
      {6, kSeekCurrent, kErrNone, kErrEndOfStream, 10},
      {INT32_MAX, kSeekCurrent, kErrSeekFailed, kErrEndOfStream, 0},
      {0, kSeekEnd, kErrNone, kErrNone, 10},
      {1, kSeekEnd, kErrSeekFailed, kErrEndOfStream, 0},
      {-11, kSeekEnd, kErrSeekFailed, kErrSeekFailed, 0},
      {0, 3, kErrSeekFailed, kErrSeekFailed, 0},
  };
  const TempFolder folder;
  const auto memory = MakeObject<CQvkMemoryStream>(10u);
  const auto file = MakeObject<CWinFileStream>(folder.Write("ten", Zeros(10)), kFileAccessRead,
                                               kFileOpenExisting);
  REQUIRE(file->Open() == kErrNone);
  for (const auto& c : cases) {
    CAPTURE(c.offset);
    CAPTURE(c.origin);
    const auto check = [&](CQvkStream& stream, Status status) {
      REQUIRE(stream.Seek(4, kSeekBegin) == kErrNone);
      CHECK(stream.Seek(c.offset, c.origin) == status);
      CHECK(PositionOf(stream) == (status == kErrNone ? c.target : 4));
    };
    check(*memory, c.inMemory);
    check(*file, c.inFile);
  }
}

TEST_CASE("a file stream that is not open has no position and length 0") {
  const auto file = MakeObject<CWinFileStream>("absent", kFileAccessRead, kFileOpenExisting);
  uint32_t number = 1;
  CHECK(file->GetLength(number) == kErrNone);
  CHECK(number == 0);
  CHECK(file->GetPosition(number) == kErrFileNotOpen);
  CHECK(file->Read({}, number) == kErrFileNotOpen);
  CHECK(file->Write({}, number) == kErrFileNotOpen);
  CHECK(file->Seek(0, kSeekBegin) == kErrFileNotOpen);
}

TEST_CASE("a memory stream's own buffer grows, and survives a failure to grow") {
  const auto stream = MakeObject<CQvkMemoryStream>(2u);
  const Bytes three = {1, 2, 3};
  CHECK(stream->WriteAll(three) == kErrNone);
  const Bytes many(1000);
  const Status status = (AllocationWatch(0), stream->WriteAll(many));
  CHECK(status == kErrOutOfMemory);
  CHECK(PositionOf(*stream) == 3);
  Bytes content;
  CHECK(ReadDocument(*stream, content) == kErrNone);
  CHECK(content == three);
}

TEST_CASE("a length that is only claimed takes no more than one chunk of memory") {
  FakeStream host(Zeros(100));
  host.claimedLength = 1'000'000'000;
  const auto stream = MakeObject<CQvkIStream>(host.callbacks);
  Bytes content;
  const AllocationWatch watch;
  CHECK(ReadDocument(*stream, content) == kErrReadFailed);
  CHECK(watch.largest <= 2'088'960);
}

TEST_CASE("a copy of two and a half chunks reports its progress and can be stopped") {
  constexpr uint32_t kSize = kStreamChunkSize * 5 / 2;
  const struct {
    std::string label;
    uint32_t size, option, cancel, result;
    std::vector<uint32_t> percents;
    uint32_t copied;
  } cases[] = {
      {"each chunk", UINT32_MAX, kProgressEachChunk, 0, 0, {40, 80, 100}, kSize},
      {"at the end", kSize / 2, kProgressAtEnd, 0, 0, {50}, kSize / 2},
      {"no reports", kSize, 0, 0, 0, {}, kSize},
      {"cancelled", kSize, kProgressEachChunk, 1, 0, {40}, kStreamChunkSize},
      {"aborted", kSize, kProgressEachChunk, 0, 905, {40}, kStreamChunkSize},
  };
  for (const auto& c : cases) {
    CAPTURE(c.label);
    const auto source = MakeObject<CQvkMemoryStream>(kSize);
    const auto target = MakeObject<CQvkMemoryStream>(0u);
    source->GetBuffer()[c.copied - 1] = 0x5A;
    ProgressLog log{c.cancel, c.result, {}};
    target->SetProgressCallback({ProgressLog::Record, c.option, &log});
    CHECK(target->CopyFrom(c.size, *source) == c.result);
    CHECK(log.percents == c.percents);
    REQUIRE(target->GetBuffer().size() == c.copied);
    CHECK(target->GetBuffer().back() == 0x5A);
    CHECK((source->IsCancelled() && target->IsCancelled()) == (c.cancel != 0));
  }
}

}  // namespace qvk::test
