/*
 * Holds one node back and turns it into text only when the next one begins or Write is called.
 * Attributes and text go to the node that is held, so they must be added before either happens.
 * Texts are escaped when they come in and converted to the output encoding when they are appended.
 */
#include "xmp/xml/writer.h"

#include "os/code_page.h"
#include "xmp/xml/entities.h"
#include "xmp/xml/tag_syntax.h"

namespace qvk {
namespace {

// For a tag that has attributes.
std::string_view CloserOf(XmlNodeKind kind) {
  switch (kind) {
    case kXmlNodeElement:
      return ">";
    case kXmlNodeProcessingInstruction:
    case kXmlNodeDeclaration:
      return "?>";
    case kXmlNodeComment:
      return "-->";
    default:
      return "";
  }
}

// XML has no way to hold most control characters, U+FFFE or U+FFFF, not even as references, and a
// strict reader refuses the whole document for one. Gives 0 for any other first character.
size_t ForbiddenLength(std::string_view utf8) {
  // Without the cast, bytes from 0x80 up could be negative and pass for control characters. The
  // text must not be empty.
  if (static_cast<uint8_t>(utf8[0]) < ' ') return IsXmlBlank(utf8[0]) ? 0 : 1;
  for (const std::string_view noCharacter : {"\xEF\xBF\xBE", "\xEF\xBF\xBF"}) {
    if (utf8[0] == noCharacter[0] && utf8.starts_with(noCharacter)) return noCharacter.size();
  }
  return 0;
}

void AppendAllowed(std::string& text, std::string_view utf8) {
  while (!utf8.empty()) {
    const size_t forbidden = ForbiddenLength(utf8);
    // A forbidden character becomes one blank whatever its length, so the three bytes of U+FFFF
    // shrink to one.
    text += forbidden ? ' ' : utf8[0];
    utf8.remove_prefix(forbidden ? forbidden : 1);
  }
}

}  // namespace

void CQvkXmlWriter::StartElement(std::string_view name) {
  BeginNode(name);
  openElements_.push_back(name);
}

void CQvkXmlWriter::EndElement() {
  if (openElements_.empty()) return;
  BeginNode("/");
  // Must follow BeginNode, whose Reset would drop both the name and the kept text that it views.
  current_.SetName(current_.Keep(std::string("/").append(openElements_.back())));
  openElements_.pop_back();
}

void CQvkXmlWriter::AddAttribute(std::string_view name) {
  if (hasCurrent_) current_.AddAttribute(name);
}

void CQvkXmlWriter::EscapeText(std::string_view text) {
  if (!hasCurrent_) return;
  if (!current_.attributes.empty() && current_.attributes.back().GetValue().empty()) {
    current_.attributes.back().SetValue(current_.Keep(Escape(text, XmlPlace::kAttribute)));
  } else {
    current_.SetValue(current_.Keep(Escape(text, XmlPlace::kText)));
  }
}

std::string CQvkXmlWriter::Write() {
  // No end tag follows here, so a pending element is written as open. A second call finds no
  // pending node and returns the same text.
  FinishNode(kXmlNodeNone);
  return text_;
}

void CQvkXmlWriter::BeginNode(std::string_view tag) {
  FinishNode(KindOfTag(tag));
  current_.Reset(tag);
  hasCurrent_ = true;
}

void CQvkXmlWriter::FinishNode(XmlNodeKind nextKind) {
  // The skipped node is the end tag of an element already written with "/>".
  if (!std::exchange(hasCurrent_, false) || std::exchange(skipCurrent_, false)) return;
  const bool isElement = current_.GetKind() == kXmlNodeElement;
  const std::string_view value = current_.GetValue();
  // An element without attributes does not close itself; it gets both tags even when empty.
  const bool closesItself =
      isElement && !current_.attributes.empty() && value.empty() && nextKind == kXmlNodeEndElement;

  // Lowered before the indent and raised after the tag, so that an end tag lines up with its start
  // tag.
  if (current_.GetKind() == kXmlNodeEndElement) --depth_;
  if (settings_.prettyPrint && atLineStart_) {
    for (int64_t level = 0; level < depth_; ++level) text_ += settings_.indent;
  }
  AppendTag(closesItself);
  if (isElement && !closesItself) ++depth_;
  skipCurrent_ = closesItself;

  AppendValue(value);
  // Text keeps the next tag on its line, as in "<a>x</a>": a line break or indent there would
  // become part of the content.
  atLineStart_ = value.empty();
  if (settings_.prettyPrint && atLineStart_) text_ += settings_.newline;
}

void CQvkXmlWriter::AppendTag(bool closesItself) {
  text_.append("<").append(current_.GetName());
  for (const CQvkXmlAttribute& attribute : current_.attributes) {
    text_.append(" ").append(attribute.GetName()).append("=\"");
    // The mark is already UTF-8, and AppendValue would convert its bytes as if they were ANSI
    // characters.
    if (attribute.GetValue() == kByteOrderMark) {
      text_ += kByteOrderMark;
    } else {
      AppendValue(attribute.GetValue());
    }
    text_ += '"';
  }
  if (closesItself) text_ += '/';
  text_ += current_.attributes.empty() ? ">" : CloserOf(current_.GetKind());
}

void CQvkXmlWriter::AppendValue(std::string_view value) {
  if (settings_.encoding == kUtf8Name) {
    AppendAllowed(text_, os::AnsiToUtf8(value));
  } else {
    text_ += value;
  }
}

}  // namespace qvk
