// What no export shows: the class that is chosen, the debugger's lines and the allocations.
#include <typeinfo>

#include "flash/modes/ardisk_bremix.h"
#include "flash/modes/builtin.h"
#include "flash/modes/builtin_wireless.h"
#include "flash/modes/external.h"
#include "flash/modes/external_group.h"
#include "flash/modes/external_radio.h"
#include "flash/modes/factory.h"
#include "flash/settings.h"
#include "support/allocations.h"
#include "support/debugger_log.h"

namespace qvk::test {

using namespace flash;

namespace {

// Builds the parser for the unit's record and model and names its dynamic type. typeid on a
// dereferenced pointer to a polymorphic class looks at the object, not the pointer's type, but
// throws on null, so a factory that returns nothing is mapped to an empty string first.
std::string ChosenClass(const Unit& unit) {
  FlashRecord record;
  record.Assign(unit.record);
  const auto made = CreateFlashParser(record, unit.model);
  const CFlashParser* mode = made.get();
  return mode ? typeid(*mode).name() : "";
}

// The spelling of typeid names is up to the implementation, so the expected names come from typeid
// as well and are never written out as text.
template <typename Mode>
std::string Class() {
  return typeid(Mode).name();
}

}  // namespace

TEST_CASE("unit kind, wireless code and mode code choose the flash class") {
  // The three lists drive both the table and the loops below, so the sweep covers combinations
  // that no row mentions.
  const Values any = Run(0, 8);
  const Values builtin = {0x00, 0x10};
  const Values external = {0x01, 0x11};
  const Values anyWireless = Run(0, 5) + Values{0xFF};
  const Values ordinary = {kOrdinaryModel};
  const Values tolvane = {kFlashModel08};
  const Values both = ordinary + tolvane;
  // clang-format off
  const struct {
    // A row matches when all four of its lists hold the tested value. The search takes the first
    // match, so rows must not overlap with different classes.
    Values models, kinds, wireless, modes;
    std::string name;
  } rows[] = {
      {both,     builtin,  {0xFF},      any,          Class<CFlashParser>()},
      {both,     builtin,  {0},         any,          Class<FBuiltin06AMTRNomalFiring>()},
      {tolvane,  builtin,  {3},         any,          Class<FBuiltin01AMTR>()},
      {tolvane,  builtin,  {1},         any,          Class<FBuiltin07AMTRTolvane>()},
      {tolvane,  builtin,  {2, 4, 5},   {0},          Class<FBuiltin07AMTRTolvane>()},
      {tolvane,  builtin,  {2, 4, 5},   {1},          Class<FBuiltin08ManualTolvane>()},
      {ordinary, builtin,  {3},         {0},          Class<FBuiltin01AMTR>()},
      {ordinary, builtin,  {3},         {1},          Class<FBuiltin02Manual>()},
      {ordinary, builtin,  {3},         {2},          Class<FBuiltin03Multi>()},
      {ordinary, builtin,  {2, 4},      {0},          Class<FBuiltin04AMTRWireless>()},
      {ordinary, builtin,  {4},         {1},          Class<FBuiltin05ManualWireless>()},
      {both,     external, {0xFF},      any,          Class<CFlashParser>()},
      {both,     external, {0},         {0, 4, 5, 7}, Class<FExternal01AMTR>()},
      {both,     external, {0},         {1, 3},       Class<FExternal02Manual>()},
      {both,     external, {0},         {2},          Class<FExternal03Multi>()},
      {both,     external, {1},         {0},          Class<FExternal04AMTRWlOptical>()},
      {both,     external, {1},         {1},          Class<FExternal05ManualWlOptical>()},
      {both,     external, {1},         {2},          Class<FExternal06MultiWlOptical>()},
      {both,     external, {2},         {0, 4, 5},    Class<FExternal07AMTRWlRadio>()},
      {both,     external, {2},         {1},          Class<FExternal08ManualWlRadio>()},
      {both,     external, {2},         {2},          Class<FExternal09MultiWlRadio>()},
      {both,     external, {2},         {6},          Class<FExternal10GroupWlRadio>()},
      {both,     {0x21},   anyWireless, {0},          Class<FExternal11AMTRArdisk>()},
      {both,     {0x21},   anyWireless, {1},          Class<FExternal12ManualArdisk>()},
      {both,     {0x31},   anyWireless, {0},          Class<FExternal13AMTRBremix>()},
      {both,     {0x31},   anyWireless, {1},          Class<FExternal14ManualBremix>()},
  };
  // clang-format on
  const auto has = [](const Values& values, uint32_t value) {
    return std::ranges::count(values, value) != 0;
  };
  for (const uint32_t model : both) {
    // Kind 0x20 is in no row, so each of its combinations must yield no parser at all. The same
    // goes for kinds 0x21 and 0x31 with a mode code other than 0 or 1.
    for (const uint32_t kind : builtin + external + Values{0x20, 0x21, 0x31}) {
      for (const uint32_t wireless : anyWireless) {
        for (const uint32_t mode : any) {
          INFO(model, " ", kind, " ", wireless, " ", mode);
          const auto row = std::ranges::find_if(rows, [&](const auto& r) {
            return has(r.models, model) && has(r.kinds, kind) && has(r.wireless, wireless) &&
                   has(r.modes, mode);
          });
          // A combination without a row is an expectation too: the factory must return null, which
          // ChosenClass reports as an empty string.
          const bool known = row != std::end(rows);
          const Unit unit = NewType(uint8_t(kind), uint8_t(mode), uint8_t(wireless), model);
          CHECK(ChosenClass(unit) == (known ? row->name : ""));
          // Bit 1 of byte 4 overrides wireless and mode code: a known combination then falls back
          // to the plain CFlashParser. It does not make an unknown combination known, which still
          // gives null.
          CHECK(ChosenClass(unit.With({Bit(4, 1)})) == (known ? Class<CFlashParser>() : ""));
        }
      }
    }
  }
  // A record cut to three bytes ends before byte 4. The model then decides: the Tolvane unit still
  // gets the base class, the ordinary one gets no parser.
  CHECK(ChosenClass(kTolvaneManual.CutTo(3)) == Class<CFlashParser>());
  CHECK(ChosenClass(kBuiltinAuto.CutTo(3)) == "");
}

TEST_CASE("a flash property that a layout does not place is reported to the debugger") {
  const Settings ardisk(kArdiskManual);
  const Settings oldest({kFlashModel01, Zeros(16)});
  // Declared after both settings objects, so the expected lines are those of the three calls that
  // follow.
  const DebuggerLog log;
  ardisk.Offered(kFlashProp2006);
  // Setting a property that the layout lacks is logged and yet reports success, so the status
  // alone does not tell a caller that nothing was placed.
  CHECK(ardisk.Write(kFlashProp2010, 1) == kErrNone);
  oldest.Read(kFlashProp201A);
  // The first line in full is "!!!! disp(Prop:0x2006) " followed by seventeen question marks and a
  // newline. Offered logs as disp, Write as set and Read as index.
  const std::string tail = ") " + std::string(17, '?') + "\n";
  CHECK(log.lines == std::vector<std::string>{"!!!! disp(Prop:0x2006" + tail,
                                              "!!!! set(Prop:0x2010" + tail,
                                              "!!!! index(Prop:0x201A" + tail});
}

TEST_CASE("a flash property call allocates its mode object and nothing else") {
  // The second unit has the bit that selects the base class, so the count must hold for a
  // specialised mode object and for the plain one.
  for (const Unit& unit : {kWirelessAuto, kWirelessAuto.With({Bit(4, 1)})}) {
    const Settings settings(unit);
    uint8_t value = 0;
    PropertyDesc desc;
    const AllocationWatch watch;
    // The three calls go straight to the exported functions, because allocations made by test
    // helpers would be counted as well.
    QvkLxpGetPropertyData(settings.Ref(), kFlashProp2012, 0, 1, &value);
    QvkLxpGetPropertyDesc(settings.Ref(), kFlashProp2009, &desc);
    QvkLxpSetPropertyData(settings.Ref(), kFlashPropEnable, 0, 1, &value);
    // Both counters are copied before the first CHECK, since the assertion itself may allocate
    // while the watch is still alive. Three calls with one mode object each make 3, and all of
    // them must have been freed.
    const long allocations = watch.allocations;
    const long unfreed = watch.unfreed;
    CHECK(allocations == 3);
    CHECK(unfreed == 0);
  }
}

TEST_CASE("a flash record that cannot be set for lack of memory leaves the changes as they were") {
  const Settings settings(kBuiltinAuto);
  // An earlier change is made first, so that the comparison below would also notice a failed call
  // that drops changes already held.
  REQUIRE(settings.Write(kFlashPropEnable, 0) == kErrNone);
  const Bytes before = settings.Changes();
  for (long failing = 0; failing < 3; ++failing) {
    // The lambda ends the watch before the status is checked; otherwise the failure could hit the
    // assertion or the call to Changes. All three rounds expect an error, so setting a record must
    // allocate at least three times.
    const uint32_t status = [&] {
      const AllocationWatch watch(failing);
      return QvkLxpSetPropertyData(settings.Ref(), kFlashPropRecord, 0, kFlashRecordSizeNewType,
                                   kBremixAuto.record.data());
    }();
    CHECK(status == kErrOutOfMemory);
    CHECK(settings.Changes() == before);
  }
}

TEST_CASE("the count and sizes in an STB file take no memory on trust") {
  // Both the count and the size claim 1 << 20, that is 1048576, while the buffer is only a few
  // dozen bytes long. It is built before the watch starts, so its own allocations do not count.
  const Bytes file = Join({Be32(1), Be32(1 << 20), Zeros(4), Be32(kFlashPropMode),
                           Be32(kDataTypeUInt8), Be32(1 << 20), Zeros(8)});
  const AllocationWatch watch;
  CHECK(Document::FromBuffer(kKindSTB, file).OpenStatus() == kErrUnknownFormat);
  // A reader that reserved room for the claimed count or size would go far past 4096 bytes in a
  // single allocation, even if it rejected the file afterwards.
  CHECK(watch.largest < 4096);
}

}  // namespace qvk::test
