#include "xmp/packet_reader.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <utility>
#include <vector>

#include "os/debugger.h"
#include "xmp/nesting.h"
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

// An item or a field. The other elements of RDF only wrap what a list holds.
bool IsMemberOfList(std::string_view name) {
  return name == kItemElement || !name.starts_with("rdf:");
}

// One pass over a packet. It does not validate: a name that is a row's fills that row wherever it
// stands, unless the row has a value of a higher standing.
class PacketReader {
 public:
  PacketReader(CQvkXmlReader& xml, XmpRows& rows) : xml_(xml), rows_(rows) {}

  void Run();

 private:
  // The element that text belongs to: the last one started, until it ends.
  struct Element {
    std::string_view name;
    XmpPropertyRow* row = nullptr;
    Standing standing = Standing::kNested;
    bool isItem = false;       // of the innermost open list
    bool isContainer = false;  // so that blanks in it are layout
  };

  // A list whose items are being collected.
  struct List {
    XmpPropertyRow* row;
    Standing standing;
    bool itemLanguageIsDefault = false;  // holds until another language is named
    bool itemsAreNewest = false;         // newer than the row's value
    std::string collectedItems = {};
    ElementExtent member = {};  // the items inside it are not this list's
  };

  void OnTag();
  void StartElement(std::string_view name);
  void EndElement(std::string_view name);
  void PassAttributes(Standing standing, bool areProperties);
  void PlaceProperty(std::string_view name, std::string_view value, Standing standing);
  const XmpPropertyRow* PlaceAttribute(std::string_view name, std::string_view value,
                                       Standing standing);
  void PlaceText(bool beforeChild);
  void AddItem(List& list, std::string_view item);
  void CloseList();
  List* InnermostList() { return lists_.empty() ? nullptr : &lists_.back(); }
  // Whether the row takes a value of this standing, which it then keeps as its own.
  bool Claim(const XmpPropertyRow& row, Standing standing);
  bool ClaimForText(const XmpPropertyRow& row, Standing standing);

  CQvkXmlReader& xml_;
  XmpRows& rows_;
  Nesting nesting_;
  Element lastElement_;
  std::vector<List> lists_;
  std::string text_;  // since the last start or end tag
  std::array<Standing, kXmpPropertyCount> standings_{};
  // The rows that the last tag's attributes set.
  std::bitset<kXmpPropertyCount> setByTag_;
};

void PacketReader::Run() {
  while (xml_.Read()) {
    if (xml_.kind == kXmlNodeText || xml_.kind == kXmlNodeCData) {
      if (lastElement_.row || lastElement_.isItem) text_ += xml_.value;
      continue;
    }
    if (xml_.kind == kXmlNodeElement || xml_.kind == kXmlNodeEndElement) {
      PlaceText(/*beforeChild=*/xml_.kind == kXmlNodeElement);
    }
    if (!xml_.repeatsTag) OnTag();
  }
  PlaceText(/*beforeChild=*/false);
  while (!lists_.empty()) CloseList();
}

void PacketReader::OnTag() {
  const std::string_view name = xml_.name;
  if (xml_.kind == kXmlNodeElement) {
    StartElement(name);
    if (xml_.node.selfClosing) EndElement(name);
    return;
  }
  if (xml_.kind == kXmlNodeEndElement) EndElement(name.substr(1));
  PassAttributes(std::min(nesting_.Current(), Standing::kNested), /*areProperties=*/false);
}

void PacketReader::StartElement(std::string_view name) {
  setByTag_.reset();
  XmpPropertyRow* const row = rows_.FindByName(name);
  const bool isList = row && IsListKind(row->valueKind);
  List* const outer = InnermostList();
  const bool isItem = outer && !outer->member.IsOpen() && name == kItemElement;
  lastElement_ = {name, row, nesting_.Current(), isItem, isList};

  if (outer) outer->member.OnStart(name, IsMemberOfList(name));
  if (isList) lists_.push_back({row, nesting_.Current()});
  nesting_.OnStart(name);

  const bool hasProperties = name == kDescriptionElement || name == kContactElement;
  if (!row && !hasProperties) ReportUnplaced(name, {});
  PassAttributes(nesting_.Current(), hasProperties);
}

void PacketReader::EndElement(std::string_view name) {
  setByTag_.reset();
  if (!lists_.empty() && name == lists_.back().row->qualifiedName) CloseList();
  if (List* const outer = InnermostList()) outer->member.OnEnd(name);
  nesting_.OnEnd(name);
  if (name == lastElement_.name) lastElement_ = {};
}

void PacketReader::PassAttributes(Standing standing, bool areProperties) {
  if (!xml_.HasAttributes()) return;
  for (size_t i = 0; i < xml_.AttributeCount(); ++i) {
    xml_.MoveToAttribute(i);
    if (xml_.value.empty()) continue;
    if (xml_.name == kLanguageAttribute && !lists_.empty()) {
      lists_.back().itemLanguageIsDefault = xml_.value == kDefaultLanguage;
    }
    if (xml_.name == "rdf:parseType" && xml_.value == "Resource") lastElement_.isContainer = true;
    if (areProperties) {
      PlaceProperty(xml_.name, xml_.value, standing);
    } else {
      PlaceAttribute(xml_.name, xml_.value, standing);
    }
  }
  xml_.MoveToElement();
}

// An attribute that is meant as a property: blanks within its name are forgiven.
void PacketReader::PlaceProperty(std::string_view name, std::string_view value, Standing standing) {
  const XmpPropertyRow* row = PlaceAttribute(name, value, standing);
  std::string joined;
  if (!row && std::ranges::any_of(name, IsXmlBlank)) {
    joined = name;
    std::erase_if(joined, IsXmlBlank);
    name = joined;
    row = PlaceAttribute(name, value, standing);
  }
  if (!row) {
    ReportUnplaced(name, value);
  } else if (IsListKind(row->valueKind) && standing == Standing::kOwn && !lists_.empty()) {
    CloseList();
  }
}

// Returns the row of that name, whether or not it took the value.
const XmpPropertyRow* PacketReader::PlaceAttribute(std::string_view name, std::string_view value,
                                                   Standing standing) {
  const XmpPropertyRow* const row = rows_.FindByName(name);
  if (!row || !Claim(*row, standing)) return row;
  rows_.SetValueByName(name, value);
  setByTag_.set(rows_.IndexOf(*row));
  if (List* const list = InnermostList(); list && list->row == row) list->itemsAreNewest = false;
  return row;
}

void PacketReader::PlaceText(bool beforeChild) {
  if (text_.empty()) return;
  const bool isLayout = (beforeChild || lastElement_.isContainer) && SkipBlanks(text_).empty();
  if (!isLayout) {
    XmpPropertyRow* const row = lastElement_.row;
    if (row && ClaimForText(*row, lastElement_.standing)) row->value = text_;
    if (lastElement_.isItem && !lists_.empty()) AddItem(lists_.back(), text_);
  }
  text_.clear();
}

void PacketReader::AddItem(List& list, std::string_view item) {
  if (list.row->valueKind == kXmpKindLangAlt) {
    if (!list.itemLanguageIsDefault) return;
    list.collectedItems.clear();
  }
  if (!list.collectedItems.empty()) list.collectedItems += kListSeparator;
  list.collectedItems += item;
  list.itemsAreNewest = ClaimForText(*list.row, list.standing);
}

// The row gets its items only here, so that a long list is not copied once for each of them.
void PacketReader::CloseList() {
  List& list = lists_.back();
  if (list.itemsAreNewest) list.row->value = std::move(list.collectedItems);
  lists_.pop_back();
}

bool PacketReader::Claim(const XmpPropertyRow& row, Standing standing) {
  Standing& held = standings_[rows_.IndexOf(row)];
  held = std::max(held, standing);
  return held == standing;
}

// An attribute wins over text of the same standing after its tag.
bool PacketReader::ClaimForText(const XmpPropertyRow& row, Standing standing) {
  const size_t index = rows_.IndexOf(row);
  return !(setByTag_[index] && standings_[index] == standing) && Claim(row, standing);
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
