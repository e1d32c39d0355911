/*
 * Builds flash records for the old flash models, patches bytes and bits into them, and checks what
 * the settings code reads, offers and writes for each property. A unit pairs a model id with raw
 * record bytes, so a case is a blank unit plus the patches that matter to it. The tables go to
 * CheckProbes, CheckReads and CheckWrites, while a few direct checks use Settings itself. Changes
 * are collected apart from the record, which is why expected writes list flag bits beside value
 * bytes.
 */
#include "flash/settings.h"

namespace qvk::test {
namespace {

// Blank records: enabled, built in where they can say so, in mode 0, with half and whole steps.
const Unit kClass1 = {kFlashModel01, Zeros(16)};
const Unit kClass1Wireless = {kFlashModel04, Zeros(14)};
const Unit kClass2 = {kFlashModel02, Zeros(34)};  // signed levels reach three stops
const Unit kClass3 = {kFlashModel05, Zeros(34)};  // two stops

// In the 34-byte records this bit marks an external unit; clear means built in.
const Patch kExternal = Bit(4, 6);
// The sense is inverted: the enable property reads 1 while this bit is clear, and setting the
// property to 0 puts the bit into the changes.
const Patch kDisabled = Bit(4, 4);
// Levels are signed bytes in eighths of a stop: 0xF0 is -16, two stops down, and 0x10 is two stops
// up. Steps of 4 are half stops. Two runs are needed because the byte passes from 0xFC to 0 at the
// change of sign.
const Offer kTwoStops = List(Run(0xF0, 0xFC, 4) + Run(0, 0x10, 4));
const Offer kThreeStops = List(Run(0xE8, 0xFC, 4) + Run(0, 0x18, 4));

// Makes a probe for a property that fills one whole byte. The byte starts as 0x77 and has to read
// back as 0x77 even where the offer lacks that value; the value to write is the last one offered,
// expected in the same byte. The offer must not be empty, because back() needs an element.
Probe Byte(uint32_t id, Patch flag, size_t at, const Offer& offer, const Patches& also = {}) {
  const uint32_t last = offer.values.back();
  return {id, flag, also + Patches{{at, 0x77}}, 0x77, offer, last, {{at, static_cast<int>(last)}}};
}

}  // namespace

// clang-format off
TEST_CASE("the layout of the 34-byte flash record") {
  // Mode 1 plus the limits for the output properties: bytes 18 and 19 bound the list and bit 1 of
  // byte 20 gives the finer steps. The bound 0x0C is no step itself, so the list begins at the
  // next one below it, 0x0A, and runs through 0x08 to 0x05, which is included.
  const Patches outputs = {{1, 1}, {18, 0x0C}, {19, 0x05}, Bit(20, 1)};
  const Offer between = List({0x0A, 0x08, 0x05});
  // Property 2005 sits in the high nibble of byte 1 as twice the code plus one: 0x30 reads 1, and
  // writing 2 gives 0x50. Property 2013 is stored one less than its value: 1 in byte 10 reads 2,
  // and 3 in byte 11 allows values up to 4.
  CheckProbes("class 3", kClass3, {
      {kFlashProp2005, Bit(25, 7), {{1, 0x30}}, 1, List({8, 1, 2, 3, 4, 5, 6, 7}), 2, {{1, 0x50}}},
      Byte(kFlashProp2006, Bit(26, 0), 2, List({0, 3, 5, 8, 11, 13, 16, 19, 21, 24}), {Bit(20, 0)}),
      Byte(kFlashProp2007, Bit(26, 1), 3, kTwoStops),
      {kFlashProp2008, {26, 0x0C}, {{4, 0x04}}, 2, List({1, 2}), 1, {{4, 0x02}, {26, 0x1C}}},
      {kFlashProp2009, Bit(26, 5), {}, 0, List({0, 1}), 1, {Bit(4, 3)}},
      {kFlashPropEnable, Bit(26, 6), {}, 1, List({0, 1}), 0, {kDisabled}},
      Byte(kFlashProp200A, Bit(27, 0), 5, List({0x38, 0x30, 0x28}), {{1, 1}, {28, 0x25}}),
      Byte(kFlashProp200B, Bit(27, 1), 6, List(Run(0, 3)), {{30, 3}}),
      Byte(kFlashProp200C, Bit(27, 2), 7, List(kCountsTo190 + Values{199, 250, 251}), {{29, 251}}),
      {kFlashProp2011, Bit(31, 1), {{9, 0xFE}}, 0, List({0, 1}), 1, {{9, 1}}},
      {kFlashProp2012, Bit(33, 0), {{31, 0x54}}, 3, List({3, 5}), 5, {{9, 2}, {31, 0x1C}}},
      {kFlashProp2013, Bit(31, 5), {{10, 1}, {11, 3}}, 2, List(Run(1, 4)), 4, {{10, 3}}},
      Byte(kFlashProp2014, Bit(32, 0), 13, List(Run(0, 12))),
      Byte(kFlashProp2015, Bit(32, 1), 14, kThreeStops),
      Byte(kFlashProp2016, Bit(32, 2), 15, between, outputs),
      Byte(kFlashProp2017, Bit(32, 3), 16, between, outputs),
      Byte(kFlashProp2018, Bit(32, 4), 17, between, outputs),
      Byte(kFlashProp2019, Bit(32, 5), 12, kTwoStops),
      Byte(kFlashProp201A, Bit(33, 2), 21, kTwoStops),
      Byte(kFlashProp201B, Bit(33, 3), 22, kTwoStops),
      Byte(kFlashProp201C, Bit(33, 1), 23, List(Run(0, 12))),
      Byte(kFlashProp201D, Bit(33, 4), 24, between, outputs)});

  // With these flag bytes full, a row that uses this unit and expects no offer shows a property
  // held back by mode, unit or enable state, not by a clear flag.
  const Unit shown = kClass3.With({{26, 0xFF}, {27, 0xFF}, {32, 0xFF}});
  // Bits 0 and 2 of the 0xC5 in byte 25 offer modes 0 and 2. An even nibble in byte 1, as in 0x40,
  // reads 8 for property 2005. On an external unit the flag of 2006 is enough to show 2007. A
  // record cut before byte 29 has no maximum for 200C, and the list then ends in 65535.
  CheckReads({
      {"offered", kClass3.With({{1, 0x0A}, {25, 0xC5}}), kFlashPropMode, 2, List({0, 2})},
      {"none offered", kClass3.With({{2, 7}}), kFlashPropMode, 0, Only(6)},
      {"code 0", kClass3.With({{1, 0x10}}), kFlashProp2005, 0, Only(0)},
      {"even", kClass3.With({{1, 0x40}}), kFlashProp2005, 8, kNoOffer},
      {"three stops", kClass2.With({Bit(26, 1)}), kFlashProp2007, 0, kThreeStops},
      {"beside 2006", kClass3.With({kExternal, {3, 5}, Bit(26, 0)}), kFlashProp2007, 5, Only(5)},
      {"mode 0", shown, kFlashProp200A, 0, kNoOffer},
      {"external", shown.With(outputs).With({kExternal}), kFlashProp200A, 0, between},
      {"second flag", kClass3.With({{1, 1}, {28, 0x38}, Bit(33, 6)}), kFlashProp200A, 0,
       List({0x38})},
      {"no second flag", kClass2.With({{1, 1}, Bit(33, 6)}), kFlashProp200A, 0, kNoOffer},
      {"short", shown.CutTo(29), kFlashProp200C, 0, List(kCountsTo190 + Values{199, 250, 65535})},
      {"not on offer", kClass3.With({{9, 2}, {31, 0x08}, {33, 1}}), kFlashProp2012, 0xFF,
       List({1})},
      {"external", shown.With({kExternal}), kFlashProp2019, 0, kNoOffer},
      {"class 2", kClass2.With({Bit(8, 0)}), kFlashPropLevelStep, 1, kNoOffer},
      {"class 3", kClass3.With({Bit(8, 0)}), kFlashProp2023, 0, kNoOffer},
      {"class 3", kClass3.With({Bit(20, 0)}), kFlashProp2023, 1, kNoOffer},
      {"disabled", shown.With({kDisabled}), kFlashProp2014, 0, kNoOffer},
      {"disabled", shown.With({kDisabled, kExternal}), kFlashPropExternalUnit, 1, kNoOffer},
      {"disabled", shown.With({kDisabled}), kFlashPropEnable, 0, List({0, 1})},
  });
  // Setting the mode copies its flags, 0x45, from the record. Code 8 goes with bit 6 of byte 25,
  // and a later code 6 must drop that bit again, leaving 0x80 and the nibble 2 * 6 + 1 = 0xD. Byte
  // 9 gathers 1 for 2011, 0x04 for 2012 and 0x18 for 2010, together 0x1D, and the order of the
  // sets must not matter.
  CheckWrites({
      {"the mode copies its flags", kClass3.With({{25, 0x45}}), {{kFlashPropMode, 2}},
       {{1, 2}, {25, 0x45}}},
      {"code 8", kClass3.With({{1, 0x31}, Bit(25, 6)}), {{kFlashProp2005, 8}},
       {{1, 0x01}, {25, 0xC0}}},
      {"after code 8", kClass3.With({{1, 0x30}, {25, 0xC0}}),
       {{kFlashProp2005, 8}, {kFlashProp2005, 6}}, {{1, 0xD0}, {25, 0x80}}},
      {"three in one byte", shown.With({{31, 0x1E}, {33, 1}}),
       {{kFlashProp2011, 1}, {kFlashProp2010, 5}, {kFlashProp2012, 2}},
       {{4, 0x20}, {9, 0x1D}, {26, 0x80}, {31, 0x1F}, {33, 1}}},
      {"the other way round", shown.With({{31, 0x1E}, {33, 1}}),
       {{kFlashProp2012, 2}, {kFlashProp2010, 5}, {kFlashProp2011, 1}},
       {{4, 0x20}, {9, 0x1D}, {26, 0x80}, {31, 0x1F}, {33, 1}}},
      {"external unit", kClass3, {{kFlashPropExternalUnit, 1}}, {kExternal}},
  });
  // Before anything is set, the changes already carry the external unit bit of the record, but no
  // other bit of byte 4.
  CHECK(Settings(kClass3.With({{4, 0xFF}})).Changes()[4] == kExternal.bits);

  const Settings settings(kClass2);
  CHECK(settings.GetStatus(kFlashProp2031, 2) == kErrPropertyUnavailable);
  CHECK(settings.GetStatus(kFlashPropUnitKind, 1) == kErrPropertyUnavailable);
  CHECK(settings.Offered(kFlashPropUnitKind, kErrPropertyUnavailable) == kNoOffer);
}

TEST_CASE("property 2010 of the 34-byte flash record depends on class, unit and mode") {
  // The flag that shows property 2010 is bit 7 of byte 26 for class 2 and bit 0 of byte 31 for
  // class 3. A write marks both, whichever class the record has.
  const Unit class2 = kClass2.With({Bit(26, 7)});
  const Unit class3 = kClass3.With({Bit(31, 0)});
  const uint32_t id = kFlashProp2010;
  // On a built-in unit the value is a field in bits 3 to 5 of byte 9: 0x18 is field 3, which reads
  // 4 on class 2. On an external unit bit 5 of byte 4 decides instead, so the same 0x18 is ignored
  // and the value is 1.
  CheckReads({
      {"hidden", kClass2.With({{9, 0x18}}), id, 0, Only(0)},
      {"disabled", class2.With({{9, 0x18}, kDisabled}), id, 0, kNoOffer},
      {"external", class3.With({{4, 0x60}, {8, 1}, {9, 0x18}}), id, 1, List({0, 1})},
      {"class 2", class2.With({{9, 0x18}, {8, 1}}), id, 4, List({0, 2, 3, 5})},
      {"class 2 manual", class2.With({{9, 0x28}, {1, 1}}), id, 6, List({0, 3, 4, 5, 6})},
      {"class 2 multi", class2.With({{9, 0x30}, {1, 2}, Bit(4, 5)}), id, 1, List({})},
      {"class 3", class3.With({{9, 0x38}}), id, 5, List({0, 2, 3, 5})},
      {"class 3 manual", class3.With({{9, 0x08}, {1, 1}}), id, 2, List({0, 3, 5})},
      {"only 0", class3.With({{9, 0x10}, {8, 1}}), id, 3, Only(0)},
      {"without 0", class3.With({{8, 2}, {1, 1}}), id, 0, List({3, 5})},
  });
  // A second set must replace the field and not merge with it: on class 2 code 5 stores 0x20 and
  // code 3 stores 0x10, so merging would give 0x30. Going back to 0 also clears bit 5 of byte 4
  // and leaves just the two flags.
  CheckWrites({
      {"class 2", class2, {{id, 6}}, {{4, 0x20}, {9, 0x28}, {26, 0x80}, {31, 1}}},
      {"class 3", class3, {{id, 5}}, {{4, 0x20}, {9, 0x18}, {26, 0x80}, {31, 1}}},
      {"external", class3.With({kExternal}), {{id, 1}}, {{4, 0x60}, {26, 0x80}, {31, 1}}},
      {"0 after 3", class3.With({{9, 0x08}}), {{id, 3}, {id, 0}}, {{26, 0x80}, {31, 1}}},
      {"3 after 5", class2, {{id, 5}, {id, 3}}, {{4, 0x20}, {9, 0x10}, {26, 0x80}, {31, 1}}},
      {"3 after 4", class3, {{id, 4}, {id, 3}}, {{4, 0x20}, {9, 0x10}, {26, 0x80}, {31, 1}}},
  });

  const struct {
    Unit unit;
    // The tables are not inverses of each other: codes 1 and 2 both store field 1, and field 1
    // reads back as 2. On class 3 code 4 goes to field 4 and code 5 to field 3.
    Values codeOfField, fieldOfCode;
  } tables[] = {{class2, {0, 2, 3, 4, 5, 6}, {0, 1, 1, 2, 3, 4, 5, 7}},
                {class3, {0, 2, 3, 5}, {0, 1, 1, 2, 4, 3}}};
  for (const auto& t : tables) {
    for (uint32_t field = 0; field < t.codeOfField.size(); ++field) {
      CHECK(Settings(t.unit.With({{9, int(field << 3)}})).Read(id) == t.codeOfField[field]);
    }
    const Settings settings(t.unit);
    // The codes run through one Settings object, so each pass also proves that the field of the
    // code before it is gone.
    for (uint32_t code = 1; code < t.fieldOfCode.size(); ++code) {
      CHECK(settings.Write(id, code) == kErrNone);
      CHECK(settings.Changes()[9] == t.fieldOfCode[code] << 3);
    }
  }
}

TEST_CASE("the layouts of the oldest settings and wireless records") {
  // This record offers 200A even while disabled. Its list depends on the mode: in mode 1 an 8 in
  // byte 14 gives 8, 5, 2 and 0, while in mode 2 a 0x18 there gives 0x18 and 0x10.
  CheckProbes("settings", kClass1, {
      {kFlashProp2005, Bit(11, 7), {{1, 0x31}}, 1, List({8, 1, 2, 3, 4, 5, 6, 7}), 8, {{1, 0x01}}},
      Byte(kFlashProp2006, Bit(12, 0), 2, List({0, 3, 5, 8, 11, 13, 16, 19, 21, 24}), {Bit(10, 0)}),
      Byte(kFlashProp2007, Bit(12, 1), 3, kTwoStops),
      {kFlashProp2008, {12, 0x14}, {}, 0, List({0, 2}), 2, {{4, 0x04}, {12, 0x1C}}},
      {kFlashProp2009, Bit(12, 5), {}, 0, List({0, 1}), 1, {Bit(4, 3)}},
      {kFlashPropEnable, Bit(12, 6), {}, 1, List({0, 1}), 0, {kDisabled}},
      Byte(kFlashProp200A, Bit(13, 0), 5, List({8, 5, 2, 0}), {{1, 1}, {14, 8}}),
      Byte(kFlashProp200A, Bit(13, 0), 5, List({0x18, 0x10}), {{1, 2}, {14, 0x18}, kDisabled}),
      Byte(kFlashProp200B, Bit(13, 1), 6, List(Run(0, 3)), {{15, 3}}),
      Byte(kFlashProp200C, Bit(13, 2), 7, List(kCountsTo190 + Values{199}))});

  const Patches outputs = {{1, 1}, {9, 0x0C}, {10, 0x05}, Bit(11, 1)};
  const Offer between = List({0x0A, 0x08, 0x05});
  // Bit 1 of byte 1 is property 2010, and 2011 has no offer without it, hence the patch on the
  // base unit. The byte is shared: writing 2 to 2012 adds 0x10 and must keep that 0x02, which
  // makes 0x12.
  CheckProbes("wireless", kClass1Wireless.With({Bit(1, 1)}), {
      {kFlashProp2011, Bit(12, 1), {}, 0, List({0, 1}), 1, {{1, 0x06}}},
      {kFlashProp2012, {12, 0x14}, {{1, 0x08}}, 1, List({0, 2}), 2, {{1, 0x12}, {12, 0x1C}}},
      {kFlashProp2013, Bit(12, 5), {{2, 1}, {3, 3}}, 2, List(Run(1, 4)), 4, {{2, 3}}},
      {kFlashProp2014, Bit(13, 0), {{4, 3}}, 3, List(Run(0, 12)), 5, {{4, 5}}},
      Byte(kFlashProp2015, Bit(13, 1), 5, kThreeStops),
      Byte(kFlashProp2016, Bit(13, 2), 6, between, outputs),
      Byte(kFlashProp2017, Bit(13, 3), 7, between, outputs),
      Byte(kFlashProp2018, Bit(13, 4), 8, between, outputs)});

  const Unit wireless = kClass1Wireless.With({{12, 0xFF}, {13, 0xFF}});
  // The two records keep property 2010 in different places, so the settings record must read 0
  // when it is given the wireless bits. Properties without a place in the wireless record have no
  // offer and read 0 or 0xFF.
  CheckReads({
      {"settings", kClass1.With({{1, 0x0E}, {11, 0x05}}), kFlashPropMode, 6, List({0, 2})},
      {"wireless", wireless.With({{1, 0x07}, {11, 0x03}}), kFlashPropMode, 1, List({0, 1})},
      {"settings", kClass1.With({Bit(4, 5), Bit(12, 7)}), kFlashProp2010, 1, List({0, 1})},
      {"settings", kClass1.With({Bit(1, 1), Bit(12, 0)}), kFlashProp2010, 0, Only(0)},
      {"wireless", kClass1Wireless.With({Bit(1, 1), Bit(12, 0)}), kFlashProp2010, 1, List({0, 1})},
      {"2010 is 0", wireless, kFlashProp2011, 0, kNoOffer},
      {"manual", wireless.With({{1, 0x03}}), kFlashProp2014, 0, kNoOffer},
      {"no place", wireless, kFlashProp2019, 0, kNoOffer},
      {"no place", wireless, kFlashProp201A, 0xFF, kNoOffer},
      {"no place", wireless, kFlashProp201B, 0xFF, kNoOffer},
      {"no place", wireless, kFlashProp201C, 0xFF, kNoOffer},
      {"no place", wireless, kFlashProp201D, 0xFF, kNoOffer},
      {"always", kClass1, kFlashPropExternalUnit, 1, List({0, 1})},
      {"bit 7 clear", kClass1, kFlashProp2020, 1, kNoOffer},
      {"bit 7 set", wireless, kFlashProp2020, 0, kNoOffer},
      {"disabled", wireless.With({kDisabled}), kFlashProp2020, 1, kNoOffer},
      {"wireless", wireless.With({Bit(11, 0)}), kFlashPropLevelStep, 1, kNoOffer},
      {"settings", kClass1.With({Bit(10, 0)}), kFlashProp2023, 1, kNoOffer},
  });
  // The 16-byte record counts as external even when blank, so setting that property to 0 leaves no
  // change behind.
  CheckWrites({
      {"mode", kClass1.With({{11, 0x85}}), {{kFlashPropMode, 2}}, {{1, 2}, {11, 0x85}}},
      {"settings", kClass1, {{kFlashProp2010, 1}}, {Bit(4, 5), Bit(12, 7)}},
      {"wireless", kClass1Wireless, {{kFlashProp2010, 1}}, {Bit(1, 1), Bit(12, 0)}},
      {"always external", kClass1, {{kFlashPropExternalUnit, 0}}, {}},
  });
}
// clang-format on

}  // namespace qvk::test
