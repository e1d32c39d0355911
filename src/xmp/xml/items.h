// The pieces of markup that the XML reader reports and the XML writer emits.
#pragma once

#include <cstdint>
#include <forward_list>
#include <string>
#include <string_view>
#include <vector>

namespace qvk {

enum XmlNodeKind : uint32_t {
  kXmlNodeNone = 0,
  kXmlNodeElement = 1,
  kXmlNodeAttribute = 2,
  kXmlNodeText = 3,
  kXmlNodeCData = 4,
  kXmlNodeEntity = 6,
  kXmlNodeProcessingInstruction = 7,
  kXmlNodeComment = 8,
  kXmlNodeDocumentType = 10,
  kXmlNodeNotation = 12,
  kXmlNodeEndElement = 15,
  kXmlNodeDeclaration = 17,
};

// An item only views its texts, and neither escapes nor converts them.
class CQvkXmlItem {
 public:
  XmlNodeKind GetKind() const { return kind_; }
  std::string_view GetTag() const { return tag_; }
  std::string_view GetName() const { return name_; }  // an end tag's begins with '/'
  std::string_view GetValue() const { return value_; }

  XmlNodeKind SetKind(XmlNodeKind kind) { return kind_ = kind; }
  virtual void SetTag(std::string_view tag) { tag_ = tag; }
  void SetName(std::string_view name) { name_ = name; }
  void SetValue(std::string_view value) { value_ = value; }

 protected:
  explicit CQvkXmlItem(XmlNodeKind kind) : kind_(kind) {}
  CQvkXmlItem(const CQvkXmlItem&) = default;
  CQvkXmlItem& operator=(const CQvkXmlItem&) = default;
  ~CQvkXmlItem() = default;

 private:
  XmlNodeKind kind_;
  std::string_view tag_;
  std::string_view name_;
  std::string_view value_;
};

class CQvkXmlAttribute final : public CQvkXmlItem {
 public:
  CQvkXmlAttribute() : CQvkXmlItem(kXmlNodeAttribute) {}
};

// One tag.
class CQvkXmlNode final : public CQvkXmlItem {
 public:
  CQvkXmlNode() : CQvkXmlItem(kXmlNodeElement) {}
  CQvkXmlNode(const CQvkXmlNode&) = delete;
  CQvkXmlNode& operator=(const CQvkXmlNode&) = delete;

  // Sets the kind too, by how the tag begins.
  void SetTag(std::string_view tag) override;

  // Makes this a new node with the given tag and name.
  void Reset(std::string_view tag);

  // Returns the new attribute's index.
  size_t AddAttribute(std::string_view name);

  // Holds a text that has no other owner, until the next Reset.
  std::string_view Keep(std::string text) { return keptTexts_.emplace_front(std::move(text)); }

  bool selfClosing = false;
  std::vector<CQvkXmlAttribute> attributes;

 private:
  std::forward_list<std::string> keptTexts_;
};

XmlNodeKind KindOfTag(std::string_view tag);

}  // namespace qvk
