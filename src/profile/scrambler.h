#pragma once

#include "core/bytes.h"
#include "profile/scrambler_keys.h"

namespace qvk {

// XORs the bytes with the key from the position on. The same call scrambles and descrambles.
void DescrambleBuffer(MutableBytes buffer, uint32_t position);

}  // namespace qvk
