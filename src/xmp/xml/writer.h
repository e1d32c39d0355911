#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "xmp/xml/encoding.h"
#include "xmp/xml/items.h"

namespace qvk {

struct XmlFormatSettings {
  void SetEncoding(std::string_view name) { encoding = name; }
  void SetNewline(std::string_view text) { newline = text; }

  bool prettyPrint = true;  // a line for each tag, indented by its depth
  std::string indent = "    ";
  std::string encoding{kUtf8Name};  // with any other name, texts stay in the ANSI code page
  std::string newline = "\n";
};

// Builds an XML text from the top down. It checks neither names nor balance. Names are not copied,
// so they must outlive the writer.
class CQvkXmlWriter {
 public:
  explicit CQvkXmlWriter(XmlFormatSettings settings) : settings_(std::move(settings)) {}

  // Starts an instruction too; that gets no EndElement.
  void StartElement(std::string_view name);
  // The next three do nothing when there is no element for them to work on.
  void EndElement();
  void AddAttribute(std::string_view name);
  // Takes ANSI text for the last attribute while that is empty, and otherwise for the element.
  void EscapeText(std::string_view text);

  // The text of all nodes so far.
  std::string Write();

 private:
  void BeginNode(std::string_view tag);
  void FinishNode(XmlNodeKind nextKind);
  void AppendTag(bool closesItself);
  void AppendValue(std::string_view value);

  XmlFormatSettings settings_;
  std::vector<std::string_view> openElements_;

  // A node becomes text when the next one begins, which decides whether it closes itself.
  CQvkXmlNode current_;
  bool hasCurrent_ = false;
  bool skipCurrent_ = false;  // the end tag of an element that closed itself

  std::string text_;
  int64_t depth_ = 0;
  bool atLineStart_ = true;
};

}  // namespace qvk
