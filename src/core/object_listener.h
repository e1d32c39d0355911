#pragma once

#include <cstdint>

namespace qvk {

class CQvkObject;

enum ObjectEvent : uint32_t { kObjectCreated = 0, kObjectDestroyed = 1 };

// Hears of every object's creation and destruction for as long as it lives. The list of listeners
// has no lock: make and destroy one only while no other thread is in the library.
class ObjectListener {
 public:
  using Callback = void (*)(ObjectEvent event, CQvkObject* object, void* context);

  ObjectListener(Callback callback, void* context);
  ObjectListener(const ObjectListener&) = delete;
  ObjectListener& operator=(const ObjectListener&) = delete;
  ~ObjectListener();

  static void NotifyAll(ObjectEvent event, CQvkObject* object);

 private:
  static inline ObjectListener* first_ = nullptr;

  Callback callback_;
  void* context_;
  ObjectListener* next_;
};

}  // namespace qvk
