/*
 * Checks how a profile is opened, changed and written back, mostly through a FakeStream whose
 * content and count of writes can be inspected. A profile is a header with the version, then
 * records, then normally a checksum record. Documents are made from a buffer or a stream, changed
 * with Set and written with Reflect, though setting the version writes at once. Numbers go in and
 * out of Set in little-endian order, while the file holds them in big-endian order.
 */
#include "profile/profile_builders.h"

namespace qvk::test {
namespace {

const Bytes kGolden = {0x00, 0x00, 0x20, 0x01, 0x5A, 0x51, 0x4E, 0x00, 0x00, 0x00, 0x00,
                       0x36, 0x4C, 0xC9, 0xD3, 0x66, 0x54, 0xD4, 0x40, 0x6A, 0xCF, 0x6D,
                       0x94, 0xCA, 0x32, 0xBB, 0xD3, 0x32, 0xAC, 0x6C, 0xBC, 0xB5, 0x83,
                       0x2F, 0xE3, 0x67, 0x0F, 0x6D, 0x18, 0x71, 0x68, 0x3A, 0x13, 0x1D,
                       0x08, 0xA1, 0x52, 0x03, 0x17, 0x1F, 0xBC, 0xB7, 0x45, 0x50, 0x0D,
                       0x71, 0xAA, 0x87, 0xB3, 0xC2, 0xE8, 0x22, 0x76, 0x3D, 0x82, 0x63};

const Bytes kBaseCode = Record(0x1009, 3, Be16(131));

}  // namespace

TEST_CASE("the golden profile is read and written byte for byte") {
  const auto read = Document::FromBuffer(kKindGX3, kGolden);
  CHECK(read.GetNumber(kPropFileVersion) == 0x2001);
  CHECK(read.GetNumber(kPropItem1009) == 131);
  CHECK(read.GetNumber(Raw(0x1030)) == 0x01020304);
  CHECK(read.GetText(Raw(0x100A)) == "dusk");

  FakeStream stream;
  // The stream is empty, so this first writes a fresh profile of version 0x2001. The items must
  // then be set in the golden file's order, because that is the order in which they are written.
  const auto made = Document::FromStream(kKindGX2, stream);
  made.Set(kPropItem1009, Le32(131));
  made.Set(Raw(0x1030), Le32(0x01020304));
  made.Set(Raw(0x100A), Text("dusk"));
  CHECK(made.Reflect() == kErrNone);
  CHECK(stream.content == kGolden);
}

TEST_CASE("a profile's header decides whether it opens, and the version that is written back") {
  const auto with = [](size_t offset, const Bytes& bytes) {
    Bytes file = kGolden;
    Put(file, offset, bytes);
    return file;
  };
  // Each of these spoils one thing: a byte that must be zero, the version (0x5001 and 0x2101), the
  // field at offset 8, or the length by cutting the file short.
  for (const Bytes& file :
       {with(1, {1}), with(7, {1}), with(2, {0x50}), with(2, {0x21}), with(8, Be32(0xFFFFFFFF)),
        Sized(kGolden, 11), Sized(kGolden, kGolden.size() - 1)}) {
    CHECK(Document::FromBuffer(kKindGX2, file).OpenStatus() == kErrUnknownFormat);
  }
  // 0x2005 opens and reads back as 0x2005, but is written as 0x2001. The other two versions are
  // written as they were read.
  for (const auto& [read, written] :
       {std::pair{0x2005, 0x2001}, {0x3001, 0x3001}, {0x4000, 0x4000}}) {
    const auto document = Document::FromBuffer(kKindGX2, Join({with(2, Be16(read)), Text("tail")}));
    CHECK(document.GetNumber(kPropFileVersion) == read);
    CHECK(document.Reflect() == kErrNone);
    // Bytes behind the profile are not part of it and must survive the write.
    CHECK(document.Buffer() == Join({with(2, Be16(written)), Text("tail")}));
  }
}

TEST_CASE("an empty stream becomes a fresh profile at once, even if it cannot be written") {
  FakeStream gx2, gx3, readOnly;
  // A fresh GX2 profile reports version 0 although its file says 0x2001; a GX3 one reports the
  // 0x3000 that it wrote.
  CHECK(Document::FromStream(kKindGX2, gx2).GetNumber(kPropFileVersion) == 0);
  CHECK(gx2.content == ProfileFile(0x2001, Sealed({})));
  CHECK(Document::FromStream(kKindGX3, gx3).GetNumber(kPropFileVersion) == 0x3000);
  CHECK(gx3.content == ProfileFile(0x3000, Sealed({})));
  readOnly.writeStatus = FakeStream::kHostFailure;
  CHECK(Document::FromStream(kKindGX2, readOnly).OpenStatus() == kErrNone);
}

TEST_CASE("opening writes nothing into a stream that cannot tell its length") {
  FakeStream stream(kGolden);
  // Without a length an empty stream cannot be told from a full one, and a fresh header would
  // destroy the profile in it.
  stream.callbacks.getLength = nullptr;
  CHECK(Document::FromStream(kKindGX2, stream).OpenStatus() == kErrNone);
  CHECK(stream.content == kGolden);
}

TEST_CASE("setting a profile's version writes it, and a failed write is reported") {
  FakeStream stream;
  const auto document = Document::FromStream(kKindGX3, stream);
  CHECK(document.Set(kPropFileVersion, Le16(0x3002)) == kErrNone);
  CHECK(stream.content == ProfileFile(0x3002, Sealed({})));
  // The version takes exactly the two-byte form here: the same property given as four bytes is
  // refused.
  CHECK(document.Set(kPropFileVersion, Le32(0x3003)) == kErrPropertyUnavailable);
  CHECK(document.GetStatus(kPropFileVersion, 1) == kErrPropertyUnavailable);

  stream.writeStatus = FakeStream::kHostFailure;
  CHECK(document.Set(kPropFileVersion, Le16(0x3004)) == FakeStream::kHostFailure);
  // The failed write does not undo the change in memory.
  CHECK(document.GetNumber(kPropFileVersion) == 0x3004);
  // Writing would still fail as well, so the answer shows that the seek's error is the one that is
  // returned.
  stream.seekStatus = kErrSeekFailed;
  CHECK(document.Reflect() == kErrSeekFailed);

  const auto streamless = Document::Empty(kKindGX3, kClass7Model);
  CHECK(streamless.Set(kPropFileVersion, Le16(0x3002)) == kErrNone);
  // Without a stream, setting the version succeeds but an explicit write-back has nowhere to go.
  CHECK(streamless.Reflect() == kErrFileNotFound);
}

TEST_CASE("each profile version writes its own items, in the order they came") {
  const auto records = [](std::initializer_list<uint32_t> ids) {
    Bytes all;
    for (const uint32_t id : ids) all = Join({all, Record(id, 4, Be32(id))});
    return all;
  };
  // These must survive in both versions, odd ones included: an unknown id, a second 0x1009 of
  // another type, 1001 bytes of type 0xFFFF and a record without data.
  const Bytes both =
      Join({Record(0x9030, 4, Be32(5)), kBaseCode, Record(0x1009, 1, {7}),
            Record(0x1008, 0xFFFF, Pattern(1001, 1)), Record(0x1054, 4, {}),
            records({0x1002, 0x100A, 0x100C, 0x100D, 0x1011, 0x1012, 0x1018, 0x1019, 0x1021, 0x1023,
                     0x1029, 0x102B, 0x1030, 0x1031, 0x1032, 0x1033, 0x1055, 0x1080})});
  const Bytes newer =
      records({0x1034, 0x1035, 0x1060, 0x1061, 0x1062, 0x1063, 0x1064, 0x1065, 0x1070, 0x1071});
  // Neither version writes these two back, so both outputs are shorter than the input.
  const Bytes neither = records({0x1001, 0x1022});
  for (const uint32_t version : {0x2001, 0x3000}) {
    const auto document =
        Document::FromBuffer(kKindGX2, ProfileFile(version, Sealed(Join({newer, neither, both}))));
    // The first 0x1009 wins over the later one with the value 7, though both are written back.
    CHECK(document.GetNumber(kPropItem1009) == 131);
    CHECK(document.GetNumber(kPropCameraModelId) == 0);
    CHECK(document.Reflect() == kErrNone);
    const Bytes expected =
        ProfileFile(version, Sealed(version == 0x3000 ? Join({newer, both}) : both));
    // Old bytes may remain behind the shorter profile, so only the expected length is compared.
    CHECK(Sized(document.Buffer(), expected.size()) == expected);
  }
}

TEST_CASE(
    "a wrong checksum locks a profile, and damage before the checksum blocks its write-back") {
  // The checksum is the sum of the bytes before its record. Here these are the nonzero bytes of
  // kBaseCode, id, type, size and value, which come to 161.
  constexpr uint32_t kSum = 0x10 + 0x09 + 3 + 2 + 131;
  constexpr uint32_t kLocked = kErrChecksumMismatch;
  const Bytes badType = Record(0x1008, 5, {});
  // A later checksum also covers the earlier checksum record: 161 for the base code, 255 + 254 + 1
  // + 1 for that record's header and 161 for its data make 833. A mismatch is final, even if a
  // right checksum follows. Parsing damage behind a good checksum does no harm.
  const struct {
    std::string label;
    Bytes rest;
    uint32_t use;
    uint32_t write;
  } cases[] = {
      {"no checksum", {}, 0, 0},
      {"16-bit checksum", Record(0xFFFE, 3, Be16(kSum)), 0, 0},
      {"8-bit checksum", Record(0xFFFE, 1, {kSum, 9}), 0, 0},
      {"two checksums",
       Join({Record(0xFFFE, 1, {kSum}), Record(0xFFFE, 4, Be32(2 * kSum + 0xFF + 0xFE + 2))}), 0,
       0},
      {"wrong checksum", Record(0xFFFE, 4, Be32(kSum + 1)), kLocked, kLocked},
      {"empty checksum", Record(0xFFFE, 4, {}), kLocked, kLocked},
      {"wrong, then right",
       Join({Record(0xFFFE, 1, {0}), Record(0xFFFE, 4, Be32(kSum + 0xFF + 0xFE + 2))}), kLocked,
       kLocked},
      {"bad type", badType, 0, kLocked},
      {"half a header", {0x10, 0x08, 0}, 0, kLocked},
      {"data past the end", Join({Be16(0x1008), Be16(1), Be32(0xFFFFFFFC)}), 0, kLocked},
      {"bad type behind the checksum", Join({Record(0xFFFE, 4, Be32(kSum)), badType}), 0, 0},
  };
  for (const auto& c : cases) {
    CAPTURE(c.label);
    FakeStream stream(ProfileFile(0x3000, Join({kBaseCode, c.rest})));
    const auto document = Document::FromStream(kKindGX3, stream);
    // The size of an item is still told when the profile is locked; reading or setting values is
    // not allowed then.
    CHECK(document.Size(Raw(0x1009)) == SizeAnswer{kErrNone, kDataTypeUInt16, 2});
    CHECK(document.GetStatus(kPropItem1009, 4) == c.use);
    CHECK(document.Set(kPropCameraModelId, Le32(kClass7Model)) == c.use);
    CHECK(document.Reflect() == c.write);
    CHECK(document.Set(kPropFileVersion, Le16(0x3001)) == c.write);
    // A refused write must leave the stream untouched, not half written.
    CHECK((stream.writes == 0) == (c.write != kErrNone));
  }
}

}  // namespace qvk::test
