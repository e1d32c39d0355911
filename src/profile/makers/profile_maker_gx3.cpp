#include "profile/makers/profile_maker_gx3.h"

#include "profile/colour_library.h"
#include "profile/model_sets.h"

namespace qvk {
namespace {

template <typename SomeGrid>
SomeGrid GridFromFileTable(const uint16_t* fileTable, const Channel& channel, GridMode mode) {
  SomeGrid grid;
  CallColourLibrary(colourLibrary.calcOrvikFromFileLUT, fileTable, 0, channel.number,
                    grid.Describe(mode));
  return grid;
}

}  // namespace

void CProfileMakerGX3::CalcProfileGrid(Tables300& tables, const Channel& channel,
                                       GridDescriptor* grid) {
  const Table300 middle = tables.middle.value_or(Table300{});
  const ChannelTable table = GetChannelTable(items_, channel);
  const Bytes customDataGX3 = GetCustomDataGX3(items_, channel, CustomDataUse::kGrid);
  const Bytes customData = GetCustomData(items_, channel);
  CallColourLibrary(colourLibrary.calcOrvikExForGX3, &tables.first, &middle, &tables.last, &table,
                    channel.number, 0, customDataGX3.data(), customData.data(), 1, grid);
}

bool CProfileMakerGX3::InitFromFileLut() {
  bool stored = false;
  for (const Channel& channel : kChannels) {
    const auto fileTable = GetLutTable(items_, channel);
    if (!fileTable) return false;
    stored = Store(channel.gridItem, BytesOf(PackFileTable(fileTable->data(), channel)));
  }
  if (HasNinePointGrids(CameraClass(cameraModelId_))) return StoreBlockFlags(false);
  return StoreCustomFlag(false) && stored;
}

PackedGrid CProfileMakerGX3::PackFileTable(const uint16_t* fileTable,
                                           const Channel& channel) const {
  if (HasNinePointGrids(CameraClass(cameraModelId_))) {
    return PackGrid9Ycc(GridFromFileTable<Grid9>(fileTable, channel, kGridMode0));
  }
  if (cameraModelId_ == kCameraModelLut17) {
    return PackGrid17Ycc(GridFromFileTable<Grid17>(fileTable, channel, kGridMode17),
                         ChannelYccSet(channel));
  }
  return PackGrid10Ycc(GridFromFileTable<Grid10>(fileTable, channel, Grid4096Mode()),
                       ModelYccSet());
}

bool CProfileMakerGX3::BuildGridsFrom(CameraGrid cameraGrid) {
  const std::optional<CameraSettings> camera = CameraSettings::Find(items_);
  for (const Channel& channel : kChannels) {
    if (!camera || !camera->BlobChannelEnabled(channel)) {
      CopyGridItem(channel);
      continue;
    }
    const Grid10 grid = ((*camera).*cameraGrid)(channel);
    if (IsGroupA() || transferFlag_) {
      Store(channel.computedGridItem, BytesOf(ComposeThroughGridItem(grid, channel)));
      continue;
    }
    const std::optional<Tables300> tables = GetTables300(items_);
    if (!tables) return false;
    Store(channel.computedGridItem,
          BytesOf(ConvertByCalcRgb(grid, channel, *tables, /*withGX3Data=*/true)));
  }
  return true;
}

void CProfileMakerGX3::CopyGridItem(const Channel& channel) {
  PackedGrid words;
  if (!ReadGridItem(channel, words)) {
    InitDefaults();
    if (!ReadGridItem(channel, words)) return;
  }
  Store(channel.computedGridItem, BytesOf(words));
}

}  // namespace qvk
