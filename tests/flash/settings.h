// Builds settings records and checks what a host sees of them. Places are byte offsets here, not
// the library's positions.
#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <optional>
#include <ostream>

#include "support/document.h"

namespace qvk::test {

using Values = std::vector<uint32_t>;

struct Offer {
  uint32_t access = kDescAccessFixed;
  Values values = {};

  bool operator==(const Offer&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Offer& offer) {
  out << "access " << offer.access << ":";
  for (const uint32_t value : offer.values) out << ' ' << value;
  return out;
}

inline const Offer kNoOffer;
inline Offer List(Values values) { return {kDescAccessList, std::move(values)}; }
inline Offer Only(uint32_t value) { return {kDescAccessFixed, {value}}; }

inline Values Run(uint32_t first, uint32_t last, uint32_t step = 1) {
  Values values;
  for (uint32_t value = first; value <= last; value += step) values.push_back(value);
  return values;
}

template <typename Element>
std::vector<Element> operator+(std::vector<Element> front, const std::vector<Element>& back) {
  for (const Element& element : back) front.push_back(element);
  return front;
}

inline const Values kCountsTo190 = Run(1, 19) + Run(20, 45, 5) + Run(50, 190, 10);

// Bits to set in one byte of a record.
struct Patch {
  size_t byte;
  int bits;
};

using Patches = std::vector<Patch>;

inline Patch Bit(size_t byte, int bit) { return {byte, 1 << bit}; }

inline Bytes Patched(Bytes record, const Patches& patches) {
  for (const Patch& patch : patches) record.at(patch.byte) |= static_cast<uint8_t>(patch.bits);
  return record;
}

// A camera and a record, blank but for what chooses its layout.
struct Unit {
  uint32_t model;
  Bytes record;

  Unit With(const Patches& patches) const { return {model, Patched(record, patches)}; }
  Unit CutTo(size_t size) const { return {model, Sized(record, size)}; }
};

inline constexpr uint32_t kOrdinaryModel = 0x77;

inline Unit NewType(uint8_t kind, uint8_t mode, uint8_t wireless, uint32_t model = kOrdinaryModel) {
  return {model, Sized({0, kind, mode, wireless}, kFlashRecordSizeNewType)};
}

inline const Unit kBuiltinAuto = NewType(0x00, 0, 3);
inline const Unit kBuiltinManual = NewType(0x00, 1, 3);
inline const Unit kBuiltinMulti = NewType(0x00, 2, 3);
inline const Unit kWirelessAuto = NewType(0x00, 0, 4);
inline const Unit kWirelessManual = NewType(0x00, 1, 4);
inline const Unit kNormalFiring = NewType(0x00, 0, 0);
inline const Unit kTolvaneAuto = NewType(0x00, 0, 2, kFlashModel08);
inline const Unit kTolvaneManual = NewType(0x00, 1, 2, kFlashModel08);
inline const Unit kExternalAuto = NewType(0x01, 0, 0);
inline const Unit kExternalManual = NewType(0x01, 1, 0);
inline const Unit kExternalMulti = NewType(0x01, 2, 0);
inline const Unit kOpticalAuto = NewType(0x01, 0, 1);
inline const Unit kOpticalManual = NewType(0x01, 1, 1);
inline const Unit kOpticalMulti = NewType(0x01, 2, 1);
inline const Unit kRadioAuto = NewType(0x01, 0, 2);
inline const Unit kRadioManual = NewType(0x01, 1, 2);
inline const Unit kRadioMulti = NewType(0x01, 2, 2);
inline const Unit kRadioGroup = NewType(0x01, 6, 2);
inline const Unit kArdiskAuto = NewType(0x21, 0, 0);
inline const Unit kArdiskManual = NewType(0x21, 1, 0);
inline const Unit kBremixAuto = NewType(0x31, 0, 0);
inline const Unit kBremixManual = NewType(0x31, 1, 0);

// An empty document that has been given a unit's record.
class Settings : public Document {
 public:
  explicit Settings(const Unit& unit) : Document(Empty(kKindSTB, unit.model)) {
    REQUIRE(Set(kFlashPropRecord, unit.record) == kErrNone);
  }

  uint32_t Read(uint32_t id) const {
    Bytes out(Is16Bits(id) ? 2 : 1);
    REQUIRE(GetInto(id, out) == kErrNone);
    return out[0] | (Is16Bits(id) ? out[1] << 8 : 0);
  }

  uint32_t Write(uint32_t id, uint32_t value) const {
    return Set(id, Sized(Le16(value), Is16Bits(id) ? 2 : 1));
  }

  Offer Offered(uint32_t id, uint32_t status = kErrNone) const {
    PropertyDesc desc;
    std::memset(&desc, 0xCD, sizeof desc);
    REQUIRE(QvkLxpGetPropertyDesc(Ref(), id, &desc) == status);
    REQUIRE(desc.Count <= kDescMaxValues);
    CHECK(desc.Form == 0);
    CHECK(std::all_of(desc.Values + desc.Count, std::end(desc.Values), std::logical_not()));
    return {desc.Access, Values(desc.Values, desc.Values + desc.Count)};
  }

  Bytes Changes() const { return Get(kFlashPropRecord, 1); }

 private:
  static bool Is16Bits(uint32_t id) { return id == kFlashProp2024 || id == kFlashProp2031; }
};

// What a property reads and offers.
struct ReadCase {
  std::string label;
  Unit unit;
  uint32_t id;
  uint32_t value;
  Offer offer;
};

inline void CheckReads(const std::vector<ReadCase>& cases) {
  for (const ReadCase& c : cases) {
    CAPTURE(c.label);
    CAPTURE(c.id);
    const Settings settings(c.unit);
    CHECK(settings.Read(c.id) == c.value);
    CHECK(settings.Offered(c.id) == c.offer);
  }
}

// What a series of sets leaves in the changes: these bytes, and all others as they were.
struct WriteCase {
  std::string label;
  Unit unit;
  std::vector<std::array<uint32_t, 2>> sets;  // id, value
  Patches bytes;
};

inline void CheckWrites(const std::vector<WriteCase>& cases) {
  for (const WriteCase& c : cases) {
    CAPTURE(c.label);
    const Settings settings(c.unit);
    Bytes expected = settings.Changes();
    for (const Patch& patch : c.bytes) expected.at(patch.byte) = 0;
    for (const auto& set : c.sets) CHECK(settings.Write(set[0], set[1]) == kErrNone);
    CHECK(settings.Changes() == Patched(expected, c.bytes));
  }
}

// What a probe's property offers, and reads, once some bits of its record are cleared.
struct Without {
  Patch bits;
  Offer offer;
  std::optional<uint32_t> value = {};  // if it changes
};

// One property, in a record that holds nothing else: a misplaced byte or bit finds only zeros.
struct Probe {
  uint32_t id;
  Patch flag;
  Patches record;
  uint32_t value;
  Offer offer;
  uint32_t newValue;
  Patches written;  // beside the flag
  std::vector<Without> without = {};
};

inline void CheckProbes(const std::string& label, const Unit& unit,
                        const std::vector<Probe>& probes) {
  for (const Probe& p : probes) {
    CAPTURE(p.id);
    const Unit hidden = unit.With(p.record);
    const Unit shown = hidden.With({p.flag});
    CheckReads({{label, shown, p.id, p.value, p.offer}});
    CheckWrites({{label, shown, {{p.id, p.newValue}}, p.written + Patches{p.flag}}});
    for (const Without& w : p.without) {
      Unit lesser = shown;
      lesser.record.at(w.bits.byte) &= static_cast<uint8_t>(~w.bits.bits);
      CheckReads({{label + ", bits cleared", lesser, p.id, w.value.value_or(p.value), w.offer}});
    }
    CAPTURE(label);
    CHECK(Settings(hidden).Offered(p.id) == kNoOffer);
  }
}

}  // namespace qvk::test
