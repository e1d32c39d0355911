/*
 * Keeps the live listeners in one linked list, newest first, and calls each in turn for an object
 * event; a listener takes itself out when destroyed.
 */
#include "core/object_listener.h"

namespace qvk {

ObjectListener::ObjectListener(Callback callback, void* context)
    : callback_(callback), context_(context), next_(first_) {
  first_ = this;
}

ObjectListener::~ObjectListener() {
  // Following the address of each link, not the node, lets the head be removed like any other
  // entry.
  ObjectListener** link = &first_;
  while (*link != this) link = &(*link)->next_;
  *link = next_;
}

void ObjectListener::NotifyAll(ObjectEvent event, CQvkObject* object) {
  for (const ObjectListener* listener = first_; listener; listener = listener->next_) {
    listener->callback_(event, object, listener->context_);
  }
}

}  // namespace qvk
