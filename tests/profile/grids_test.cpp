// Grids as the real colour module computes them.
#include "profile/profile_builders.h"

namespace qvk::test {
namespace {

// Three fields of ten bits each, with luma on top. Negative chroma must be given as its value plus
// 1024.
constexpr uint32_t Packed(uint32_t y, uint32_t cb, uint32_t cr) { return y << 20 | cb << 10 | cr; }

// The colour (0, 0, 160) in each format and YCbCr set.
constexpr uint32_t kBlue9 = Packed(36, 164, 996);
constexpr uint32_t kBlue10First = Packed(37, 164, 997);
constexpr uint32_t kBlue10Second = Packed(36, 160, 998);
// The 17-point words have about twice the scale of the 10-point ones: luma 75 against 37 for the
// same blue.
constexpr uint32_t kBlue17First = Packed(75, 328, 971);
constexpr uint32_t kBlue17Second = Packed(73, 320, 972);

// Where that colour, and (160, 0, 0), lie.
constexpr size_t kBlueAt9 = 5 * 81;
// The 10-point format is tiled, so this is not 5 * 100: point 5 on the last axis starts the fifth
// tile, at word 513. On the first axis point 5 starts the second tile, at 129.
constexpr size_t kBlueAt10 = 513;
// The 17 points are 16 apart, so 160 is point 10, and the last axis runs slowest.
constexpr size_t kBlueAt17 = 10 * 289;
constexpr size_t kRedAt10 = 129;
constexpr size_t kRedAt17 = 10;

uint32_t WordOf(const Bytes& grid, size_t index) {
  const Bytes b = Slice(grid, 4 * index, 4);
  // The top byte is widened first, because shifting it by 24 as an int could run into the sign
  // bit.
  return b[0] | b[1] << 8 | b[2] << 16 | uint32_t{b[3]} << 24;
}

uint32_t WordOf(const Document& document, uint32_t item, size_t index) {
  return WordOf(document.Get(Raw(item)), index);
}

// A colour of a class-10 grid, from its point on each axis.
Bytes Colour33(const Bytes& grid, size_t a, size_t b, size_t c) {
  const auto plane = [&](size_t n) {
    // The grid is three whole planes of 33 * 33 * 33 16-bit values, one after the other, with the
    // last axis fastest.
    return Slice(grid, 2 * (((n * 33 + a) * 33 + b) * 33 + c), 2);
  };
  return Join({plane(0), plane(1), plane(2)});
}

Bytes Rgb(uint32_t r, uint32_t g, uint32_t b) { return Join({Le16(r), Le16(g), Le16(b)}); }

}  // namespace

TEST_CASE("a model change makes the grid items in the model's format") {
  const struct {
    int version;
    uint32_t model, size, at, word;
  } cases[] = {
      {2, kProfileClass1Model02, 2916, kBlueAt9, kBlue9},
      {3, kProfileClass2Model01, 2916, kBlueAt9, kBlue9},
      {2, kProfileClass5Model19, 4096, kBlueAt10, kBlue10First},
      {2, kProfileClass5Model20, 4096, kBlueAt10, kBlue10Second},
      {3, kProfileClass4Model01, 4096, kBlueAt10, kBlue10First},
      {3, kClass7Model, 4096, kBlueAt10, kBlue10Second},
  };
  for (const auto& c : cases) {
    CAPTURE(c.model);
    const auto document = ReadyProfile(c.version, c.model);
    CHECK(document.Size(Raw(0x102A)).size == c.size);
    // Blue at its own point shows that the colour passed unchanged, so the word tells only the
    // format and the YCbCr set.
    CHECK(WordOf(document, 0x1022, c.at) == c.word);
  }
  // This class gets no stored grid item from a model change.
  CHECK(ReadyProfile(2, kProfileClass8Model01).Size(Raw(0x1022)).size == 0);
}

TEST_CASE("a model change sets the flags from the custom data, and mends a channel table") {
  const auto document = ReadyProfile(2, kProfileClass1Model01, 132);
  CHECK(document.Get(Raw(0x100B)) == Join({Le16(0), Le16(1)}));
  // The unsigned literal wraps to the 32-bit pattern of -9161.
  CHECK(Slice(document.Get(Raw(0x1005)), 0, 12) == Words({74665, 32, -9161u}));
  CHECK(document.Size(Raw(0x1029)).status == kErrPropertyUnavailable);

  // Eight bytes are no whole channel table, so the makers must put the default in its place.
  document.Set(Raw(0x1029), Zeros(8));
  document.Set(Raw(0x102B), Words({0, 5}));
  // Setting the same model again still runs the makers.
  document.Set(kPropCameraModelId, Le32(kProfileClass1Model01));
  CHECK(document.Get(Raw(0x100B)) == Join({Le16(1), Le16(1)}));
  CHECK(document.Get(Raw(0x1029)) == document.Get(Raw(0x1005)));

  document.Set(kPropCameraModelId, Le32(kClass7Model));
  CHECK(document.GetNumber(Raw(0x100C)) == 1);
  document.Set(Raw(0x102B), Words({0}));
  document.Set(kPropCameraModelId, Le32(kClass7Model));
  // A lone zero word as custom data does not take the flag back.
  CHECK(document.GetNumber(Raw(0x100C)) == 1);
}

TEST_CASE("a channel table is a cubic polynomial, and the default ones keep greys grey") {
  for (const int version : {2, 3}) {
    const auto document = ReadyProfile(version, kProfileClass10Model01);
    // R' = 2 RG + 0.5, G' = 4 RGB, B' = G - BBB
    Bytes table(240);
    // The table is three rows of 20 factors, one row for each output, and 65536 stands for 1. Term
    // 33 is thus number 13 of the second row, and the 19th of a row, counted from 0, is the
    // constant.
    const std::pair<size_t, int32_t> terms[] = {
        {4, 131072}, {19, 32768}, {33, 262144}, {41, 65536}, {58, -65536}};
    for (const auto& [term, factor] : terms) Put(table, 4 * term, Le32(factor));
    document.Set(Raw(0x1021), table);
    CHECK(BuildStatus(document) == kErrNone);
    // The inputs are 8/32, 24/32 and 16/32. R' = 2 * 0.25 * 0.75 + 0.5 = 0.875, which is 224 of
    // 256; G' = 4 * 0.09375 = 0.375, which is 96; B' = 0.75 - 0.125 = 0.625, which is 160.
    CHECK(Colour33(document.Get(Raw(0x1F04)), 8, 24, 16) == Rgb(224, 96, 160));
    const Bytes second = document.Get(Raw(0x1F03));
    // Item 0x1F03 comes from the channel whose table was not set, so it shows the default one.
    for (uint32_t i = 0; i <= 32; ++i) CHECK(Colour33(second, i, i, i) == Rgb(8 * i, 8 * i, 8 * i));
    // Red alone sums the R, RR and RRR terms: 71972, 2570 and 4687 of 65536.
    CHECK(Colour33(second, 32, 0, 0) == Rgb(281, 10, 18));
  }
}

TEST_CASE("the camera's settings pass through the profile, by the path of the model and version") {
  // The grid item of a model outside group A has the second set, which the integer path keeps.
  const struct {
    std::string label;
    int version;
    uint32_t model, baseCode, block, item, at, word;
  } cases[] = {
      {"group A", 2, kProfileClass4Model01, 129, kPropCameraData, 0x1F00, kRedAt10, kBlue10First},
      {"point by point", 2, kClass7Model, 130, kPropCameraData, 0x1F00, kRedAt10, kBlue10First},
      {"plain base code", 2, kClass7Model, 132, kPropCameraData, 0x1F00, kRedAt10, kBlue10Second},
      {"transfer", 2, kClass7Model, 130, kPropTransferData, 0x1F00, kRedAt10, kBlue10First},
      {"3, group A", 3, kProfileClass4Model01, 129, kPropCameraData, 0x1F00, kRedAt10,
       kBlue10First},
      {"3, point by point", 3, kProfileClass6Model01, 130, kPropCameraData, 0x1F00, kRedAt10,
       kBlue10First},
      {"3, transfer", 3, kClass7Model, 130, kPropTransferData, 0x1F00, kRedAt10, kBlue10Second},
      {"17 points", 2, kProfileClass8Model01, 133, kPropCameraData, 0x1F00, kRedAt17, kBlue17First},
      {"17, plain", 3, kProfileClass9Model01, 129, kPropCameraData, 0x1F00, kRedAt17,
       kBlue17Second},
      {"17, own grid", 2, kProfileClass8Model01, 131, kPropCameraData, 0x1022, kBlueAt17,
       kBlue17First},
      {"extra grid", 2, kProfileClass9Model01, 130, kPropCameraData, 0x1F02, kRedAt10,
       kBlue10First},
  };
  for (const auto& c : cases) {
    CAPTURE(c.label);
    const auto document = ReadyProfile(c.version, c.model, c.baseCode);
    // The blob holds usable settings in one segment only, chosen by the base code: 129 takes
    // segment 0 and 133 takes segment 4. They turn red into blue, so blue at the red point proves
    // that they were applied.
    document.Set(kPropCameraImport, CameraBlob(kLongBlob, c.baseCode - 129));
    CHECK(BuildStatus(document, c.block) == kErrNone);
    CHECK(WordOf(document, c.item, c.at) == c.word);
  }
}

TEST_CASE("each channel takes the camera's settings only while its own flag is set") {
  for (const size_t disabled : {0, 1}) {
    const auto document = ReadyProfile(2, kProfileClass4Model01);
    // Gives this channel a plain linear table in place of the default, so that both channels can
    // be checked against the same blue word.
    document.Set(Raw(0x1029), LinearTable({0, 1, 2}));
    document.Set(kPropCameraModelId, Le32(kProfileClass4Model01));
    Bytes blob = CameraBlob(kShortBlob, 1);
    // The two flags are 16-bit words side by side, one for each channel, in the segment that the
    // build uses.
    Put(blob, SegmentOffset(kShortBlob, 1) + 492 + 2 * disabled, Le16(0));
    document.Set(kPropCameraImport, blob);
    CHECK(BuildStatus(document) == kErrNone);
    // The channel that is switched off keeps blue at blue's own point; the other must have it at
    // red's.
    CHECK(WordOf(document, 0x1F00, disabled == 0 ? kBlueAt10 : kRedAt10) == kBlue10First);
    CHECK(WordOf(document, 0x1F01, disabled == 1 ? kBlueAt10 : kRedAt10) == kBlue10First);
  }
}

TEST_CASE("version 3 gives class 7 a second pair of grids from a neutral camera") {
  const auto document = ReadyProfile(3, kClass7Model);
  document.Set(kPropCameraImport, CameraBlob(kShortBlob, 1));
  const Bytes block = document.Get(kPropCameraData);
  // Scrambling the stored bytes once more gives back the plain grid.
  CHECK(WordOf(Scrambled(Slice(block, 368, 4096), kScramblePosGridFirst), kRedAt10) ==
        kBlue10First);
  // 8560 is 368 plus two grids of 4096 bytes, the start of the second pair. There the colours are
  // unchanged although the blob would swap them.
  CHECK(WordOf(Scrambled(Slice(block, 8560, 4096), kScramblePosGridFirst), kBlueAt10) ==
        kBlue10First);
}

TEST_CASE("a blob that cannot be used counts as none") {
  const auto counted = [](uint32_t version, size_t list, uint32_t count) {
    Bytes blob = CameraBlob(version, 0);
    // Sets the count of a list, its second 16-bit word, behind the blob's four leading bytes.
    Put(blob, 4 + list + 2, Le16(count));
    return blob;
  };
  // An unknown base code falls back to the first segment, but 136 asks for the sixth, which only
  // the long blob has. One list entry too many spoils the whole blob, even when the list is not
  // that of the checked grid's channel.
  const struct {
    std::string label;
    uint32_t baseCode;
    Bytes blob;
    bool used;
  } cases[] = {
      {"unknown base code", 134, CameraBlob(kShortBlob, 0), true},
      {"sixth segment", 136, CameraBlob(kLongBlob, 5), true},
      {"no sixth segment", 136, CameraBlob(kShortBlob, 4), false},
      {"not enabled", 130, CameraBlob(kShortBlob, 0), false},
      {"list A full", 129, counted(kShortBlob, 1236, 8), true},
      {"list A overruns", 129, counted(kShortBlob, 1236, 9), false},
      {"list B full", 129, counted(kLongBlob, 1980, 12), true},
      {"list B overruns", 129, counted(kLongBlob, 1980, 13), false},
  };
  for (const auto& c : cases) {
    CAPTURE(c.label);
    const auto document = ReadyProfile(2, kProfileClass4Model01, c.baseCode);
    document.Set(kPropCameraImport, c.blob);
    CHECK(BuildStatus(document) == kErrNone);
    CHECK(WordOf(document, 0x1F00, c.used ? kRedAt10 : kBlueAt10) == kBlue10First);
  }

  const auto needsLongBlob = ReadyProfile(2, kProfileClass8Model01);
  // Other models build without a blob; this one cannot, so an unusable blob has to fail the build
  // as well.
  CHECK(BuildStatus(needsLongBlob) == kErrBuildFailed);
  for (const Bytes& blob :
       {CameraBlob(kShortBlob, 1), Sized(CameraBlob(kLongBlob, 1), 14795), Zeros(14796)}) {
    needsLongBlob.Set(Raw(0x0210), blob);
    CHECK(BuildStatus(needsLongBlob) == kErrBuildFailed);
  }
}

TEST_CASE("version 3 makes its grids from whole file tables only") {
  // Two points on each axis, with R and B swapped.
  Bytes swap = Le16(2);
  for (const int axisBit : {1, 2, 4}) {
    // The first output follows the lowest bit of the point's number and the third the highest. The
    // table has 2 + 3 * 8 * 2 = 50 bytes.
    for (int point = 0; point < 8; ++point) swap = Join({swap, Le16(point & axisBit ? 65535 : 0)});
  }
  const auto document = Blank(3);
  document.Set(kPropItem1009, Le32(130));
  document.Set(Raw(0x1071), swap);
  // Item 0x1071 stays good all along, so only the table under test can stop the grids. One byte
  // too few, or a count of points that does not match 50 bytes, is enough.
  for (const Bytes& table : {Bytes{}, Sized(swap, 49), Sized(Le16(1), 50), Sized(Le16(0xFFFF), 50),
                             Sized(Le16(2048), 50) /* its size is 0 in 32 bits */}) {
    document.Set(Raw(0x1070), table);
    // The model change itself succeeds; the missing grids are reported only by the build.
    CHECK(document.Set(kPropCameraModelId, Le32(kProfileClass6Model01)) == kErrNone);
    CHECK(BuildStatus(document) == kErrPropertyUnavailable);
    CHECK(document.Size(Raw(0x1022)).size == 0);
  }
  // A build makes the grids that are missing, in time for the next one.
  document.Set(Raw(0x1070), swap);
  CHECK(BuildStatus(document) == kErrPropertyUnavailable);
  CHECK(BuildStatus(document) == kErrNone);
  CHECK(WordOf(document, 0x1022, kRedAt10) == kBlue10Second);
  // The last word is the far corner, where each axis stands at 288, and its luma is twice that.
  CHECK(WordOf(document, 0x1022, 1023) == Packed(576, 0, 0));
  CHECK(document.Get(Raw(0x1F00)) == document.Get(Raw(0x1022)));

  document.Set(kPropCameraModelId, Le32(kCameraModelLut17));
  document.Set(Raw(0x1022), {});
  // The status is left unchecked, since a build that finds a grid missing may fail while it makes
  // that grid. Only the stored result counts here.
  BuildStatus(document, kPropTransferData);
  CHECK(WordOf(document, 0x1022, kRedAt17) == kBlue17First);
}

TEST_CASE("custom data is made from a record that it must fit, and is padded when short") {
  CHECK(Blank(2).Set(kPropMakeCustomData, {}) == kErrPropertyUnavailable);
  const auto document = ReadyProfile(3, kClass7Model);
  document.Set(Raw(0x1018), Pattern(300, 1));
  document.Set(Raw(0x1019), Pattern(300, 2));
  document.Set(Raw(0x1023), Words({7}));
  // 23028 bytes is the most that the record takes; one byte more is refused below.
  document.Set(Raw(0x102B), Pattern(23028, 3));
  CHECK(document.Set(kPropMakeCustomData, {}) == kErrNone);
  // The four bytes of 0x1023 are padded with zeros to 28, and the word 1 in front marks this short
  // form.
  CHECK(document.Get(Raw(0x1020)) == Join({Zeros(4), Pattern(300, 1), Pattern(300, 2),
                                           LinearTable({0, 1, 2}), Le32(1), Sized({7}, 28)}));
  // 844 is where the custom part starts: 4 bytes, two tables of 300 and one of 240. Here the word
  // in front is 2, for the long form.
  CHECK(Slice(document.Get(Raw(0x1028)), 844, 23032) == Join({Le32(2), Pattern(23028, 3)}));
  document.Set(Raw(0x102B), Zeros(23029));
  CHECK(document.Set(kPropMakeCustomData, {}) == kErrPropertyUnavailable);
}

}  // namespace qvk::test
