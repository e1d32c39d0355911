#include "profile/profile_builders.h"

namespace qvk::test {
namespace {

Bytes LeRecord(uint32_t id, uint32_t type, const Bytes& data) {
  return Join({Le16(id), Le16(type), Le32(static_cast<uint32_t>(data.size())), data});
}

const Bytes kEndRecord = LeRecord(0xFFFF, 0xFFFF, {});

Bytes NestedBlock(const Bytes& records) {
  return Join(
      {LeRecord(0x2FFF, 0xFFFF, {}), Scrambled(Sized(records, 244), kScramblePosItemBlock)});
}

const Bytes kText = Sized(Text("evening"), 32);
const Bytes kFirstWords = Words({11, 7, 13, 14, 0xDEADBEEF, 0xDEADBEEF});
const Bytes kNested = NestedBlock(
    Join({LeRecord(0x100A, 2, Text("one")), LeRecord(0x100D, 2, Text("two")), kEndRecord}));

// Every item has a value of its own, and the camera's settings make the computed grids differ.
Document FullProfile(int version, uint32_t model) {
  Document document = ReadyProfile(version, model);
  document.Set(kPropItem1002Text, kText);
  document.Set(kPropItems1030To1035, Words({11, 9, 13, 14, 0, 0, 0, 6}));
  document.Set(Raw(0x100D), Text("two"));
  document.Set(Raw(0x100A), Text("one"));
  document.Set(Raw(0x100C), Le16(0x0102));
  document.Set(Raw(0x1007), Pattern(1460, 7));
  document.Set(Raw(0x1004), Pattern(300, 4));
  document.Set(Raw(0x1005), Pattern(240, 5));
  document.Set(kPropCameraImport, CameraBlob(kLongBlob, 1));
  return document;
}

// The frame of a version-2 FullProfile that has just built its block.
Bytes ExpectedFrame(const Document& document, int cameraClass, uint32_t size) {
  const auto item = [&](uint32_t id) { return document.Get(Raw(id)); };
  const auto pair = [&](uint32_t first, uint32_t second) {
    return Join({Scrambled(item(first), kScramblePosGridFirst),
                 Scrambled(item(second), kScramblePosGridSecond)});
  };
  const auto nested = [](uint32_t locator) { return Join({Le32(locator), kNested, Le32(0x0102)}); };
  const Bytes header = Join({cameraClass < 8 ? Le16(size) : Le32(size), Le16(130), kText});
  const Bytes allWords = Join({kFirstWords, Words({0, 6})});
  if (cameraClass <= 2) {
    const Bytes tables =
        Join({item(0x1007), item(0x1004), Scrambled(item(0x1005), kScramblePosTable240)});
    return Join(
        {header,
         cameraClass == 1 ? Join({tables, kNested}) : Join({Le32(0xFC0028), kNested, tables}),
         Le16(1), Le16(1), Scrambled(item(0x1022), kScramblePosGrid9First),
         Scrambled(item(0x102A), kScramblePosGrid9Second)});
  }
  if (cameraClass == 3) return Join({header, nested(0xFC0028), pair(0x1022, 0x102A)});
  const Bytes wideHead = Join({header, Zeros(2), allWords, nested(0xFC004C)});
  if (cameraClass == 10) return Join({wideHead, item(0x1F04), item(0x1F03)});
  const Bytes grids = Join({pair(0x1F00, 0x1F01), pair(0x1022, 0x102A)});
  if (cameraClass == 4) return Join({header, nested(0xFC0028), grids});
  if (cameraClass == 5) return Join({header, kFirstWords, nested(0xFC0040), grids});
  if (cameraClass <= 7) return Join({header, allWords, nested(0xFC0048), grids});
  if (cameraClass == 8) return Join({wideHead, grids});
  return Join({wideHead, grids, Scrambled(item(0x1F02), kScramblePosGridFirst)});
}

constexpr uint32_t kBlockSizes[] = {0,     8164,  8168,  8528,  16720, 16744,
                                    16752, 16752, 78980, 83076, 431616};

bool Has(const Document& document, uint32_t item) { return document.Size(Raw(item)).size != 0; }

uint32_t Digest(const Bytes& bytes, uint32_t digest) {
  for (const uint8_t byte : bytes) digest = (digest ^ byte) * 16777619;
  return digest;
}

}  // namespace

TEST_CASE("each class's camera block has its layout, and importing it restores the items") {
  for (int cameraClass = 1; cameraClass <= 10; ++cameraClass) {
    CAPTURE(cameraClass);
    const uint32_t frameSize = kBlockSizes[cameraClass] - 40;
    const auto source = FullProfile(2, kModelOfClass[cameraClass]);
    const Bytes block = source.Get(kPropCameraData);
    CHECK(source.Size(kPropCameraData) == SizeAnswer{0, kDataTypeByteBlock, frameSize + 40});
    CHECK(block ==
          Join({Words({1, frameSize}), kText, ExpectedFrame(source, cameraClass, frameSize)}));
    CHECK(source.GetStatus(kPropCameraData, block.size() + 1) == kErrPropertyUnavailable);

    const auto target = Document::Empty(kKindGX2, kModelOfClass[cameraClass]);
    CHECK(target.Set(kPropCameraData, Sized(block, block.size() - 1)) == kErrPropertyUnavailable);
    CHECK(target.Set(kPropCameraData, block) == kErrNone);
    const struct {
      uint32_t item;
      int firstClass, lastClass;
    } restored[] = {{0x1002, 1, 10}, {0x1009, 1, 10}, {0x100A, 1, 10}, {0x100D, 1, 10},
                    {0x1022, 1, 9},  {0x102A, 1, 9},  {0x1007, 1, 2},  {0x1004, 1, 2},
                    {0x1005, 1, 2},  {0x100B, 1, 2},  {0x100C, 3, 9},  {0x1031, 5, 10},
                    {0x1033, 5, 10}, {0x1035, 6, 10}};
    for (const auto& r : restored) {
      CAPTURE(r.item);
      if (cameraClass >= r.firstClass && cameraClass <= r.lastClass) {
        CHECK(target.Get(Raw(r.item)) == source.Get(Raw(r.item)));
      } else {
        CHECK(!Has(target, r.item));
      }
    }
  }
}

TEST_CASE("a transfer block is a frame behind a copy of its words") {
  const auto small = FullProfile(2, kCameraModelTransfer16728);
  const Bytes smallBlock = small.Get(kPropTransferData);
  CHECK(smallBlock == Join({kFirstWords, ExpectedFrame(small, 5, 16704)}));
  CHECK(small.GetStatus(kPropTransferData, 16744) == kErrPropertyUnavailable);

  const auto usual = FullProfile(2, kProfileClass5Model03);
  const Bytes usualBlock = usual.Get(kPropTransferData);
  CHECK(usualBlock == Join({kFirstWords, Words({0, 6}), ExpectedFrame(usual, 6, 16712)}));
  CHECK(usual.Set(kPropTransferData, usualBlock) == kErrPropertyUnavailable);

  CHECK(BuildStatus(FullProfile(2, kProfileClass5Model02), kPropTransferData) ==
        kErrPropertyUnavailable);
}

TEST_CASE("version 3 limits the last two words of its blocks") {
  const auto document = FullProfile(3, kProfileClass6Model01);
  CHECK(Slice(document.Get(kPropCameraData), 100, 8) == Words({1, 5}));
  CHECK(Slice(document.Get(kPropTransferData), 24, 8) == Words({1, 5}));
}

TEST_CASE("a block is built as far as its items go") {
  const auto document = Blank(2);
  document.Set(Raw(0x1031), Le32(9));
  document.Set(Raw(0x1035), Le32(9));
  document.Set(Raw(0x1022), Pattern(4096, 1));
  Bytes block(16752);
  CHECK(document.GetInto(kPropCameraData, block) == kErrBuildFailed);
  CHECK(Slice(block, 76, 32) == Words({0, 3, 0, 0, 0xDEADBEEF, 0xDEADBEEF, 4, 4}));
  CHECK(Slice(block, 368, 4096) == Scrambled(Pattern(4096, 1), kScramblePosGridFirst));

  document.Set(kPropCameraModelId, Le32(kProfileClass3Model01));
  document.Set(Raw(0x102A), Zeros(5000));
  CHECK(BuildStatus(document) == (kErrPropertyUnavailable | kErrBadDataSize));

  // The defaults go with the block's layout, not with the model.
  const auto large = ReadyProfile(2, kProfileClass10Model01);
  CHECK(Slice(large.Get(kPropCameraData), 104, 8) == Words({2, 4}));
  block.resize(16744);
  CHECK(large.GetInto(kPropTransferData, block) == kErrPropertyUnavailable);
  CHECK(Slice(block, 24, 8) == Words({4, 4}));
}

TEST_CASE("the nested block stops at the first item that does not fit") {
  const auto document = FullProfile(2, kProfileClass3Model01);
  document.Set(Raw(0x100A), Bytes(228, 'x'));
  CHECK(Slice(document.Get(kPropCameraData), 80, 252) ==
        NestedBlock(Join({LeRecord(0x100A, 2, Bytes(228, 'x')), kEndRecord})));
  document.Set(Raw(0x100A), Bytes(229, 'x'));
  CHECK(Slice(document.Get(kPropCameraData), 80, 252) == NestedBlock(kEndRecord));
}

TEST_CASE("templates, and what importing them does") {
  const auto templateOf = [](const Document& document) {
    return document.Get(kPropCameraData, kParamCameraDataTemplate);
  };
  const auto class2 = Document::Empty(kKindGX2, kProfileClass2Model01);
  CHECK(templateOf(class2) == Zeros(8168));
  CHECK(class2.GetStatus(kPropCameraData, 40, kParamCameraDataTemplate) == kErrNone);
  CHECK(class2.GetStatus(kPropCameraData, 39, kParamCameraDataTemplate) == kErrPropertyUnavailable);
  CHECK(class2.Set(kPropCameraData, Zeros(8168)) == kErrPropertyUnavailable);

  const auto class3 = Document::Empty(kKindGX2, kProfileClass3Model01);
  CHECK(templateOf(class3) == Join({Sized(Words({0, 8488}), 40), Sized(Le32(0xFFFF2128), 36),
                                    Sized(Le32(0xFC0028), 8452)}));
  CHECK(class3.GetStatus(kPropCameraData, 40, kParamCameraDataTemplate) == kErrPropertyUnavailable);
  CHECK(class3.Set(kPropCameraData, templateOf(class3)) == kErrNone);
  CHECK(class3.Set(kPropCameraData, Sized(Words({1, 8489}), 8528)) == kErrNone);
  CHECK(!Has(class3, 0x1009));

  const auto class10 = Document::Empty(kKindGX2, kProfileClass10Model01);
  CHECK(templateOf(class10) ==
        Join({Sized(Words({0, 431576}), 40), Sized(Words({0x95D8, 0xFFFF}), 72),
              Sized(Le32(0xFC004C), 431504)}));
  CHECK(class10.Set(kPropCameraData, templateOf(class10)) == kErrNone);
  CHECK(class10.GetNumber(kPropItem1009) == 0xFFFF);
}

TEST_CASE("an import follows the locator, and stores nothing when it or a record leads outside") {
  const Bytes item = LeRecord(0x100A, 2, Text("in"));
  const struct {
    std::string label;
    uint32_t locator;
    Bytes nested;
    uint32_t status;
    std::string stored;
  } cases[] = {
      {"plain, to the last byte", 0x000A0040, item, 0, "in"},
      {"elsewhere", 0x000A0044, Join({Zeros(4), item}), 0, "in"},
      {"under its other id", 0xFC0040, NestedBlock(LeRecord(0x2001, 1, Text("in"))), 0, "in"},
      {"behind a stranger", 0xFC0040, NestedBlock(Join({LeRecord(0x1012, 4, Le32(1)), item})), 0,
       "in"},
      {"behind the end", 0xFC0040, NestedBlock(Join({kEndRecord, item})), 0, ""},
      {"behind a late mark", 0xFC0040, Join({LeRecord(1, 1, {}), LeRecord(0x2FFF, 1, {}), item}), 0,
       ""},
      {"record one byte over", 0x00090040, item, 80, ""},
      {"huge record", 0xFC0040, NestedBlock(Join({item, Words({0x2100D, 0xFFFFFFFF})})), 80, ""},
      {"length one byte over", 0x41010040, item, 80, ""},
      {"offset outside", 0x0000FFFF, item, 80, ""},
  };
  for (const auto& c : cases) {
    CAPTURE(c.label);
    Bytes block = Sized(Join({Words({1, 16704}), Text("preamble")}), 16744);
    Put(block, 44, Text("frame"));
    Put(block, 80, Le32(9));
    Put(block, 100, Join({Le32(c.locator), c.nested}));
    const auto document = Document::Empty(kKindGX2, kProfileClass5Model01);
    CHECK(document.Set(kPropCameraData, block) == c.status);
    CHECK((Has(document, 0x100A) ? document.GetText(Raw(0x100A)) : "") == c.stored);
    CHECK(!Has(document, 0x1012));
    CHECK(document.Size(kPropItem1002Text).size == (c.status == kErrNone ? 32 : 0));
    if (c.status != kErrNone) continue;
    CHECK(document.GetText(kPropItem1002Text) == "frame");
    CHECK(document.GetNumber(Raw(0x1030)) == 7);
  }
}

TEST_CASE("a camera blob's version picks its form, and its tables are descrambled") {
  const auto document = Blank(2);
  for (const uint32_t version : {0u, 0x20000000u, 0x20000002u}) {
    CHECK(document.Set(kPropCameraImport, Sized(Le32(version), 14796)) == kErrBuildFailed);
  }
  CHECK(document.Set(kPropCameraImport, Zeros(3)) == kErrPropertyUnavailable);
  const std::pair<uint32_t, bool> isShort[] = {
      {0x20000001, true},  {0x20000003, true}, {0x20000007, true},  {0x20000008, false},
      {0x20000009, false}, {0x2000000A, true}, {0x2000000B, false}, {0xFFFFFFFF, false}};
  for (const auto& [version, shortForm] : isShort) {
    const size_t size = shortForm ? 7492 : 14796;
    const Bytes blob = Join({Le32(version), Pattern(size, version)});
    Bytes plain = Sized(blob, size);
    for (size_t segment = 4; segment < size - 8; segment += shortForm ? 1496 : 2464) {
      for (const size_t table : {12, 252, 496, 736}) {
        const uint32_t position =
            table == 12 || table == 496 ? kScramblePosBlobTableA : kScramblePosBlobTableB;
        Put(plain, segment + table, Scrambled(Slice(blob, segment + table, 240), position));
      }
    }
    CHECK(document.Set(kPropCameraImport, Sized(blob, size - 1)) == kErrPropertyUnavailable);
    CHECK(document.Set(kPropCameraImport, blob) == kErrNone);
    CHECK(document.Get(Raw(0x0210)) == plain);
    CHECK(document.Size(kPropCameraImport).size == size);
  }
  CHECK(document.GetStatus(kPropCameraImport, 14796) == kErrPropertyUnavailable);
}

// The digests were recorded, not worked out. They hold every build to the same bytes, and with them
// the scrambler's whole key and its start positions.
TEST_CASE("every build computes the same blocks") {
  // Camera settings that land between the points, and beyond the grid on both sides.
  Bytes table = LinearTable({1, 2, 0}, 70001);
  Put(table, 4 * 5, Le32(-23456));
  Put(table, 4 * 39, Le32(-4321));
  const Bytes blob = CameraBlob(kLongBlob, 1, table);
  for (const auto& [version, expected] : {std::pair{2, 0x3A5F3B4Du}, {3, 0x019F1483u}}) {
    uint32_t digest = Digest(blob, 0);
    const auto document = FullProfile(version, kModelOfClass[1]);
    document.Set(Raw(0x1071), Join({Le16(4), Pattern(384, 3)}));
    document.Set(kPropCameraImport, blob);
    for (int cameraClass = 1; cameraClass <= 10; ++cameraClass) {
      document.Set(kPropCameraModelId, Le32(kModelOfClass[cameraClass]));
      digest = Digest(document.Get(kPropCameraData), digest);
    }
    document.Set(kPropCameraModelId, Le32(kProfileClass5Model20));
    digest = Digest(document.Get(kPropCameraData), digest);
    digest = Digest(document.Get(kPropTransferData), digest);
    CHECK(digest == expected);
  }
}

}  // namespace qvk::test
