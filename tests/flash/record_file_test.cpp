/*
 * Checks how STB flash settings files are opened, read, changed and written back, through buffers,
 * streams and paths. A file is a header with a record count, followed by records that each carry
 * an id, a type, a length and data. Small helpers build such files byte by byte, so a test can
 * compare the written content with an exact expectation. Set changes the document alone; the
 * target is written when Reflect is called.
 */
#include "support/document.h"
#include "support/temp_folder.h"

namespace qvk::test {
namespace {

// Twelve bytes: the version, the record count and four bytes that may hold anything when read but
// are written back as zero.
Bytes Header(uint32_t count, uint32_t version = 1) {
  return Join({Be32(version), Be32(count), Zeros(4)});
}

// Twelve bytes of id, type and data length, then the data with no padding.
Bytes Record(uint32_t id, uint32_t type, const Bytes& data) {
  return Join({Be32(id), Be32(type), Be32(static_cast<uint32_t>(data.size())), data});
}

const Bytes kMode5 = Record(kFlashPropMode, kDataTypeUInt8, {5});
const Bytes kSmallFile = Join({Header(1), kMode5});

}  // namespace

TEST_CASE("an STB file gives its records, at their usual size only") {
  // Numbers in the data have their low byte first, so 0x23, 0x01 reads as 0x0123.
  const auto document = Document::FromBuffer(
      kKindSTB, Join({Header(3), kMode5, Record(kFlashProp2031, kDataTypeUInt16, {0x23, 0x01}),
                      Record(kFlashProp2006, kDataTypeString, {1, 2, 3})}));
  CHECK(document.Get(kFlashPropMode) == Bytes{5});
  CHECK(document.GetNumber(kFlashProp2031) == 0x0123);
  CHECK(document.GetStatus(kFlashPropMode, 2) == kErrInvalidParameter);
  // Size reports what the record holds, 3 bytes, but a read has to ask for the property's usual
  // size. Asking for 3 is therefore a bad parameter, and asking for 1 finds a record that does not
  // match.
  CHECK(document.Size(kFlashProp2006) == SizeAnswer{kErrNone, kDataTypeString, 3});
  CHECK(document.GetStatus(kFlashProp2006, 1) == kErrRecordMismatch);
  CHECK(document.GetStatus(kFlashProp2006, 3) == kErrInvalidParameter);

  // The file has no record for these three ids. 201F still reports a size although reading it
  // fails, while 2010 and 2032 read as zero.
  CHECK(document.Size(kFlashProp201F) == SizeAnswer{kErrNone, kDataTypeString, 32});
  CHECK(document.GetStatus(kFlashProp201F, 32) == kErrRecordMismatch);
  CHECK(document.Get(kFlashProp2010) == Bytes{0});
  CHECK(document.Get(kFlashProp2032) == Bytes{0});
  PropertyDesc desc;
  CHECK(QvkLxpGetPropertyDesc(document.Ref(), kFlashPropMode, &desc) == kErrNotSupported);

  std::vector<uint32_t> unavailable;
  for (uint32_t id = 0x2002; id <= 0x2034; ++id) {
    if (document.Size(id).status == kErrPropertyUnavailable) unavailable.push_back(id);
  }
  CHECK(unavailable == std::vector<uint32_t>{0x2002, 0x2004, 0x200F, 0x2020, 0x2021, 0x2022, 0x2023,
                                             0x2025, 0x2034});
  CHECK(document.GetStatus(kFlashPropRecord, 48) == kErrPropertyUnavailable);
  CHECK(document.Set(kFlashProp2034, {0}) == kErrPropertyUnavailable);
}

TEST_CASE("a malformed STB file does not open") {
  // The small file has 25 bytes: 12 of header, 12 of record header and 1 of data, so the cuts at
  // 22 and 24 fall inside the record header and just before the data. In the last case the data
  // would end at 24 + 0xFFFFFFF8, which wraps to 16 in 32 bits and would seem to lie within the
  // file.
  const struct {
    std::string label;
    Bytes file;
  } cases[] = {
      {"only a header", Header(0)},
      {"version 2", Join({Header(1, 2), kMode5})},
      {"type 9", Join({Header(1), Record(kFlashPropMode, kDataTypeUInt32, Zeros(4))})},
      {"too few records", Join({Header(2), kMode5})},
      {"half a record header", Sized(kSmallFile, 22)},
      {"no data", Sized(kSmallFile, 24)},
      {"a size that would wrap", Join({Sized(kSmallFile, 20), Be32(0xFFFFFFF8), Zeros(8)})},
  };
  for (const auto& c : cases) {
    CAPTURE(c.label);
    CHECK(Document::FromBuffer(kKindSTB, c.file).OpenStatus() == kErrUnknownFormat);
  }
}

TEST_CASE("an STB write-back keeps unknown and repeated records, and adds new ones last") {
  // An unknown id without data and a second mode record; setting the mode must change the first
  // one and leave these as they are.
  const Bytes others = Join({Record(0x12003, kDataTypeString, {}), kMode5});
  FakeStream stream(Join({Be32(1), Be32(3), Be32(0xAABBCCDD), kMode5, others}));
  const auto document = Document::FromStream(kKindSTB, stream);
  // One byte is too short for this two-byte property and is refused, yet the mode below takes
  // three bytes where one is usual.
  CHECK(document.Set(kFlashProp2024, {7}) == kErrInvalidParameter);
  CHECK(document.Set(kFlashProp2024, {0x2C, 0x01}) == kErrNone);
  CHECK(document.Set(kFlashPropMode, {1, 2, 3}) == kErrNone);
  CHECK(document.Reflect() == kErrNone);
  const Bytes rest = Join({others, Record(kFlashProp2024, kDataTypeUInt16, {0x2C, 0x01})});
  CHECK(stream.content ==
        Join({Header(4), Record(kFlashPropMode, kDataTypeUInt8, {1, 2, 3}), rest}));

  // The new content is two bytes shorter and the stream is not cut, so its last two old bytes
  // stay. Reading it again still works because the record count decides where the records end.
  CHECK(document.Set(kFlashPropMode, {5}) == kErrNone);
  CHECK(document.Reflect() == kErrNone);
  CHECK(stream.content == Join({Header(4), kMode5, rest, /* the old tail */ {0x2C, 0x01}}));
  // Opening reads from where the stream stands, so it has to be rewound first.
  stream.position = 0;
  CHECK(Document::FromStream(kKindSTB, stream).GetNumber(kFlashProp2024) == 300);
}

TEST_CASE("a new flash settings file can be made under either extension") {
  for (const std::string name : {"new.stb", "new.FLASHSETTING", "new.flashSetting"}) {
    CAPTURE(name);
    const TempFolder folder;
    const std::string path = folder.Path(name);
    {
      const auto document = Document::FromPath(path, kFileCreateNew, kFileAccessWrite);
      CHECK(document.Reflect() == kErrWrongState);
      CHECK(document.Set(kFlashPropMode, {5}) == kErrNone);
      CHECK(document.Reflect() == kErrNone);
    }
    // The writing document is gone at this point, as its scope has ended.
    CHECK(folder.Read(name) == kSmallFile);
    const auto document =
        Document::FromWidePath({path.begin(), path.end()}, kFileOpenExisting, kFileAccessRead);
    CHECK(document.GetNumber(kFlashPropMode) == 5);
    CHECK(document.Reflect() != kErrNone);
  }
}

TEST_CASE("an STB file of under 13 bytes opens only for writing, and is not read") {
  const TempFolder folder;
  // Version 9 with seven absent records could not pass as a valid file, so a successful open for
  // writing shows that these twelve bytes are not parsed.
  const std::string path = folder.Write("short.stb", Header(7, 9));
  CHECK(Document::FromPath(path, kFileOpenExisting, kFileAccessRead).OpenStatus() ==
        kErrUnknownFormat);
  CHECK(Document::FromPath(path, kFileOpenExisting, kFileAccessWrite).OpenStatus() == kErrNone);
}

TEST_CASE("an STB document reports what its stream refuses") {
  FakeStream stream(kSmallFile);
  // The test body runs anew for each innermost subcase, so exactly one of the two failures is set
  // when the check below them runs.
  SUBCASE("opening") {
    SUBCASE("length") { stream.lengthStatus = FakeStream::kHostFailure; }
    SUBCASE("read") { stream.readStatus = FakeStream::kHostFailure; }
    CHECK(Document::FromStream(kKindSTB, stream).OpenStatus() == FakeStream::kHostFailure);
  }
  SUBCASE("the read starts where the stream stands") {
    // From here 24 of the 25 bytes are left, too few for a read of the whole length.
    stream.position = 1;
    CHECK(Document::FromStream(kKindSTB, stream).OpenStatus() == kErrReadFailed);
  }
  SUBCASE("writing back") {
    SUBCASE("seek") { stream.seekStatus = FakeStream::kHostFailure; }
    SUBCASE("write") { stream.writeStatus = FakeStream::kHostFailure; }
    const auto document = Document::FromStream(kKindSTB, stream);
    CHECK(document.Set(kFlashPropMode, {1}) == kErrNone);
    CHECK(document.Reflect() == FakeStream::kHostFailure);
    CHECK(stream.content == kSmallFile);
  }
}

}  // namespace qvk::test
