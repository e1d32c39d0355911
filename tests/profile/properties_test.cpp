#include "profile/profile_builders.h"

namespace qvk::test {

TEST_CASE("loaded items have the types and the byte order of the host") {
  const struct {
    uint32_t type;
    Bytes stored;
    uint32_t dataType;
    Bytes value;
  } cases[] = {
      {1, {1}, kDataTypeUInt8, {1}},
      {1, {1, 2}, kDataTypeByteBlock, {1, 2}},
      {2, {1, 2}, kDataTypeString, {1, 2}},
      {3, {1, 2}, kDataTypeUInt16, {2, 1}},
      {3, {1, 2, 3, 4, 5}, kDataTypeUInt16Array, {2, 1, 4, 3, 0}},
      {4, {1, 2, 3, 4}, kDataTypeUInt32, {4, 3, 2, 1}},
      {4, {1, 2, 3, 4, 5, 6}, kDataTypeUInt32Array, {4, 3, 2, 1, 0, 0}},
      {0xFFFF, {1, 2}, 0, {1, 2}},
  };
  for (const auto& c : cases) {
    CAPTURE(c.dataType);
    const auto document = Document::FromBuffer(
        kKindGX2, ProfileFile(0x2001, Sealed(Record(0x777, c.type, c.stored))));
    CHECK(document.Size(Raw(0x777)).dataType == c.dataType);
    CHECK(document.Get(Raw(0x777)) == c.value);
    CHECK(document.GetStatus(Raw(0x777), c.value.size() - 1) == kErrBadDataSize);
    CHECK(document.GetStatus(Raw(0x777), 9) == (c.type == 2 ? kErrNone : kErrPropertyUnavailable));
    // An unknown item keeps the size that it came with.
    CHECK(document.Set(Raw(0x777), Zeros(9)) == kErrBadDataSize);
    CHECK(document.Set(Raw(0x777), c.value) == kErrNone);
  }
}

TEST_CASE("a set obeys the table of known items") {
  const auto document =
      Document::FromBuffer(kKindGX2, ProfileFile(0x2001, Record(0x1012, 4, Zeros(8))));
  CHECK(document.Get(Raw(0x1012)).size() == 8);
  CHECK(document.Set(Raw(0x1012), Zeros(8)) == kErrBadDataSize);
  CHECK(document.Set(Raw(0x1012), Zeros(4)) == kErrNone);

  CHECK(document.Set(Raw(0x1002), Zeros(33)) == kErrBadDataSize);
  CHECK(document.Size(Raw(0x1002)) == SizeAnswer{kErrNone, kDataTypeString, 0});
  CHECK(document.Set(Raw(0x1002), Text("brief")) == kErrNone);
  CHECK(document.Get(Raw(0x1002)) == Sized(Text("brief"), 32));

  CHECK(document.Set(Raw(0x9030), Le32(6)) == kErrNone);
  CHECK(document.Size(Raw(0x1030)) == SizeAnswer{kErrPropertyUnavailable, 0, 0});
  CHECK(document.Set(Raw(0x1063), Le32(6)) == kErrPropertyUnavailable);
  CHECK(document.Size(Raw(0x1063)).status == kErrPropertyUnavailable);

  // Other ids have the size of the item in their low half, and no data.
  CHECK(document.Size(0x50009030) == SizeAnswer{kErrNone, kDataTypeUInt32, 4});
  CHECK(document.GetStatus(0x50009030, 4) == kErrPropertyUnavailable);
  CHECK(document.Set(0x50009030, Le32(1)) == kErrPropertyUnavailable);
}

TEST_CASE("a profile's text and base code") {
  const auto document = Blank(2);
  const std::pair<Bytes, Bytes> texts[] = {
      {Bytes(40, 'a'), Bytes(32, 'a')}, {Text("abc"), Text("abc")}, {{'a', 0, 'c'}, Text("a")}};
  for (const auto& [given, stored] : texts) {
    CHECK(document.Set(kPropItem1002Text, given) == kErrNone);
    CHECK(document.Get(kPropItem1002Text) == Sized(stored, 32));
  }
  CHECK(document.GetStatus(kPropItem1002Text, 31) == kErrPropertyUnavailable);
  CHECK(document.Set(0x8200, Text("other")) == kErrNone);
  CHECK(document.GetText(Raw(0x9002)) == "other");

  CHECK(document.Set(0x8114, Le32(0x70005)) == kErrNone);
  CHECK(document.Get(Raw(0x9009)) == Le16(5));
  CHECK(document.GetStatus(kPropItem1009, 4) == kErrPropertyUnavailable);
  CHECK(document.GetStatus(kPropItem1009, 2) == kErrBadDataSize);
  CHECK(document.Set(kPropItem1009, Le16(5)) == kErrBadDataSize);
}

TEST_CASE("some missing items have stand-ins") {
  const auto document = Document::Empty(kKindGX2, kClass7Model);
  CHECK(document.GetNumber(Raw(0x1011)) == 1);
  CHECK(document.Size(Raw(0x1023)).status == kErrPropertyUnavailable);
  document.Set(Raw(0x1010), Words({1, 2}));
  document.Set(Raw(0x102B), Words({3}));
  CHECK(document.Get(Raw(0x1023)) == Words({1, 2}));
  CHECK(document.Get(Raw(0x102B)) == Words({3}));
  document.Set(kPropFileVersion, Le16(0x1000));
  CHECK(document.Size(Raw(0x1011)).status == kErrPropertyUnavailable);
  CHECK(document.GetStatus(Raw(0x1011), 4) == kErrPropertyUnavailable);
}

TEST_CASE("the record of words takes its defaults from the base code and the class") {
  const struct {
    uint32_t code, cameraClass, word1030, word1034, word1035;
  } cases[] = {{130, 7, 3, 4, 4},  {130, 8, 3, 2, 4}, {132, 7, 0, 2, 2}, {133, 9, 3, 2, 2},
               {136, 10, 3, 1, 1}, {5, 6, 3, 4, 4},   {131, 10, 3, 2, 3}};
  for (const auto& c : cases) {
    CAPTURE(c.code);
    const auto document = Document::Empty(kKindGX2, kModelOfClass[c.cameraClass]);
    CHECK(document.GetStatus(kPropItems1030To1035, 32) == kErrPropertyUnavailable);
    document.Set(kPropItem1009, Le32(c.code));
    document.Set(Raw(0x1031), Le32(9));
    document.Set(Raw(0x1034), Le32(9));
    CHECK(document.Get(kPropItems1030To1035) ==
          Words({0, c.word1030, 0, 0, 0, 0, c.word1034, c.word1035}));
  }
}

TEST_CASE("setting the record of words can leave its last two alone") {
  const auto document = Blank(2);
  CHECK(document.Set(kPropItems1030To1035, Words({1, 2, 3, 4, 5, 6, 7, 8})) == kErrNone);
  CHECK(document.Set(kPropItems1030To1035, Words({11, 12, 13, ~0u, 0, 0, ~0u, ~0u})) == kErrNone);
  CHECK(document.Set(0x8115, Words({21, 22, 0, 0, 0, 0, 0, 0})) == kErrNone);
  CHECK(document.Get(kPropItems1030To1035) == Words({11, 12, 13, ~0u, 0, 0, 7, 8}));
  CHECK(document.GetNumber(Raw(0x1030)) == 12);
  CHECK(document.GetNumber(Raw(0x9031)) == 21);
  CHECK(document.Size(kPropItems1030To1035).dataType == kDataTypeRecord32);
  CHECK(document.Set(kPropItems1030To1035, Zeros(31)) == kErrInvalidParameter);
  CHECK(document.GetStatus(kPropItems1030To1035, 33) == kErrInvalidParameter);
}

TEST_CASE("a model change creates the model's items and answers for the base code") {
  CHECK(Document::Empty(kKindGX3, kProfileRefusedModel10).OpenStatus() == kErrUnknownFormat);

  const auto document = Blank(2);
  const auto has = [&](uint32_t item) { return document.Size(Raw(item)).status == kErrNone; };
  CHECK(document.Set(kPropCameraModelId, Le32(kProfileRefusedModel01)) == kErrPropertyUnavailable);
  CHECK(!has(0x1022));
  CHECK(document.Set(kPropCameraModelId, Le32(kProfileClass2Model01)) == kErrPropertyUnavailable);
  CHECK((has(0x1022) && has(0x1003) && !has(0x100C)));
  document.Set(kPropItem1009, Le32(136));
  CHECK(document.Set(kPropCameraModelId, Le32(kProfileClass3Model01)) == kErrNone);
  CHECK(has(0x100C));
  CHECK(document.Set(kPropCameraModelId, Le16(1)) == kErrBadDataSize);
  CHECK(document.GetStatus(kPropCameraModelId, 8) == kErrBadDataSize);
  CHECK(document.GetNumber(kPropCameraModelId) == kProfileClass3Model01);

  const auto newer = ReadyProfile(3, kProfileClass5Model20, 136);
  CHECK(newer.Set(kPropCameraModelId, Le32(kProfileClass5Model19)) == kErrNotSupported);
  CHECK(newer.GetNumber(kPropCameraModelId) == kProfileClass5Model19);
}

}  // namespace qvk::test
