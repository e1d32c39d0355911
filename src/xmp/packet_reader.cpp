#include "xmp/packet_reader.h"

#include <algorithm>
#include <bitset>
#include <utility>

#include "os/debugger.h"
#include "xmp/packet_names.h"
#include "xmp/xml/encoding.h"
#include "xmp/xml/reader.h"
#include "xmp/xml/tag_syntax.h"

namespace qvk {
namespace {

void ReportUnplaced(std::string_view name, std::string_view value) {
  if (!os::DebuggerMayListen()) return;
  std::string line = "???????";
  line.append("<").append(name).append(">").append(value).append("\r\n");
  os::WriteToDebugger(line.c_str());
}

void ReportRows(const XmpRows& rows) {
  if (!os::DebuggerMayListen()) return;
  os::WriteToDebugger("========== ??????? ========");
  for (const XmpPropertyRow& row : rows) {
    std::string line = "<";
    line.append(row.qualifiedName).append(">::").append(row.value).append("\r\n");
    os::WriteToDebugger(line.c_str());
  }
}

// One pass over a packet. It checks no structure: a name that is a row's fills that row, wherever
// it stands.
class PacketReader {
 public:
  PacketReader(CQvkXmlReader& xml, XmpRows& rows) : xml_(xml), rows_(rows) {}

  void Run();

 private:
  // The element that text belongs to: the last one started, until it ends.
  struct Element {
    std::string_view name;
    XmpPropertyRow* row = nullptr;
    bool isItem = false;       // of the open list
    bool isContainer = false;  // so that blanks in it are layout
  };

  // The list whose items are being collected.
  struct List {
    XmpPropertyRow* row = nullptr;
    bool itemLanguageIsDefault = false;  // holds until another language is named
    std::string collectedItems;
    bool itemsAreNewest = false;  // newer than the row's value
  };

  void OnTag();
  void StartElement(std::string_view name);
  void EndElement(std::string_view name);
  void PassAttributes(bool areProperties);
  void PlaceProperty(std::string_view name, std::string_view value);
  const XmpPropertyRow* PlaceAttribute(std::string_view name, std::string_view value);
  void PlaceText(bool beforeChild);
  void AddItem(std::string_view item);
  void CloseList();
  bool TakesText(const XmpPropertyRow& row) const { return !setByTag_[rows_.IndexOf(row)]; }

  CQvkXmlReader& xml_;
  XmpRows& rows_;
  Element lastElement_;
  List list_;
  std::string text_;  // since the last tag; comments and CDATA sections do not end it
  // The rows that the last tag's attributes set. An attribute wins over the text after its tag.
  std::bitset<kXmpPropertyCount> setByTag_;
};

void PacketReader::Run() {
  while (xml_.Read()) {
    if (xml_.kind == kXmlNodeText || xml_.kind == kXmlNodeCData) {
      if (lastElement_.row || lastElement_.isItem) text_ += xml_.value;
    } else if (xml_.kind != kXmlNodeComment) {
      PlaceText(/*beforeChild=*/xml_.kind == kXmlNodeElement);
      if (!xml_.repeatsTag) OnTag();
    }
  }
  PlaceText(/*beforeChild=*/false);
  CloseList();
}

void PacketReader::OnTag() {
  const std::string_view name = xml_.name;
  setByTag_.reset();
  if (xml_.kind == kXmlNodeElement) {
    StartElement(name);
    if (xml_.node.selfClosing) EndElement(name);
    return;
  }
  if (xml_.kind == kXmlNodeEndElement) EndElement(name.substr(1));
  PassAttributes(/*areProperties=*/false);
}

void PacketReader::StartElement(std::string_view name) {
  XmpPropertyRow* const row = rows_.FindByName(name);
  const bool isList = row && IsListKind(row->valueKind);
  if (isList) {
    CloseList();
    list_.row = row;
  }
  lastElement_ = {name, row, list_.row && name == kItemElement, isList};

  const bool hasProperties = name == kDescriptionElement || name == kContactElement;
  if (!row && !hasProperties) ReportUnplaced(name, {});
  PassAttributes(hasProperties);
}

void PacketReader::EndElement(std::string_view name) {
  if (list_.row && name == list_.row->qualifiedName) CloseList();
  if (name == lastElement_.name) lastElement_ = {};
}

void PacketReader::PassAttributes(bool areProperties) {
  if (!xml_.HasAttributes()) return;
  for (size_t i = 0; i < xml_.AttributeCount(); ++i) {
    xml_.MoveToAttribute(i);
    if (xml_.value.empty()) continue;
    if (xml_.name == kLanguageAttribute) {
      list_.itemLanguageIsDefault = xml_.value == kDefaultLanguage;
    }
    if (xml_.name == "rdf:parseType" && xml_.value == "Resource") lastElement_.isContainer = true;
    if (areProperties) {
      PlaceProperty(xml_.name, xml_.value);
    } else {
      PlaceAttribute(xml_.name, xml_.value);
    }
  }
  xml_.MoveToElement();
}

// An attribute that is meant as a property: blanks within its name are forgiven.
void PacketReader::PlaceProperty(std::string_view name, std::string_view value) {
  const XmpPropertyRow* row = PlaceAttribute(name, value);
  std::string joined;
  if (!row && std::ranges::any_of(name, IsXmlBlank)) {
    joined = name;
    std::erase_if(joined, IsXmlBlank);
    name = joined;
    row = PlaceAttribute(name, value);
  }
  if (!row) {
    ReportUnplaced(name, value);
  } else if (IsListKind(row->valueKind)) {
    CloseList();
  }
}

const XmpPropertyRow* PacketReader::PlaceAttribute(std::string_view name, std::string_view value) {
  const XmpPropertyRow* const row = rows_.SetValueByName(name, value);
  if (!row) return nullptr;
  setByTag_.set(rows_.IndexOf(*row));
  if (row == list_.row) list_.itemsAreNewest = false;
  return row;
}

void PacketReader::PlaceText(bool beforeChild) {
  if (text_.empty()) return;
  const bool isLayout = (beforeChild || lastElement_.isContainer) && SkipBlanks(text_).empty();
  if (!isLayout) {
    if (lastElement_.row && TakesText(*lastElement_.row)) lastElement_.row->value = text_;
    if (lastElement_.isItem && list_.row) AddItem(text_);
  }
  text_.clear();
}

void PacketReader::AddItem(std::string_view item) {
  if (list_.row->valueKind == kXmpKindLangAlt) {
    if (!list_.itemLanguageIsDefault) return;
    list_.collectedItems.clear();
  }
  if (!list_.collectedItems.empty()) list_.collectedItems += kListSeparator;
  list_.collectedItems += item;
  list_.itemsAreNewest = TakesText(*list_.row);
}

// The row gets its items only here, so that a long list is not copied once for each of them.
void PacketReader::CloseList() {
  if (list_.itemsAreNewest) list_.row->value = std::move(list_.collectedItems);
  list_ = {};
}

}  // namespace

void ReadXmpPacket(std::string_view packet, bool textGiven, XmpRows& rows) {
  CQvkXmlReader xml(packet);
  if (textGiven) xml.encoding = kUtf8Name;
  PacketReader(xml, rows).Run();
  ReportRows(rows);
}

void ParseXmpText(std::string_view text, XmpRows& rows) {
  if (text.size() <= sizeof '\0') return;
  XmpRows changed = rows;
  ReadXmpPacket(text, /*textGiven=*/true, changed);
  rows = std::move(changed);
}

}  // namespace qvk
