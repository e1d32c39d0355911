/* The properties of flash settings (kKindSTB), which come in two forms. docs/flash.md has more.
 *
 * An opened document is a list of stored values. They have no descriptions and are not checked. A
 * get of one that the file lacks gives kErrRecordMismatch; kFlashProp2010 and 2032 read 0.
 *
 * A document from QvkLxpCreateEmptyRef edits a camera's settings record: set kFlashPropRecord to
 * the record, get, describe and set properties, then get kFlashPropRecord for the changes.
 * - Gets and descriptions answer from the record as it was set, while sets go into the changes. So
 *   a get does NOT see a set until the host has set kFlashPropRecord again.
 * - A set to the value that a get returns writes nothing. It does NOT undo an earlier set.
 * - A set of a value that is not described, or does not fit its field, gives kErrInvalidParameter.
 *   Undescribed but accepted: 3 for kFlashPropMode, anything for kFlashProp2010, and what the
 *   record offers for kFlashProp2034, which the models 14, 16, 18 and 19 never describe.
 * - A description may list several values under kDescAccessFixed (kFlashProp2005): go by Count.
 * - A record of an unknown layout is kept although its set gives kErrInvalidParameter. Calls for
 *   its properties then succeed and write nothing, not even a size or a description. */
#ifndef QVKLXP_FLASH_PROPERTIES_H
#define QVKLXP_FLASH_PROPERTIES_H

#include "linkage.h"

/* Each is a uint8_t unless it says otherwise. */
enum QvkFlashProperty QVK_U32 {
  kFlashProp2001 = 0x2001,
  kFlashPropMode = 0x2003,
  kFlashProp2005 = 0x2005,
  kFlashProp2006 = 0x2006,
  kFlashProp2007 = 0x2007,
  kFlashProp2008 = 0x2008,
  kFlashProp2009 = 0x2009,
  kFlashProp200A = 0x200A,
  kFlashProp200B = 0x200B,
  kFlashProp200C = 0x200C, /* an empty document does not report its size */
  kFlashPropEnable = 0x200D,
  kFlashProp200E = 0x200E,
  kFlashProp2010 = 0x2010,
  kFlashProp2011 = 0x2011,
  kFlashProp2012 = 0x2012,
  kFlashProp2013 = 0x2013,
  kFlashProp2014 = 0x2014,
  kFlashProp2015 = 0x2015,
  kFlashProp2016 = 0x2016,
  kFlashProp2017 = 0x2017,
  kFlashProp2018 = 0x2018,
  kFlashProp2019 = 0x2019,
  kFlashProp201A = 0x201A,
  kFlashProp201B = 0x201B,
  kFlashProp201C = 0x201C,
  kFlashProp201D = 0x201D,
  kFlashPropExternalUnit = 0x201E,
  kFlashProp201F = 0x201F, /* text of 32 bytes, in files only */
  kFlashProp2020 = 0x2020,
  kFlashPropLevelStep = 0x2022, /* bit 0: levels go in thirds of a stop, not in halves */
  kFlashProp2023 = 0x2023,
  kFlashProp2024 = 0x2024, /* uint16_t */
  kFlashProp2026 = 0x2026,
  kFlashProp2027 = 0x2027,
  kFlashProp2028 = 0x2028,
  kFlashProp2029 = 0x2029,
  kFlashProp202A = 0x202A,
  kFlashProp202B = 0x202B,
  kFlashProp202C = 0x202C,
  kFlashProp202D = 0x202D,
  kFlashProp202E = 0x202E,
  kFlashProp202F = 0x202F,
  kFlashProp2030 = 0x2030,
  kFlashProp2031 = 0x2031, /* uint16_t */
  kFlashProp2032 = 0x2032,
  kFlashPropUnitKind = 0x2033,
  kFlashProp2034 = 0x2034,
  /* Bytes. A set replaces the record and forgets the changes. A get gives the changes, with param,
   * the request code, encoded in byte 0. */
  kFlashPropRecord = 0x1000515,
  /* Bytes. The same, for the wireless record of kFlashModel01 and kFlashModel04. */
  kFlashPropWirelessRecord = 0x1000516
};

enum QvkFlashRecordSize QVK_U32 {
  kFlashRecordSizeNewType = 48,
  kFlashRecordSizeOldType1 = 16,
  kFlashRecordSizeOldType23 = 34,
  kFlashWirelessRecordSize = 14
};

#endif
