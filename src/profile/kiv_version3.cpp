#include <algorithm>

#include "profile/blocks/block_builder.h"
#include "profile/items/base_code.h"
#include "profile/kiv_versions.h"
#include "profile/model_sets.h"

namespace qvk {
namespace {

constexpr uint32_t kFurtherWrittenItems[] = {0x1034, 0x1035, 0x1060, 0x1061, 0x1062,
                                             0x1063, 0x1064, 0x1065, 0x1070, 0x1071};

}  // namespace

bool CKivInterfaceVer3::IsItemWritten(uint32_t id) const {
  return CKivInterfaceVer2::IsItemWritten(id) ||
         std::ranges::find(kFurtherWrittenItems, FirstItemId(id)) != std::end(kFurtherWrittenItems);
}

Status CKivInterfaceVer3::ChangeModel(ByteView in) {
  if (const Status status = CKivInterfaceVer2::ChangeModel(in)) return status;
  const bool refused =
      BaseCodeRulesOf(items_).refusedByGroupA && IsIn(KivGroupAModels, cameraModelId_);
  return refused ? kErrNotSupported : kErrNone;
}

void CKivInterfaceVer3::InitDefaults() { CProfileMakerGX3(items_).InitDefaults(); }

Status CKivInterfaceVer3::BuildCameraData(MutableBytes out) {
  CProfileMakerGX3 maker(items_);
  BlockSources sources{.items = items_, .trace = *this, .maker = maker, .limitLastWords = true};
  if (CameraClass(cameraModelId_) == kClassOfOtherModels) sources.neutralMaker = &maker;
  return BuildCameraBlock(sources, cameraModelId_, out);
}

Status CKivInterfaceVer3::BuildTransferData(MutableBytes out) {
  CProfileMakerGX3 maker(items_, /*transferFlag=*/true);
  return BuildTransferBlock(
      {.items = items_, .trace = *this, .maker = maker, .limitLastWords = true}, cameraModelId_,
      out);
}

}  // namespace qvk
