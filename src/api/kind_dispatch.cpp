#include "api/kind_dispatch.h"

#include "flash/flash_document.h"
#include "parsers/mrk_parser.h"
#include "parsers/tcd_parser.h"
#include "parsers/wbd_parser.h"
#include "profile/kiv_parser.h"
#include "xmp/xmp_parser.h"

namespace qvk {

std::unique_ptr<CQvkFileParser> MakeFileParser(uint32_t kindCode, bool writable) {
  switch (kindCode) {
    case kKindGX2:
      return std::make_unique<CQvkFileParserKIV>();
    case kKindGX3:
      return std::make_unique<CQvkFileParserKIV>(kVersion3);
    case kKindSTB:
      return std::make_unique<CQvkFileParserFlash>(writable);
    case kKindTCD:
      return std::make_unique<CQvkFileParserTCD>();
    case kKindWBD:
      return std::make_unique<CQvkFileParserWBD>();
    case kKindMRK:
      return std::make_unique<CQvkFileParserMRK>();
    case kKindXMP:
      return std::make_unique<CQvkFileParserXMP>();
    default:
      return nullptr;
  }
}

}  // namespace qvk
