// The ladders, the fallbacks and the small ways in which the new-type layouts differ.
#include "flash/settings.h"

namespace qvk::test {
namespace {

// The byte 0xFF taken as a signed number and widened to 32 bits, as some offers hold it. Level
// offers keep it as 0xFF.
constexpr uint32_t kMinusOne = 0xFFFFFFFF;

// Sets the flag bytes 5 and 6 in full, so that a missing offer in a row has some other cause than
// a clear flag.
Unit Shown(const Unit& unit, const Patches& patches = {}) {
  return unit.With({{5, 0xFF}, {6, 0xFF}}).With(patches);
}

// For the layouts whose byte 6 is the mask of modes.
Unit ShownAlone(const Unit& unit, const Patches& patches = {}) {
  return unit.With({{5, 0xFF}}).With(patches);
}

}  // namespace

// clang-format off
TEST_CASE("flash levels, outputs and spans are walks along their ladders") {
  // Bytes 8 and 9 are the first and last level, and bit 7 of byte 7 chooses thirds over halves.
  // The current level, 0x2A, lies on neither ladder, so an offer that contains it can only have
  // come from the fallback.
  const auto levels = [](int thirds, int first, int last) {
    return ShownAlone(kBuiltinAuto, {{7, thirds << 7}, {8, first}, {9, last}, {11, 0x2A}});
  };
  const auto upTo = [](int maximum) { return ShownAlone(kExternalAuto, {{11, maximum}}); };
  // Outputs walk downwards, from byte 8 to byte 9, with the current value in byte 14. If the last
  // bound is not met the walk runs on to 0, as 5, 2, 0 does for the bounds 5 and 8.
  const auto outputs = [](int thirds, int first, int last) {
    return ShownAlone(kBuiltinMulti, {{7, thirds << 7}, {8, first}, {9, last}, {14, 0x2A}});
  };
  // The walk goes up from byte 20, the low end, until it meets byte 19. With 8 as low and 2 as
  // high it never meets the end and stops at 12, the top of the ladder; a low end of 13 is off the
  // ladder and gives an empty list.
  const auto span = [](int high, int low) { return Shown(kOpticalAuto, {{19, high}, {20, low}}); };
  // Level walks go up and include both bounds. A last level that is never met lets the walk run to
  // the top: from 0x6B towards 8 it gives 0x6B, 0x6D and 0x70. A first level that is not on the
  // ladder leaves just the top, 0x70. Equal bounds are no range, so the offer is the current value
  // alone; for 2017 that is the 8 of 200A and not its own 5.
  CheckReads({
      {"thirds", levels(1, 0xF0, 0x10), kFlashProp2007, 0x2A,
       List({0xF0, 0xF3, 0xF5, 0xF8, 0xFB, 0xFD, 0, 3, 5, 8, 0x0B, 0x0D, 0x10})},
      {"all halves", levels(0, 0x90, 0x70), kFlashProp2007, 0x2A,
       List(Run(0x90, 0xFC, 4) + Run(0, 0x70, 4))},
      {"equal bounds", levels(1, 8, 8), kFlashProp2007, 0x2A, Only(0x2A)},
      {"first level off the ladder", levels(1, 1, 8), kFlashProp2007, 0x2A, List({0x70})},
      {"last level not met", levels(1, 0x6B, 8), kFlashProp2007, 0x2A, List({0x6B, 0x6D, 0x70})},
      {"up to 0", upTo(0), kFlashProp2006, 0, kNoOffer},
      {"up to a level off the ladder", upTo(3), kFlashProp2006, 0, List(Run(0, 112, 4))},
      {"output thirds", outputs(1, 0x48, 0x3D), kFlashProp200A, 0x2A,
       List({0x48, 0x45, 0x42, 0x40, 0x3D})},
      {"output too high", outputs(0, 0x50, 0x28), kFlashProp200A, 0x2A, List({0x38, 0x30, 0x28})},
      {"first output off the ladder", outputs(0, 0x45, 8), kFlashProp200A, 0x2A, List({0})},
      {"last output not met", outputs(1, 5, 8), kFlashProp200A, 0x2A, List({5, 2, 0})},
      {"equal outputs", outputs(1, 8, 8), kFlashProp200A, 0x2A, Only(0x2A)},
      {"equal outputs give 200A's value", Shown(kOpticalManual, {{12, 0xFF}, {20, 8}, {21, 5}}),
       kFlashProp2017, 5, Only(8)},
      {"equal span", span(3, 3), kFlashProp2014, 0, kNoOffer},
      {"reversed span", span(2, 8), kFlashProp2014, 0, List(Run(8, 12))},
      {"span too high", span(200, 11), kFlashProp2014, 0, List({11, 12})},
      {"span off the ladder", span(20, 13), kFlashProp2014, 0, List({})},
  });
}

TEST_CASE("flash counts widen their steps and stop at 128 values") {
  const auto counts = [](int maximum) { return ShownAlone(kBuiltinMulti, {{10, maximum}}); };
  // This maximum takes two bytes, the high one first.
  const auto longCounts = [](int maximum) {
    return ShownAlone(kBuiltinMulti, {{11, maximum >> 8}, {12, maximum}});
  };
  const Values to199 = kCountsTo190 + Values{199};
  // The maximum closes the list even when it is no regular step: 23 follows 20, and 221 follows
  // 220. A maximum of 65535 is never reached, because the list is full at 128 values; the steps of
  // 50 from 250 to 4550 are 87 of them. In the radio record the maximum for 2013 sits one bit up,
  // so 8 allows values up to 4.
  CheckReads({
      {"0", counts(0), kFlashProp200B, 0, List({0})},
      {"23", counts(23), kFlashProp200B, 0, List(Run(0, 20) + Values{23})},
      {"221", counts(221), kFlashProp200B, 0,
       List(Values{0} + kCountsTo190 + Values{200, 210, 220, 221})},
      {"0", longCounts(0), kFlashProp2031, 0, List({0})},
      {"1", longCounts(1), kFlashProp2031, 0, List({1})},
      {"199", longCounts(199), kFlashProp2031, 0, List(to199)},
      {"200", longCounts(200), kFlashProp2031, 0, List(to199 + Values{200})},
      {"65535", longCounts(65535), kFlashProp2031, 0, List(to199 + Run(250, 4550, 50))},
      {"0", Shown(kOpticalAuto), kFlashProp2013, 0, List({})},
      {"200", Shown(kOpticalAuto, {{13, 200}}), kFlashProp2013, 0, List(Run(1, 128))},
      {"radio without 0", Shown(kRadioAuto, {{13, 8}}), kFlashProp2013, 0, List(Run(1, 4))},
  });
}

TEST_CASE("flash code lists keep their order, and only some fall back on the current value") {
  // Mode 8 is listed before 6, and mode 6 has a bit outside the mask, in byte 18, 16 or 22
  // depending on the unit. With an empty mask the offer falls back on the unit's own mode code: 7
  // gives 6, 6 gives 8 and 1 gives 1. Property 2005 fills a whole byte here, and even values read
  // 8. Odd ones are halved, skipping 8: 0x0F gives 7, and 0x11 would give 8 but reads 9. An empty
  // list and no offer are different answers, so the rows keep them apart.
  CheckReads({
      {"all modes", ShownAlone(kExternalAuto, {{6, 0xFF}, {18, 1}}), kFlashPropMode, 0,
       List({0, 1, 2, 3, 4, 5, 8, 6})},
      {"manual", ShownAlone(kExternalManual, {{16, 1}}), kFlashPropMode, 0, List({6})},
      {"multi", ShownAlone(kExternalMulti, {{22, 1}}), kFlashPropMode, 0, List({6})},
      {"mode code 7", ShownAlone(NewType(0x01, 7, 0)), kFlashPropMode, 0, Only(6)},
      {"mode code 6", Shown(kRadioGroup), kFlashPropMode, 0, Only(8)},
      {"mode code 1", Shown(kRadioManual), kFlashPropMode, 0, Only(1)},
      {"even", ShownAlone(kExternalAuto, {{17, 0x40}}), kFlashProp2005, 8, Only(8)},
      {"7", ShownAlone(kExternalAuto, {{17, 0x0F}}), kFlashProp2005, 7, Only(7)},
      {"9", ShownAlone(kExternalAuto, {{17, 0x11}}), kFlashProp2005, 9, Only(9)},
      {"0", ShownAlone(kExternalAuto, {{17, 0x01}}), kFlashProp2005, 0, kNoOffer},
      {"no bit", ShownAlone(kBuiltinAuto, {{10, 0x65}}), kFlashProp2008, 1, Only(1)},
      {"no bit", ShownAlone(kBuiltinAuto, {{10, 0x65}}), kFlashProp2010, 3, Only(3)},
      {"no index", ShownAlone(kExternalAuto, {{14, 0x30}}), kFlashProp2010, 9, Only(9)},
      {"reads 0", ShownAlone(kNormalFiring, {{10, 0x10}}), kFlashProp2010, 0, Only(2)},
      {"Bremix", Shown(kBremixAuto, {{18, 0x20}}), kFlashProp2010, 8, List({})},
      {"manual Bremix", Shown(kBremixManual), kFlashProp2010, 0, List({})},
      {"Ardisk", Shown(kArdiskAuto, {{18, 0x20}}), kFlashProp2010, 0, kNoOffer},
      {"manual Ardisk", Shown(kArdiskManual), kFlashProp2010, 0, kNoOffer},
      {"no bit", Shown(kOpticalAuto, {{22, 0x0D}}), kFlashProp2011, 1, Only(1)},
      {"no index", Shown(kOpticalAuto, {{22, 0x03}}), kFlashProp2012, 0xFF, List({})},
      {"2010 is 2", Shown(kWirelessAuto, {{16, 0x10}, {17, 1}, {9, 7}}), kFlashProp2012, 4,
       List({3, 4, 5})},
      {"2010 is 5", Shown(kTolvaneManual, {{17, 0x18}, {9, 2}}), kFlashProp2012, 3, List({4})},
      {"Ardisk", Shown(kArdiskAuto, {{19, 4}, {9, 15}}), kFlashProp2012, 0xFF, List({1, 6, 7, 2})},
      {"Bremix", Shown(kBremixAuto, {{19, 4}, {25, 0x78}}), kFlashProp2012, 0xFF,
       List({8, 6, 7, 1})},
      {"no bit", Shown(kArdiskAuto), kFlashProp2032, 0, List({})},
      {"no bit", ShownAlone(kNormalFiring), kFlashProp2034, 0, List({})},
  });
}

TEST_CASE("flash properties that depend on other bytes than their own") {
  // Limits for the two rows below that expect an unlisted current value: each property still reads
  // 5 and offers just that.
  const Patches bounds = {{12, 0x10}, {13, 0x20}, {14, 0x08}, {15, 0x02}};
  // Several bytes have two meanings. In the manual built-in record byte 11 holds 200E when its top
  // bit is set, as in 0x82, and 200A when it is clear, as in 0x32; the property it does not hold
  // has no offer. In the radio group record byte 24 likewise tells whether byte 39 is a level or
  // an output. Read-only rows return the stored value without an offer, while hidden rows read 0.
  CheckReads({
      {"two codes", kBuiltinAuto.With({{4, 0x18}}), kFlashProp2009, 1, List({0, 1})},
      {"three codes", kWirelessAuto.With({{4, 0x58}}), kFlashProp2009, 3, List({2, 3, 1})},
      {"mode 6", kExternalAuto.With({{4, 0x90}, {14, 6}}), kFlashProp2009, 2, List({2, 3, 1})},
      {"mode 4", kExternalAuto.With({{4, 0x08}, {14, 4}}), kFlashProp2009, 1, kNoOffer},
      {"any mode", kOpticalAuto.With({{4, 0x08}, {21, 4}}), kFlashProp2009, 1, List({0, 1})},
      {"not served", kBuiltinManual.With({{4, 0x08}}), kFlashProp2009, 0, kNoOffer},
      {"byte holds 200E", ShownAlone(kBuiltinManual, {{11, 0x82}}), kFlashProp200A, 0x82, kNoOffer},
      {"byte holds 200A", ShownAlone(kBuiltinManual, {{11, 0x32}}), kFlashProp200E, 0, kNoOffer},
      {"unlisted", Shown(kWirelessAuto, bounds).With({{18, 5}}), kFlashProp2007, 5, Only(5)},
      {"unlisted", Shown(kWirelessAuto, bounds).With({{20, 5}}), kFlashProp2014, 5, Only(5)},
      {"unlisted", Shown(kArdiskManual, {{12, 8}, {18, 5}}), kFlashProp2017, 5, Only(5)},
      {"read only", Shown(kTolvaneAuto, {{10, 0xFF}, {25, 5}}), kFlashProp2015, 5, kNoOffer},
      {"read only", Shown(kTolvaneAuto, {{10, 0xFF}, {24, 5}}), kFlashProp2019, 5, kNoOffer},
      {"read only", Shown(kTolvaneManual, {{10, 0xFF}, {22, 5}}), kFlashProp2018, 5, kNoOffer},
      {"read only", Shown(kBremixManual, {{15, 6}}), kFlashProp2032, 2, kNoOffer},
      {"2016 is shown", Shown(kOpticalManual, {{14, 8}, {20, 5}}), kFlashProp200A, 5, kNoOffer},
      {"2016 is shown", Shown(kOpticalMulti), kFlashProp200A, 0, kNoOffer},
      {"2016 is shown", Shown(kRadioManual), kFlashProp200A, 0, kNoOffer},
      {"2016 is shown", Shown(kRadioMulti), kFlashProp200A, 0, kNoOffer},
      {"not offered", Shown(kRadioMulti, {{12, 0x7F}, {32, 5}}), kFlashProp2018, 5, kNoOffer},
      {"holds a level", Shown(kRadioGroup, {{24, 0x10}, {39, 5}}), kFlashProp2016, 0, kNoOffer},
      {"holds an output", Shown(kRadioGroup, {{24, 0x20}, {39, 5}}), kFlashProp2027, 0, kNoOffer},
      {"hidden", kArdiskManual.With({{17, 5}}), kFlashProp200A, 0, kNoOffer},
      {"hidden", kBremixManual.With({{17, 5}}), kFlashProp2016, 0, kNoOffer},
      {"hidden", kArdiskAuto, kFlashProp2012, 0, kNoOffer},
      {"hidden", kBremixAuto, kFlashProp2012, 0, kNoOffer},
      {"bit 7", kBuiltinAuto.With({{7, 0x80}}), kFlashPropLevelStep, 1, kNoOffer},
      {"always 0", kExternalManual.With({{7, 0xFF}}), kFlashPropLevelStep, 0, kNoOffer},
      {"two bits", kTolvaneAuto.With({{8, 0xC0}}), kFlashPropLevelStep, 3, kNoOffer},
      {"bit 7", kTolvaneAuto.With({{8, 0x80}}), kFlashProp2023, 1, kNoOffer},
      {"bit 6", kRadioGroup.With({{10, 0x40}}), kFlashProp2023, 1, kNoOffer},
  });
}

TEST_CASE("a short flash record shows everything, with all bits set") {
  // The order in which a full mask lists its codes: 8 to 14 come before 1 to 7.
  const Values all2005 = Run(8, 14) + Run(1, 7) + Run(15, 22);
  // Bytes past the end of a record count as 0xFF, flags and masks included, so properties show up
  // as if offered. Property 2005 then reads 128: 255 halves to 127, and codes from 8 up move by
  // one. A two-byte value with one byte cut off reads 0xFFFF as a whole, not half of it.
  CheckReads({
      {"field", kExternalAuto.CutTo(5), kFlashPropMode, 0x0F, List({0, 1, 2, 3, 4, 5, 8, 6})},
      {"top field", kBuiltinAuto.CutTo(5), kFlashProp2008, 0xFF, List({0, 1, 2})},
      {"levels", kBuiltinAuto.CutTo(5), kFlashProp2007, 0xFF, Only(0xFF)},
      {"signed step", kBuiltinAuto.CutTo(5), kFlashPropLevelStep, 0xFF, kNoOffer},
      {"step", kExternalAuto.CutTo(5), kFlashPropLevelStep, 1, kNoOffer},
      {"mask", kExternalAuto.CutTo(5), kFlashProp2005, 128, {kDescAccessFixed, all2005}},
      {"part of the mask", ShownAlone(kExternalAuto).CutTo(10), kFlashProp2005, 128,
       {kDescAccessFixed, Run(16, 22)}},
      {"built-in index", kBuiltinAuto.CutTo(5), kFlashProp2010, 5, List({0, 2, 3, 5})},
      {"external index", kExternalAuto.CutTo(5), kFlashProp2010, 9, List({0, 8, 7})},
      {"counts", kExternalMulti.CutTo(5), kFlashProp200B, 0xFF, List({kMinusOne})},
      {"half a maximum", ShownAlone(kExternalMulti).CutTo(15), kFlashProp2031, 0xFFFF,
       List(kCountsTo190 + Run(200, 4550, 50))},
      {"half a value", Shown(kRadioAuto, {{15, 9}}).CutTo(30), kFlashProp2024, 0xFFFF,
       {kDescAccessRange, {0, 9, 1}}},
      {"range", kRadioAuto.CutTo(5), kFlashProp2024, 0xFFFF, {kDescAccessRange, {0, 0xFFFF, 1}}},
      {"run", kRadioGroup.CutTo(5), kFlashProp2013, 0xFF, List(Run(0, 127))},
      {"unlisted", Shown(kWirelessAuto).CutTo(11), kFlashProp2014, 0xFF, Only(kMinusOne)},
      {"unlisted level", Shown(kWirelessAuto).CutTo(11), kFlashProp2007, 0xFF, Only(0xFF)},
      {"shared byte", kBuiltinManual.CutTo(5), kFlashProp200E, 3, List({2, 1, 0})},
  });
  // Changes never grow past the record: with 5 bytes nothing is stored, and with 6 just the flag
  // in byte 5. In the last row 9 in byte 14 is the high byte of the maximum, so 0x0102 is in
  // range; its high byte lands in byte 29 and the low one falls off the end.
  CheckWrites({
      {"nothing", kExternalAuto.CutTo(5), {{kFlashProp2008, 1}}, {}},
      {"only the flag", ShownAlone(kExternalAuto).CutTo(6), {{kFlashProp2008, 1}}, {Bit(5, 3)}},
      {"half a value", Shown(kRadioAuto, {{14, 9}}).CutTo(30), {{kFlashProp2024, 0x0102}},
       {Bit(6, 7), {29, 1}}},
  });
}

TEST_CASE("a flash set keeps what earlier sets put into the same byte") {
  // Besides the full flag bytes, these patches fill the masks and limits that put the values set
  // below on offer.
  const Unit external = Shown(kExternalAuto, {{7, 0x3F}, {8, 0x05}, {17, 0x03}});
  const Unit tolvane = Shown(kTolvaneAuto, {{8, 0x3F}, {9, 0x7F}});
  const Unit group = Shown(kRadioGroup, {{14, 0xFF}, {24, 0xFF}, {25, 0xFF}});
  const Unit bremix = Shown(kBremixAuto, {{7, 0x03}, {19, 0x02}, {25, 0x7F}});
  // Fields in one byte must survive each other while a repeated set replaces its own field. In the
  // first row byte 14 ends as 0x92: 0x80 for 2008, 0x10 for 2010 and 2 for the mode, with nothing
  // left of the earlier mode 5. For 2013 the 5 is stored as 0x0A beside the 1 of 2011, giving
  // 0x0B; merging with the earlier 127 would give 0xFF. Setting a 2010 that is not on offer stores
  // no value but still wipes the previous one.
  CheckWrites({
      {"three fields", external, {{kFlashProp2008, 2}, {kFlashPropMode, 5}, {kFlashProp2010, 7},
                                  {kFlashPropMode, 2}}, {{5, 0x0B}, {14, 0x92}}},
      {"code 8", external, {{kFlashProp2005, 9}, {kFlashProp2005, 8}}, {{5, 0x04}, {17, 0}}},
      {"2012 keeps 2010", tolvane, {{kFlashProp2010, 5}, {kFlashProp2012, 2}},
       {{6, 0x06}, {17, 0x1A}}},
      {"2034 keeps 2008", tolvane, {{kFlashProp2008, 1}, {kFlashProp2034, 1}},
       {{5, 0x0A}, {16, 0x50}}},
      {"two nibbles", group, {{kFlashProp2028, 9}, {kFlashProp2026, 4}}, {{6, 0x24}, {36, 0x94}}},
      {"2013 keeps 2011, and nothing of itself", group,
       {{kFlashProp2011, 1}, {kFlashProp2013, 127}, {kFlashProp2013, 5}}, {{6, 0x03}, {32, 0x0B}}},
      {"a 2010 that is not on offer keeps nothing of itself", external,
       {{kFlashPropMode, 5}, {kFlashProp2010, 7}, {kFlashProp2010, 1}}, {{5, 0x03}, {14, 0x05}}},
      {"but keeps the 2034 in its bits", ShownAlone(kNormalFiring, {{7, 0x07}}),
       {{kFlashProp2034, 1}, {kFlashProp2010, 1}}, {{5, 0x42}, {10, 0x10}}},
      {"Bremix stores a new 2012", bremix, {{kFlashProp2012, 6}}, {{5, 0x02}, {19, 1}}},
      {"and keeps it", bremix, {{kFlashProp2012, 6}, {kFlashPropMode, 1}},
       {{5, 0x03}, {18, 1}, {19, 1}}},
      {"in manual mode too", Shown(kBremixManual, {{15, 0x02}, {20, 0x7F}}),
       {{kFlashProp2012, 6}, {kFlashPropEnable, 0}}, {{4, 0x03}, {5, 0x02}, {15, 1}}},
  });
  // For these units the changes start with the 2012 value of the record, so a set of another
  // property does not lose it; this is the 2 that the rows above replace with 1.
  CHECK(Settings(bremix).Changes()[19] == 2);
  // Just the low three bits are carried over: 0xFD becomes 5.
  CHECK(Settings(kBremixManual.With({{15, 0xFD}})).Changes()[15] == 5);
}
// clang-format on

}  // namespace qvk::test
