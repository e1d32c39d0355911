/* The properties of TCD, WBD and MRK documents.
 *
 * TCD and MRK documents are read-only: they accept every set and ignore it. A WBD document is
 * written back only while its camera model is one of kCameraModelWbd08 to kCameraModelWbd15. */
#ifndef QVKLXP_PROPERTIES_H
#define QVKLXP_PROPERTIES_H

#include "linkage.h"

enum QvkProperty QVK_U32 {
  /* uint32_t. Colour profiles have it too. */
  kPropCameraModelId = 0x1000001,
  /* TCD and WBD: uint32_t 1, uint32_t byte count, a name of 32 bytes, then the data.
   * A WBD document takes and gives it at its exact size only. */
  kPropDataBlock = 0x1000201,
  /* WBD: the same block; it has a size only while the data is 20 bytes long. */
  kPropDataBlock20 = 0x1000204,
  /* WBD: text; at most 31 characters can be set. */
  kPropDataName = 0x1000205,
  /* MRK: text; param counts through the list from 0. */
  kPropSourceName = 0xB001
};

#endif
