/*
 * Builds the benchmarks' input documents in memory, with the same bytes on every run. The text
 * formats come from one repeater that stamps a running number into a piece; for XMP the result is
 * wrapped in list elements and then in a packet. The binary formats are written big-endian, with
 * their record count worked out from the requested size before the first record goes in. That size
 * is a target: repeated text stops at or just above it, while binary records are rounded down to
 * whole ones and file headers come on top.
 */
#include "documents.h"

#include <string>

#include "parsers/byte_writer.h"
#include "profile/items/item_record.h"
#include "profile/kiv_file.h"
#include "qvklxp/qvklxp.h"

namespace qvk::bench {
namespace {

// Repeats a piece, with '#' replaced by a running number, up to the size.
std::string Numbered(const std::string& piece, size_t size) {
  // Pieces are added whole, so the text can overshoot by less than one piece: "ab#" up to size 5
  // gives "ab0ab1", 6 bytes. The piece must not be empty, or the text would never grow.
  std::string text;
  for (int number = 0; text.size() < size; ++number) {
    for (const char c : piece) text += c == '#' ? std::to_string(number) : std::string(1, c);
  }
  return text;
}

Bytes ToBytes(const std::string& text) { return {text.begin(), text.end()}; }

// The attributes land inside the start tag of rdf:Description, so they must begin with white
// space, and the elements land in its body. Both go in as they are: callers escape special
// characters and declare prefixes other than rdf and dc.
Bytes Packet(const std::string& attributes, const std::string& elements) {
  return ToBytes(
      "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
      "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
      " <rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
      "  <rdf:Description rdf:about=\"\"\n"
      "    xmlns:dc=\"http://purl.org/dc/elements/1.1/\"" +
      attributes + ">\n" + elements +
      "  </rdf:Description>\n </rdf:RDF>\n</x:xmpmeta>\n<?xpacket end=\"w\"?>");
}

std::string List(const std::string& name, const std::string& container, const std::string& items) {
  return "   <" + name + ">\n    <" + container + ">\n" + items + "    </" + container +
         ">\n   </" + name + ">\n";
}

std::string Keywords(size_t size) {
  return List("dc:subject", "rdf:Bag", Numbered("     <rdf:li>keyword #</rdf:li>\n", size));
}

std::string InDefaultLanguage(const std::string& name, const std::string& text) {
  return List(name, "rdf:Alt", "     <rdf:li xml:lang=\"x-default\">" + text + "</rdf:li>\n");
}

// Items of one size, with the ids from kItemFileTable1 on.
Bytes Profile(size_t itemCount, size_t itemSize) {
  Bytes file = BeginKivFile(kVersion3, itemCount * (kRecordHeaderSize + itemSize));
  ByteWriter out(file, kOrderBigEndian);
  for (uint32_t i = 0; i < itemCount; ++i) {
    // The remainder keeps every id below kSecondItemFlag; a long run of items starts again from id
    // 0.
    WriteRecordHeader(out, (kItemFileTable1 + i) % kSecondItemFlag, kKivTypeUInt16, itemSize);
    // The file already ends with this record's header, so padding by itemSize from here adds
    // exactly the item's data.
    out.PadTo(file.size() + itemSize);
  }
  FinishKivFile(file);
  return file;
}

}  // namespace

Bytes XmpWithKeywords(size_t size) { return Packet("", Keywords(size)); }

Bytes TypicalXmpPacket() {
  // The repeated parts ask for 3500 + 600 + 2000 + 3000 = 9100 bytes; the fixed text and the
  // wrappers make up the rest of the 10 KB.
  const std::string attributes =
      "\n    xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\"\n    xmlns:edit=\"urn:example:edit\""
      "\n    xmp:CreateDate=\"2020-01-02T03:04:05\"\n    xmp:Nickname=\"Harbour\""
      "\n    dc:source=\"Archive &amp; library\"" +
      Numbered("\n    edit:Adjustment#=\"+0.25\"", 3500);
  const std::string elements =
      InDefaultLanguage("dc:title", "Harbour at dusk") +
      InDefaultLanguage("dc:rights", "\xC2\xA9 2020 Jane Doe") +
      InDefaultLanguage("dc:description", Numbered("Boat # lies at the pier. ", 600)) +
      List("dc:creator", "rdf:Seq", "     <rdf:li>Doe, Jane</rdf:li>\n") + Keywords(2000) +
      List("edit:History", "rdf:Seq",
           Numbered("     <rdf:li edit:action=\"saved\" edit:step=\"#\"/>\n", 3000));
  return Packet(attributes, elements);
}

Bytes MrkWithSections(size_t size) {
  return ToBytes(Numbered("[JOB]\r\n<IMG SRC = \"#.jpg\">\r\n<DAT SRC = \"#.txt\">\r\n", size));
}

Bytes StbWithRecords(size_t size) {
  constexpr size_t kRecordSize = 13;
  const auto count = static_cast<uint32_t>(size / kRecordSize);
  Bytes file;
  ByteWriter out(file, kOrderBigEndian);
  // Three header words, then 13 bytes a record: three words and one data byte. A size of 65536
  // gives 5041 records, thus 12 + 65533 = 65545 bytes.
  for (const uint32_t word : {1u, count, 0u}) out.U32(word);
  for (uint32_t id = 0; id < count; ++id) {
    for (const uint32_t word : {id, uint32_t{kDataTypeUInt8}, 1u}) out.U32(word);
    file.push_back(0);
  }
  return file;
}

Bytes ProfileWithSmallItems(size_t size) {
  return Profile(size / (kRecordHeaderSize + sizeof(uint32_t)), sizeof(uint32_t));
}

Bytes ProfileWithTables(size_t size) { return Profile(2, size / 2); }

}  // namespace qvk::bench
