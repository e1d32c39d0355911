#pragma once

#include <memory>
#include <utility>

#include "core/object.h"

namespace qvk {

struct InternalReleaser {
  void operator()(CQvkObject* object) const { object->InternalRelease(); }
};

// One internal reference on a counted object.
template <typename Object>
using InternalRef = std::unique_ptr<Object, InternalReleaser>;

// Makes an object and takes over the reference that it starts with.
template <typename Object, typename... Arguments>
InternalRef<Object> MakeObject(Arguments&&... arguments) {
  return InternalRef<Object>(new Object(std::forward<Arguments>(arguments)...));
}

// Takes a further reference on an object that somebody else holds.
template <typename Object>
InternalRef<Object> Hold(Object& object) {
  object.InternalRetain();
  return InternalRef<Object>(&object);
}

}  // namespace qvk
