/* The properties of XMP documents. All are text, and param is ignored.
 *
 * What a host must know
 *   - A document holds the 78 properties below and nothing else. A write-back DROPS every other
 *     property of the file, and every language but "x-default".
 *   - Names are matched by their usual prefixes, not by namespace: a packet that calls Dublin Core
 *     anything but "dc" has no dc properties.
 *   - Structures are flattened: a field is read as the top-level property of its name, the last
 *     one counting, unless the packet gives that property itself. It is written back as such, and
 *     only the contact fields are put together again. Nothing in xmpMM:Pantry is read.
 *   - Values are in the ANSI code page. A character that it lacks is replaced, in the file too
 *     once that is written back.
 *
 * An absent property is the empty text, and setting the empty text removes one. Any other text of
 * the wrong form gives kErrBuildFailed:
 *   list     items with a line feed between them
 *   boolean  "True" or "False"
 *   integer  digits, after an optional '-'
 *   date     like "2020-01-02T03:04", with optional ":05" and ".678", and without a time zone
 *
 * A buffer that is too small gives kErrBadDataSize. An unknown id has type 0 and size 0, and
 * setting it gives kErrNotSupported. */
#ifndef QVKLXP_XMP_PROPERTIES_H
#define QVKLXP_XMP_PROPERTIES_H

#include "linkage.h"

enum QvkXmpProperty QVK_U32 {
  /* All properties as XML, in UTF-8. A get gives the rdf:Description element as it was at the last
   * size call; both give kErrWriteFailed when the packet is longer than 114,688 bytes. A set takes
   * a packet or a part of one, and changes the properties that it mentions. */
  kXmpPropPacket = 0x4000,

  /* dc: */
  kXmpPropDcContributor = 0x5000, /* list */
  kXmpPropDcCoverage = 0x5001,
  kXmpPropDcCreator = 0x5002, /* list */
  kXmpPropDcDate = 0x5003,    /* list */
  kXmpPropDcDescription = 0x5004,
  kXmpPropDcIdentifier = 0x5006,
  kXmpPropDcPublisher = 0x5008, /* list */
  kXmpPropDcRelation = 0x5009,  /* list */
  kXmpPropDcRights = 0x500A,
  kXmpPropDcSource = 0x500B,
  kXmpPropDcSubject = 0x500C, /* list */
  kXmpPropDcTitle = 0x500D,
  kXmpPropDcType = 0x500E, /* list */

  /* xmp: */
  kXmpPropBasicAdvisory = 0x500F,   /* list */
  kXmpPropBasicCreateDate = 0x5011, /* date */
  kXmpPropBasicIdentifier = 0x5013, /* list */
  kXmpPropBasicNickname = 0x5016,

  /* xmpidq: */
  kXmpPropIdqScheme = 0x5018,

  /* xmpRights: */
  kXmpPropRightsCertificate = 0x5019,
  kXmpPropRightsMarked = 0x501A, /* boolean */
  kXmpPropRightsOwner = 0x501B,  /* list */
  kXmpPropRightsUsageTerms = 0x501C,
  kXmpPropRightsWebStatement = 0x501D,

  /* xmpBJ: */
  kXmpPropBjJobRef = 0x502D, /* list */

  /* pdf: */
  kXmpPropPdfKeywords = 0x5030,

  /* photoshop: */
  kXmpPropPhotoshopAuthorsPosition = 0x5033,
  kXmpPropPhotoshopCaptionWriter = 0x5034,
  kXmpPropPhotoshopCategory = 0x5035,
  kXmpPropPhotoshopCity = 0x5036,
  kXmpPropPhotoshopCountry = 0x5037,
  kXmpPropPhotoshopCredit = 0x5038,
  kXmpPropPhotoshopDateCreated = 0x5039, /* date */
  kXmpPropPhotoshopHeadline = 0x503A,
  kXmpPropPhotoshopInstructions = 0x503B,
  kXmpPropPhotoshopSource = 0x503C,
  kXmpPropPhotoshopState = 0x503D,
  kXmpPropPhotoshopSupplementalCategories = 0x503E, /* list */
  kXmpPropPhotoshopTransmissionReference = 0x503F,
  kXmpPropPhotoshopUrgency = 0x5040, /* integer */

  /* Iptc4xmpCore: */
  kXmpPropIptcCoreCountryCode = 0x5041,
  kXmpPropIptcCoreIntellectualGenre = 0x5042,
  kXmpPropIptcCoreScene = 0x5043,       /* list */
  kXmpPropIptcCoreSubjectCode = 0x5044, /* list */
  kXmpPropIptcCoreLocation = 0x5045,
  kXmpPropIptcCoreCiAdrExtadr = 0x5048,
  kXmpPropIptcCoreCiAdrCity = 0x5049,
  kXmpPropIptcCoreCiAdrCtry = 0x504A,
  kXmpPropIptcCoreCiEmailWork = 0x504B,
  kXmpPropIptcCoreCiTelWork = 0x504C,
  kXmpPropIptcCoreCiAdrPcode = 0x504D,
  kXmpPropIptcCoreCiAdrRegion = 0x504E,
  kXmpPropIptcCoreCiUrlWork = 0x504F,

  /* Iptc4xmpExt: */
  kXmpPropIptcExtAddlModelInfo = 0x5050,
  kXmpPropIptcExtArtworkOrObject = 0x5051,         /* list */
  kXmpPropIptcExtOrganisationInImageCode = 0x5052, /* list */
  kXmpPropIptcExtModelAge = 0x5053,                /* list */
  kXmpPropIptcExtOrganisationInImageName = 0x5054, /* list */
  kXmpPropIptcExtPersonInImage = 0x5055,           /* list */
  kXmpPropIptcExtDigitalSourceType = 0x5056,
  kXmpPropIptcExtEvent = 0x5057,
  kXmpPropIptcExtRegistryId = 0x5058,      /* list */
  kXmpPropIptcExtLocationCreated = 0x5059, /* list */
  kXmpPropIptcExtMaxAvailHeight = 0x505A,  /* integer */
  kXmpPropIptcExtMaxAvailWidth = 0x505B,   /* integer */
  kXmpPropIptcExtAOCopyrightNotice = 0x505C,
  kXmpPropIptcExtAOCreator = 0x505D,     /* list */
  kXmpPropIptcExtAODateCreated = 0x505E, /* date */
  kXmpPropIptcExtAOSource = 0x505F,
  kXmpPropIptcExtAOSourceInvNo = 0x5060,
  kXmpPropIptcExtAOTitle = 0x5061,
  kXmpPropIptcExtCity = 0x5062,
  kXmpPropIptcExtCountryCode = 0x5063,
  kXmpPropIptcExtCountryName = 0x5064,
  kXmpPropIptcExtProvinceState = 0x5065,
  kXmpPropIptcExtSublocation = 0x5066,
  kXmpPropIptcExtWorldRegion = 0x5067,
  kXmpPropIptcExtRegItemId = 0x5068,
  kXmpPropIptcExtRegOrgId = 0x5069
};

#endif
