// A fault at any point costs at most the one call that reports it: a host that repeats that call
// ends up with the same answers and the same file as if nothing had happened.
#include "api/scenarios.h"
#include "parsers/wbd_file.h"
#include "support/allocations.h"
#include "support/temp_folder.h"

namespace qvk::test {
namespace {

void CheckSameOutcome(const Player& disturbed, const Player& reference) {
  CHECK(disturbed.failedCalls <= 1);
  CHECK(disturbed.answers == reference.answers);
  CHECK(disturbed.stream.content == reference.stream.content);
}

// Fails each allocation of a call in turn. The call undoes its own success.
template <typename Call>
void CheckReportsEveryFailedAllocation(Call call) {
  REQUIRE(call() == kErrNone);
  for (long failing = 0;; ++failing) {
    CAPTURE(failing);
    uint32_t status = kErrNone;
    const AllocationCounts counts = WatchAllocations([&] { status = call(); }, failing);
    CHECK(counts.unfreed == 0);
    if (counts.allocations <= failing) break;
    CHECK(status == kErrOutOfMemory);
  }
}

}  // namespace

TEST_CASE("any one allocation may fail while a document is opened, changed and saved") {
  for (const Scenario& scenario : Scenarios()) {
    CAPTURE(scenario.label);
    Player reference(scenario);
    REQUIRE(reference.Play());
    for (long failing = 0;; ++failing) {
      CAPTURE(failing);
      Player player(scenario);
      bool finished = false;
      const AllocationCounts counts = WatchAllocations([&] { finished = player.Play(); }, failing);
      CHECK(finished);
      CHECK(counts.unfreed == 0);
      CheckSameOutcome(player, reference);
      if (counts.allocations <= failing) break;
    }
  }
}

TEST_CASE("any one host callback may fail while a document is opened, changed and saved") {
  constexpr uint32_t kBytesPerCall = 200;  // so that transfers also fail halfway
  for (const Scenario& scenario : Scenarios()) {
    CAPTURE(scenario.label);
    Player reference(scenario);
    reference.stream.mostPerCall = kBytesPerCall;
    REQUIRE(reference.Play());
    for (int failing = 0; failing < reference.stream.calls; ++failing) {
      CAPTURE(failing);
      Player player(scenario);
      player.stream.mostPerCall = kBytesPerCall;
      player.stream.failingCall = failing;
      bool finished = false;
      CHECK(WatchAllocations([&] { finished = player.Play(); }).unfreed == 0);
      CHECK(finished);
      CheckSameOutcome(player, reference);
    }
  }
}

TEST_CASE("initialising, and creating from a path or a buffer, report a failed allocation") {
  QvkLxpTerminate();
  CheckReportsEveryFailedAllocation([] {
    const uint32_t status = QvkLxpInitialize();
    if (status == kErrNone) QvkLxpTerminate();
    return status;
  });
  REQUIRE(QvkLxpInitialize() == kErrNone);

  const TempFolder folder;
  Bytes file = WbdFile(9, "shade");
  const std::string path = folder.Write("a file with a long name.wbd", file);
  const std::basic_string<QvkWideChar> widePath(path.begin(), path.end());
  const auto checkCreate = [](auto create, auto... arguments) {
    CheckReportsEveryFailedAllocation([&] {
      QvkLxpRef ref = nullptr;
      const uint32_t status = create(arguments..., &ref);
      QvkLxpRelease(ref);
      return status;
    });
  };
  // A file left open by a failed attempt would lock the next one out.
  checkCreate(QvkLxpCreateRef, path.c_str(), kFileOpenExisting, kFileAccessReadWrite);
  checkCreate(QvkLxpCreateRefEx, widePath.c_str(), kFileOpenExisting, kFileAccessReadWrite);
  checkCreate(QvkLxpCreateRefFromUserBuffer, file.data(), 512u, kKindWBD, 0u);
}

}  // namespace qvk::test
