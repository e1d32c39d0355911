/*
 * Checks which entries of the colour module a profile calls, with which arguments, and what comes
 * back when the module or one entry is gone. WithoutModule unloads the real module for the length
 * of a scope; RecordingModule builds on it and binds its own lambdas in the global colourLibrary.
 * These write to file-wide state, which the tests read afterwards: calls, the two camera records
 * and lastRed. A RecordingModule must exist before Tagged runs, because Tagged clears calls,
 * changes the camera model and builds a block through whatever entries are bound.
 */
#include "profile/colour_library.h"

#include <algorithm>
#include <map>

#include "profile/profile_builders.h"

namespace qvk::test {
namespace {

using Calls = std::vector<std::string>;

// Tells what an argument is by its first word.
std::string Tag(const void* argument) {
  // The first four bytes are read, so an argument must point to at least that many. Null gives
  // "-", which keeps a missing argument apart from one that starts with 0.
  return argument ? std::to_string(*static_cast<const uint32_t*>(argument)) : "-";
}

std::string Tags(std::initializer_list<const void*> arguments) {
  std::string tags;
  for (const void* argument : arguments) tags += " " + Tag(argument);
  return tags;
}

std::string Shape(const GridDescriptor* grid) {
  CHECK(grid->planes == 3);
  // Three doubles for each point of the cube make 24 bytes a point: a 10-point grid must say
  // 24000.
  CHECK(grid->byteSize == 24 * grid->points * grid->points * grid->points);
  return " " + std::to_string(grid->points) + "/" + std::to_string(grid->mode);
}

std::map<uint32_t, Calls> calls;  // by channel
std::vector<int32_t> cameraRecordA;
std::vector<int32_t> cameraRecordB;
double lastRed = 0;

// A call equal to the one just before it in the same channel is dropped. The lists therefore show
// the order of differing calls, but not how often one was repeated.
void Note(uint32_t channel, const std::string& call) {
  if (calls[channel].empty() || calls[channel].back() != call) calls[channel].push_back(call);
}

// Takes the module away while it lives.
struct WithoutModule {
  WithoutModule() { UnloadColourLibrary(); }
  // The reload is checked because tests that run later in the same program may need the real
  // module.
  ~WithoutModule() { CHECK(LoadColourLibrary()); }
};

// Stands in for the module, to see the arguments that the real one passes over.
struct RecordingModule : WithoutModule {
  // The base constructor has already unloaded the real module, so it cannot wipe these bindings.
  // All five lambdas return 0, which has to count as success, since Tagged requires a finished
  // build through them.
  RecordingModule() {
    colourLibrary.calcOrvikEx = [](Table300* first, const Table300* last, const ChannelTable* table,
                                   uint32_t channel, const void* custom, uint32_t,
                                   GridDescriptor* grid) {
      Note(channel, "ex" + Tags({first, last, table, custom}) + Shape(grid));
      // Leaves a trace in the caller's 9-point table: two calls on the same table turn 18 into 20,
      // which the last test looks for.
      if (first && grid->points == 9) ++first->front();
      return 0;
    };
    colourLibrary.calcOrvikExForGX3 = [](auto first, auto middle, auto last, auto table,
                                         auto channel, auto, auto gx3, auto custom, auto,
                                         auto grid) {
      Note(channel, "gx3" + Tags({first, middle, last, table, gx3, custom}) + Shape(grid));
      return 0;
    };
    colourLibrary.calcOrvikExForGX3Camera = [](auto first, auto middle, auto last, auto table,
                                               auto channel, auto, auto b, auto a, auto,
                                               auto grid) {
      Note(channel, "camera" + Tags({first, middle, last, table, b, a}) + Shape(grid));
      // The grid's doubles lie directly behind its descriptor. The value 510 makes the later
      // divisor visible in lastRed: 510 / 255 is 2, while 510 / 256 is a little less.
      std::fill_n(reinterpret_cast<double*>(grid + 1), grid->byteSize / 8, 510);
      // Calls for channel 2 and calls without list A leave the records alone, so channel 1's lists
      // are still there when the run is over.
      if (!a || channel != 1) return 0;
      const auto* wordsA = static_cast<const int32_t*>(a);
      // List A is two words followed by 17 words an entry. For a 10-point grid eight entries are
      // copied, 138 words in all, whatever count stands in the second word.
      cameraRecordA.assign(wordsA, wordsA + 2 + 17 * (grid->points == 10 ? 8 : wordsA[1]));
      cameraRecordB.assign(static_cast<const int32_t*>(b), static_cast<const int32_t*>(b) + 672);
      return 0;
    };
    colourLibrary.calcOrvikFromFileLUT = [](auto table, auto, auto channel, auto grid) {
      // The tag is the second 16-bit word, as the first is the count of points. Tagged stores 170
      // << 16, which is the words 0 and 170 in little-endian order, so this notes 170.
      Note(channel, "file " + std::to_string(table[1]) + Shape(grid));
      return 0;
    };
    colourLibrary.calcRGB = [](double r, double, double, auto first, auto middle, auto last,
                               auto table, auto channel, auto, auto gx3, auto custom, auto, auto,
                               auto) {
      Note(channel, "rgb" + Tags({first, middle, last, table, gx3, custom}));
      lastRed = r;
      return 0;
    };
  }
};

// Each argument starts with a number of its own: 77 for the camera's table, 4 and 5 for its lists.
// What belongs to a channel has the channel's number in front of that.
Document Tagged(int version, uint32_t model, uint32_t blobVersion, bool withGX3Items = false) {
  Document document = Blank(version);
  document.Set(kPropItem1009, Le32(129));
  const auto tag = [&](uint32_t item, uint32_t number, size_t size) {
    REQUIRE(document.Set(Raw(item), Sized(Le32(number), size)) == kErrNone);
  };
  tag(0x100C, 0, 2);
  tag(0x1018, 18, 300);
  tag(0x1019, 19, 300);
  tag(0x1021, 121, 240);
  tag(0x1029, 221, 240);
  tag(0x1023, 123, 4);
  tag(0x102B, 223, 4);
  tag(0x1070, 170 << 16, 4);  // behind its count of points
  tag(0x1071, 270 << 16, 4);
  if (withGX3Items) {
    tag(0x1065, 65, 300);
    tag(0x1061, 161, 4);
    tag(0x1062, 261, 4);
  }
  if (blobVersion != 0) {
    Bytes blob = CameraBlob(blobVersion, 0, Sized(Le32(177), 240));
    // Channel 2's table must be scrambled by hand for its place in the blob. The lists below go in
    // as plain 16-bit words.
    Put(blob, 4 + 736, Scrambled(Le32(277), kScramblePosBlobTableB));
    Put(blob, 4 + 976, Join({Le16(14), Le16(9), Le16(0xFFFF), Le16(0xFFFE)}));
    Put(blob, 4 + 1236, Le16(24));
    if (blobVersion == kLongBlob) {
      // The 42 bytes fill one entry of 20 words and the first word of the next. With a count of 1,
      // that extra word shows whether a second entry was read.
      Put(blob, 4 + 1496, Join({Le16(15), Le16(1), Bytes(42, 0xFF)}));
      Put(blob, 4 + 1980, Le16(25));
    }
    document.Set(kPropCameraImport, blob);
  }
  // Drops whatever the setup called, so that calls holds the model change and the build alone. The
  // model is set last because its change already uses the items above.
  calls.clear();
  document.Set(kPropCameraModelId, Le32(model));
  REQUIRE(BuildStatus(document) == kErrNone);
  return document;
}

}  // namespace

TEST_CASE("without the colour module no grid is stored, and a block that needs one fails") {
  const WithoutModule absent;
  // The cases with kErrPropertyUnavailable lack only a stored grid: the next test builds the same
  // versions and classes once the host supplies one. The others need the module during the build
  // itself.
  const struct {
    int version, cameraClass;
    uint32_t blob, status;
  } cases[] = {
      {2, 1, 0, kErrPropertyUnavailable},  {3, 3, 0, kErrPropertyUnavailable},
      {2, 4, kShortBlob, kErrBuildFailed}, {3, 4, kShortBlob, kErrBuildFailed},
      {2, 7, 0, kErrBuildFailed},          {3, 7, 0, kErrPropertyUnavailable},
      {2, 9, kLongBlob, kErrBuildFailed},  {3, 10, 0, kErrBuildFailed},
  };
  for (const auto& c : cases) {
    INFO(c.version, " ", c.cameraClass);
    const auto document = ReadyProfile(c.version, kModelOfClass[c.cameraClass]);
    if (c.blob != 0) document.Set(kPropCameraImport, CameraBlob(c.blob, 1));
    CHECK(BuildStatus(document) == c.status);
    CHECK(BuildStatus(document, kPropTransferData) != kErrNone);
    for (const uint32_t grid : {0x1022, 0x102A, 0x1F00, 0x1F01, 0x1F02, 0x1F03, 0x1F04}) {
      CHECK(document.Size(Raw(grid)).size == 0);
    }
    CHECK(document.Set(kPropMakeCustomData, {}) == kErrPropertyUnavailable);
  }
}

TEST_CASE("without the colour module a block of the host's own grids is built") {
  const WithoutModule absent;
  for (const auto& [version, cameraClass] : {std::pair{2, 1}, {2, 3}, {3, 3}, {3, 7}}) {
    INFO(version, " ", cameraClass);
    // 2916 bytes are 9 * 9 * 9 words of four bytes; 4096 bytes are the 1024 words of the 10-point
    // format, gaps included.
    const Bytes grid = Pattern(cameraClass == 1 ? 2916 : 4096, 1);
    const auto document = ReadyProfile(version, kModelOfClass[cameraClass]);
    for (const uint32_t item : {0x1022, 0x102A}) document.Set(Raw(item), grid);
    document.Set(Raw(0x1007), Zeros(1460));
    document.Set(kPropItem1002Text, Text("own"));
    // The model is set after the grids, so this also shows that a model change without the module
    // leaves the host's grids in place.
    CHECK(document.Set(kPropCameraModelId, Le32(kModelOfClass[cameraClass])) == kErrNone);
    CHECK(BuildStatus(document) == kErrNone);
    CHECK(document.Get(Raw(0x102A)) == grid);
  }
}

TEST_CASE("a module that lacks one entry fails the blocks that need it") {
  const struct {
    int version, cameraClass;
    void (*unbind)();
  } cases[] = {
      {2, 7, [] { colourLibrary.calcRGB = nullptr; }},
      {3, 6, [] { colourLibrary.calcRGB = nullptr; }},
      {2, 9, [] { colourLibrary.calcRGB = nullptr; }},
      {2, 7, [] { colourLibrary.calcOrvikExForGX3Camera = nullptr; }},
      {2, 8, [] { colourLibrary.calcOrvikExForGX3Camera = nullptr; }},
      {3, 8, [] { colourLibrary.calcOrvikExForGX3 = nullptr; }},
  };
  for (const auto& c : cases) {
    INFO(c.version, " ", c.cameraClass);
    const RecordingModule recording;
    const auto document = Tagged(c.version, kModelOfClass[c.cameraClass], kLongBlob);
    // The entry goes only now because Tagged itself requires a successful build. The next pass
    // makes a new RecordingModule, which binds all five entries again.
    c.unbind();
    CHECK(BuildStatus(document) == kErrBuildFailed);
  }
}

TEST_CASE("a model change and a build call the entries of their model and version") {
  const RecordingModule recording;
  const struct {
    int version;
    uint32_t model, blob;
    bool withGX3Items;
    Calls expected;  // '#' is the channel's number
  } cases[] = {
      {2, kProfileClass5Model02, 0, false, {"ex 18 19 #21 #23 10/0"}},
      {2, kProfileClass5Model03, 0, false, {"ex 18 19 #21 #23 10/0", "ex 18 19 #21 #23 10/1"}},
      {2,
       kClass7Model,
       kShortBlob,
       true,
       {"ex 18 19 #21 #23 10/1", "ex - - #77 #4 10/1", "rgb 18 - 19 #21 - #23"}},
      {2,
       kProfileClass9Model01,
       kLongBlob,
       false,
       {"camera - - - #77 #5 #4 17/2", "ex 18 19 #21 #23 17/2", "camera - - - #77 #5 #4 10/1",
        "rgb 18 - 19 #21 - #23"}},
      {3,
       kProfileClass9Model01,
       kLongBlob,
       true,
       {"camera - - - #77 #5 #4 17/2", "gx3 18 65 19 #21 #61 #23 17/2",
        "camera - - - #77 #5 #4 10/1", "rgb 18 65 19 #21 #61 #23"}},
      {3, kProfileClass10Model01, 0, false, {"gx3 18 0 19 #21 0 #23 33/3"}},
      {3, kProfileClass4Model01, kShortBlob, false, {"file #70 10/0", "ex - - #77 #4 10/1"}},
      {3,
       kClass7Model,
       kLongBlob,
       false,
       {"file #70 10/1", "camera - - - #77 #5 #4 10/1", "rgb 18 - 19 #21 2 #23",
        "camera - - - 65535 - - 10/1", "rgb 18 - 19 #21 2 #23"}},
  };
  for (const auto& c : cases) {
    CAPTURE(c.model);
    Tagged(c.version, c.model, c.blob, c.withGX3Items);
    for (const uint32_t channel : {1, 2}) {
      Calls expected = c.expected;
      // For channel 2, "ex 18 19 #21 #23 10/0" becomes "ex 18 19 221 223 10/0".
      for (std::string& call : expected) std::ranges::replace(call, '#', "012"[channel]);
      // The last two calls of class 9 are for its extra grid, which channel 2 lacks.
      if (channel == 2 && c.model == kProfileClass9Model01) expected.resize(2);
      CHECK(calls[channel] == expected);
    }
  }
}

TEST_CASE("the makers widen the camera's lists, scale its colours and keep the changed table") {
  const RecordingModule recording;
  using Record = std::vector<int32_t>;
  const auto part = [](const Record& record, size_t at, size_t count) {
    // Stops the test when no call, or too short a one, was recorded, before the copy could read
    // past the end.
    REQUIRE(at + count <= record.size());
    return Record(record.data() + at, record.data() + at + count);
  };
  Tagged(2, kProfileClass8Model01, kLongBlob);
  // The blob's 16-bit words are widened to 32 bits and each entry gets a 4 in front. The entry's
  // first word is unsigned, so 0xFFFF stays 65535, while the second is signed and 0xFFFE becomes
  // -2.
  CHECK(part(cameraRecordA, 0, 6) == Record{14, 9, 4, 0xFFFF, -2, 0});
  // List B gets a 5 in front of each entry, which then has 21 words. Its first and fifth words are
  // unsigned, and the three between them are signed.
  CHECK(part(cameraRecordB, 0, 8) == Record{15, 1, 5, 0xFFFF, -1, -1, -1, 0xFFFF});
  // Index 22 is the last word of the first entry. Zeros follow, as the count is 1 and the 17-point
  // path obeys it.
  CHECK(part(cameraRecordB, 22, 3) == Record{-1, 0, 0});

  // A 10-point grid gets eight entries whatever the count says.
  Tagged(2, kProfileClass5Model21, kLongBlob);
  CHECK(part(cameraRecordA, 0, 2) == Record{14, 8});
  CHECK(part(cameraRecordB, 22, 3) == Record{-1, 5, 0xFFFF});
  CHECK(lastRed == 2);
  Tagged(2, kProfileClass5Model22, kLongBlob);
  CHECK(lastRed == 510.0 / 256);

  const auto document = ReadyProfile(2, kProfileClass1Model01);
  // The change of model runs on a copy that starts at 18. Item 0x1004 ends at 20, so the second
  // call got the table as the first had left it.
  document.Set(Raw(0x1018), Sized({18}, 300));
  document.Set(kPropCameraModelId, Le32(kProfileClass1Model01));
  CHECK(document.Get(Raw(0x1004)) == Sized({20}, 300));
}

}  // namespace qvk::test
