#include "api/object_registry.h"

namespace qvk {

bool ObjectRegistry::Add(const CQvkObject* object) {
  const ScopedMutexLock guard(lock_);
  return objects_.insert(object).second;
}

void ObjectRegistry::Remove(const CQvkObject* object) {
  const ScopedMutexLock guard(lock_);
  objects_.erase(object);
}

}  // namespace qvk
