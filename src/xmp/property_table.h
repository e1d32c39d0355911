// The XMP properties that a document holds.
#pragma once

#include <cstdint>
#include <iterator>
#include <string_view>

#include "qvklxp/xmp_properties.h"
#include "xmp/value_kind.h"

namespace qvk {

struct XmpProperty {
  uint32_t propertyId;
  std::string_view qualifiedName;
  XmpValueKind valueKind;
};

// Packets are written in this order.
// clang-format off
inline constexpr XmpProperty XmpPropertyTable[] = {
  {kXmpPropDcContributor,                   "dc:contributor",                      kXmpKindBag5},
  {kXmpPropDcCoverage,                      "dc:coverage",                         kXmpKindText21},
  {kXmpPropDcCreator,                       "dc:creator",                          kXmpKindSeq19},
  {kXmpPropDcDate,                          "dc:date",                             kXmpKindSeq17},
  {kXmpPropDcDescription,                   "dc:description",                      kXmpKindLangAlt},
  {kXmpPropDcIdentifier,                    "dc:identifier",                       kXmpKindText21},
  {kXmpPropDcPublisher,                     "dc:publisher",                        kXmpKindBag5},
  {kXmpPropDcRelation,                      "dc:relation",                         kXmpKindBag6},
  {kXmpPropDcRights,                        "dc:rights",                           kXmpKindLangAlt},
  {kXmpPropDcSource,                        "dc:source",                           kXmpKindText21},
  {kXmpPropDcSubject,                       "dc:subject",                          kXmpKindBag6},
  {kXmpPropDcTitle,                         "dc:title",                            kXmpKindLangAlt},
  {kXmpPropDcType,                          "dc:type",                             kXmpKindBag4},
  {kXmpPropBasicAdvisory,                   "xmp:Advisory",                        kXmpKindBag7},
  {kXmpPropBasicCreateDate,                 "xmp:CreateDate",                      kXmpKindDate},
  {kXmpPropBasicIdentifier,                 "xmp:Identifier",                      kXmpKindBag6},
  {kXmpPropBasicNickname,                   "xmp:Nickname",                        kXmpKindText21},
  {kXmpPropIdqScheme,                       "xmpidq:Scheme",                       kXmpKindText21},
  {kXmpPropRightsCertificate,               "xmpRights:Certificate",               kXmpKindText23},
  {kXmpPropRightsMarked,                    "xmpRights:Marked",                    kXmpKindBoolean},
  {kXmpPropRightsOwner,                     "xmpRights:Owner",                     kXmpKindBag5},
  {kXmpPropRightsUsageTerms,                "xmpRights:UsageTerms",                kXmpKindLangAlt},
  {kXmpPropRightsWebStatement,              "xmpRights:WebStatement",              kXmpKindText23},
  {kXmpPropBjJobRef,                        "xmpBJ:JobRef",                        kXmpKindBag2},
  {kXmpPropPdfKeywords,                     "pdf:Keywords",                        kXmpKindText21},
  {kXmpPropPhotoshopAuthorsPosition,        "photoshop:AuthorsPosition",           kXmpKindText21},
  {kXmpPropPhotoshopCaptionWriter,          "photoshop:CaptionWriter",             kXmpKindText14},
  {kXmpPropPhotoshopCategory,               "photoshop:Category",                  kXmpKindText21},
  {kXmpPropPhotoshopCity,                   "photoshop:City",                      kXmpKindText21},
  {kXmpPropPhotoshopCountry,                "photoshop:Country",                   kXmpKindText21},
  {kXmpPropPhotoshopCredit,                 "photoshop:Credit",                    kXmpKindText21},
  {kXmpPropPhotoshopDateCreated,            "photoshop:DateCreated",               kXmpKindDate},
  {kXmpPropPhotoshopHeadline,               "photoshop:Headline",                  kXmpKindText21},
  {kXmpPropPhotoshopInstructions,           "photoshop:Instructions",              kXmpKindText21},
  {kXmpPropPhotoshopSource,                 "photoshop:Source",                    kXmpKindText21},
  {kXmpPropPhotoshopState,                  "photoshop:State",                     kXmpKindText21},
  {kXmpPropPhotoshopSupplementalCategories, "photoshop:SupplementalCategories",    kXmpKindBag6},
  {kXmpPropPhotoshopTransmissionReference,  "photoshop:TransmissionReference",     kXmpKindText21},
  {kXmpPropPhotoshopUrgency,                "photoshop:Urgency",                   kXmpKindInteger},
  {kXmpPropIptcCoreCountryCode,             "Iptc4xmpCore:CountryCode",            kXmpKindText25},
  {kXmpPropIptcCoreIntellectualGenre,       "Iptc4xmpCore:IntellectualGenre",      kXmpKindText21},
  {kXmpPropIptcCoreScene,                   "Iptc4xmpCore:Scene",                  kXmpKindBag24},
  {kXmpPropIptcCoreSubjectCode,             "Iptc4xmpCore:SubjectCode",            kXmpKindBag24},
  {kXmpPropIptcCoreLocation,                "Iptc4xmpCore:Location",               kXmpKindText21},
  {kXmpPropIptcCoreCiAdrExtadr,             "Iptc4xmpCore:CiAdrExtadr",            kXmpKindContactField},
  {kXmpPropIptcCoreCiAdrCity,               "Iptc4xmpCore:CiAdrCity",              kXmpKindContactField},
  {kXmpPropIptcCoreCiAdrCtry,               "Iptc4xmpCore:CiAdrCtry",              kXmpKindContactField},
  {kXmpPropIptcCoreCiEmailWork,             "Iptc4xmpCore:CiEmailWork",            kXmpKindContactField},
  {kXmpPropIptcCoreCiTelWork,               "Iptc4xmpCore:CiTelWork",              kXmpKindContactField},
  {kXmpPropIptcCoreCiAdrPcode,              "Iptc4xmpCore:CiAdrPcode",             kXmpKindContactField},
  {kXmpPropIptcCoreCiAdrRegion,             "Iptc4xmpCore:CiAdrRegion",            kXmpKindContactField},
  {kXmpPropIptcCoreCiUrlWork,               "Iptc4xmpCore:CiUrlWork",              kXmpKindContactField},
  {kXmpPropIptcExtAddlModelInfo,            "Iptc4xmpExt:AddlModelInfo",           kXmpKindText21},
  {kXmpPropIptcExtArtworkOrObject,          "Iptc4xmpExt:ArtworkOrObject",         kXmpKindBag27},
  {kXmpPropIptcExtOrganisationInImageCode,  "Iptc4xmpExt:OrganisationInImageCode", kXmpKindBag6},
  {kXmpPropIptcExtModelAge,                 "Iptc4xmpExt:ModelAge",                kXmpKindBag28},
  {kXmpPropIptcExtOrganisationInImageName,  "Iptc4xmpExt:OrganisationInImageName", kXmpKindBag6},
  {kXmpPropIptcExtPersonInImage,            "Iptc4xmpExt:PersonInImage",           kXmpKindBag6},
  {kXmpPropIptcExtDigitalSourceType,        "Iptc4xmpExt:DigitalSourceType",       kXmpKindText23},
  {kXmpPropIptcExtEvent,                    "Iptc4xmpExt:Event",                   kXmpKindLangAlt},
  {kXmpPropIptcExtRegistryId,               "Iptc4xmpExt:RegistryId",              kXmpKindBag29},
  {kXmpPropIptcExtLocationCreated,          "Iptc4xmpExt:LocationCreated",         kXmpKindBag30},
  {kXmpPropIptcExtMaxAvailHeight,           "Iptc4xmpExt:MaxAvailHeight",          kXmpKindInteger},
  {kXmpPropIptcExtMaxAvailWidth,            "Iptc4xmpExt:MaxAvailWidth",           kXmpKindInteger},
  {kXmpPropIptcExtAOCopyrightNotice,        "Iptc4xmpExt:AOCopyrightNotice",       kXmpKindText21},
  {kXmpPropIptcExtAOCreator,                "Iptc4xmpExt:AOCreator",               kXmpKindSeq19},
  {kXmpPropIptcExtAODateCreated,            "Iptc4xmpExt:AODateCreated",           kXmpKindDate},
  {kXmpPropIptcExtAOSource,                 "Iptc4xmpExt:AOSource",                kXmpKindText21},
  {kXmpPropIptcExtAOSourceInvNo,            "Iptc4xmpExt:AOSourceInvNo",           kXmpKindText21},
  {kXmpPropIptcExtAOTitle,                  "Iptc4xmpExt:AOTitle",                 kXmpKindLangAlt},
  {kXmpPropIptcExtCity,                     "Iptc4xmpExt:City",                    kXmpKindText21},
  {kXmpPropIptcExtCountryCode,              "Iptc4xmpExt:CountryCode",             kXmpKindText25},
  {kXmpPropIptcExtCountryName,              "Iptc4xmpExt:CountryName",             kXmpKindText21},
  {kXmpPropIptcExtProvinceState,            "Iptc4xmpExt:ProvinceState",           kXmpKindText21},
  {kXmpPropIptcExtSublocation,              "Iptc4xmpExt:Sublocation",             kXmpKindText21},
  {kXmpPropIptcExtWorldRegion,              "Iptc4xmpExt:WorldRegion",             kXmpKindText21},
  {kXmpPropIptcExtRegItemId,                "Iptc4xmpExt:RegItemId",               kXmpKindText21},
  {kXmpPropIptcExtRegOrgId,                 "Iptc4xmpExt:RegOrgId",                kXmpKindText21},
};
// clang-format on

inline constexpr size_t kXmpPropertyCount = std::size(XmpPropertyTable);

}  // namespace qvk
