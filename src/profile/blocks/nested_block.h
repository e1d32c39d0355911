// The nested item block: a plain kItemScrambledBlock record, and behind it, scrambled, the records
// of the two nested items, an end record and zeros.
#pragma once

#include <optional>

#include "profile/items/item_store.h"

namespace qvk {

// Stops at the first item that does not fit.
void WriteScrambledItems(const ItemStore& items, MutableBytes out, uint32_t order);

// The nested items that the block holds; nothing when a record overruns it.
std::optional<ItemStore> LoadScrambledItems(ByteView block, uint32_t order);

}  // namespace qvk
