/*
 * Runs the XML reader and writer on their own, with no document of properties around them. The
 * reader is a cursor: a call to Read moves it on and changes its public fields, so the helpers
 * copy what they need before the next call. The writer gathers elements, attributes and texts in
 * call order until Write returns the result. Both kinds of run are reduced to strings, which the
 * tests compare whole.
 */
#include "support/bytes.h"
#include "xmp/xml/reader.h"
#include "xmp/xml/writer.h"

namespace qvk::test {
namespace {

// Each item as "kind name value depth".
std::vector<std::string> ItemsOf(std::string_view document) {
  CQvkXmlReader reader(document);
  std::vector<std::string> items;
  while (reader.Read()) {
    items.push_back(std::to_string(reader.kind) + " " + std::string(reader.name) + " " +
                    std::string(reader.value) + " " + std::to_string(reader.depth));
  }
  CHECK(reader.kind == kXmlNodeNone);
  return items;
}

std::string EncodingOf(std::string_view document) {
  CQvkXmlReader reader(document);
  while (reader.Read()) continue;
  // The encoding is taken after the last item, so a later tag has had its chance to change it.
  return std::string(reader.encoding);
}

std::string WriteSample(const XmlFormatSettings& settings) {
  CQvkXmlWriter writer(settings);
  // No element is open yet, so these three calls must leave no trace in the output.
  writer.EndElement();
  writer.AddAttribute("lost");
  writer.EscapeText("lost");
  writer.StartElement("a");
  writer.StartElement("b");
  writer.AddAttribute("c");
  // The first text becomes the value of attribute c, the second the text of b, and the third takes
  // the second's place.
  for (const char* text : {"\xE9", "replaced", "x"}) writer.EscapeText(text);
  writer.EndElement();
  writer.StartElement("d");
  // This attribute gets no text and is written as e="", and its element closes itself, while f,
  // which has nothing at all, gets a separate end tag.
  writer.AddAttribute("e");
  writer.EndElement();
  writer.StartElement("f");
  writer.EndElement();
  writer.EndElement();
  return writer.Write();
}

}  // namespace

TEST_CASE("the XML reader tells each item's kind, name, value and depth") {
  // The depth already counts a start tag, so a-b.c stands at 1 and its end tag at 0, while the
  // self-closed d leaves it at 1. Two spaces in a row mean an empty value.
  const std::vector<std::string> expected = {"17 ?xml  0",   "7 ?XML  0",       "10 !DOCTYPE  0",
                                             "6 !ENTITY  0", "12 !NOTATION  0", "1 a-b.c  1",
                                             "3  x&y 1",     "8 !--  1",        "4 ![CDATA[ <z> 1",
                                             "1 d  1",       "1 d  1",          "15 /a-b.c  0"};
  CHECK(ItemsOf("<?xml ?><?XML ?><!DOCTYPE a><!ENTITY b><!NOTATION c>< a-b.c>x&amp;y<!-- > -->"
                "<![CDATA[<z>]]><d/>< ></a-b.c>never reported") == expected);
  CHECK(ItemsOf("").empty());
}

TEST_CASE("the XML reader steps through attributes, and can go on after a '<' in a tag") {
  CQvkXmlReader reader("<a b='1' c='' d = \"2\"><e <f<g>");
  REQUIRE(reader.Read());
  CHECK(reader.rawText == "<a b='1' c='' d = \"2\">");
  // Attributes with an empty value are not counted, and numbering starts at 1, so b is 1 and d is
  // 2.
  CHECK(reader.AttributeCount() == 2);
  reader.MoveToAttribute(1);
  reader.MoveToAttribute(2);
  CHECK((reader.kind == kXmlNodeAttribute && reader.name == "d" && reader.value == "2"));
  reader.MoveToElement();
  CHECK((reader.kind == kXmlNodeElement && reader.tag == "a" && reader.value.empty()));
  // The '<' before f breaks off the tag e, and the last good name stays. The next Read starts
  // behind that '<' and takes "f" as text up to the one before g.
  CHECK_FALSE(reader.Read());
  CHECK(reader.name == "a");
  CHECK((reader.Read() && reader.value == "f"));
}

TEST_CASE("the first tag that tells an encoding decides it") {
  CHECK(EncodingOf("<?xpacket begin='\xEF\xBB\xBF'?>") == "UTF-8");
  // An xml tag without an encoding decides nothing, so x:xmpmeta still can. In the next check the
  // xml tag names one and wins.
  CHECK(EncodingOf("<?xml version='1.0'?><x:xmpmeta>") == "UTF-8");
  CHECK(EncodingOf("<?xml encoding='other'?><x:xmpmeta>") == "other");
  CHECK(EncodingOf("<?xpacket begin='' encoding='other'?><a begin='\xEF\xBB\xBF'>").empty());
}

TEST_CASE("the XML writer indents by depth, and converts only for UTF-8") {
  XmlFormatSettings settings;
  settings.SetEncoding("ISO-8859-1");
  CHECK(WriteSample(settings) ==
        "<a>\n    <b c=\"\xE9\">x</b>\n    <d e=\"\"/>\n    <f>\n    </f>\n</a>\n");
  // Only line breaks and indents go, and f keeps its separate end tag.
  settings.prettyPrint = false;
  CHECK(WriteSample(settings) == "<a><b c=\"\xE9\">x</b><d e=\"\"/><f></f></a>");
}

}  // namespace qvk::test
