#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "xmp/xml/items.h"
#include "xmp/xml/tag_syntax.h"

namespace qvk {

// A forward-only pull reader. It does not validate, knows no namespaces, and passes over a DTD.
// Values come unescaped and in the ANSI code page, and last until the next Read; names are views
// of the document, which must outlive the reader.
class CQvkXmlReader {
 public:
  explicit CQvkXmlReader(std::string_view document) : rest_(document) {}

  // Moves to the next tag, comment, CDATA section or run of text. False at the end, and at a '<'
  // inside a tag. Text after the last tag is not reported.
  bool Read();

  bool HasAttributes() const { return !node.attributes.empty(); }
  size_t AttributeCount() const { return node.attributes.size(); }
  // Makes an attribute of the node the current item, if there is one at that index.
  void MoveToAttribute(size_t index);
  void MoveToElement() { MoveTo(node); }

  // The current item.
  XmlNodeKind kind = kXmlNodeNone;
  std::string_view tag;
  std::string_view name;
  std::string_view value;
  std::string_view rawText;  // from '<' to '>'; empty for text
  bool repeatsTag = false;   // the tag had no name, so the one before it is reported again

  CQvkXmlNode node;  // the last item that was not text
  int64_t depth = 0;
  // Found in the document, unless it is set before. While it is empty, a value counts as UTF-8 if
  // it is valid as such. Values in any other encoding are taken to be in the ANSI code page.
  std::string_view encoding;

 private:
  bool ReadText();
  bool ReadSection(const XmlSection& section);
  bool ReadInstruction();
  bool ReadDocumentType();
  bool ReadTag();
  bool TakeTag();
  void DecodeAttributes();
  void TakeRawText(size_t length);
  void MoveTo(const CQvkXmlItem& item);
  std::string Decode(std::string_view text, bool hasReferences) const;

  std::string_view rest_;
  std::string decodedText_;
  // Markup that lacks its end is read as a plain tag. These keep the search for that end from being
  // repeated, which would take quadratic time.
  size_t restAtNextClosedInstruction_ = SIZE_MAX;
  bool hadOpenDocumentType_ = false;
};

}  // namespace qvk
