// Other programs read our packets, and we read theirs. A missing program fails the test.
#include <expat.h>

#include <algorithm>
#include <cstdlib>

#include "support/temp_folder.h"
#include "xmp/packets.h"

namespace qvk::test {
namespace {

// The output of a command that must succeed without complaint.
std::string Run(const TempFolder& folder, const std::string& command) {
  CAPTURE(command);
  // The shell that std::system starts does the cd, so the test's own directory stays put, and
  // "out" and "err" land in the folder where Read finds them. A failed cd also gives a nonzero
  // result. The command is pasted in as it is, so quoting for the shell is up to the caller.
  const std::string line =
      "cd " + folder.Path("") + " && LC_ALL=C.UTF-8 " + command + " >out 2>err";
  const int result = std::system(line.c_str());
  // This comes first and only records a failure, so the program's complaint is reported before a
  // bad status ends the test. A warning fails the test even when the status is 0.
  CHECK(AsString(folder.Read("err")) == "");
  REQUIRE(result == 0);
  return AsString(folder.Read("out"));
}

// Puts a two-line sample value on one line, as Exiv2 does with the items of a list.
std::string AsExiv2ListsIt(std::string text) {
  // The search can resume at the same place because the newline found there is gone. Only a
  // newline before "Doe" changes, so the ones that end the lines of a listing stay.
  for (size_t at = 0; (at = text.find("\nDoe", at)) != std::string::npos;)
    text.replace(at, 1, ", ");
  return text;
}

// The parser knows namespaces, so a prefix that is not declared is an error too. The final true
// says that no more input follows, which makes an unclosed element fail.
bool ExpatAccepts(const std::string& packet) {
  const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(
      XML_ParserCreateNS(nullptr, '|'), XML_ParserFree);
  return XML_Parse(parser.get(), packet.data(), static_cast<int>(packet.size()), true) ==
         XML_STATUS_OK;
}

}  // namespace

TEST_CASE("Exiv2 reads all 78 properties as they were set") {
  const XmpValues values = AllXmpValues();
  const TempFolder folder;
  folder.Write("a.xmp", Text(PacketOf(values)));
  const std::string listing = AsExiv2ListsIt(Run(folder, "exiv2 -PXkv a.xmp"));

  // A line for each property, and one for the contact element.
  CHECK(std::ranges::count(listing, '\n') == 78 + 1);
  for (const auto& [id, value] : values) {
    // The space and the newline make the match run up to the end of a line, so a value that was
    // cut short or had something added behind it is not found.
    const std::string lineEnd = " " + AsExiv2ListsIt(value) + "\n";
    CAPTURE(lineEnd);
    CHECK(listing.find(lineEnd) != std::string::npos);
  }
}

TEST_CASE("a packet is well-formed whatever bytes its values hold") {
  // These are U+FFFE, U+FFFF and the surrogate U+D800 in UTF-8 form, none of which XML 1.0 allows,
  // and then "]]>", which may not stand in plain text.
  std::string value = "\xEF\xBF\xBE\xEF\xBF\xBF\xED\xA0\x80]]>";
  // The counter is an int because a uint8_t would wrap from 255 to 0 and never end the loop.
  for (int byte = 1; byte <= UINT8_MAX; ++byte) value += static_cast<char>(byte);
  CHECK(ExpatAccepts(PacketOf({{kXmpPropDcSource, value}, {kXmpPropDcSubject, value}})));
  CHECK(ExpatAccepts(PacketOf(AllXmpValues())));
}

TEST_CASE("a packet that ExifTool wrote is read, and ExifTool reads it again after our change") {
  const TempFolder folder;
  Run(folder,
      "exiftool -o a.xmp -XMP-dc:Title=\"Jane's <Caf\xC3\xA9> & co\" -XMP-dc:Title-de=Titel"
      " -XMP-dc:Subject='Doe, Jane' -XMP-dc:Subject=sea -XMP-dc:Creator=Ann"
      " -XMP-xmp:CreateDate='2020:01:02 03:04:05' -XMP-xmp:Rating=3 -XMP-xmpRights:Marked=True"
      " -XMP-photoshop:City='\"Old\" town' -XMP-iptcCore:CreatorWorkEmail=ann@example.org"
      " -XMP-iptcExt:LocationCreated='{City=Oslo,CountryCode=NO}'"
      " -XMP-iptcExt:ArtworkOrObject='{AOTitle=Wave,AOCreator=[Bo,Cy]}'");
  {
    // The inner block ends the document's life before Expat and ExifTool get the file.
    const auto document =
        Document::FromPath(folder.Path("a.xmp"), kFileOpenExisting, kFileAccessReadWrite);
    // The whole map is compared, so a property too many fails as well. The rating and the German
    // title are in the file but not among these values. List items are joined by newlines, which
    // keeps the comma in "Doe, Jane" apart from the break before "sea".
    CHECK(ValuesOf(document) == XmpValues{
                                    {kXmpPropDcTitle, "Jane's <Caf\xC3\xA9> & co"},
                                    {kXmpPropDcSubject, "Doe, Jane\nsea"},
                                    {kXmpPropDcCreator, "Ann"},
                                    {kXmpPropBasicCreateDate, "2020-01-02T03:04:05"},
                                    {kXmpPropRightsMarked, "True"},
                                    {kXmpPropPhotoshopCity, "\"Old\" town"},
                                    {kXmpPropIptcCoreCiEmailWork, "ann@example.org"},
                                    {kXmpPropIptcExtCity, "Oslo"},
                                    {kXmpPropIptcExtCountryCode, "NO"},
                                    {kXmpPropIptcExtAOTitle, "Wave"},
                                    {kXmpPropIptcExtAOCreator, "Bo\nCy"},
                                });
    document.SetText(kXmpPropDcCreator, "Eve");
    CHECK(document.Reflect() == kErrNone);
  }
  CHECK(ExpatAccepts(AsString(folder.Read("a.xmp"))));
  // With -s3 only values are printed and absent tags print nothing, so a warning would show up as
  // an extra line before the title.
  CHECK(Run(folder, "exiftool -s3 -sep '|' -Warning -Title -Subject -Creator a.xmp") ==
        "Jane's <Caf\xC3\xA9> & co\nDoe, Jane|sea\nEve\n");
}

}  // namespace qvk::test
