/*
 * Computes grids with the module's version-3 calls, or directly from a file table, and leaves
 * packing and storing to the base class. Overriding CalcProfileGrid is enough to switch the
 * inherited steps over. InitFromFileLut fills the grid items without the tables or custom data.
 * BuildGridsFrom fills the computed items from a camera grid that the caller picks, and copies the
 * plain grid item for channels that have no camera settings in force.
 */
#include "profile/makers/profile_maker_gx3.h"

#include "profile/colour_library.h"
#include "profile/model_sets.h"

namespace qvk {
namespace {

// The module gets no length for the table, so the caller must pass one that GetLutTable has
// accepted.
bool CalcFromFileTable(const uint16_t* fileTable, const Channel& channel, GridDescriptor* grid) {
  return ComputeByColourLibrary(colourLibrary.calcOrvikFromFileLUT, fileTable, 0, channel.number,
                                grid);
}

}  // namespace

bool CProfileMakerGX3::CalcProfileGrid(Tables300& tables, const Channel& channel,
                                       GridDescriptor* grid) {
  // The call takes a middle table in each case, so an empty one stands in when the item is
  // missing.
  const Table300 middle = tables.middle.value_or(Table300{});
  const ChannelTable table = GetChannelTable(items_, channel);
  const Bytes customDataGX3 = GetCustomDataGX3(items_, channel, CustomDataUse::kGrid);
  const Bytes customData = GetCustomData(items_, channel);
  return ComputeByColourLibrary(colourLibrary.calcOrvikExForGX3, &tables.first, &middle,
                                &tables.last, &table, channel.number, 0, customDataGX3.data(),
                                customData.data(), 1, grid);
}

bool CProfileMakerGX3::InitFromFileLut() {
  bool stored = false;
  for (const Channel& channel : kChannels) {
    const auto fileTable = GetLutTable(items_, channel);
    // Both channels need a file table. The flags are left alone if one is missing, though the
    // first channel's grid may be stored by then.
    if (!fileTable) return false;
    stored = StoreGrid(channel.gridItem, PackFileTable(fileTable->data(), channel));
  }
  // Passing false claims no custom data, but StoreBlockFlags still sets its first flag if the base
  // code is not plain, and StoreCustomFlag does not clear one that is set.
  if (HasNinePointGrids(CameraClass(cameraModelId_))) return StoreBlockFlags(false) && stored;
  return StoreCustomFlag(false) && stored;
}

// The model decides the number of points and thereby the packed format: 9, 17 for a single model,
// or else 10. A failed computation gives nothing, which StoreGrid turns into false.
std::optional<PackedGrid> CProfileMakerGX3::PackFileTable(const uint16_t* fileTable,
                                                          const Channel& channel) const {
  if (HasNinePointGrids(CameraClass(cameraModelId_))) {
    Grid9 grid;
    if (CalcFromFileTable(fileTable, channel, grid.Describe(kGridMode0))) return PackGrid9Ycc(grid);
  } else if (cameraModelId_ == kCameraModelLut17) {
    Grid17 grid;
    if (CalcFromFileTable(fileTable, channel, grid.Describe(kGridMode17))) {
      return PackGrid17Ycc(grid, ChannelYccSet(channel));
    }
  } else {
    Grid10 grid;
    if (CalcFromFileTable(fileTable, channel, grid.Describe(Grid4096Mode()))) {
      return PackGrid10Ycc(grid, ModelYccSet());
    }
  }
  return std::nullopt;
}

bool CProfileMakerGX3::BuildGridsFrom(CameraGrid cameraGrid) {
  const std::optional<CameraSettings> camera = CameraSettings::Find(items_);
  for (const Channel& channel : kChannels) {
    if (!camera || !camera->BlobChannelEnabled(channel)) {
      // Copying is a best effort, and its outcome does not fail the step.
      CopyGridItem(channel);
      continue;
    }
    const std::optional<Grid10> grid = ((*camera).*cameraGrid)(channel);
    if (!grid) return false;
    const std::optional<PackedGrid> packed =
        IsGroupA() || transferFlag_ ? ComposeThroughGridItem(*grid, channel)
                                    : ConvertByCalcRgb(*grid, channel, /*withGX3Data=*/true);
    if (!StoreGrid(channel.computedGridItem, packed)) return false;
  }
  return true;
}

void CProfileMakerGX3::CopyGridItem(const Channel& channel) {
  PackedGrid words;
  if (!ReadGridItem(channel, words)) {
    // An unreadable grid item is made first and then read once more. The second read decides, so a
    // grid of another size leaves the computed item as it was.
    InitDefaults();
    if (!ReadGridItem(channel, words)) return;
  }
  Store(channel.computedGridItem, BytesOf(words));
}

}  // namespace qvk
