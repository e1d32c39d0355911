/*
 * Defines the measured workloads and registers them under the names by which the report pairs
 * them. A pair is either a piece of the library's work and a yardstick, such as a bare Expat parse
 * or a memcpy, or the same work at two scales. Inputs are made before the timed loop, so that only
 * the loop's body counts. Library statuses go through Must, which ends the program on a failure,
 * and handles release their documents when they go out of scope.
 */
#include "workloads.h"

#include <benchmark/benchmark.h>
#include <expat.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "documents.h"
#include "qvklxp/qvklxp.h"

namespace qvk::bench {
namespace {

constexpr size_t kKiB = 1024;
constexpr size_t kMiB = kKiB * kKiB;
constexpr size_t kSmallInput = 64 * kKiB;
constexpr size_t kLiveHandles = 100'000;

// The names become part of the benchmark names here, and the report builds the same names from
// this table through GrowingKinds, so an entry added here shows up in both.
constexpr GrowingKind kGrowingKinds[] = {
    {"XMP", kKindXMP, XmpWithKeywords},
    {"MRK", kKindMRK, MrkWithSections},
    {"STB", kKindSTB, StbWithRecords},
    {"profile items", kKindGX3, ProfileWithSmallItems},
};

// A failing call would be fast for the wrong reason.
void Must(uint32_t status) {
  if (status == kErrNone) return;
  std::fprintf(stderr, "a measured call failed with status %u\n", status);
  std::exit(EXIT_FAILURE);
}

struct Releaser {
  void operator()(QvkLxpRef ref) const { QvkLxpRelease(ref); }
};
using Handle = std::unique_ptr<QvkLxpObject, Releaser>;

// The raw reference is owned by the returned handle, whose deleter releases it.
Handle Empty(uint32_t kind, uint32_t model) {
  QvkLxpRef ref = nullptr;
  Must(QvkLxpCreateEmptyRef(kind, model, &ref));
  return Handle(ref);
}

// The size passed is that of the deduced type, so the value's type must match the property. The
// literal "Evening" is a char[8] and goes in with its terminating zero.
template <typename Value>
void Set(const Handle& document, uint32_t id, const Value& value) {
  Must(QvkLxpSetPropertyData(document.get(), id, 0, sizeof value, &value));
}

// The document is made once and every iteration opens the same bytes.
void Open(benchmark::State& state, uint32_t kind, Bytes (*make)(size_t), size_t size) {
  Bytes document = make(size);
  for (auto _ : state) OpenAndRelease(kind, document);
}

void OpenTypicalXmp(benchmark::State& state) {
  // TypicalXmpPacket takes no size, so a lambda without captures adapts it to the expected
  // function pointer and ignores the 0.
  Open(
      state, kKindXMP, [](size_t) { return TypicalXmpPacket(); }, 0);
}

void ParseWithExpat(benchmark::State& state) {
  const Bytes packet = TypicalXmpPacket();
  for (auto _ : state) {
    // A parser that has seen its final chunk cannot take another document without a reset, so each
    // iteration pays for creating and freeing one. No handlers are set, which leaves the cost of
    // parsing alone.
    XML_Parser parser = XML_ParserCreate(nullptr);
    XML_Parse(parser, AsText(packet).data(), static_cast<int>(packet.size()), XML_TRUE);
    // Expat reports success as 0, so Must can judge its code only because kErrNone is 0 as well.
    Must(XML_GetErrorCode(parser));
    XML_ParserFree(parser);
  }
}

void CopyProfile(benchmark::State& state) {
  const Bytes source = ProfileWithTables(kMiB);
  // Allocated and zeroed ahead of the loop, so that the first touch of its pages is not timed.
  Bytes target(source.size());
  for (auto _ : state) {
    std::memcpy(target.data(), source.data(), source.size());
    // These two calls make the compiler treat the copy as used; without them it could drop the
    // memcpy.
    benchmark::DoNotOptimize(target.data());
    benchmark::ClobberMemory();
  }
}

// The mean over the properties that an external unit in automatic mode shows.
void GetFlashProperty(benchmark::State& state) {
  constexpr std::array<uint32_t, 6> kIds = {kFlashPropMode, kFlashProp2005, kFlashProp2006,
                                            kFlashProp2007, kFlashProp2008, kFlashProp2010};
  const Handle document = Empty(kKindSTB, kFlashModel08);
  Set(document, kFlashPropRecord, std::array<uint8_t, 48>{0, 1, 0, 0, 0, 0xFF, 0x03});
  uint8_t value = 0;
  // One pass counts as six iterations, so the reported time is for one property: a pass of 600 ns
  // shows as 100 ns.
  while (state.KeepRunningBatch(kIds.size())) {
    for (const uint32_t id : kIds) Must(QvkLxpGetPropertyData(document.get(), id, 0, 1, &value));
  }
}

void NewAndDelete(benchmark::State& state) {
  for (auto _ : state) {
    const auto object = std::make_unique<std::array<void*, 2>>();
    benchmark::DoNotOptimize(object.get());
  }
}

void CreateAndRelease(benchmark::State& state, size_t liveHandles) {
  // The live handles are created before timing starts and released after it ends. In the loop, the
  // temporary handle dies at the end of its statement, so an iteration is one create and one
  // release beside that many live documents.
  std::vector<Handle> live(liveHandles);
  for (Handle& handle : live) handle = Empty(kKindSTB, kFlashModel08);
  for (auto _ : state) Empty(kKindSTB, kFlashModel08);
}

void BuildClass10Block(benchmark::State& state) {
  const Handle document = Empty(kKindGX2, kProfileClass10Model01);
  Set(document, kPropItem1009, uint32_t{129});
  Set(document, kPropItem1002Text, "Evening");
  // A raw item's property id is kPropRawItemBase plus the item's id.
  Set(document, kPropRawItemBase + kItemCustomFlag, uint16_t{1});
  for (const uint32_t table : {kItemFirstTable, kItemLastTable}) {
    Set(document, kPropRawItemBase + table, std::array<uint8_t, 300>{});
  }
  uint32_t type = 0;
  uint32_t size = 0;
  // The size is asked for once the properties are set, as the buffer must fit the block they lead
  // to. The loop then times only the get.
  Must(QvkLxpGetPropertySize(document.get(), kPropCameraData, 0, &type, &size));
  Bytes block(size);
  for (auto _ : state) {
    Must(QvkLxpGetPropertyData(document.get(), kPropCameraData, 0, size, block.data()));
  }
}

}  // namespace

std::span<const GrowingKind> GrowingKinds() { return kGrowingKinds; }

void OpenAndRelease(uint32_t kind, Bytes& document) {
  QvkLxpRef ref = nullptr;
  // The export takes a 32-bit size, so a document must stay below 4 GiB.
  const auto size = static_cast<uint32_t>(document.size());
  Must(QvkLxpCreateRefFromUserBuffer(document.data(), size, kind, 0, &ref));
  QvkLxpRelease(ref);
}

void RegisterWorkloads() {
  using benchmark::RegisterBenchmark;
  // These names must match the strings in PrintRatios to the letter; a name that differs makes the
  // report leave its line out without a word.
  RegisterBenchmark("open a 10 KB XMP packet", OpenTypicalXmp);
  RegisterBenchmark("a bare Expat parse", ParseWithExpat);
  RegisterBenchmark("open a 1 MiB colour profile", Open, kKindGX3, ProfileWithTables, kMiB);
  RegisterBenchmark("memcpy of its bytes", CopyProfile);
  RegisterBenchmark("get a flash property", GetFlashProperty);
  RegisterBenchmark("one new and delete", NewAndDelete);
  RegisterBenchmark("create and release with none", CreateAndRelease, 0);
  RegisterBenchmark("create and release with 100,000 live", CreateAndRelease, kLiveHandles);
  RegisterBenchmark("a class-10 camera block", BuildClass10Block);
  for (const GrowingKind& kind : kGrowingKinds) {
    const std::string name = kind.name;
    RegisterBenchmark((name + ", 64 KiB").c_str(), Open, kind.code, kind.make, kSmallInput);
    RegisterBenchmark((name + ", 1 MiB").c_str(), Open, kind.code, kind.make, kMiB);
  }
}

}  // namespace qvk::bench
