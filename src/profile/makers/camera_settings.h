#pragma once

#include <optional>

#include "profile/items/camera_blob.h"
#include "profile/makers/grid.h"
#include "profile/makers/maker_inputs.h"

namespace qvk {

// The segment of the camera's blob that belongs to the document's base code, and the grids that
// the camera's settings in it give. It refers to the blob's item.
class CameraSettings {
 public:
  // Nothing without a blob, and for one that is of no known form, is too short for its form, lacks
  // the segment, or has counts that overrun the segment.
  static std::optional<CameraSettings> Find(const ItemStore& items);

  bool BlobChannelEnabled(const Channel& channel) const;

  // Each gives nothing when the colour module cannot compute it.
  std::optional<Grid10> CameraGrid10(const Channel& channel) const;
  // The grid of a camera that changes next to nothing.
  std::optional<Grid10> NeutralCameraGrid10(const Channel& channel) const;
  // Nothing for the short form.
  std::optional<Grid17> CameraGrid17(const Channel& channel) const;

 private:
  CameraSettings() = default;

  bool SetBlobForm(ByteView blob);
  bool CountsFit() const;
  ChannelTable TableOf(const Channel& channel) const;
  template <typename SomeGrid>
  std::optional<SomeGrid> CalcGrid(const Channel& channel, const ChannelTable& table,
                                   const uint32_t* recordA, const uint32_t* recordB,
                                   GridMode mode) const;

  const BlobForm* blobForm_ = nullptr;
  ByteView segment_;
};

}  // namespace qvk
