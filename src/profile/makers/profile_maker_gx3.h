#pragma once

#include "profile/makers/profile_maker.h"

namespace qvk {

// The maker of version 3: its grid items come from the file tables, and it hands the colour module
// a third table and a second kind of custom data.
class CProfileMakerGX3 final : public CProfileMaker {
 public:
  explicit CProfileMakerGX3(ItemStore& items, bool transferFlag = false)
      : CProfileMaker(items), transferFlag_(transferFlag) {}

  bool InitDefaults() override { return InitFromFileLut(); }
  bool BuildGrids4096() override { return BuildGridsFrom(&CameraSettings::CameraGrid10); }
  bool BuildGridsNeutral() { return BuildGridsFrom(&CameraSettings::NeutralCameraGrid10); }

 private:
  using CameraGrid = std::optional<Grid10> (CameraSettings::*)(const Channel&) const;

  bool CalcProfileGrid(Tables300& tables, const Channel& channel, GridDescriptor* grid) override;
  bool InitFromFileLut();
  std::optional<PackedGrid> PackFileTable(const uint16_t* fileTable, const Channel& channel) const;
  bool BuildGridsFrom(CameraGrid cameraGrid);
  void CopyGridItem(const Channel& channel);

  // A transfer block takes the integer path for every model.
  const bool transferFlag_;
};

}  // namespace qvk
