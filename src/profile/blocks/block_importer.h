#pragma once

#include "profile/items/item_store.h"

namespace qvk {

// Stores the items of a camera data block. A block that is refused stores nothing.
Status ImportCameraData(ItemStore& items, uint32_t cameraModelId, ByteView block);

}  // namespace qvk
