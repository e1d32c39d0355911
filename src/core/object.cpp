#include "core/object.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

namespace qvk {
namespace {

uint32_t Raise(uint16_t& count) {
  if (count == std::numeric_limits<uint16_t>::max()) return kRefCountInvalid;
  return ++count;
}

}  // namespace

CQvkObject::CQvkObject(uint32_t objectType) : objectType_(objectType) {
  NotifyListeners(kObjectCreated);
}

CQvkObject::~CQvkObject() { NotifyListeners(kObjectDestroyed); }

uint32_t CQvkObject::Retain() { return Raise(refCount_); }
uint32_t CQvkObject::Release() { return Drop(refCount_); }
uint32_t CQvkObject::InternalRetain() { return Raise(internalRefCount_); }
uint32_t CQvkObject::InternalRelease() { return Drop(internalRefCount_); }

uint32_t CQvkObject::Drop(uint16_t& count) {
  if (count == 0) return 0;
  const uint32_t left = --count;
  if (refCount_ == 0 && internalRefCount_ == 0) Destroy(/*unlink=*/true);
  return left;
}

void CQvkObject::Destroy(bool unlink) {
  // With both counts at 0, the releases that unlinking causes cannot destroy the object again.
  refCount_ = 0;
  internalRefCount_ = 0;
  if (unlink) {
    for (CQvkObject* child : TakeChildren()) {
      child->SetParent(nullptr);
      child->InternalRelease();
    }
    if (parent_) parent_->RemoveChild(this);
    SetParent(nullptr);
  }
  delete this;
}

Status CQvkObject::GetPropertySize(uint32_t id, uint32_t param, uint32_t& dataType,
                                   uint32_t& size) {
  dataType = size = 0;
  const PropertyItem* item = nullptr;
  if (const Status status = LookUpProperty(id, param, item)) return status;
  dataType = item->dataType;
  size = static_cast<uint32_t>(item->value.size());
  return kErrNone;
}

Status CQvkObject::GetPropertyData(uint32_t id, uint32_t param, MutableBytes out) {
  const PropertyItem* item = nullptr;
  if (const Status status = LookUpProperty(id, param, item)) return status;
  if (item->value.size() > out.size()) return kErrBadDataSize;
  std::ranges::copy(item->value, out.begin());
  return kErrNone;
}

Status CQvkObject::SetPropertyData(uint32_t id, uint32_t param, ByteView in) {
  return StoreProperty(id, param, in);
}

Status CQvkObject::GetPropertyDesc(uint32_t, PropertyDesc&) { return kErrPropertyUnavailable; }
Status CQvkObject::FetchProperty(uint32_t, uint32_t) { return kErrPropertyUnavailable; }
Status CQvkObject::StoreProperty(uint32_t, uint32_t, ByteView) { return kErrPropertyUnavailable; }

void CQvkObject::SetPropertyItem(uint32_t id, uint32_t param, uint32_t dataType, ByteView value) {
  PropertyItem item{id, param, dataType, Bytes(value.begin(), value.end())};
  if (!propertyItems_) propertyItems_.emplace();
  if (PropertyItem* old = FindPropertyItem(id, param)) {
    *old = std::move(item);
  } else {
    propertyItems_->push_back(std::move(item));
  }
}

void CQvkObject::RemovePropertyItems(uint32_t id, int32_t param) {
  if (!propertyItems_) return;
  std::erase_if(*propertyItems_, [&](const PropertyItem& item) {
    return item.id == id && (param == kEveryParam || item.param == static_cast<uint32_t>(param));
  });
}

CQvkObject::PropertyItem* CQvkObject::FindPropertyItem(uint32_t id, uint32_t param) {
  for (PropertyItem& item : *propertyItems_) {
    if (item.id == id && item.param == param) return &item;
  }
  return nullptr;
}

Status CQvkObject::LookUpProperty(uint32_t id, uint32_t param, const PropertyItem*& item) {
  if (!propertyItems_) return kErrPropertyUnavailable;
  if (!FindPropertyItem(id, param)) {
    if (const Status status = FetchProperty(id, param)) return status;
  }
  item = FindPropertyItem(id, param);
  return item ? kErrNone : kErrPropertyUnavailable;
}

void CQvkObject::AddChild(CQvkObject* child) {
  if (!child) return;
  if (!children_) children_.emplace();
  children_->push_back(child);
  child->InternalRetain();
}

void CQvkObject::RemoveChild(CQvkObject* child) {
  if (!children_) return;
  const auto entry = std::ranges::find(*children_, child);
  if (entry == children_->end()) return;
  children_->erase(entry);
  child->InternalRelease();
}

Status CQvkObject::GetChildCount(uint32_t& count) {
  count = 0;
  if (const Status status = EnsureChildren()) return status;
  count = static_cast<uint32_t>(ListedChildren().size());
  return kErrNone;
}

Status CQvkObject::GetChildAtIndex(int32_t index, CQvkObject*& child) {
  child = nullptr;
  if (const Status status = EnsureChildren()) return status;
  if (index < 0 || static_cast<size_t>(index) >= ListedChildren().size()) {
    return kErrInvalidParameter;
  }
  child = ListedChildren()[index];
  return kErrNone;
}

CQvkObject* CQvkObject::FindChildByName(const char* name) const {
  for (CQvkObject* child : ListedChildren()) {
    const char* childName = child->GetName();
    if (name && childName && std::strcmp(name, childName) == 0) return child;
  }
  return nullptr;
}

void CQvkObject::SetParent(CQvkObject* parent) {
  if (parent) parent->InternalRetain();
  if (CQvkObject* old = std::exchange(parent_, parent)) old->InternalRelease();
}

CQvkObject* CQvkObject::FindAncestorOfType(uint32_t objectType) const {
  CQvkObject* ancestor = parent_;
  while (ancestor && ancestor->GetObjectType() != objectType) ancestor = ancestor->GetParent();
  return ancestor;
}

void CQvkObject::CollectDescendants(std::vector<CQvkObject*>& descendants) const {
  for (CQvkObject* child : ListedChildren()) {
    child->CollectDescendants(descendants);
    descendants.push_back(child);
  }
}

void CQvkObject::ForEachDescendant(void (*visit)(CQvkObject*)) const {
  std::vector<CQvkObject*> descendants;
  CollectDescendants(descendants);
  std::ranges::for_each(descendants, visit);
}

void CQvkObject::DeleteDescendants() {
  for (CQvkObject* child : TakeChildren()) {
    child->DeleteDescendants();
    child->Destroy(/*unlink=*/true);
  }
}

Status CQvkObject::EnsureChildren() {
  return children_ && !childrenStale_ ? kErrNone : LoadChildren();
}

std::span<CQvkObject* const> CQvkObject::ListedChildren() const {
  if (!children_) return {};
  return *children_;
}

CQvkObject::Children CQvkObject::TakeChildren() {
  return std::exchange(children_, std::nullopt).value_or(Children());
}

}  // namespace qvk
