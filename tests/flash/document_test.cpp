// What an empty flash document does by itself, whatever its record's layout.
#include "flash/settings.h"

namespace qvk::test {
namespace {

// Every property shown, and the modes 0 to 2 offered.
const Unit kMulti = kExternalMulti.With({{5, 0xFF}, {6, 0x07}, {7, 0x01}, {15, 10}, {16, 0x02}});

}  // namespace

TEST_CASE("a new flash record has its model's size, and gives the request code in byte 0") {
  // The request is the parameter of the get, and the model decides which code it becomes. An
  // ordinary model turns request 4 into 6 and request 5 into 8, while kFlashModel01 passes 4 and 5
  // through unchanged.
  const Bytes newType = Sized({0, 0, 0xFF, 0xFF, 0x02}, 48);
  const struct {
    Values models;
    Bytes record;
    int forRequest4;
    int forRequest5;
  } cases[] = {
      {{kOrdinaryModel}, newType, 6, 8},
      {{kFlashModel08, kFlashModel09, kFlashModel12, kFlashModel13, kFlashModel14, kFlashModel15,
        kFlashModel16, kFlashModel18, kFlashModel19, kFlashModel20, kFlashModel23},
       newType,
       6,
       2},
      {{kFlashModel01, kFlashModel04}, Zeros(16), 4, 5},
      {{kFlashModel02}, Zeros(34), 4, 5},
      {{kFlashModel03}, Zeros(34), 4, 2},
      {{kFlashModel05, kFlashModel07, kFlashModel10, kFlashModel17, kFlashModel21, kFlashModel22},
       Zeros(34),
       6,
       2},
      {{kFlashModel06, kFlashModel11}, Zeros(34), 6, 8},
  };
  for (const auto& c : cases) {
    for (const uint32_t model : c.models) {
      CAPTURE(model);
      const auto document = Document::Empty(kKindSTB, model);
      // Byte 0 is the sole difference from the new record, so asking for the record must not mark
      // any setting as changed.
      CHECK(document.Get(kFlashPropRecord, 4) == Patched(c.record, {{0, c.forRequest4}}));
      CHECK(document.Get(kFlashPropRecord, 5) == Patched(c.record, {{0, c.forRequest5}}));
      // An empty document has no stream, and saving it still succeeds.
      CHECK(document.Reflect() == kErrNone);
    }
  }
  // In the table above this model answers request 5 with 2. Here it gives 8, so the code depends
  // on the record's content as well as on the model.
  CHECK(Settings(NewType(0x01, 0, 0, kFlashModel08)).Get(kFlashPropRecord, 5)[0] == 8);
}

TEST_CASE("only the oldest cameras have a wireless flash record") {
  const auto oldest = Document::Empty(kKindSTB, kFlashModel01);
  CHECK(oldest.Set(kFlashPropWirelessRecord, Bytes(14, 9)) == kErrNone);
  // The set stored 14 nines, but just bytes 1 to 3 come back. Byte 0 carries the request code 3,
  // and the nines after byte 3 are not part of the changes.
  CHECK(oldest.Get(kFlashPropWirelessRecord, 3) == Sized({3, 9, 9, 9}, 14));
  // The wireless record has taken the place of the settings record, whose size for this model was
  // 16.
  CHECK(oldest.Size(kFlashPropRecord) == SizeAnswer{kErrNone, kDataTypeByteBlock, 14});

  const auto newer = Document::Empty(kKindSTB, kFlashModel02);
  // The size is answered even for a camera that refuses the property. The refusal comes with the
  // get and the set.
  CHECK(newer.Size(kFlashPropWirelessRecord) == SizeAnswer{kErrNone, kDataTypeByteBlock, 14});
  CHECK(newer.GetStatus(kFlashPropWirelessRecord, 14) == kErrNotSupported);
  CHECK(newer.Set(kFlashPropWirelessRecord, Zeros(14)) == kErrNotSupported);
}

TEST_CASE("flash properties have the same sizes in every layout") {
  const Settings settings(kMulti);
  const Values unknown = {0x2000, 0x2002, 0x2004, 0x200C, 0x200F, 0x201F, 0x2021, 0x2025, 0x2035};
  for (const uint32_t id : Run(0x2000, 0x2035)) {
    CAPTURE(id);
    SizeAnswer expected = {kErrNone, kDataTypeUInt8, 1};
    if (id == kFlashProp2024 || id == kFlashProp2031) expected = {kErrNone, kDataTypeUInt16, 2};
    // For these ids the call succeeds without writing type or size, so a host that did not preset
    // its variables would read leftovers.
    if (std::ranges::count(unknown, id)) expected.dataType = expected.size = Document::kUntouched;
    CHECK(settings.Size(id) == expected);
  }
}

TEST_CASE("the bytes that all new flash records share") {
  // Byte 5 is 0xFF, and yet the settings below offer nothing: a disabled flash overrides what the
  // record says about them.
  const Unit disabled = NewType(0x11, 0, 0).With({{4, 0x02}, {5, 0xFF}, {14, 0x15}});
  CheckReads({
      {"disabled", disabled, kFlashPropEnable, 0, List({0, 1})},
      {"disabled", disabled, kFlashPropExternalUnit, 1, List({0, 1})},
      {"disabled", disabled, kFlashPropUnitKind, 1, Only(1)},
      {"disabled", disabled, kFlashPropMode, 0, kNoOffer},
      {"disabled", disabled, kFlashProp2005, 8, kNoOffer},
      {"disabled", disabled, kFlashProp2010, 0, kNoOffer},
      {"disabled", disabled, kFlashProp2020, 1, kNoOffer},
      {"no layout", NewType(0x00, 0, 0xFF), kFlashProp2010, 9, kNoOffer},
      {"enabled", kBuiltinAuto, kFlashPropEnable, 1, List({0, 1})},
      {"no flags byte", kBuiltinAuto.CutTo(4), kFlashPropEnable, 0, List({0, 1})},
  });
  // The last column lists the bytes expected in the changes. Byte 4 becomes 0x01 for enabling and
  // 0x03 for disabling, so bit 0 is set both times and bit 1 stands for disabled. In the "2009"
  // row the second set replaces the first, and nothing of the 3 remains.
  CheckWrites({
      {"enable", disabled, {{kFlashPropEnable, 1}}, {{4, 0x01}}},
      {"disable", kBuiltinAuto, {{kFlashPropEnable, 0}}, {{4, 0x03}}},
      {"built in", disabled, {{kFlashPropExternalUnit, 0}}, {{1, 0x10}}},
      {"2009",
       kBuiltinAuto.With({{4, 0x40}}),
       {{kFlashProp2009, 3}, {kFlashProp2009, 2}},
       {{4, 0x14}}},
  });
  CHECK(Settings(disabled).Write(kFlashPropMode, 3) == kErrNotSupported);
  CHECK(Settings(disabled).GetNumber(kFlashProp2001) == 0);
  CHECK(Settings(disabled.With({{0, 1}})).GetNumber(kFlashProp2001) == 1);
}

TEST_CASE("a flash set goes into the changes, and gets do not see it") {
  const Settings settings(kMulti);
  // Even without a change the record is not all zero: bytes 1 and 2 carry over the unit's header.
  const Bytes blank = Sized({0, 1, 2, 0}, 48);
  CHECK(settings.Write(kFlashPropMode, 2) == kErrNone);
  // The flash is already in mode 2, so this set succeeds but marks nothing.
  CHECK(settings.Changes() == blank);

  CHECK(settings.Write(kFlashPropMode, 1) == kErrNone);
  CHECK(settings.Read(kFlashPropMode) == 2);
  CHECK(settings.Write(kFlashPropMode, 2) == kErrNone);
  // A set is compared with the record and not with the pending changes. Setting mode 2 again
  // therefore does not take back the earlier change, and byte 16 still holds 1.
  CHECK(settings.Changes() == Patched(blank, {Bit(5, 0), {16, 1}}));

  // Feeding the changes back as the record makes them the current state: mode 1 is now read, and
  // no change is pending.
  CHECK(settings.Set(kFlashPropRecord, settings.Changes()) == kErrNone);
  CHECK(settings.Read(kFlashPropMode) == 1);
  CHECK(settings.Changes() == blank);
}

TEST_CASE("a flash set is checked against the description, with two exceptions") {
  // Bytes 14 and 15 give the upper limit of property 2024 in big-endian order: 0x012C is 300, so
  // the 301 below is one too many.
  const Settings settings(kRadioAuto.With({{5, 0xFF}, {6, 0xFF}, {7, 0x03}, {14, 1}, {15, 0x2C}}));
  const Bytes before = settings.Changes();
  CHECK(settings.Write(kFlashPropMode, 2) == kErrInvalidParameter);
  // The whole value is judged: 0x0101 is 257, and its low byte 1 must not pass for mode 1.
  CHECK(settings.Set(kFlashPropMode, Le16(0x0101)) == kErrInvalidParameter);
  CHECK(settings.Write(kFlashProp2024, 301) == kErrInvalidParameter);
  CHECK(settings.Write(kFlashProp2001, 0) == kErrInvalidParameter);
  CHECK(settings.Write(kFlashProp200A, 0) == kErrInvalidParameter);
  // A refused set leaves no trace, neither a value nor a mark.
  CHECK(settings.Changes() == before);
  CheckWrites({
      {"mode 3", kExternalAuto, {{kFlashPropMode, 3}}, {Bit(5, 0), {14, 3}}},
      {"2010 is marked but not stored", kMulti, {{kFlashProp2010, 7}}, {Bit(5, 1)}},
  });
}

TEST_CASE("a 16-bit flash property is checked by its 16 bits, whatever the size of the set") {
  for (const size_t size : {3, 4}) {
    const Settings settings(kRadioMulti.With({{5, 0xFF}, {6, 0xFF}, {14, 1}, {15, 0x2C}, {19, 2}}));
    // The limit is again 0x012C, or 300. Read as a signed 16-bit number, 60000 would be -5536 and
    // slip below it, so the comparison has to be unsigned.
    CHECK(settings.Set(kFlashProp2024, Sized(Le32(60000), size)) == kErrInvalidParameter);
    CHECK(settings.Set(kFlashProp2031, Sized(Le32(300), size)) == kErrNone);
    // The host's value is little-endian and the record big-endian: 300 arrives as 2C 01 and is
    // stored as 01 2C in bytes 24 and 25.
    CHECK(settings.Changes() == Patched(kRadioMulti.record, {Bit(5, 5), {24, 0x01}, {25, 0x2C}}));
  }
}

TEST_CASE("a flash value that would spill out of its field is refused, described or not") {
  // In this record property 2012 has two bits: 4 needs a third and is refused, while 3 is stored
  // at the end of this test. Without the check, the surplus bit would land in a neighbouring
  // setting of the same byte.
  const Unit wireless = Unit{kFlashModel01, Zeros(14)}.With({{1, 0x02}, {12, 0x5F}});
  const struct {
    std::string label;
    Unit unit;
    uint32_t id, value;
  } cases[] = {
      {"wireless record", wireless, kFlashProp2010, 2},
      {"wireless record", wireless, kFlashProp2012, 4},
      {"settings record", {kFlashModel01, Zeros(16)}, kFlashProp2010, 2},
      {"class 2", {kFlashModel03, Zeros(34)}, kFlashProp2010, 8},
      {"class 3", {kFlashModel05, Zeros(34)}, kFlashProp2010, 6},
      {"the header's mode code", NewType(0x00, 16, 0).With({{5, 0x01}}), kFlashPropMode, 16},
      {"the header's mode code", Unit{kFlashModel05, Zeros(34)}.With({{2, 16}}), kFlashPropMode,
       16},
  };
  for (const auto& c : cases) {
    CAPTURE(c.label);
    const Settings settings(c.unit);
    // Taken per unit, because the changes already hold header bytes before any set.
    const Bytes before = settings.Changes();
    CHECK(settings.Write(c.id, c.value) == kErrInvalidParameter);
    CHECK(settings.Changes() == before);
  }
  CheckWrites(
      {{"the largest that fits", wireless, {{kFlashProp2012, 3}}, {{1, 0x1A}, {12, 0x1C}}}});
}

TEST_CASE("flash calls stay inside the host's buffer") {
  const Settings settings(kMulti);
  const Bytes before = settings.Changes();
  // The second argument is the size of the buffer. A property needs its full size, whereas the
  // whole record, further down, may be fetched into any size, even 0.
  CHECK(settings.GetStatus(kFlashProp2001, 0) == kErrInvalidParameter);
  CHECK(settings.GetStatus(kFlashPropMode, 0) == kErrInvalidParameter);
  CHECK(settings.GetStatus(kFlashProp2031, 1) == kErrInvalidParameter);
  CHECK(settings.GetStatus(kFlashProp2024, 1) == kErrNone);  // this layout does not serve it
  CHECK(settings.GetStatus(kFlashPropRecord, 0) == kErrNone);
  CHECK(settings.Set(kFlashProp2010, {}) == kErrInvalidParameter);
  CHECK(settings.Set(kFlashProp2031, {5}) == kErrInvalidParameter);
  // A value may have up to 4 bytes: this one of 5 is refused, and the 4-byte one at the end of the
  // test is taken.
  CHECK(settings.Set(kFlashPropMode, Sized({1}, 5)) == kErrInvalidParameter);
  CHECK(settings.Changes() == before);

  for (const size_t size : {3, 60}) {
    // The filler shows which bytes were written. A short buffer gets the first 3 bytes of the
    // record, and in the long one the 12 bytes after the record's 48 are cleared as well.
    Bytes out(size, 0xCD);
    CHECK(settings.GetInto(kFlashPropRecord, out, 1) == kErrNone);
    CHECK(out == Sized(before, size));
  }
  CHECK(settings.Set(kFlashPropMode, Le32(1)) == kErrNone);
  CHECK(settings.Changes()[16] == 1);
}

TEST_CASE("a flash record of an unknown layout is kept, and its properties do nothing") {
  // An empty record, one of two bytes, and one whose byte 1 is 0x20.
  for (const Bytes& record : {Bytes{}, Bytes{1, 0}, Bytes{1, 0x20, 0, 0, 0, 0}}) {
    const auto document = Document::Empty(kKindSTB, kOrdinaryModel);
    // The error does not mean that the old record stays. The new one replaces it, as the last
    // check of this loop shows.
    CHECK(document.Set(kFlashPropRecord, record) == kErrInvalidParameter);
    CHECK(document.GetNumber(kFlashProp2001) == 1);
    CHECK(document.Size(kFlashPropMode).size == Document::kUntouched);
    CHECK(document.Get(kFlashPropExternalUnit) == Bytes{0});
    // Accepted without effect: the record read back below differs in byte 0 alone.
    CHECK(document.Set(kFlashPropEnable, {0}) == kErrNone);
    // Preset to ones, so that a description left unwritten can be told from one filled with zeros.
    PropertyDesc desc = {1, 1, 1, {}};
    CHECK(QvkLxpGetPropertyDesc(document.Ref(), kFlashPropEnable, &desc) == kErrNone);
    CHECK(desc.Count == 1);
    Bytes changes = record;
    // Request 1 gives code 0 in byte 0, and an empty record has no byte to hold it.
    if (!changes.empty()) changes[0] = 0;
    CHECK(document.Get(kFlashPropRecord, 1) == changes);
  }
}

TEST_CASE("four cameras do not describe flash property 2034, yet accept it") {
  for (const uint32_t model : {kFlashModel14, kFlashModel16, kFlashModel18, kFlashModel19}) {
    const Unit unit = NewType(0x00, 0, 0, model).With({{5, 0x02}, {7, 0x07}});
    // Nothing is offered, so a set checked against the description alone would be refused. These
    // models have to bypass that check for the write below to reach byte 10.
    CHECK(Settings(unit).Offered(kFlashProp2034) == kNoOffer);
    CheckWrites({{"2034", unit, {{kFlashProp2034, 1}}, {{5, 0x02}, {10, 0x10}}}});
  }
}

}  // namespace qvk::test
