/*
 * Feeds small handmade packets to the XMP reader and compares the whole set of values found, so a
 * value read by mistake fails a case just as a missing one does. The helpers do not escape what
 * they are given, which lets a case put tags, comments or references into any text. Subject and
 * Title add line breaks and indentation around their items, while Source, Item, Fields and Bag add
 * none. The cases go from names, damage and skipped markup to nesting, where the place of a value
 * decides whether it counts, and then to encodings and lists.
 */
#include "xmp/packets.h"

namespace qvk::test {
namespace {

using namespace std::string_literals;

constexpr uint32_t kSource = kXmpPropDcSource;
constexpr uint32_t kCoverage = kXmpPropDcCoverage;
constexpr uint32_t kSubject = kXmpPropDcSubject;
constexpr uint32_t kTitle = kXmpPropDcTitle;

struct Case {
  std::string label;
  std::string packet;
  XmpValues values;
};

void CheckReads(std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    // All cases of a table share one CHECK, so the label is what tells which of them failed.
    CAPTURE(c.label);
    CHECK(ValuesIn(c.packet) == c.values);
  }
}

std::string Source(const std::string& text) { return "<dc:source>" + text + "</dc:source>"; }

// The blanks stand between the list's tags and not in an item, so they must not turn into values.
std::string Subject(const std::string& items) {
  return "<dc:subject>\n <rdf:Bag>\n  " + items + "\n </rdf:Bag>\n</dc:subject>\n";
}

std::string Title(const std::string& items) {
  return "<dc:title>\n <rdf:Alt>\n  " + items + "\n </rdf:Alt>\n</dc:title>\n";
}

std::string Description(const std::string& children, const std::string& attributes = "") {
  return "<rdf:Description " + attributes + ">" + children + "</rdf:Description>";
}

std::string Item(const std::string& content) { return "<rdf:li>" + content + "</rdf:li>"; }

// The parse type lets the element hold its fields directly, without an rdf:Description around
// them.
std::string Fields(const std::string& name, const std::string& fields) {
  return "<" + name + " rdf:parseType='Resource'>" + fields + "</" + name + ">";
}

std::string Bag(const std::string& name, const std::string& items) {
  return "<" + name + "><rdf:Bag>" + items + "</rdf:Bag></" + name + ">";
}

}  // namespace

TEST_CASE("a property is read from an attribute or an element of exactly its name") {
  // A later value replaces an earlier one only if it is not empty: "a", "b", an empty element and
  // an empty attribute leave "b". A name has to match to its end, so one that goes on with "-2",
  // ".x" or a non-ASCII letter is another property. Text inside a foreign child does not belong to
  // the element around it.
  CheckReads({
      {"up to the last byte", "<any dc:source=\"a\"/>", {{kSource, "a"}}},
      {"quotes",
       "<a dc:source='\"1\" > 0' b='' dc:coverage=\"it's />\">",
       {{kSource, "\"1\" > 0"}, {kCoverage, "it's />"}}},
      {"blanks in a tag", "<a\r\n\tdc:source\n=\r\n'a'\n/>", {{kSource, "a"}}},
      {"blanks in a description's attribute name",
       "<rdf:Description dc: source='a'><a dc: coverage='b'>",
       {{kSource, "a"}}},
      {"the last one counts, unless it is empty",
       Source("a") + Source("b") + Source("") + "<a dc:source=''>",
       {{kSource, "b"}}},
      {"an attribute wins over the text after it",
       "<dc:source dc:source='a'>b</dc:source>",
       {{kSource, "a"}}},
      {"foreign names",
       "<dc:source-2>a</dc:source-2><dc:source.x>b</dc:source.x><dc:source\xC3\xA9>c<d:source>d<e>",
       {}},
      {"a foreign child", "<dc:source><\xC3\xA9>a</\xC3\xA9></dc:source>", {}},
      {"a lone apostrophe in an instruction", "<?note it's?>" + Source("a"), {{kSource, "a"}}},
      {"a blank value", Source(" \n"), {{kSource, " \n"}}},
      {"values are not checked", "<a xmp:CreateDate='2020'>", {{kXmpPropBasicCreateDate, "2020"}}},
  });
}

TEST_CASE("a damaged packet gives what stands before the damage") {
  // A tag that breaks halfway still gives the attributes before the break, and an open list gives
  // its items with the unfinished last one, "a\nb". A NUL does less harm: it ends the text but not
  // the reading, so the coverage after it is found. The s suffix keeps that NUL in the string,
  // which would otherwise end there.
  CheckReads({
      {"a '<' in a tag", Source("a") + "<b <c>" + Source("d"), {{kSource, "a"}}},
      {"an unquoted value", "<a dc:source='a' b=c dc:coverage='d'>", {{kSource, "a"}}},
      {"an open quote", Source("a") + "<b dc:source='c>", {{kSource, "a"}}},
      {"an open comment", Source("a") + "<!-- >" + Source("b"), {{kSource, "a"}}},
      {"an open list", "<dc:subject><rdf:li>a</rdf:li><rdf:li>b<", {{kSubject, "a\nb"}}},
      {"a NUL", Source("a\0b"s) + "<a dc:coverage='c'>", {{kSource, "a"}, {kCoverage, "c"}}},
  });
}

TEST_CASE("comments and CDATA sections do not end a text") {
  // A comment ends only at "-->" and leaves no gap, so "a" and "b" become "ab". In "]]]>" the
  // first bracket is still text and the other two belong to the closer. References inside a CDATA
  // section stay as they are written.
  CheckReads({
      {"comment", Source("a<!-- <dc:coverage>x</dc:coverage> ' -> -->b"), {{kSource, "ab"}}},
      {"no attributes in a comment", "<!-- dc:source='a' -->", {}},
      {"CDATA",
       Source("a<![CDATA[<b> &amp; ]] ]]]> <![CDATA[]]>"),
       {{kSource, "a<b> &amp; ]] ] "}}},
      {"in an item", Subject("<rdf:li>a<!---->b<![CDATA[c]]></rdf:li>"), {{kSubject, "abc"}}},
  });
}

TEST_CASE("instructions and a DOCTYPE are passed over, whatever they hold") {
  // The trailer matters: its "?>" is a closer that an unclosed instruction could run on to, losing
  // the source on the way. The markup serves as the label too.
  const auto passed = [](const std::string& markup) {
    return Case{markup, markup + "<a dc:source='a'/><?xpacket end='w'?>", {{kSource, "a"}}};
  };
  // Quotes and tags inside an instruction mean nothing, and one that lacks its "?>" must end at a
  // ">" instead of swallowing the source. In a DOCTYPE, a "]>" in quotes, a comment or an
  // instruction does not end it.
  CheckReads({
      passed("<?note a < b?>"),
      passed("<?note a='b?>"),
      passed("<?note > <dc:coverage>x</dc:coverage> <a b='c' dc:title='x'/> <?b ?>"),
      passed("<?note <?xpacket ?>"),
      passed("<?xpacket begin='' id='lacks its closer'><?note>"),
      passed("<!DOCTYPE a SYSTEM '<['>"),
      passed("<!DOCTYPE a [<!ENTITY b \"]> it's <dc:coverage>x</dc:coverage>\">]>"),
      passed("<!DOCTYPE a [<!-- it's ]> --><?note \" ]> ?><!ATTLIST a b CDATA '>'>\n] >"),
      passed("<!DOCTYPE never [ closed>"),
      {"no closer at all", "<?note a>" + Source("a"), {{kSource, "a"}}},
      {"inside a text", Source("a<?note?>b"), {{kSource, "ab"}}},
      {"nothing is expanded", "<!DOCTYPE a [<!ENTITY b 'c'>]>" + Source("&b;"), {{kSource, "&b;"}}},
  });
}

TEST_CASE("a nested value never replaces the document's own, whichever comes first") {
  const std::string nestedItems =
      Subject(Item("x")) + Title("<rdf:li xml:lang='x-default'>x</rdf:li>");
  const std::string attributes = "dc:source='x' dc:coverage='x' dc:subject='x' dc:title='x'";
  // Two of the values are elements and two are attributes, so both ways of writing them have to
  // hold out against the nested ones.
  const std::string own =
      Description(Source("a") + Subject(Item("b") + Item("c")), "dc:coverage='d' dc:title='e'");
  const XmpValues values = {{kSource, "a"}, {kSubject, "b\nc"}, {kCoverage, "d"}, {kTitle, "e"}};
  // The same names turn up as fields, as attributes, as both within a list item, and in an
  // instruction.
  for (const std::string& structure :
       {Fields("my:Placed", Source("x") + nestedItems), "<my:Placed " + attributes + "/>",
        Bag("my:Placed", Item(Description(Source("x") + nestedItems, attributes))),
        "<?note " + attributes + "?>"}) {
    const std::string nested = Description(structure);
    // Both orders are needed, since among values of equal standing the last one wins.
    CheckReads({{structure, nested + own, values}, {structure, own + nested, values}});
  }

  const auto contact = [](const std::string& city) {
    return "<Iptc4xmpCore:CreatorContactInfo Iptc4xmpCore:CiAdrCity='" + city + "'/>";
  };
  // Inside a description, the text of dc:source beats an attribute on the same element; without a
  // description around it, the attribute wins. The contact's fields count as the document's own
  // although they sit one element deeper. Where the document has no value of its own, nested ones
  // do count: the titles "x" and "b" give "b".
  CheckReads({
      {"inside its own list",
       Description(Subject(Item("a") + Item(Description(Subject(Item("x")), "dc:subject='x'")))),
       {{kSubject, "a"}}},
      {"on its own element",
       Description("<dc:source dc:source='x'>a</dc:source>"),
       {{kSource, "a"}}},
      {"in a part of a packet",
       Source("a") + Bag("my:Placed", Item(Description(Source("x")))),
       {{kSource, "a"}}},
      {"the document's contact",
       Description(contact("a") + Fields("my:Placed", contact("x"))),
       {{kXmpPropIptcCoreCiAdrCity, "a"}}},
      {"among equals the last counts",
       Description(Source("x") + Fields("my:A", "<dc:title>x</dc:title>")) +
           Description(Source("a") + "<my:B dc:title='b'/>"),
       {{kSource, "a"}, {kTitle, "b"}}},
  });
}

TEST_CASE("nothing in the pantry is read, but what follows it is") {
  const std::string inner = Bag("xmpMM:Pantry", Item(Source("x")));
  // One pantry lies within another. The inner closing tag must not end the outer pantry, or the
  // subject behind it would be read.
  const std::string pantry =
      Bag("xmpMM:Pantry", Item(Description(inner + Subject(Item("x")), "dc:title='x'")));
  // The self-closed pantry has nothing to skip, so reading goes on after it. The source counts
  // although it is nested, because the document has none of its own.
  CHECK(ValuesIn(Description(pantry + "<xmpMM:Pantry/>" + Fields("my:A", Source("a")))) ==
        XmpValues{{kSource, "a"}});
}

TEST_CASE("a list collects its own items, and only those") {
  // A single item with two fields, a list and a source. The "x" belongs to the inner list and must
  // not end up among the locations.
  const std::string location =
      Fields("rdf:li", Bag("Iptc4xmpExt:LocationId", Item("x")) + Source("a"));
  // A list within an item keeps its items to itself: "a", an item with a dc:type list, and "c"
  // give the subject "a\nc" and the type "b". A list in a field of the property is not the
  // property's either, unless the field is rdf:value, which holds the value itself beside its
  // qualifiers. A tag left open in one item does not hide the next item.
  CheckReads({
      {"a field of an item",
       Description(Bag("Iptc4xmpExt:LocationCreated", location)),
       {{kSource, "a"}}},
      {"a field of the list", Description(Fields("dc:subject", Bag("my:A", Item("x")))), {}},
      {"around a list in an item",
       Description(Subject(Item("a") + Fields("rdf:li", Bag("dc:type", Item("b"))) + Item("c"))),
       {{kSubject, "a\nc"}, {kXmpPropDcType, "b"}}},
      {"a list with a qualifier",
       Description(Fields("dc:subject", Bag("my:A", Item("x")) + Bag("rdf:value", Item("a")))),
       {{kSubject, "a"}}},
      {"after a tag that is left open", Subject(Item("a<br>") + Item("b")), {{kSubject, "a\nb"}}},
  });
}

TEST_CASE("references are decoded once, and text ends up in the ANSI code page") {
  // All of these stay as written: an unknown name, a bare ampersand, numbers without digits or
  // semicolon, zero, a surrogate, and numbers above 0x10FFFF. The last number is 2^32 + 65, which
  // would come out as "A" if it wrapped around.
  const std::string unknown = "&copy; & &#; &#x; &#65 &#0; &#xD800; &#x110000; &#4294967361; &";
  const std::string latin1 = "<?xml version='1.0' encoding='ISO-8859-1'?><x:xmpmeta>";
  // Decoding makes one pass, so "&amp;lt;" gives "&lt;" and not "<". When no encoding is named,
  // one value does not settle it for the next: a lone 0xE9 is not UTF-8 and stays, while the UTF-8
  // sample beside it is converted. Under ISO-8859-1 the bytes pass through unchanged, but numeric
  // references still become ANSI characters.
  CheckReads({
      {"entities", Source("&lt;&gt;&amp;&quot;&apos;"), {{kSource, "<>&\"'"}}},
      {"numbers",
       "<a dc:source='&#39;&#x0a;&#xD;&#233;&#x20aC;'>",
       {{kSource, "'\n\r" + kAnsiSample}}},
      {"once", Source("&amp;lt;&#38;amp;&amp;#65;"), {{kSource, "&lt;&amp;&#65;"}}},
      {"unknown", Source(unknown), {{kSource, unknown}}},
      {"utf-8", "<?xml encoding='utf-8'?>" + Source(kUtf8Sample), {{kSource, kAnsiSample}}},
      {"unnamed",
       "<a dc:coverage='\xE9'>" + Source(kUtf8Sample + "<![CDATA[" + kUtf8Sample + "]]>"),
       {{kCoverage, "\xE9"}, {kSource, kAnsiSample + kAnsiSample}}},
      {"another encoding",
       latin1 + Source(kUtf8Sample + "&#233;&#8364;"),
       {{kSource, kUtf8Sample + kAnsiSample}}},
  });
}

TEST_CASE("a list is its items, and a language alternative its default item") {
  // The list of a foreign property, whose item must not be added to the list before it.
  const std::string otherList = "<x:y><rdf:Seq><rdf:li>z</rdf:li></rdf:Seq></x:y>";
  // Items are joined by a line break. Empty ones drop out but a blank one stays, so the four items
  // give "Doe, Jane\n ". The default language carries over to an item that names none, which is
  // why "b" replaces "a", but a new list starts without it. An attribute that sets a list property
  // closes the open list, so the "c" after it is not collected.
  CheckReads({
      {"items",
       Subject("<rdf:li>Doe, Jane</rdf:li>\n<rdf:li></rdf:li>\n<rdf:li/>\n<rdf:li> </rdf:li>") +
           otherList,
       {{kSubject, "Doe, Jane\n "}}},
      {"a second list replaces the first",
       Subject("<rdf:li>a</rdf:li>") + Subject("<rdf:li>b</rdf:li>"),
       {{kSubject, "b"}}},
      {"a list given as text", "<dc:subject>a</dc:subject>", {{kSubject, "a"}}},
      {"languages",
       Title("<rdf:li xml:lang='de'>a</rdf:li><rdf:li xml:lang='x-default'>b</rdf:li>"
             "<rdf:li xml:lang='fr'>c</rdf:li>"),
       {{kTitle, "b"}}},
      {"a language holds for the next item",
       Title("<rdf:li xml:lang='x-default'>a</rdf:li><rdf:li>b</rdf:li>"),
       {{kTitle, "b"}}},
      {"but not for the next list", "<a xml:lang='x-default'>" + Title("<rdf:li>a</rdf:li>"), {}},
      {"a self-closed list takes no later items", "<dc:subject/>" + otherList, {}},
      {"a list attribute in a structure ends the list",
       Subject("<rdf:li>a</rdf:li><rdf:Description dc:title='b'/><rdf:li>c</rdf:li>"),
       {{kSubject, "a"}, {kTitle, "b"}}},
      {"and replaces it, if it is its own",
       Subject("<rdf:li>a</rdf:li><rdf:Description dc:subject='b'/>"),
       {{kSubject, "b"}}},
  });
}

TEST_CASE("layout is not a value") {
  // Blanks are dropped where they only separate elements or lie in a list without items. In a
  // plain property with nothing else in it they are a value, as an earlier case shows. A language
  // alternative without a default item gives no value at all, so "de" alone is not used in its
  // place.
  CheckReads({
      {"empty lists", Subject("") + "<dc:title>\n</dc:title>", {}},
      {"no default language", Title("<rdf:li xml:lang='de'>a</rdf:li>"), {}},
      {"before a child", "<dc:source>\n<!-- c -->\n<a>b</a>\n</dc:source>", {}},
      {"after a self-closed element", "<a><dc:source/>\n</a><a><dc:coverage />\n</a>", {}},
      {"structures, whose fields are flattened",
       Subject("<rdf:li rdf:parseType='Resource'>\n" + Source("a") +
               "\n</rdf:li>\n<rdf:li>\n<rdf:Description dc:coverage='b'/>\n</rdf:li>\n"
               "<rdf:li rdf:parseType='Resource'>\n</rdf:li>"),
       {{kSource, "a"}, {kCoverage, "b"}}},
  });
}

}  // namespace qvk::test
