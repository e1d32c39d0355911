#include "xmp/xml/items.h"

namespace qvk {
namespace {

struct KindPrefix {
  std::string_view prefix;
  XmlNodeKind kind;
};

// The last match decides.
// clang-format off
constexpr KindPrefix NodeKindPrefixTable[] = {
    {"![CDATA",   kXmlNodeCData},
    {"!ENTITY",   kXmlNodeEntity},
    {"?",         kXmlNodeProcessingInstruction},
    {"!--",       kXmlNodeComment},
    {"!DOCTYPE",  kXmlNodeDocumentType},
    {"!NOTATION", kXmlNodeNotation},
    {"/",         kXmlNodeEndElement},
    {"?xml",      kXmlNodeDeclaration},
};
// clang-format on

}  // namespace

XmlNodeKind KindOfTag(std::string_view tag) {
  XmlNodeKind kind = kXmlNodeElement;
  // Unrolled, each row costs a comparison with a constant instead of a call.
#pragma GCC unroll 8
  for (const KindPrefix& row : NodeKindPrefixTable) {
    if (tag.starts_with(row.prefix)) kind = row.kind;
  }
  return kind;
}

void CQvkXmlNode::SetTag(std::string_view tag) {
  CQvkXmlItem::SetTag(tag);
  SetKind(KindOfTag(tag));
}

void CQvkXmlNode::Reset(std::string_view tag) {
  SetTag(tag);
  SetName(tag);
  SetValue({});
  selfClosing = false;
  attributes.clear();
  keptTexts_.clear();
}

size_t CQvkXmlNode::AddAttribute(std::string_view name) {
  attributes.emplace_back().SetName(name);
  return attributes.size() - 1;
}

}  // namespace qvk
