// Every flag, value and availability byte of the new-type layouts.
#include "flash/settings.h"

namespace qvk::test {
namespace {

// Each of these takes the flag, the value's byte and the availability's first byte; some also the
// bit that asks for third steps.

Probe Mode(Patch flag, size_t at, size_t avail) {
  // The fields after the flag are the record's bytes, the value read, the offer, the value to set
  // and the bytes expected from that. Here 0xF2 must read as 2, so the high nibble is ignored.
  // Availability 0x45 has bits 0, 2 and 6, and bit 6 stands for the value 8, not 6.
  return {kFlashPropMode, flag, {{at, 0xF2}, {avail, 0x45}}, 2, List({0, 2, 8}), 8, {{at, 8}}};
}

Probe Code2005(Patch flag, size_t at, size_t avail) {
  // The stored byte is not the value: 0x13 reads as 10 and setting 15 must store 0x1D. The
  // availability spans three bytes.
  const Patches record = {{at, 0x13}, {avail, 0x03}, {avail + 1, 0x81}, {avail + 2, 0xC0}};
  return {kFlashProp2005, flag, record, 10, {kDescAccessFixed, {8, 1, 15, 22}}, 15, {{at, 0x1D}}};
}

Probe UpTo(Patch flag, size_t at, size_t avail, Patch thirds) {
  // The availability byte is an upper limit, not a mask: 8 offers 0 to 8. With the thirds bit the
  // steps between are 3 and 5; without it there is the single middle step 4.
  const Patches record = {{at, 3}, {avail, 8}, thirds};
  return {kFlashProp2006,     flag, record,    3,
          List({0, 3, 5, 8}), 5,    {{at, 5}}, {{thirds, List({0, 4, 8})}}};
}

Probe Levels(uint32_t id, Patch flag, size_t at, size_t avail, Patch thirds) {
  // The two availability bytes are the lowest and highest level. From 0xF0 to 0xF8 thirds go up by
  // 3, 2 and 3, while without the thirds bit the one step between is 0xF4.
  const Patches record = {{at, 0xF8}, {avail, 0xF0}, {avail + 1, 0xF8}, thirds};
  const Without halves = {thirds, List({0xF0, 0xF4, 0xF8})};
  return {id, flag, record, 0xF8, List({0xF0, 0xF3, 0xF5, 0xF8}), 0xF3, {{at, 0xF3}}, {halves}};
}

Probe Outputs(uint32_t id, Patch flag, size_t at, size_t avail, Patch thirds) {
  // Here the larger end comes first and the list runs downwards, 0x10 to 0x08. Without the thirds
  // bit just the two ends remain, with no half step as Levels has. The current value 0x30 lies
  // outside the limits and must still be read.
  const Patches record = {{at, 0x30}, {avail, 0x10}, {avail + 1, 0x08}, thirds};
  const Without stops = {thirds, List({0x10, 0x08})};
  return {id, flag, record, 0x30, List({0x10, 0x0D, 0x0A, 0x08}), 0x0A, {{at, 0x0A}}, {stops}};
}

Probe Code2008(Patch flag, size_t at, size_t avail, int firstBit) {
  // The value sits in the top two bits: 0x7F gives 1 although the six bits below are all set, and
  // 2 is stored as 0x80. The mask 5 has bits 0 and 2, hence the offer of 0 and 2. With no mask
  // bits the current value alone is offered.
  const Patch mask = {avail, 5 << firstBit};
  return {kFlashProp2008, flag, {{at, 0x7F}, mask}, 1,
          List({0, 2}),   2,    {{at, 0x80}},       {{mask, Only(1)}}};
}

Probe Counts(Patch flag, size_t at, size_t avail) {
  // The availability byte is the highest count, and the list starts at 0. A current 9 above the
  // limit of 2 is read unchanged but not offered.
  return {kFlashProp200B, flag, {{at, 9}, {avail, 2}}, 9, List({0, 1, 2}), 2, {{at, 2}}};
}

Probe Builtin2010(Patch flag, size_t at, size_t avail, int valueBit = 4, int maskBit = 0) {
  // Codes and values differ. Mask 0x0B has bits 0, 1 and 3, which offer 0, 2 and 5; code 2 reads
  // as 3, whose bit is clear, so 3 is not offered until the mask is empty. Setting 5 stores code
  // 3.
  const Patch mask = {avail, 0x0B << maskBit};
  const Patches record = {{at, 2 << valueBit}, mask};
  return {kFlashProp2010,   flag, record, 3, List({0, 2, 5}), 5, {{at, 3 << valueBit}},
          {{mask, Only(3)}}};
}

Probe External2010(Patch flag, size_t at, size_t avail, const Offer& unmasked = Only(7)) {
  // External units number the codes differently: code 1 in bits 4 and 5 reads as 7, and code 2 as
  // 8. What an empty mask leaves depends on the unit, so the caller may replace the default of the
  // current value alone.
  const Patch mask = {avail, 0x0F};
  return {kFlashProp2010,  flag, {{at, 0x10}, mask}, 7,
          List({0, 8, 7}), 8,    {{at, 0x20}},       {{mask, unmasked}}};
}

Probe Code2011(Patch flag, size_t at, size_t avail, int firstBit, int valueBit = 3) {
  // The value is a single bit. With 0xF0 in the byte the low four bits are clear, so a valueBit
  // from 0 to 3 reads as 0, whatever stands above it.
  const Patch mask = {avail, 3 << firstBit};
  return {kFlashProp2011, flag, {{at, 0xF0}, mask},  0,
          List({0, 1}),   1,    {Bit(at, valueBit)}, {{mask, Only(0)}}};
}

Probe Code2012(Patch flag, size_t at, size_t avail) {
  // The three high bits of 0xE1 must not leak into the value 1. Mask 0xFD lacks bit 1, so the
  // current value is missing from the offer, and its bits above 2 must add nothing.
  return {kFlashProp2012, flag, {{at, 0xE1}, {avail, 0xFD}}, 1, List({0, 2}), 2, {{at, 2}}};
}

Probe Ardisk2012(Patch flag, size_t at, size_t avail) {
  // Stored 1 reads as 7 and stored 2 as 1. Mask 0x0D has bits 0, 2 and 3, so bit 1 is clear and
  // the current 7 is not offered.
  return {kFlashProp2012, flag, {{at, 1}, {avail, 0x0D}}, 7, List({1, 6, 2}), 1, {{at, 2}}};
}

Probe Bremix2012(Patch flag, size_t at, size_t avail) {
  // The same stored codes mean other values here: 1 reads as 6 and 2 as 7. Mask 0x68 has bits 3, 5
  // and 6, three bits for the three values offered, and the current 6 is not among them.
  return {kFlashProp2012, flag, {{at, 1}, {avail, 0x68}}, 6, List({8, 7, 1}), 7, {{at, 2}}};
}

Probe Run2013(Patch flag, size_t at, size_t avail) {
  // The availability byte is the highest value and the list starts at 1, unlike Counts, which
  // starts at 0.
  return {kFlashProp2013, flag, {{at, 2}, {avail, 5}}, 2, List(Run(1, 5)), 5, {{at, 5}}};
}

Probe Radio2013(Patch flag, size_t at, size_t avail, int shift = 0) {
  // The same availability byte 5 gives 0, 1 and 2 under radio control instead of a run up to 5.
  // The shift moves the stored value only, for the group layout, where bit 0 of that byte belongs
  // to kFlashProp2011.
  const Patches record = {{at, 1 << shift}, {avail, 5}};
  return {kFlashProp2013, flag, record, 1, List({0, 1, 2}), 2, {{at, 2 << shift}}};
}

Probe Span(uint32_t id, Patch flag, size_t at, size_t avail) {
  // The upper limit comes before the lower one: bytes 5 and 2 offer 2 to 5.
  const Patches record = {{at, 3}, {avail, 5}, {avail + 1, 2}};
  return {id, flag, record, 3, List(Run(2, 5)), 4, {{at, 4}}};
}

Probe Word(uint32_t id, const Offer& offer, Patch flag, size_t at, size_t avail) {
  // Value and limit are two bytes each, high byte first: 0x01 0x23 is 0x123, and 0x01 0x2C is 300.
  // Setting 300 must write both bytes.
  const Patches record = {{at, 0x01}, {at + 1, 0x23}, {avail, 0x01}, {avail + 1, 0x2C}};
  return {id, flag, record, 0x123, offer, 300, {{at, 0x01}, {at + 1, 0x2C}}};
}

Probe Range2024(Patch flag, size_t at, size_t avail) {
  return Word(kFlashProp2024, {kDescAccessRange, {0, 300, 1}}, flag, at, avail);
}

Probe LongCounts(Patch flag, size_t at, size_t avail) {
  // Above 190 the steps are wider. The limit of 300 itself is offered and ends the list.
  return Word(kFlashProp2031, List(kCountsTo190 + Values{199, 250, 300}), flag, at, avail);
}

Probe GroupCode(uint32_t id, Patch flag, size_t at, int shift, size_t section) {
  // Two values share a byte, one in each nibble. The other nibble is filled with ones to show that
  // it is not read: shift 0 gives 0xF4 and shift 4 gives 0x4F, and both must read as 4.
  const Patches record = {{at, 4 << shift}, {at, 0xF0 >> shift}, {section, 0xFD}};
  return {id, flag, record, 4, List({0, 4, 9}), 9, {{at, 9 << shift}}};
}

Probe Code2032(Patch flag, size_t at, size_t avail) {
  // Bits 4 and 5 hold the value: 0xCF has them clear and all others set, so it reads as 0. Mask
  // 0xFE lacks bit 0, so 0 is not offered. Without the mask nothing is, not even the current
  // value.
  const Patch mask = {avail, 0xFE};
  return {kFlashProp2032, flag, {{at, 0xCF}, mask}, 0,
          List({1}),      1,    {{at, 0x10}},       {{mask, List({})}}};
}

Probe Code2034(Patch flag, size_t at, size_t avail) {
  // Bits 4 and 5 again: in 0xD5 they are 01, which is 1, and 2 is stored as 0x20. An empty mask
  // gives an empty list here too.
  const Patch mask = {avail, 0xFD};
  return {kFlashProp2034, flag, {{at, 0xD5}, mask}, 1,
          List({0, 2}),   2,    {{at, 0x20}},       {{mask, List({})}}};
}

// These add a bit that the probe's list needs, and differ in what is left without it.

Probe Needing(const Without& without, Probe probe) {
  // The bit joins the record, so the probe's main case sees it set, and the added case expects the
  // given result once it is taken away. The probe is a copy, so the caller's is untouched.
  probe.record.push_back(without.bits);
  probe.without.push_back(without);
  return probe;
}

// Byte 10 says which properties may be changed. Without its bit the value still reads, but it is
// the only one offered.
Probe Listed(int bit, const Probe& probe) {
  return Needing({Bit(10, bit), Only(probe.value)}, probe);
}
// Here the bit is in byte 12, and without it there is no offer at all, though the value still
// reads.
Probe Offered(int bit, const Probe& probe) { return Needing({Bit(12, bit), kNoOffer}, probe); }
// Without the form bit the property is not in use: no offer, and a value of 0 whatever the stored
// byte holds.
Probe InUse(Patch form, const Probe& probe) { return Needing({form, kNoOffer, 0}, probe); }

// Behind the bytes that all layouts share.
Unit FilledWith(uint8_t byte, Unit unit) {
  // Bytes 0 to 4 decide which layout is chosen and must survive the fill. The record has to be at
  // least five bytes long.
  std::fill(unit.record.begin() + 5, unit.record.end(), byte);
  return unit;
}

// Set one after the other, the properties change just the bits that each changes alone.
void CheckSetsAddUp(const Unit& unit, const Values& ids) {
  const Settings together(unit);
  const Bytes blank = together.Changes();
  Bytes expected = blank;
  for (const uint32_t id : ids) {
    Values values = together.Offered(id).values;
    // The current value is removed so that the set really changes something. A property with no
    // other value to offer, such as one that the layout lacks, is skipped.
    std::erase(values, together.Read(id));
    if (values.empty()) continue;
    const Settings alone(unit);
    CHECK(alone.Write(id, values.back()) == kErrNone);
    CHECK(together.Write(id, values.back()) == kErrNone);
    const Bytes changes = alone.Changes();
    // The bits that differ from the untouched record are toggled in the expected bytes. If one set
    // turns 0x00 into 0x02 and another turns it into 0x80, the sum is 0x82. A set that clears or
    // overwrites a neighbour's bits makes the two results differ.
    for (size_t i = 0; i < blank.size(); ++i) expected[i] ^= uint8_t(changes[i] ^ blank[i]);
  }
  CHECK(together.Changes() == expected);
}

}  // namespace

// clang-format off
TEST_CASE("the layouts of built-in flash units") {
  // Byte 10 holds three values: the mode in the low nibble, kFlashProp2010 in bits 4 and 5, and
  // kFlashProp2008 in the top two. Byte 7 likewise holds the masks of the latter two.
  CheckProbes("automatic", kBuiltinAuto, {
      Mode(Bit(5, 0), 10, 6),
      Levels(kFlashProp2007, Bit(5, 5), 11, 8, Bit(7, 7)),
      Code2008(Bit(5, 2), 10, 7, 4),
      Builtin2010(Bit(5, 6), 10, 7)});
  // kFlashProp200A and kFlashProp200E share flag and byte 11. With the top bit set the byte
  // carries kFlashProp200E, where 0x86 reads as 2 and 1 is stored as 0x81. It takes no
  // availability byte.
  CheckProbes("manual", kBuiltinManual, {
      Mode(Bit(5, 0), 10, 6),
      Code2008(Bit(5, 2), 10, 7, 4),
      Outputs(kFlashProp200A, Bit(5, 3), 11, 8, Bit(7, 7)),
      {kFlashProp200E, Bit(5, 3), {{11, 0x86}}, 2, List({2, 1, 0}), 1, {{11, 0x81}}},
      Builtin2010(Bit(5, 6), 10, 7)});
  // A flag bit has no fixed meaning across layouts: bit 5 of byte 5 stands for the two-byte count
  // here, but for kFlashProp2007 in the automatic layout.
  CheckProbes("multi", kBuiltinMulti, {
      Mode(Bit(5, 0), 13, 6),
      Code2008(Bit(5, 2), 13, 7, 4),
      Outputs(kFlashProp200A, Bit(5, 3), 14, 8, Bit(7, 7)),
      Counts(Bit(5, 4), 15, 10),
      Builtin2010(Bit(5, 6), 13, 7),
      LongCounts(Bit(5, 5), 16, 11)});
  // Code 2 of kFlashProp2010 reads as 0 in this layout, where the other built-in ones read 3. Mask
  // 0x0A has bits 1 and 3 and so offers 2 and 5. The thirds bit is 6, not 7.
  CheckProbes("normal firing", kNormalFiring, {
      Mode(Bit(5, 0), 10, 6),
      Levels(kFlashProp2007, Bit(5, 5), 11, 8, Bit(7, 6)),
      Code2008(Bit(5, 3), 10, 7, 3),
      {kFlashProp2010, Bit(5, 6), {{10, 0x20}, {7, 0x0A}}, 0, List({2, 5}), 5, {{10, 0x30}}},
      Code2034(Bit(5, 1), 10, 7)});
}

TEST_CASE("the layouts of built-in wireless masters") {
  // The five levels share one pair of limits at byte 12 and one thirds bit, and differ in flag,
  // value byte and the bit of byte 10 that lets them be changed.
  CheckProbes("automatic", kWirelessAuto, {
      Mode(Bit(5, 0), 16, 7),
      Code2008(Bit(5, 2), 16, 8, 4),
      Builtin2010(Bit(5, 6), 16, 8),
      Code2012(Bit(6, 1), 17, 9),
      Run2013(Bit(6, 0), 19, 11),
      Listed(1, Span(kFlashProp2014, Bit(6, 2), 20, 14)),
      Listed(2, Span(kFlashProp201C, Bit(6, 3), 21, 14)),
      Listed(0, Levels(kFlashProp2007, Bit(6, 4), 18, 12, Bit(8, 7))),
      Listed(3, Levels(kFlashProp201A, Bit(5, 5), 22, 12, Bit(8, 7))),
      Listed(4, Levels(kFlashProp201B, Bit(6, 5), 23, 12, Bit(8, 7))),
      Listed(5, Levels(kFlashProp2019, Bit(6, 6), 24, 12, Bit(8, 7))),
      Listed(6, Levels(kFlashProp2015, Bit(6, 7), 25, 12, Bit(8, 7)))});
  // kFlashProp2016 and kFlashProp201D are both stored in byte 19; their flags and their bits in
  // byte 10 tell them apart.
  CheckProbes("manual", kWirelessManual, {
      Mode(Bit(5, 0), 16, 7),
      Code2008(Bit(5, 2), 16, 8, 4),
      Builtin2010(Bit(5, 6), 16, 8),
      Code2012(Bit(6, 1), 17, 9),
      Run2013(Bit(6, 0), 18, 11),
      Outputs(kFlashProp200A, Bit(5, 3), 21, 12, Bit(8, 7)),
      Listed(1, Outputs(kFlashProp2016, Bit(6, 2), 19, 14, Bit(8, 7))),
      Listed(2, Outputs(kFlashProp2017, Bit(6, 3), 20, 14, Bit(8, 7))),
      Listed(0, Outputs(kFlashProp201D, Bit(6, 4), 19, 14, Bit(8, 7))),
      Listed(4, Outputs(kFlashProp2018, Bit(6, 5), 22, 14, Bit(8, 7)))});
  // Byte 16 is full with mode, kFlashProp2034 and kFlashProp2008, so kFlashProp2010 sits in byte
  // 17 from bit 3, above kFlashProp2012. Its mask moves up by three as well, to 0x58 in byte 9.
  const std::vector<Probe> tolvane = {
      Mode(Bit(5, 0), 16, 7),
      Code2034(Bit(5, 1), 16, 8),
      Code2008(Bit(5, 3), 16, 8, 3),
      Builtin2010(Bit(6, 1), 17, 9, 3, 3),
      Code2012(Bit(6, 2), 17, 9)};
  CheckProbes("automatic Tolvane", kTolvaneAuto, tolvane + std::vector{
      Run2013(Bit(6, 0), 19, 11),
      Listed(1, Span(kFlashProp2014, Bit(6, 3), 20, 14)),
      Listed(2, Span(kFlashProp201C, Bit(6, 4), 21, 14)),
      Listed(0, Levels(kFlashProp2007, Bit(5, 5), 18, 12, Bit(8, 6))),
      Listed(3, Levels(kFlashProp201A, Bit(6, 5), 22, 12, Bit(8, 6))),
      Listed(4, Levels(kFlashProp201B, Bit(6, 6), 23, 12, Bit(8, 6)))});
  CheckProbes("manual Tolvane", kTolvaneManual, tolvane + std::vector{
      Run2013(Bit(6, 0), 18, 11),
      Outputs(kFlashProp200A, Bit(6, 5), 21, 12, Bit(8, 6)),
      Listed(1, Outputs(kFlashProp2016, Bit(6, 3), 19, 14, Bit(8, 6))),
      Listed(2, Outputs(kFlashProp2017, Bit(6, 4), 20, 14, Bit(8, 6))),
      Listed(0, Outputs(kFlashProp201D, Bit(5, 5), 19, 14, Bit(8, 6)))});
}

TEST_CASE("the layouts of external flash units") {
  CheckProbes("automatic", kExternalAuto, {
      Mode(Bit(5, 0), 14, 6),
      External2010(Bit(5, 1), 14, 7),
      Code2005(Bit(5, 2), 17, 8),
      Code2008(Bit(5, 3), 14, 7, 3),
      UpTo(Bit(5, 4), 16, 11, Bit(7, 6)),
      Levels(kFlashProp2007, Bit(5, 5), 15, 12, Bit(7, 6))});
  CheckProbes("manual", kExternalManual, {
      Mode(Bit(5, 0), 13, 6),
      External2010(Bit(5, 1), 13, 7),
      Code2005(Bit(5, 2), 15, 8),
      Code2008(Bit(5, 3), 13, 7, 3),
      Outputs(kFlashProp200A, Bit(5, 4), 14, 11, Bit(7, 6))});
  // The thirds bit is bit 3 of byte 7 here, not bit 6 as in the two other external layouts.
  CheckProbes("multi", kExternalMulti, {
      Mode(Bit(5, 0), 16, 6),
      External2010(Bit(5, 1), 16, 7),
      Code2005(Bit(5, 2), 21, 8),
      Outputs(kFlashProp200A, Bit(5, 3), 17, 11, Bit(7, 3)),
      Counts(Bit(5, 4), 18, 13),
      LongCounts(Bit(5, 5), 19, 14)});
}

TEST_CASE("the layouts of flash units under optical and radio control") {
  // Flags and availability bytes are the same in all six layouts; just the value bytes move.
  // kFlashProp2011 and kFlashProp2012 share both their value byte and byte 12, the former using
  // bit 3 for its value and bits 3 and 4 for its mask.
  const auto shared = [](size_t modeAt, size_t code2005At, size_t code2012At) {
    return std::vector{
        Mode(Bit(5, 0), modeAt, 7),
        External2010(Bit(5, 1), modeAt, 8),
        Code2005(Bit(5, 2), code2005At, 9),
        Code2011(Bit(6, 1), code2012At, 12, 3),
        Code2012(Bit(6, 2), code2012At, 12)};
  };
  // kFlashProp200A and kFlashProp2016 are two views of the same byte, and the next two outputs
  // follow it. Bits 5 to 7 of byte 12, above the masks of kFlashProp2011 and kFlashProp2012,
  // decide whether the last three are offered.
  const auto outputs = [](Patch flag200A, size_t at, size_t avail) {
    return std::vector{
        Outputs(kFlashProp200A, flag200A, at, avail, Bit(8, 6)),
        Offered(5, Outputs(kFlashProp2016, Bit(6, 3), at, avail, Bit(8, 6))),
        Offered(6, Outputs(kFlashProp2017, Bit(6, 4), at + 1, avail, Bit(8, 6))),
        Offered(7, Outputs(kFlashProp2018, Bit(6, 5), at + 2, avail, Bit(8, 6)))};
  };
  CheckProbes("optical automatic", kOpticalAuto, shared(21, 25, 22) + std::vector{
      Code2008(Bit(5, 3), 21, 8, 3),
      UpTo(Bit(5, 4), 24, 14, Bit(8, 6)),
      Levels(kFlashProp2007, Bit(5, 5), 23, 15, Bit(8, 6)),
      Run2013(Bit(6, 0), 26, 13),
      Span(kFlashProp2014, Bit(6, 3), 27, 19),
      Levels(kFlashProp2015, Bit(6, 4), 28, 17, Bit(8, 6))});
  CheckProbes("optical manual", kOpticalManual,
              shared(16, 18, 17) + outputs(Bit(5, 4), 20, 14) + std::vector{
      Code2008(Bit(5, 3), 16, 8, 3),
      Run2013(Bit(6, 0), 19, 13)});
  CheckProbes("optical multi", kOpticalMulti,
              shared(19, 24, 20) + outputs(Bit(5, 3), 26, 14) + std::vector{
      Counts(Bit(5, 4), 21, 16),
      LongCounts(Bit(5, 5), 22, 17),
      Run2013(Bit(6, 0), 25, 13)});
  CheckProbes("radio automatic", kRadioAuto, shared(23, 27, 24) + std::vector{
      Code2008(Bit(5, 3), 23, 8, 3),
      UpTo(Bit(5, 4), 26, 16, Bit(8, 6)),
      Levels(kFlashProp2007, Bit(5, 5), 25, 17, Bit(8, 6)),
      Radio2013(Bit(6, 0), 28, 13),
      Span(kFlashProp2014, Bit(6, 3), 31, 21),
      Levels(kFlashProp2015, Bit(6, 4), 32, 19, Bit(8, 6)),
      Range2024(Bit(6, 7), 29, 14)});
  CheckProbes("radio manual", kRadioManual,
              shared(18, 20, 19) + outputs(Bit(5, 4), 24, 16) + std::vector{
      Code2008(Bit(5, 3), 18, 8, 3),
      Radio2013(Bit(6, 0), 21, 13),
      Range2024(Bit(6, 7), 22, 14)});
  CheckProbes("radio multi", kRadioMulti,
              shared(21, 26, 22) + outputs(Bit(5, 3), 30, 16) + std::vector{
      Counts(Bit(5, 4), 23, 18),
      LongCounts(Bit(5, 5), 24, 19),
      Radio2013(Bit(6, 0), 27, 13),
      Range2024(Bit(6, 7), 28, 14)});
}

TEST_CASE("the layout of group firing") {
  // Bytes 24 to 28 describe one group each. For the first, bit 4 of byte 24 makes byte 39 the
  // level kFlashProp2027, and bit 5 makes the same byte the output kFlashProp2016. Levels and
  // outputs have separate limits, at bytes 20 and 22, and separate thirds bits in byte 10.
  CheckProbes("group", kRadioGroup, {
      Mode(Bit(5, 0), 29, 9),
      External2010(Bit(5, 1), 29, 10),
      Code2005(Bit(5, 2), 31, 11),
      Code2008(Bit(5, 3), 29, 10, 3),
      UpTo(Bit(5, 4), 30, 17, Bit(10, 6)),
      Radio2013(Bit(6, 0), 32, 14, 1),
      Code2011(Bit(6, 1), 32, 24, 6, 0),
      Range2024(Bit(7, 0), 33, 15),
      Levels(kFlashProp2007, Bit(8, 3), 35, 18, Bit(10, 6)),
      GroupCode(kFlashProp2026, Bit(6, 2), 36, 0, 24),
      GroupCode(kFlashProp2028, Bit(6, 5), 36, 4, 25),
      GroupCode(kFlashProp202A, Bit(7, 1), 37, 0, 26),
      GroupCode(kFlashProp202B, Bit(7, 4), 37, 4, 27),
      GroupCode(kFlashProp202E, Bit(8, 0), 38, 0, 28),
      InUse(Bit(24, 4), Levels(kFlashProp2027, Bit(6, 3), 39, 20, Bit(10, 6))),
      InUse(Bit(25, 4), Levels(kFlashProp2029, Bit(6, 6), 40, 20, Bit(10, 6))),
      InUse(Bit(26, 4), Levels(kFlashProp2015, Bit(7, 2), 41, 20, Bit(10, 6))),
      InUse(Bit(27, 4), Levels(kFlashProp202C, Bit(7, 5), 42, 20, Bit(10, 6))),
      InUse(Bit(28, 4), Levels(kFlashProp202F, Bit(8, 1), 43, 20, Bit(10, 6))),
      InUse(Bit(24, 5), Outputs(kFlashProp2016, Bit(6, 4), 39, 22, Bit(10, 7))),
      InUse(Bit(25, 5), Outputs(kFlashProp2017, Bit(6, 7), 40, 22, Bit(10, 7))),
      InUse(Bit(26, 5), Outputs(kFlashProp2018, Bit(7, 3), 41, 22, Bit(10, 7))),
      InUse(Bit(27, 5), Outputs(kFlashProp202D, Bit(7, 6), 42, 22, Bit(10, 7))),
      InUse(Bit(28, 5), Outputs(kFlashProp2030, Bit(8, 2), 43, 22, Bit(10, 7)))});
}

TEST_CASE("the layouts of Ardisk and Bremix units") {
  const std::vector<Probe> automatic = {
      Mode(Bit(5, 0), 18, 7),
      Code2008(Bit(5, 3), 18, 8, 3),
      UpTo(Bit(5, 4), 21, 11, Bit(8, 6)),
      Levels(kFlashProp2007, Bit(5, 5), 20, 12, Bit(8, 6)),
      Run2013(Bit(6, 0), 22, 10),
      Span(kFlashProp2014, Bit(6, 3), 23, 16),
      Levels(kFlashProp2015, Bit(6, 4), 24, 14, Bit(8, 6))};
  // As under optical control, kFlashProp200A and kFlashProp2016 read the same byte, 17, but here
  // byte 10 governs what can be changed, so a cleared bit leaves the current value on offer.
  const std::vector<Probe> manual = {
      Mode(Bit(5, 0), 14, 7),
      Code2008(Bit(5, 3), 14, 8, 3),
      Outputs(kFlashProp200A, Bit(5, 5), 17, 12, Bit(8, 6)),
      Run2013(Bit(6, 0), 16, 11),
      Code2011(Bit(6, 1), 15, 9, 4),
      Listed(0, Outputs(kFlashProp2016, Bit(6, 3), 17, 12, Bit(8, 6))),
      Listed(1, Outputs(kFlashProp2017, Bit(6, 4), 18, 12, Bit(8, 6))),
      Listed(2, Outputs(kFlashProp2018, Bit(6, 5), 19, 12, Bit(8, 6)))};
  CheckProbes("automatic Ardisk", kArdiskAuto, automatic + std::vector{
      Code2032(Bit(5, 1), 18, 8),
      Code2011(Bit(6, 1), 19, 9, 4),
      Ardisk2012(Bit(6, 2), 19, 9)});
  CheckProbes("manual Ardisk", kArdiskManual, manual + std::vector{
      Code2032(Bit(5, 1), 14, 8),
      Ardisk2012(Bit(6, 2), 15, 9)});
  // Bremix units keep kFlashProp2012 behind bit 1 of byte 5, which Ardisk units use for
  // kFlashProp2032. An empty mask for kFlashProp2010 leaves an empty list, not the current value.
  CheckProbes("automatic Bremix", kBremixAuto, automatic + std::vector{
      Bremix2012(Bit(5, 1), 19, 25),
      External2010(Bit(5, 6), 18, 25, List({})),
      Code2011(Bit(6, 1), 19, 9, 3)});
  CheckProbes("manual Bremix", kBremixManual, manual + std::vector{
      Bremix2012(Bit(5, 1), 15, 20),
      External2010(Bit(5, 6), 14, 20, List({}))});
}

TEST_CASE("the flash properties that have no flag are served by the automatic layouts") {
  const struct {
    Unit unit;
    bool has2009 = false;
    // A default Patch has no bits and marks a property that the layout does not serve. The Tolvane
    // row is the one where the two properties read different bits.
    Patch step = {}, step2023 = {};  // the bit that each reads, if any
  } cases[] = {
      {kBuiltinAuto,  true,  Bit(7, 7)},
      {kNormalFiring, true,  Bit(7, 6)},
      {kWirelessAuto, true,  Bit(8, 7),  Bit(8, 7)},
      {kTolvaneAuto,  true,  Bit(8, 6),  Bit(8, 7)},
      {kExternalAuto, true,  Bit(7, 6)},
      {kOpticalAuto,  true,  Bit(8, 6),  Bit(8, 6)},
      {kRadioAuto,    true,  Bit(8, 6),  Bit(8, 6)},
      {kRadioGroup,   false, Bit(10, 6), Bit(10, 6)},
      {kArdiskAuto,   true,  Bit(8, 6),  Bit(8, 6)},
      {kBremixAuto,   true,  Bit(8, 6),  Bit(8, 6)},
      {kBuiltinManual}, {kBuiltinMulti}, {kWirelessManual}, {kTolvaneManual}, {kExternalManual},
      {kExternalMulti}, {kOpticalManual}, {kOpticalMulti}, {kRadioManual}, {kRadioMulti},
      {kArdiskManual}, {kBremixManual},
  };
  for (const auto& c : cases) {
    const std::string label = "row " + std::to_string(&c - cases);
    const Offer offer2009 = c.has2009 ? List({0, 1}) : kNoOffer;
    // Bit 3 of byte 4 is set for all rows, so a layout that does not serve kFlashProp2009 must
    // answer 0 with no offer in spite of it.
    CheckReads({{label, c.unit.With({Bit(4, 3)}), kFlashProp2009, c.has2009, offer2009}});
    for (const auto& [id, bit] : {std::pair{kFlashPropLevelStep, c.step},
                                  {kFlashProp2023, c.step2023}}) {
      const bool served = bit.bits != 0;
      // A served property gets just its own bit. For one that is not served, all bytes from the
      // fifth offset on are set to 0xFF, which shows that no flag or availability bit brings it to
      // life.
      const Unit on = served ? c.unit.With({bit}) : FilledWith(0xFF, c.unit);
      // The plain unit must read 0 in both cases. With the bit set, served doubles as the expected
      // value, 1 or 0.
      CheckReads({{label, c.unit, id, 0, kNoOffer}, {label, on, id, served, kNoOffer}});
    }
  }
}
// clang-format on

TEST_CASE("flash properties that share a byte leave each other's bits alone") {
  // kFlashProp2034 is left out because in the normal firing layout it uses bits 4 and 5 of byte
  // 10, the same as kFlashProp2010, so setting both could not add up.
  const Values packed = {kFlashPropMode, kFlashProp2008, kFlashProp2010, kFlashProp2011,
                         kFlashProp2012, kFlashProp2013, kFlashProp2026, kFlashProp2028,
                         kFlashProp202A, kFlashProp202B, kFlashProp2032};
  for (const Unit& layout :
       {kBuiltinAuto,    kBuiltinManual, kBuiltinMulti,  kNormalFiring, kWirelessAuto,
        kWirelessManual, kTolvaneAuto,   kTolvaneManual, kExternalAuto, kExternalManual,
        kExternalMulti,  kOpticalAuto,   kOpticalManual, kOpticalMulti, kRadioAuto,
        kRadioManual,    kRadioMulti,    kRadioGroup,    kArdiskAuto,   kArdiskManual,
        kBremixAuto,     kBremixManual}) {
    CAPTURE(layout.record);
    // With bit 3 clear, kFlashProp2011 is 0 and can be set to 1.
    for (const Unit& unit : {FilledWith(0xFF, layout), FilledWith(0xF7, layout)}) {
      // Filling the record switches on all flags, masks and list bits, so the packed properties
      // that a layout has get values to choose from. Both orders are run, since a set that damages
      // a neighbour shows only if the neighbour was set before it.
      CheckSetsAddUp(unit, packed);
      CheckSetsAddUp(unit, {packed.rbegin(), packed.rend()});
    }
  }
}

}  // namespace qvk::test
