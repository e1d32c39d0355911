/*
 * Cuts the document into items from the front: each Read looks at how the unread rest begins and
 * hands over to the matching helper, which moves the rest past what it took. Everything but text
 * is put into node and then copied into the public fields; text sets those fields directly and
 * leaves node as it was. An instruction or DOCTYPE that lacks its end is read as a plain tag
 * instead. An encoding found in one tag governs the values decoded after that tag, so the order of
 * reading matters.
 */
#include "xmp/xml/reader.h"

#include <algorithm>

#include "core/ascii.h"
#include "os/code_page.h"
#include "os/utf8.h"
#include "xmp/xml/encoding.h"
#include "xmp/xml/entities.h"

namespace qvk {

namespace {

constexpr size_t npos = std::string_view::npos;

constexpr std::string_view kDocumentTypeOpener = "<!DOCTYPE";

// True of most values, which then need no copy.
bool IsSameDecoded(std::string_view text) {
  // As signed char, the bytes above 0x7F are negative and fail the test, as does NUL, at which
  // Decode cuts the text.
  return std::all_of(text.begin(), text.end(),
                     [](signed char byte) { return byte > 0 && byte != '&'; });
}

// The offset of the instruction that the text's final "?>" closes: as a rule 0. But one that ends
// with a bare '>' must not run on to the packet's trailer, and take the whole packet with it.
size_t OwnerOfCloser(std::string_view text) {
  const size_t last = text.rfind('<');
  const bool isWrapper = text.substr(last + 1).starts_with(kPacketInstruction);
  // In "<?a><b/>" followed by a packet trailer, the last '<' is at 8 and the first '>' at 3, so
  // the "?>" belongs to the trailer and the result is 8.
  return isWrapper && text.find('>') < last ? last : 0;
}

// Empty when the tag does not tell.
std::string_view EncodingNamedBy(const CQvkXmlNode& node) {
  if (node.GetName() == kMetaElement) return kUtf8Name;
  std::string_view encoding;
  for (const CQvkXmlAttribute& attribute : node.attributes) {
    if (node.GetName() == kPacketInstruction && attribute.GetName() == "begin") {
      if (attribute.GetValue() == kByteOrderMark) encoding = kUtf8Name;
    } else if (node.GetName() == "?xml" && attribute.GetName() == "encoding") {
      encoding = attribute.GetValue();
    }
  }
  return encoding;
}

}  // namespace

bool CQvkXmlReader::Read() {
  // When Read gives false the kind stays kXmlNodeNone, but name and value still show the item
  // before.
  kind = kXmlNodeNone;
  repeatsTag = false;
  if (!rest_.starts_with('<')) return ReadText();
  if (rest_.starts_with(kComment.opener)) return ReadSection(kComment);
  if (rest_.starts_with(kCData.opener)) return ReadSection(kCData);
  if (rest_.starts_with(kInstruction.opener)) return ReadInstruction();
  if (rest_.starts_with(kDocumentTypeOpener)) return ReadDocumentType();
  return ReadTag();
}

bool CQvkXmlReader::ReadText() {
  const size_t end = rest_.find('<');
  if (end == npos) return false;
  kind = kXmlNodeText;
  rawText = {};
  tag = {};
  name = {};
  value = rest_.substr(0, end);
  rest_.remove_prefix(end);
  // The value views decodedText_, so the next text that needs decoding overwrites it. Plain text
  // is viewed in the document itself.
  if (!IsSameDecoded(value)) value = decodedText_ = Decode(value, /*hasReferences=*/true);
  return true;
}

bool CQvkXmlReader::ReadSection(const XmlSection& section) {
  const size_t length = section.LengthIn(rest_);
  if (length == npos) return false;
  TakeRawText(length);
  node.Reset(section.opener.substr(1));
  if (node.GetKind() == kXmlNodeCData) {
    // In a CDATA section '&' is an ordinary character, so only the coding is converted.
    node.SetValue(node.Keep(Decode(section.ContentOf(rawText), /*hasReferences=*/false)));
  }
  MoveToElement();
  return true;
}

bool CQvkXmlReader::ReadInstruction() {
  // The rest only shrinks, so a size above the stored one means that the next closed instruction
  // still lies ahead. With 100 bytes left and the closer's owner at offset 8, 92 is stored, and
  // the search runs again once 92 are left. With no closer at all 0 is stored, and it never runs
  // again.
  if (rest_.size() > restAtNextClosedInstruction_) return ReadTag();
  const size_t length = kInstruction.LengthIn(rest_);
  const size_t closerOwner = length == npos ? rest_.size() : OwnerOfCloser(rest_.substr(0, length));
  if (closerOwner != 0) {
    restAtNextClosedInstruction_ = rest_.size() - closerOwner;
    return ReadTag();
  }
  TakeRawText(length);
  ParseTag(rawText, node);
  // Markup that it holds has attributes of its own.
  if (rawText.find('<', 1) != npos) node.attributes.clear();
  DecodeAttributes();
  MoveToElement();
  return true;
}

bool CQvkXmlReader::ReadDocumentType() {
  const size_t end = hadOpenDocumentType_ ? npos : FindDocumentTypeEnd(rest_);
  hadOpenDocumentType_ = end == npos;
  if (hadOpenDocumentType_) return ReadTag();
  TakeRawText(end + 1);
  node.Reset(kDocumentTypeOpener.substr(1));
  MoveToElement();
  return true;
}

bool CQvkXmlReader::ReadTag() {
  if (const std::string_view bareName = NameOfBareTag(rest_); !bareName.empty()) {
    // The 2 stands for '<' and '>': "<a:b>" has a name of 3 bytes and takes 5.
    TakeRawText(bareName.size() + 2);
    node.Reset(bareName);
  } else {
    if (!TakeTag()) return false;
    repeatsTag = !ParseTag(rawText, node);
  }
  // A repeated tag still has its decoded attributes. Decoding them again would turn "&amp;lt;",
  // already "&lt;", into '<'.
  if (!repeatsTag) DecodeAttributes();
  MoveToElement();
  // The depth is that after the tag: 1 at "<a>", still 1 at a "<b/>" inside it, and 0 at "</a>".
  if (kind == kXmlNodeElement && !node.selfClosing) ++depth;
  if (kind == kXmlNodeEndElement) --depth;
  return true;
}

bool CQvkXmlReader::TakeTag() {
  const size_t end = FindTagEnd(rest_);
  // A '<' in a quoted value counts as well. From "<a <b>" the rest becomes "b>", so a caller that
  // reads on gets what follows as text.
  if (const size_t stray = rest_.substr(0, end).find('<', 1); stray != npos) {
    rest_.remove_prefix(stray + 1);
    return false;
  }
  if (end != npos) TakeRawText(end + 1);
  return end != npos;
}

void CQvkXmlReader::DecodeAttributes() {
  // Found before the values are decoded, since the code page may lack the byte-order mark.
  const std::string_view nextEncoding = encoding.empty() ? EncodingNamedBy(node) : encoding;
  // At this point the encoding's name still views the document, not a text kept by the node, so it
  // outlives the node's next Reset.
  for (CQvkXmlAttribute& attribute : node.attributes) {
    if (IsSameDecoded(attribute.GetValue())) continue;
    attribute.SetValue(node.Keep(Decode(attribute.GetValue(), /*hasReferences=*/true)));
  }
  // Set only now, so the tag that names the encoding has its own values decoded without it.
  encoding = nextEncoding;
}

void CQvkXmlReader::TakeRawText(size_t length) {
  rawText = rest_.substr(0, length);
  rest_.remove_prefix(length);
}

void CQvkXmlReader::MoveToAttribute(size_t index) {
  if (index < AttributeCount()) MoveTo(node.attributes[index]);
}

void CQvkXmlReader::MoveTo(const CQvkXmlItem& item) {
  kind = item.GetKind();
  tag = item.GetTag();
  name = item.GetName();
  value = item.GetValue();
}

// References go first: the conversion may put an '&' in place of a character that looks like one.
std::string CQvkXmlReader::Decode(std::string_view text, bool hasReferences) const {
  text = text.substr(0, text.find('\0'));
  // With no known encoding each value is judged alone: the bytes C3 A9 are valid UTF-8 and get
  // converted, while a lone E9 is not and stays as ANSI.
  const bool isUtf8 =
      encoding.empty() ? os::IsValidUtf8(text) : EqualsIgnoringCase(encoding, kUtf8Name);
  const TextCoding coding = isUtf8 ? TextCoding::kUtf8 : TextCoding::kAnsi;
  std::string plain = hasReferences ? Unescape(text, coding) : std::string(text);
  if (isUtf8) plain = os::Utf8ToAnsi(plain);
  return plain;
}

}  // namespace qvk
