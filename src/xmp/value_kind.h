#pragma once

#include <cstdint>

namespace qvk {

// Decides how a host's value is checked, and the form that the value has in a packet.
enum XmpValueKind : uint32_t {
  kXmpKindBag2 = 2,
  kXmpKindBag3 = 3,
  kXmpKindBag4 = 4,
  kXmpKindBag5 = 5,
  kXmpKindBag6 = 6,
  kXmpKindBag7 = 7,
  kXmpKindBoolean = 8,
  kXmpKindDate = 9,
  kXmpKindInteger = 11,
  kXmpKindLangAlt = 12,
  kXmpKindText14 = 14,
  kXmpKindSeq17 = 17,
  kXmpKindSeq18 = 18,
  kXmpKindSeq19 = 19,
  kXmpKindSeq20 = 20,
  kXmpKindText21 = 21,
  kXmpKindText23 = 23,
  kXmpKindBag24 = 24,
  kXmpKindText25 = 25,
  kXmpKindContactField = 26,
  kXmpKindBag27 = 27,
  kXmpKindBag28 = 28,
  kXmpKindBag29 = 29,
  kXmpKindBag30 = 30,
};

enum class XmpForm {
  kAttribute,     // of rdf:Description
  kContactField,  // an attribute of the contact element
  kBag,
  kSeq,
  kLangAlt,
  kLastBag,  // a Bag that stands after the contact element
};

constexpr XmpForm FormOf(XmpValueKind kind) {
  if (kind >= kXmpKindBag2 && kind <= kXmpKindBag7) return XmpForm::kBag;
  if (kind >= kXmpKindBag27 && kind <= kXmpKindBag30) return XmpForm::kBag;
  if (kind >= kXmpKindSeq17 && kind <= kXmpKindSeq20) return XmpForm::kSeq;
  if (kind == kXmpKindLangAlt) return XmpForm::kLangAlt;
  if (kind == kXmpKindBag24) return XmpForm::kLastBag;
  return kind == kXmpKindContactField ? XmpForm::kContactField : XmpForm::kAttribute;
}

// Whether the value comes from rdf:li items.
constexpr bool IsListKind(XmpValueKind kind) {
  return FormOf(kind) != XmpForm::kAttribute && FormOf(kind) != XmpForm::kContactField;
}

}  // namespace qvk
