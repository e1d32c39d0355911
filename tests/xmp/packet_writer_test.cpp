/*
 * Pins down the text that saving produces, and checks that the reader gets the same values back
 * from it. One test compares a whole packet byte for byte, one saves each property alone to see
 * which container it is given, and the last two send values through a packet and back. The round
 * trips rest on PacketOf to build a packet and on ValuesIn or ValuesOf to read it.
 */
#include "xmp/packets.h"

namespace qvk::test {

TEST_CASE("a packet is one line: declarations, attributes, lists, contact, last lists") {
  // The values go in by id but come out by form. "a\n\nb" gives the creator three items, the
  // middle one empty, whereas the title stays a single item with its line break written as a
  // reference. Line breaks and tabs are written as references in attributes too, since an XML
  // parser would otherwise turn them into blanks.
  const std::string packet = PacketOf({
      {0x5002, "a\n\nb"},
      {0x500D, "c\nd"},
      {0x5016, "h"},
      {0x5018, "i"},
      {0x501A, "True"},
      {0x502D, "j"},
      {0x5030, "<&>\"'\r\n\t" + kAnsiSample},
      {0x5036, "k"},
      {0x5043, "e"},
      {0x504B, "f"},
      {0x5053, "g"},
  });
  CHECK(packet ==
        "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>"
        "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">"
        "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">"
        "<rdf:Description rdf:about=\"\""
        " xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\""
        " xmlns:photoshop=\"http://ns.adobe.com/photoshop/1.0/\""
        " xmlns:dc=\"http://purl.org/dc/elements/1.1/\""
        " xmlns:xmpRights=\"http://ns.adobe.com/xap/1.0/rights/\""
        " xmlns:Iptc4xmpCore=\"http://iptc.org/std/Iptc4xmpCore/1.0/xmlns/\""
        " xmlns:Iptc4xmpExt=\"http://iptc.org/std/Iptc4xmpExt/2008-02-29/\""
        " xmlns:xmpidq=\"http://ns.adobe.com/xmp/Identifier/qual/1.0/\""
        " xmlns:xmpBJ=\"http://ns.adobe.com/xap/1.0/bj/\""
        " xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\""
        " xmp:Nickname=\"h\" xmpidq:Scheme=\"i\" xmpRights:Marked=\"True\""
        " pdf:Keywords=\"&lt;&amp;&gt;&quot;&apos;&#xD;&#xA;&#x9;\xC3\xA9\xE2\x82\xAC\""
        " photoshop:City=\"k\">"
        "<dc:creator><rdf:Seq><rdf:li>a</rdf:li><rdf:li></rdf:li><rdf:li>b</rdf:li></rdf:Seq>"
        "</dc:creator>"
        "<dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">c&#xA;d</rdf:li></rdf:Alt></dc:title>"
        "<xmpBJ:JobRef><rdf:Bag><rdf:li>j</rdf:li></rdf:Bag></xmpBJ:JobRef>"
        "<Iptc4xmpExt:ModelAge><rdf:Bag><rdf:li>g</rdf:li></rdf:Bag></Iptc4xmpExt:ModelAge>"
        "<Iptc4xmpCore:CreatorContactInfo Iptc4xmpCore:CiEmailWork=\"f\"/>"
        "<Iptc4xmpCore:Scene><rdf:Bag><rdf:li>e</rdf:li></rdf:Bag></Iptc4xmpCore:Scene>"
        "</rdf:Description></rdf:RDF></x:xmpmeta><?xpacket end=\"w\"?>");
}

TEST_CASE("each property has its own container and its own check") {
  using Ids = std::vector<uint32_t>;
  // What only that form leaves in a packet. The other properties are plain text.
  const std::map<std::string, Ids> expected = {
      {"<rdf:Bag>",
       {0x5000, 0x5008, 0x5009, 0x500C, 0x500E, 0x500F, 0x5013, 0x501B, 0x502D, 0x503E, 0x5043,
        0x5044, 0x5051, 0x5052, 0x5053, 0x5054, 0x5055, 0x5058, 0x5059}},
      {"<rdf:Seq>", {0x5002, 0x5003, 0x505D}},
      {"<rdf:Alt>", {0x5004, 0x500A, 0x500D, 0x501C, 0x5057, 0x5061}},
      {"CreatorContactInfo", {0x5048, 0x5049, 0x504A, 0x504B, 0x504C, 0x504D, 0x504E, 0x504F}},
      {"=\"2020-01-02T", {0x5011, 0x5039, 0x505E}},
      {"=\"205", {0x5040, 0x505A, 0x505B}},
      {"=\"True", {0x501A}},
  };
  std::map<std::string, Ids> found;
  for (const auto& [id, value] : AllXmpValues()) {
    // With one property per packet, a mark that is found can only come from that property.
    const std::string packet = PacketOf({{id, value}});
    for (const auto& form : expected) {
      // Ids are added in the order in which the values are visited, so the expected lists must
      // keep to it.
      if (packet.find(form.first) != std::string::npos) found[form.first].push_back(id);
    }
  }
  // A form that was never found gives an empty list here, and so a failed check.
  for (const auto& [mark, ids] : expected) CHECK(found[mark] == ids);
}

TEST_CASE("all 78 properties come back from a saved packet, and from the packet property") {
  const XmpValues values = AllXmpValues();
  // Without this, a property that has no sample value would go untested unnoticed.
  REQUIRE(values.size() == 78);
  const auto saved = Document::FromBuffer(kKindXMP, Text(PacketOf(values)));
  CHECK(ValuesOf(saved) == values);

  // The copy starts out empty, because setting the packet keeps what the packet does not mention,
  // and an older value could hide a loss.
  const auto copy = Document::Empty(kKindXMP, 0);
  CHECK(copy.Set(kXmpPropPacket, saved.Get(kXmpPropPacket)) == kErrNone);
  CHECK(ValuesOf(copy) == values);
}

TEST_CASE("awkward values come back in every form, except what XML cannot hold") {
  // The four properties stand for an attribute, a list, a language alternative and a contact
  // field.
  const auto inEveryForm = [](const std::string& value) {
    return XmpValues{{kXmpPropDcSource, value},
                     {kXmpPropDcSubject, value},
                     {kXmpPropDcTitle, value},
                     {kXmpPropIptcCoreCiAdrCity, value}};
  };
  // As a list, "\t\r\n " is split at its line break into two items of blanks, which reading joins
  // again.
  for (const std::string value : {" ", "\t\r\n ", " a ", "&#65;&amp;", "<!-- ]]> ?>"}) {
    CHECK(ValuesIn(PacketOf(inEveryForm(value))) == inEveryForm(value));
  }
  // XML 1.0 allows no such control characters, not even as references, so each is saved as a
  // blank.
  CHECK(ValuesIn(PacketOf(inEveryForm("x\x01y\x1Fz"))) == inEveryForm("x y z"));
}

}  // namespace qvk::test
