#pragma once

#include <unordered_set>

#include "core/object.h"
#include "platform/mutex.h"

namespace qvk {

// Records which handles are alive. It holds no reference on them and never looks into one.
class ObjectRegistry {
 public:
  // False when the object was listed already.
  bool Add(const CQvkObject* object);
  void Remove(const CQvkObject* object);

 private:
  CWinMutex lock_;
  std::unordered_set<const CQvkObject*> objects_;
};

}  // namespace qvk
