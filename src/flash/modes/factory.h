#pragma once

#include <memory>

#include "flash/modes/flash_parser.h"

namespace qvk::flash {

// The mode object for the record as it is now; null when its layout is unknown.
std::unique_ptr<CFlashParser> CreateFlashParser(FlashRecord& record, uint32_t cameraModelId);

}  // namespace qvk::flash
