// Where in a packet's structure the reader stands, in constant memory however deep that is.
#pragma once

#include <cstdint>
#include <string_view>

#include "xmp/packet_names.h"

namespace qvk {

// One element, from its start tag to its end tag. Only tags of its own name are counted, so a tag
// that is left open inside it does not move its end.
class ElementExtent {
 public:
  bool IsOpen() const { return openTags_ > 0; }
  bool IsOpenAs(std::string_view name) const { return IsOpen() && name == name_; }

  void OnStart(std::string_view name, bool mayBegin) {
    if (!IsOpen() && mayBegin) {
      name_ = name;
      openTags_ = 1;
    } else if (IsOpenAs(name)) {
      ++openTags_;
    }
  }

  void OnEnd(std::string_view name) {
    if (IsOpenAs(name)) --openTags_;
  }

 private:
  std::string_view name_;
  size_t openTags_ = 0;
};

// Whose a value is. It never replaces one of a higher standing.
enum class Standing : int8_t {
  kOtherDocument = -1,  // below even a row that has no value
  kNested = 0,          // a field of a structure
  kOwnContact = 1,      // a field of the document's own contact element
  kOwn = 2,
};

class Nesting {
 public:
  // Of an element that starts next, and of the attributes of the one that has just started.
  Standing Current() const {
    if (pantry_.IsOpen()) return Standing::kOtherDocument;
    if (!property_.IsOpen()) return Standing::kOwn;
    return property_.IsOpenAs(kContactElement) ? Standing::kOwnContact : Standing::kNested;
  }

  void OnStart(std::string_view name) {
    pantry_.OnStart(name, name == kPantryElement);
    property_.OnStart(name, description_.IsOpen() || name == kItemElement);
    description_.OnStart(name, !property_.IsOpen() && name == kDescriptionElement);
  }

  void OnEnd(std::string_view name) {
    pantry_.OnEnd(name);
    property_.OnEnd(name);
    description_.OnEnd(name);
  }

 private:
  static constexpr std::string_view kPantryElement = "xmpMM:Pantry";

  ElementExtent pantry_;
  ElementExtent description_;  // at the top level
  ElementExtent property_;     // a child of that; in a part of a packet without one, a list item
};

}  // namespace qvk
