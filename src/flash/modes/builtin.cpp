/*
 * Gives the layouts of a camera's built-in unit in automatic, manual and multi mode and in a
 * variant of the automatic one. The classes pass a layout to CFlashParser and override only what a
 * table cannot express. In manual mode that is one byte serving two properties, where the top bit
 * in the record decides which one is live. In the variant it is a property whose bits have passed
 * to another.
 */
#include "flash/modes/builtin.h"

#include "flash/modes/offer_rules.h"
#include "flash/modes/storage_rules.h"

namespace qvk::flash {
namespace {

// The manual layout has one byte for two properties: kFlashProp200E when this bit is set, and
// kFlashProp200A otherwise.
constexpr int kHolds200E = 0x80;

// Tells whether the shared byte at present belongs to the other property. With 0x81 in the record
// bit 7 is set, so kFlashProp200A is displaced and kFlashProp200E has code 1; with 0x20 it is the
// other way round. Other properties are never displaced.
bool IsDisplaced(const CFlashParser& mode, uint32_t id) {
  if (id != kFlashProp200A && id != kFlashProp200E) return false;
  return id != (mode.ValueByte(id) & kHolds200E ? kFlashProp200E : kFlashProp200A);
}

int ReadCode200E(const CFlashParser& mode, uint32_t id) {
  return IsDisplaced(mode, id) ? 0 : ReadField<0, 1>(mode, id);
}

void WriteCode200E(CFlashParser& mode, uint32_t id, int code) {
  // Replaces the whole byte and sets bit 7 with the code, so 2 is stored as 0x82. Without that bit
  // the byte would count as a value of kFlashProp200A.
  mode.WriteByte(mode.index(id), code | kHolds200E);
}

constexpr Storage kCode200E = {ReadCode200E, WriteCode200E};

void Offer200E(const CFlashParser&, uint32_t, PropertyDesc& desc) { MakeList(desc, {2, 1, 0}); }

// clang-format off
constexpr Layout kAuto = {
    // property           flag     value  avail  stored as    offers
    {kFlashPropMode,      {8, 0},  13,    9,     kBits<0, 3>, OfferModes},
    {kFlashProp2007,      {8, 5},  14,    11,    kByte,       OfferLevels},
    {kFlashProp2008,      {8, 2},  13,    10,    kBits<6, 7>, OfferBitsOrCurrent<4, 6>},
    {kFlashProp2009,      kNoFlag, kNone, kNone, kCode2009,   Offer2009},
    {kFlashProp2010,      {8, 6},  13,    10,    kBits<4, 5>, Offer2010<0>},
    {kFlashPropLevelStep, kNoFlag, 10,    kNone, kLevelStep},
};

// The rows for kFlashProp200A and kFlashProp200E have the same flag, value and availability
// positions, so only bit 7 of the value tells them apart.
constexpr Layout kManual = {
    // property           flag     value  avail  stored as    offers
    {kFlashPropMode,      {8, 0},  13,    9,     kBits<0, 3>, OfferModes},
    {kFlashProp2008,      {8, 2},  13,    10,    kBits<6, 7>, OfferBitsOrCurrent<4, 6>},
    {kFlashProp200A,      {8, 3},  14,    11,    kByte,       OfferOutputs},
    {kFlashProp200E,      {8, 3},  14,    11,    kCode200E,   Offer200E},
    {kFlashProp2010,      {8, 6},  13,    10,    kBits<4, 5>, Offer2010<0>},
};

// The properties shared with the manual layout keep their flags and availability positions, but
// their values sit three positions later: 16 for 13 and 17 for 14.
constexpr Layout kMulti = {
    // property           flag     value  avail  stored as    offers
    {kFlashPropMode,      {8, 0},  16,    9,     kBits<0, 3>, OfferModes},
    {kFlashProp2008,      {8, 2},  16,    10,    kBits<6, 7>, OfferBitsOrCurrent<4, 6>},
    {kFlashProp200A,      {8, 3},  17,    11,    kByte,       OfferOutputs},
    {kFlashProp200B,      {8, 4},  18,    13,    kByte,       OfferCounts},
    {kFlashProp2010,      {8, 6},  16,    10,    kBits<4, 5>, Offer2010<0>},
    {kFlashProp2031,      {8, 5},  19,    14,    kWord,       OfferLongCounts},
};

// Gives kFlashProp2008 another flag bit and other availability bits than kAuto does, and puts
// kFlashProp2034 in bits 4 and 5 of position 13, where kAuto has kFlashProp2010.
constexpr Layout kNormalFiring(kAuto, {
    // property           flag     value  avail  stored as    offers
    {kFlashProp2008,      {8, 3},  13,    10,    kBits<6, 7>, OfferBitsOrCurrent<3, 5>},
    {kFlashProp2034,      {8, 1},  13,    10,    kBits<4, 5>, OfferBits<0, 2>},
});
// clang-format on

}  // namespace

FBuiltin01AMTR::FBuiltin01AMTR(FlashRecord& record) : CFlashParser(record, kAuto) {}

FBuiltin02Manual::FBuiltin02Manual(FlashRecord& record) : CFlashParser(record, kManual) {}

Status FBuiltin02Manual::GetPropertyDesc(uint32_t id, PropertyDesc& desc) const {
  // Cleared first, so a displaced property comes back with an empty description and kErrNone.
  desc = {};
  return IsDisplaced(*this, id) ? kErrNone : CFlashParser::GetPropertyDesc(id, desc);
}

// A write to the displaced property reports success and does nothing. Passing it on would
// overwrite the byte that the live property is using.
Status FBuiltin02Manual::SetPropertyData(uint32_t id, uint32_t param, ByteView in) {
  return IsDisplaced(*this, id) ? kErrNone : CFlashParser::SetPropertyData(id, param, in);
}

FBuiltin03Multi::FBuiltin03Multi(FlashRecord& record) : CFlashParser(record, kMulti) {}

// Uses the constructor inherited from CFlashParser to put its own layout in place of kAuto.
FBuiltin06AMTRNomalFiring::FBuiltin06AMTRNomalFiring(FlashRecord& record)
    : FBuiltin01AMTR(record, kNormalFiring) {}

Status FBuiltin06AMTRNomalFiring::GetPropertyData(uint32_t id, uint32_t param,
                                                  MutableBytes out) const {
  // The row for kFlashProp2010 in kAuto points at the bits that hold kFlashProp2034 here, so
  // reading through it would report the wrong property.
  if (id == kFlashProp2010) return CopyOutByte(0, out);
  return FBuiltin01AMTR::GetPropertyData(id, param, out);
}

}  // namespace qvk::flash
