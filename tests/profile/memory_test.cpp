#include "profile/profile_builders.h"
#include "support/allocations.h"

namespace qvk::test {

TEST_CASE("a change of a profile that runs out of memory is taken back whole") {
  const auto source = ReadyProfile(2, kClass7Model, 133);
  source.Set(Raw(0x100A), Text("nested"));
  const std::pair<uint32_t, Bytes> changes[] = {
      {kPropCameraData, source.Get(kPropCameraData)},
      {kPropItems1030To1035, Words({1, 2, 3, 4, 0, 0, 5, 6})},
      {kPropCameraModelId, Le32(kProfileClass1Model01)},
      {kPropMakeCustomData, {}},
      {Raw(0x1008), Zeros(9)},
  };
  const Bytes file = ProfileFile(
      0x2001, Sealed(Join({Record(0x1009, 3, Be16(130)), Record(0x1029, 4, {}),
                           Record(0x1018, 4, Zeros(300)), Record(0x1019, 4, Zeros(300))})));
  for (const auto& change : changes) {
    CAPTURE(change.first);
    for (long failing = 0;; ++failing) {
      FakeStream stream(file);
      const auto document = Document::FromStream(kKindGX2, stream);
      uint32_t status = 0;
      bool failed = false;
      {
        const AllocationWatch watch(failing);
        status = QvkLxpSetPropertyData(document.Ref(), change.first, 0,
                                       static_cast<uint32_t>(change.second.size()),
                                       change.second.data());
        failed = watch.allocations > failing;
      }
      REQUIRE((status != kErrNone) == failed);
      if (!failed) break;
      // The colour module can only tell that it has no result.
      if (change.first == kPropMakeCustomData && status == kErrPropertyUnavailable) continue;
      CHECK(status == kErrOutOfMemory);
      CHECK(document.GetNumber(kPropCameraModelId) == 0);
      CHECK(document.Reflect() == kErrNone);
      CHECK(stream.content == file);
    }
  }
}

TEST_CASE("opening a profile allocates nothing for each item's data") {
  constexpr long kItems = 20000;
  const Bytes record = Record(0x1008, 1, {1});
  Bytes records;
  for (long i = 0; i < kItems; ++i) records.insert(records.end(), record.begin(), record.end());
  const Bytes file = ProfileFile(0x2001, Sealed(records));
  const AllocationWatch watch;
  CHECK(Document::FromBuffer(kKindGX2, file).OpenStatus() == kErrNone);
  CHECK(watch.allocations < kItems / 10);
  CHECK(watch.largest == file.size());
}

}  // namespace qvk::test
