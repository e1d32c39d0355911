// The table in which a mode class says where its record keeps each property.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

#include "qvklxp/flash_properties.h"
#include "qvklxp/types.h"

namespace qvk::flash {

class CFlashParser;

inline constexpr int kNone = -1;  // no position

// In the record it says that a property is shown; in the changes, that it was changed.
struct Flag {
  constexpr Flag() = default;
  constexpr Flag(int at, int bit) : Flag(at, bit, bit) {}
  constexpr Flag(int at, int firstBit, int lastBit)
      : position(static_cast<int16_t>(at)),
        mask(static_cast<uint8_t>((2 << lastBit) - (1 << firstBit))) {}

  int16_t position = kNone;
  uint8_t mask = 0;
};

inline constexpr Flag kNoFlag;

// How a value is kept at its position (storage_rules.h). A missing half is left to CFlashParser.
struct Storage {
  int (*read)(const CFlashParser& mode, uint32_t id) = nullptr;
  void (*write)(CFlashParser& mode, uint32_t id, int value) = nullptr;
  bool is16Bits = false;
  uint16_t largest = UINT16_MAX;  // a larger value would spill out of its field
};

// Which values a shown property may take (offer_rules.h). desc arrives cleared.
using OfferRule = void (*)(const CFlashParser& mode, uint32_t id, PropertyDesc& desc);

// One row of a layout. The value and the availability are positions, of the first byte where there
// are several. What the row of kFlashProp2010 stores is an index into the class's Codes2010.
struct Placement {
  uint32_t id = 0;
  Flag flag = kNoFlag;
  int16_t value = kNone;
  int16_t availability = kNone;
  Storage storage = {};
  OfferRule offer = nullptr;
};

class Layout {
 public:
  // Every row is assigned: GCC 12 can zero a row of a constant array that is left to its default.
  constexpr Layout() { rows_.fill(kBlankRow); }
  constexpr Layout(std::initializer_list<Placement> rows) : Layout(Layout(), rows) {}

  // The parent's rows, with these added or in their place.
  constexpr Layout(const Layout& parent, std::initializer_list<Placement> rows)
      : rows_(parent.rows_) {
    for (const Placement& row : rows) rows_[row.id - kFirstId] = row;
  }

  // A blank row for a property that the class does not place.
  const Placement& operator[](uint32_t id) const {
    return id >= kFirstId && id <= kLastId ? rows_[id - kFirstId] : kBlankRow;
  }

 private:
  static constexpr uint32_t kFirstId = kFlashPropMode;
  static constexpr uint32_t kLastId = kFlashProp2034;
  static constexpr Placement kBlankRow = {};

  std::array<Placement, kLastId - kFirstId + 1> rows_;
};

}  // namespace qvk::flash
