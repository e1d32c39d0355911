// Each of these writes into a buffer that is filled with zeros.
#pragma once

#include "profile/blocks/block_trace.h"
#include "profile/items/item_store.h"
#include "profile/makers/profile_maker_gx3.h"

namespace qvk {

// What a block is built from, and how the document's version differs.
struct BlockSources {
  ItemStore& items;
  BlockTrace& trace;
  CProfileMaker& maker;
  bool limitLastWords = false;               // to 1..5
  CProfileMakerGX3* neutralMaker = nullptr;  // without one, the neutral step is passed over
};

// An item that cannot be read leaves its place zero, and its status is ORed into the result.
// A failed computation gives kErrBuildFailed, with the rest of the block built all the same.
Status BuildCameraBlock(const BlockSources& sources, uint32_t cameraModelId, MutableBytes out);
Status BuildTransferBlock(const BlockSources& sources, uint32_t cameraModelId, MutableBytes out);

Status GetCameraDataTemplate(uint32_t cameraModelId, MutableBytes out);

}  // namespace qvk
