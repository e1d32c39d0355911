#include "xmp/packets.h"

namespace qvk::test {

TEST_CASE("a packet is one line: declarations, attributes, lists, contact, last lists") {
  const std::string packet = PacketOf({
      {0x5002, "a\n\nb"},
      {0x500D, "c\nd"},
      {0x501A, "True"},
      {0x5030, "<&>\"'\r\n\t" + kAnsiSample},
      {0x5043, "e"},
      {0x504B, "f"},
      {0x5053, "g"},
  });
  CHECK(packet ==
        "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>"
        "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">"
        "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">"
        "<rdf:Description rdf:about=\"\""
        " xmlns:dc=\"http://purl.org/dc/elements/1.1/\""
        " xmlns:xmpRights=\"http://ns.adobe.com/xap/1.0/rights/\""
        " xmlns:Iptc4xmpCore=\"http://iptc.org/std/Iptc4xmpCore/1.0/xmlns/\""
        " xmlns:Iptc4xmpExt=\"http://iptc.org/std/Iptc4xmpExt/2008-02-29/\""
        " xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\""
        " xmpRights:Marked=\"True\""
        " pdf:Keywords=\"&lt;&amp;&gt;&quot;&apos;&#xD;&#xA;&#x9;\xC3\xA9\xE2\x82\xAC\">"
        "<dc:creator><rdf:Seq><rdf:li>a</rdf:li><rdf:li></rdf:li><rdf:li>b</rdf:li></rdf:Seq>"
        "</dc:creator>"
        "<dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">c&#xA;d</rdf:li></rdf:Alt></dc:title>"
        "<Iptc4xmpExt:ModelAge><rdf:Bag><rdf:li>g</rdf:li></rdf:Bag></Iptc4xmpExt:ModelAge>"
        "<Iptc4xmpCore:CreatorContactInfo Iptc4xmpCore:CiEmailWork=\"f\"/>"
        "<Iptc4xmpCore:Scene><rdf:Bag><rdf:li>e</rdf:li></rdf:Bag></Iptc4xmpCore:Scene>"
        "</rdf:Description></rdf:RDF></x:xmpmeta><?xpacket end=\"w\"?>");
}

TEST_CASE("all 78 properties come back from a saved packet, and from the packet property") {
  const XmpValues values = AllXmpValues();
  REQUIRE(values.size() == 78);
  const auto saved = Document::FromBuffer(kKindXMP, Text(PacketOf(values)));
  CHECK(ValuesOf(saved) == values);

  const auto copy = Document::Empty(kKindXMP, 0);
  CHECK(copy.Set(kXmpPropPacket, saved.Get(kXmpPropPacket)) == kErrNone);
  CHECK(ValuesOf(copy) == values);
}

TEST_CASE("awkward values come back in every form, except what XML cannot hold") {
  const auto inEveryForm = [](const std::string& value) {
    return XmpValues{{kXmpPropDcSource, value},
                     {kXmpPropDcSubject, value},
                     {kXmpPropDcTitle, value},
                     {kXmpPropIptcCoreCiAdrCity, value}};
  };
  for (const std::string value : {" ", "\t\r\n ", " a ", "&#65;&amp;", "<!-- ]]> ?>"}) {
    CHECK(ValuesIn(PacketOf(inEveryForm(value))) == inEveryForm(value));
  }
  CHECK(ValuesIn(PacketOf(inEveryForm("x\x01y\x1Fz"))) == inEveryForm("x y z"));
}

}  // namespace qvk::test
