// The module's exports. Colours depend on the channel table or the file table alone: the 300-byte
// tables, custom data, camera records, the channel and the grid's mode are passed over.
//
// Only QUORcreateCustomQuorDataEX allocates, as it is the only entry whose failure its caller sees.
#include <cstddef>
#include <new>

#include "colour_model.h"
#include "qvklxp/linkage.h"

using namespace qvk;

extern "C" {
// The definitions below get their C linkage and export attribute from these declarations, by
// repeating the exact parameter list. A definition with other parameters would be a separate C++
// overload and leave the exported name undefined.
QVK_API quor::CalcOrvikEx QUORcalcOrvikEx;
QVK_API quor::CalcOrvikExForGX3 QUORcalcOrvikExForGX3;
QVK_API quor::CalcOrvikExForGX3 QUORcalcOrvikExForGX3_Camera;
QVK_API quor::Unused QUORcalcOrvikFromLUT;
QVK_API quor::CalcOrvikFromFileLUT QUORcalcOrvikFromFileLUT;
QVK_API quor::CreateCustomQuorDataEX QUORcreateCustomQuorDataEX;
QVK_API quor::ReleaseCustomQuorData QUORreleaseCustomQuorData;
QVK_API quor::Unused QUORconvertLABtoRGB;
QVK_API quor::Unused QUORconvertRGBtoLAB;
QVK_API quor::Unused QUORcalcSplineArray;
QVK_API quor::CalcRGB QUORcalcRGB;
}

namespace {

constexpr int32_t kDone = 1;
constexpr int32_t kNotDone = 0;

// Keeps the record in the same allocation as the public head that callers see, so one delete frees
// both. The head's data pointer leads into this very object, which therefore must not be copied or
// moved.
struct MadeCustomData : CustomQuorData {
  CustomDataRecord record;
};

// Asks the given change for a colour at every grid point and stores the answers as three planes of
// doubles. The planes lie directly behind the descriptor, so the caller provides points cubed
// times three doubles there and sets the point count beforehand.
template <typename Change>
int32_t FillGrid(GridDescriptor* grid, Change change) {
  const uint32_t points = grid->points;
  const uint32_t planeSize = points * points * points;
  const std::span<double> planes(reinterpret_cast<double*>(grid + 1),
                                 size_t{kGridPlanes} * planeSize);
  // The grid counts up to kGridFullScale and the colour model up to 1, so the step is scaled down
  // here and the results are scaled up again below.
  const double step = GridSpacing(points) / kGridFullScale;
  for (uint32_t index = 0; index < planeSize; ++index) {
    // Splits the index with the first channel slowest, the order that ApplyFileTable uses too:
    // with 3 points, index 11 is a = 1, b = 0, c = 2.
    const uint32_t a = index / (points * points);
    const uint32_t b = index / points % points;
    const uint32_t c = index % points;
    const Colour colour = change(Colour{a * step, b * step, c * step});
    for (size_t plane = 0; plane < kGridPlanes; ++plane) {
      // Results are stored unclamped, so a polynomial that leaves 0 to 1 leaves the grid's range
      // as well.
      planes[plane * planeSize + index] = colour[plane] * kGridFullScale;
    }
  }
  return kDone;
}

int32_t FillFromChannelTable(const ChannelTable* table, GridDescriptor* grid) {
  return FillGrid(grid,
                  [table](const Colour& colour) { return ApplyChannelTable(*table, colour); });
}

}  // namespace

int32_t QUORcalcOrvikEx(Table300*, const Table300*, const ChannelTable* table, uint32_t,
                        const void*, uint32_t, GridDescriptor* grid) {
  return FillFromChannelTable(table, grid);
}

int32_t QUORcalcOrvikExForGX3(const Table300*, const Table300*, const Table300*,
                              const ChannelTable* table, uint32_t, uint32_t, const void*,
                              const void*, uint32_t, GridDescriptor* grid) {
  return FillFromChannelTable(table, grid);
}

// Gives the same grid as QUORcalcOrvikExForGX3; the unnamed parameters are there to keep the
// signature.
int32_t QUORcalcOrvikExForGX3_Camera(const Table300*, const Table300*, const Table300*,
                                     const ChannelTable* table, uint32_t, uint32_t, const void*,
                                     const void*, uint32_t, GridDescriptor* grid) {
  return FillFromChannelTable(table, grid);
}

int32_t QUORcalcOrvikFromFileLUT(const uint16_t* fileTable, uint32_t, uint32_t,
                                 GridDescriptor* grid) {
  // The table is read only during this call; nothing keeps the pointer.
  return FillGrid(grid,
                  [fileTable](const Colour& colour) { return ApplyFileTable(fileTable, colour); });
}

int32_t QUORcalcRGB(double r, double g, double b, const Table300*, const Table300*, const Table300*,
                    const ChannelTable* table, uint32_t, uint32_t, const void*, const void*,
                    double* outR, double* outG, double* outB) {
  // Takes and gives channels on the scale where 1 is full, unlike the grid functions, which store
  // theirs on the grid's scale.
  const Colour colour = ApplyChannelTable(*table, {r, g, b});
  *outR = colour[0];
  *outG = colour[1];
  *outB = colour[2];
  return kDone;
}

// The result is the record up to the end of its custom data: all that the channel is made from.
CustomQuorData* QUORcreateCustomQuorDataEX(const CustomDataRecord* record, uint32_t customDataSize,
                                           uint32_t) {
  // A size beyond the record's array is refused before anything is allocated, as the result would
  // otherwise claim bytes past the record.
  if (customDataSize > record->customData.size()) return nullptr;
  // A failed allocation becomes a null result instead of an exception that would cross the C
  // interface.
  auto* const made = new (std::nothrow) MadeCustomData;
  if (!made) return nullptr;
  // Copies the whole record whatever the size given, so the caller must pass a complete one and
  // may drop it after the call. Only the size below tells how much counts: 10 bytes of custom data
  // make it the offset of customData plus 10.
  made->record = *record;
  made->data = reinterpret_cast<const uint8_t*>(&made->record);
  made->size = uint32_t{offsetof(CustomDataRecord, customData)} + customDataSize;
  return made;
}

// Takes only what QUORcreateCustomQuorDataEX returned, since the cast back to the larger type must
// be true for the delete. Null is allowed.
void QUORreleaseCustomQuorData(CustomQuorData* made) { delete static_cast<MadeCustomData*>(made); }

// The library binds these four and never calls them. They do nothing.
int32_t QUORcalcOrvikFromLUT() { return kNotDone; }
int32_t QUORconvertLABtoRGB() { return kNotDone; }
int32_t QUORconvertRGBtoLAB() { return kNotDone; }
int32_t QUORcalcSplineArray() { return kNotDone; }
