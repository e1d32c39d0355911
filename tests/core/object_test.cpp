/*
 * Drives the base object through two small subclasses: its two reference counts, its tree of
 * children and its property cache. Node writes its name to a log owned by the test, which makes
 * the order of destruction visible as a string. Fetcher supplies a single property on demand,
 * which separates cached values from fetched ones.
 */
#include "core/object.h"

#include "core/internal_ref.h"
#include "support/bytes.h"

namespace qvk::test {
namespace {

// Appends its name to a log when it is destroyed.
class Node : public CQvkObject {
 public:
  // The log is held by reference, so it must outlive the node.
  Node(const char* name, std::string& log, uint32_t type = 0)
      : CQvkObject(type), name_(name), log_(log) {}
  ~Node() override { log_ += name_; }

  const char* GetName() const override { return name_; }

  // The new child lives by this node's reference alone.
  Node& Grow(const char* name) {
    Node* const child = MakeObject<Node>(name, log_).release();
    AddChild(child);
    child->SetParent(this);
    // Gives back the creator's reference. This has to follow AddChild, which takes the parent's
    // own, or the child would die here.
    child->InternalRelease();
    return *child;
  }

 private:
  const char* name_;
  std::string& log_;
};

class Fetcher : public CQvkObject {
 public:
  Fetcher() : CQvkObject(0) {}

  Status FetchProperty(uint32_t id, uint32_t param) override {
    if (id != 2) return kErrNoContent;
    // The value is handed over through the cache and not returned, so the caller has to look there
    // after a success.
    SetPropertyItem(id, param, kDataTypeUInt8, Bytes{42});
    return kErrNone;
  }
};

}  // namespace

TEST_CASE("an object dies with the release that brings both counts to zero") {
  std::string destroyed;
  Node* node = MakeObject<Node>("n", destroyed).release();
  // The public count is 0 here, yet the node lives on by its internal reference.
  CHECK(node->Release() == 0);
  CHECK(node->Retain() == 1);
  CHECK(node->Retain() == 2);
  CHECK(node->InternalRelease() == 0);
  // The internal count is already 0 and stays there. The two public references keep the node
  // alive.
  CHECK(node->InternalRelease() == 0);
  CHECK(node->Release() == 1);
  CHECK(destroyed.empty());
  CHECK(node->Release() == 0);
  CHECK(destroyed == "n");
}

TEST_CASE("a tree is searched, walked and taken apart") {
  std::string destroyed;
  auto root = MakeObject<Node>("r", destroyed, 5u);
  uint32_t count = 0;
  // Having no children is reported as an error and not as a count of 0.
  CHECK(root->GetChildCount(count) == kErrCannotEnumerate);
  Node& a = root->Grow("a");
  Node& b = a.Grow("b");
  Node& c = root->Grow("c");

  CQvkObject* child = nullptr;
  CHECK(root->GetChildCount(count) == kErrNone);
  CHECK(count == 2);
  CHECK(root->GetChildAtIndex(1, child) == kErrNone);
  CHECK(child == &c);
  CHECK(root->GetChildAtIndex(2, child) == kErrInvalidParameter);
  CHECK(root->FindChildByName("c") == &c);
  // "b" is a grandchild, and the search by name covers direct children alone.
  CHECK(root->FindChildByName("b") == nullptr);
  CHECK(b.FindAncestorOfType(5) == root.get());
  root->ForEachDescendant([](CQvkObject* object) { object->SetClosed(); });
  CHECK((a.IsClosed() && b.IsClosed() && c.IsClosed() && !root->IsClosed()));
  root->SetChildrenStale(true);
  // The children are still linked, but a stale list is not counted.
  CHECK(root->GetChildCount(count) == kErrCannotEnumerate);

  SUBCASE("descendants go before their parents") {
    root->DeleteDescendants();
    // "b" goes before its parent "a", then "c" follows. The root stays until its own reference is
    // dropped.
    CHECK(destroyed == "bac");
    root.reset();
    CHECK(destroyed == "bacr");
  }
  SUBCASE("each removed link gives its reference back") {
    root->RemoveChild(&c);
    a.Destroy(true);
    root.reset();
    // "c" goes with its link, then "b" before its parent "a", and the root last.
    CHECK(destroyed == "cbar");
  }
}

TEST_CASE("properties come from the cache, which fetches what it lacks") {
  const auto object = MakeObject<Fetcher>();
  Bytes value(2);
  // Reading the data does not fetch. The property becomes available through GetPropertySize, as
  // shown below.
  CHECK(object->GetPropertyData(2, 0, value) == kErrPropertyUnavailable);

  object->SetPropertyItem(1, 0, kDataTypeUInt8, Bytes{1});
  // Same id and parameter, so this replaces the value and its type. Parameter 1 in the next line
  // is a separate entry.
  object->SetPropertyItem(1, 0, kDataTypeUInt16, Bytes{3, 4});
  object->SetPropertyItem(1, 1, kDataTypeUInt32, Zeros(4));
  CHECK(object->GetPropertyData(1, 0, value) == kErrNone);
  CHECK(value == Bytes{3, 4});
  // The cached value has 4 bytes and the buffer 2, and the mismatch is refused instead of cutting
  // the value short.
  CHECK(object->GetPropertyData(1, 1, value) == kErrBadDataSize);

  uint32_t type = 0;
  uint32_t size = 0;
  CHECK(object->GetPropertySize(2, 0, type, size) == kErrNone);
  CHECK((type == kDataTypeUInt8 && size == 1));
  object->RemovePropertyItems(1, 0);
  CHECK(object->GetPropertySize(1, 0, type, size) == kErrNoContent);
  CHECK(object->GetPropertySize(1, 1, type, size) == kErrNone);
  object->RemovePropertyItems(1, CQvkObject::kEveryParam);
  CHECK(object->GetPropertySize(1, 1, type, size) == kErrNoContent);
}

}  // namespace qvk::test
