#include "xmp/packet_writer.h"

#include "xmp/packet_names.h"
#include "xmp/split_text.h"
#include "xmp/xml/encoding.h"
#include "xmp/xml/writer.h"

namespace qvk {
namespace {

constexpr size_t kBufferUnit = 0xE000;
constexpr size_t kLongestSerializedPacket = 2 * kBufferUnit;
constexpr size_t kPacketTextAlignment = 8;

constexpr std::string_view kPacketId = "W5M0MpCehiHzreSzNTczkc9d";
constexpr std::string_view kMetaNamespace = "adobe:ns:meta/";
constexpr std::string_view kRdfNamespace = "http://www.w3.org/1999/02/22-rdf-syntax-ns#";
constexpr std::string_view kContactFieldPrefix = "Iptc4xmpCore:Ci";

struct Schema {
  std::string_view prefix;
  std::string_view declaration;
  std::string_view uri;
};

// clang-format off
constexpr Schema kSchemas[] = {
    {"xmp:",          "xmlns:xmp",          "http://ns.adobe.com/xap/1.0/"},
    {"photoshop:",    "xmlns:photoshop",    "http://ns.adobe.com/photoshop/1.0/"},
    {"dc:",           "xmlns:dc",           "http://purl.org/dc/elements/1.1/"},
    {"xmpRights:",    "xmlns:xmpRights",    "http://ns.adobe.com/xap/1.0/rights/"},
    {"Iptc4xmpCore:", "xmlns:Iptc4xmpCore", "http://iptc.org/std/Iptc4xmpCore/1.0/xmlns/"},
    {"Iptc4xmpExt:",  "xmlns:Iptc4xmpExt",  "http://iptc.org/std/Iptc4xmpExt/2008-02-29/"},
    {"xmpidq:",       "xmlns:xmpidq",       "http://ns.adobe.com/xmp/Identifier/qual/1.0/"},
    {"xmpBJ:",        "xmlns:xmpBJ",        "http://ns.adobe.com/xap/1.0/bj/"},
    {"pdf:",          "xmlns:pdf",          "http://ns.adobe.com/pdf/1.3/"},
};
// clang-format on

bool IsWrittenAs(const XmpPropertyRow& row, XmpForm form) {
  return !row.value.empty() && FormOf(row.valueKind) == form;
}

void WriteAttribute(CQvkXmlWriter& writer, std::string_view name, std::string_view value) {
  writer.AddAttribute(name);
  writer.EscapeText(value);
}

void WriteAttributes(CQvkXmlWriter& writer, const XmpRows& rows, XmpForm form) {
  for (const XmpPropertyRow& row : rows) {
    if (IsWrittenAs(row, form)) WriteAttribute(writer, row.qualifiedName, row.value);
  }
}

void WriteXmpList(CQvkXmlWriter& writer, const XmpPropertyRow& row, std::string_view container) {
  writer.StartElement(row.qualifiedName);
  writer.StartElement(container);
  for (const std::string_view item : SplitText(row.value, kListSeparator)) {
    writer.StartElement(kItemElement);
    writer.EscapeText(item);
    writer.EndElement();
  }
  writer.EndElement();
  writer.EndElement();
}

void WriteXmpLangAlt(CQvkXmlWriter& writer, const XmpPropertyRow& row) {
  writer.StartElement(row.qualifiedName);
  writer.StartElement("rdf:Alt");
  writer.StartElement(kItemElement);
  WriteAttribute(writer, kLanguageAttribute, kDefaultLanguage);
  writer.EscapeText(row.value);
  writer.EndElement();
  writer.EndElement();
  writer.EndElement();
}

void WriteChildElements(CQvkXmlWriter& writer, const XmpRows& rows) {
  for (const XmpPropertyRow& row : rows) {
    if (IsWrittenAs(row, XmpForm::kBag)) WriteXmpList(writer, row, "rdf:Bag");
    if (IsWrittenAs(row, XmpForm::kSeq)) WriteXmpList(writer, row, "rdf:Seq");
    if (IsWrittenAs(row, XmpForm::kLangAlt)) WriteXmpLangAlt(writer, row);
  }
  if (rows.HasValueWithPrefix(kContactFieldPrefix)) {
    writer.StartElement(kContactElement);
    WriteAttributes(writer, rows, XmpForm::kContactField);
    writer.EndElement();
  }
  for (const XmpPropertyRow& row : rows) {
    if (IsWrittenAs(row, XmpForm::kLastBag)) WriteXmpList(writer, row, "rdf:Bag");
  }
}

void WriteDescription(CQvkXmlWriter& writer, const XmpRows& rows) {
  writer.StartElement(kDescriptionElement);
  writer.AddAttribute("rdf:about");
  for (const Schema& schema : kSchemas) {
    if (rows.HasValueWithPrefix(schema.prefix)) {
      WriteAttribute(writer, schema.declaration, schema.uri);
    }
  }
  WriteAttributes(writer, rows, XmpForm::kAttribute);
  WriteChildElements(writer, rows);
  writer.EndElement();
}

}  // namespace

std::string WriteXmpPacket(const XmpRows& rows) {
  XmlFormatSettings settings;
  settings.prettyPrint = false;
  settings.SetEncoding(kUtf8Name);
  settings.SetNewline("\r\n");
  CQvkXmlWriter writer(settings);

  writer.StartElement(kPacketInstruction);
  WriteAttribute(writer, "begin", kByteOrderMark);
  WriteAttribute(writer, "id", kPacketId);
  writer.StartElement(kMetaElement);
  WriteAttribute(writer, "xmlns:x", kMetaNamespace);
  writer.StartElement("rdf:RDF");
  WriteAttribute(writer, "xmlns:rdf", kRdfNamespace);
  WriteDescription(writer, rows);
  writer.EndElement();
  writer.EndElement();
  writer.StartElement(kPacketInstruction);
  WriteAttribute(writer, "end", "w");
  return writer.Write();
}

Status SerializeXmpPacket(const XmpRows& rows, std::string& packetText) {
  std::string text = WriteXmpPacket(rows);
  if (text.size() > kLongestSerializedPacket) return kErrWriteFailed;
  // A value's '<' is escaped, so each of these occurs once.
  text.erase(text.find("</rdf:RDF>"));
  text.erase(0, text.find("<rdf:Description"));
  while (text.size() % kPacketTextAlignment != 0) text += ' ';
  packetText = std::move(text);
  return kErrNone;
}

}  // namespace qvk
