#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/bytes.h"
#include "core/object_listener.h"
#include "core/status.h"
#include "qvklxp/types.h"

namespace qvk {

enum ObjectType : uint32_t {
  kObjectTypeFileStream = 6,
  kObjectTypeMemoryStream = 7,
  kObjectTypeIStream = 9,
  kObjectTypeParse = 110,
};

// An object that destroys itself when neither the host (the external count) nor the library (the
// internal count) holds it. It starts with one internal reference. Nothing here takes a lock.
class CQvkObject {
 public:
  static constexpr int32_t kEveryParam = -1;

  explicit CQvkObject(uint32_t objectType);
  CQvkObject(const CQvkObject&) = delete;
  CQvkObject& operator=(const CQvkObject&) = delete;

  // Each returns the new count. A retain of a full count changes nothing and returns
  // kRefCountInvalid; a release of a count of 0 changes nothing and returns 0.
  virtual uint32_t Retain();
  virtual uint32_t Release();
  virtual uint32_t InternalRetain();
  virtual uint32_t InternalRelease();
  uint32_t GetRefCount() const { return refCount_; }

  // Deletes the object whatever its counts; unlink first detaches it from children and parent.
  virtual void Destroy(bool unlink);

  virtual uint32_t GetObjectType() const { return objectType_; }
  virtual const char* GetName() const { return nullptr; }
  virtual void SetClosed() { closed_ = true; }
  virtual bool IsClosed() const { return closed_; }

  // Properties. Unless a class overrides these, they answer from a cache of items, which exists
  // from the first SetPropertyItem on.
  virtual Status GetPropertySize(uint32_t id, uint32_t param, uint32_t& dataType, uint32_t& size);
  virtual Status GetPropertyData(uint32_t id, uint32_t param, MutableBytes out);
  virtual Status SetPropertyData(uint32_t id, uint32_t param, ByteView in);
  virtual Status GetPropertyDesc(uint32_t id, PropertyDesc& desc);
  virtual void SetPropertyItem(uint32_t id, uint32_t param, uint32_t dataType, ByteView value);
  virtual void RemovePropertyItems(uint32_t id, int32_t param);

  // The tree. A link in either direction holds an internal reference.
  virtual void AddChild(CQvkObject* child);
  virtual void RemoveChild(CQvkObject* child);
  virtual Status GetChildCount(uint32_t& count);
  virtual Status GetChildAtIndex(int32_t index, CQvkObject*& child);
  virtual CQvkObject* FindChildByName(const char* name) const;
  virtual void SetParent(CQvkObject* parent);
  virtual CQvkObject* GetParent() const { return parent_; }
  virtual CQvkObject* FindAncestorOfType(uint32_t objectType) const;
  virtual bool SetChildrenStale(bool stale) { return childrenStale_ = stale; }
  virtual bool GetChildrenStale() const { return childrenStale_; }

  // These take each child after its own descendants.
  virtual void CollectDescendants(std::vector<CQvkObject*>& descendants) const;
  virtual void ForEachDescendant(void (*visit)(CQvkObject*)) const;
  virtual void DeleteDescendants();

 protected:
  virtual ~CQvkObject();

  // Fills the child list, through AddChild.
  virtual Status LoadChildren() { return kErrCannotEnumerate; }
  // Puts a property that the cache lacks into it, through SetPropertyItem.
  virtual Status FetchProperty(uint32_t id, uint32_t param);
  virtual Status StoreProperty(uint32_t id, uint32_t param, ByteView in);

 private:
  struct PropertyItem {
    uint32_t id;
    uint32_t param;
    uint32_t dataType;
    Bytes value;
  };
  using Children = std::vector<CQvkObject*>;

  void NotifyListeners(ObjectEvent event) { ObjectListener::NotifyAll(event, this); }
  uint32_t Drop(uint16_t& count);
  PropertyItem* FindPropertyItem(uint32_t id, uint32_t param);
  Status LookUpProperty(uint32_t id, uint32_t param, const PropertyItem*& item);
  Status EnsureChildren();
  std::span<CQvkObject* const> ListedChildren() const;
  Children TakeChildren();

  uint16_t refCount_ = 0;
  uint16_t internalRefCount_ = 1;
  uint32_t objectType_;
  std::optional<Children> children_;
  CQvkObject* parent_ = nullptr;
  std::optional<std::vector<PropertyItem>> propertyItems_;
  bool childrenStale_ = false;
  bool closed_ = false;
};

}  // namespace qvk
