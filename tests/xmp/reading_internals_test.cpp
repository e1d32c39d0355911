// What reading a packet does that no export shows: its debug lines, and its use of memory.
#include "os/debugger.h"
#include "support/allocations.h"
#include "support/debugger_log.h"
#include "xmp/packets.h"

namespace qvk::test {
namespace {

// Drops the debug lines, which would cost memory in a log and time in the system's channel.
struct DeafDebugger {
  // The destructor sets null and does not bring back an earlier listener, so the lives of two such
  // objects must not overlap.
  DeafDebugger() {
    os::SetDebuggerListener([](const char*) {});
  }
  ~DeafDebugger() { os::SetDebuggerListener(nullptr); }
};

}  // namespace

TEST_CASE("what cannot be placed is told to the debugger, and then every row") {
  // These 8000 characters are printf directives. They come out unchanged only if the text is never
  // used as a format and no buffer cuts it.
  const std::string longValue = Repeated("%s%n", 2000);
  const DebuggerLog log;
  Document::FromBuffer(kKindXMP, Text("<?pi?><rdf:RDF a='b'><rdf:Description my:own='" + longValue +
                                      "' dc:coverage='%d'><dc:source>x</dc:source></rdf:RDF>"));
  const std::string unplaced(7, '?');
  // This must stop the test on failure, since the checks below index up to 80, the last of 81
  // lines. The rows start at 3, and a property without a value has one too.
  REQUIRE(log.lines.size() == 3 + 78);
  CHECK(log.lines[0] == unplaced + "<rdf:RDF>\r\n");
  CHECK(log.lines[1] == unplaced + "<my:own>" + longValue + "\r\n");
  CHECK(log.lines[2] == "========== ??????? ========");
  CHECK(log.lines[3] == "<dc:contributor>::\r\n");
  CHECK(log.lines[4] == "<dc:coverage>::%d\r\n");
  CHECK(log.lines[80] == "<Iptc4xmpExt:RegOrgId>::\r\n");
}

TEST_CASE("a tag's attributes are handled once, whatever follows the tag") {
  const DebuggerLog log;
  // If the tag's attributes were handled again for a later item, the 100 lines they cause would
  // repeat and the total would exceed 179.
  const std::string packet =
      "<rdf:Description" + Repeated(" a='b'", 100) + ">" + Repeated("<>x<!---->y", 100);
  Document::FromBuffer(kKindXMP, Text(packet));
  CHECK(log.lines.size() == 100 + 1 + 78);
}

TEST_CASE("long lists, deep nesting and texts made of references are read whole") {
  constexpr size_t kCount = 50000;
  const DeafDebugger debugger;
  // The 50000 outer tags are never closed, so the list is read at that depth. The comment after
  // each reference splits the text, so the source value has to be gathered from 50000 pieces.
  const XmpValues values =
      ValuesIn(Repeated("<a>", kCount) + "<dc:subject>" + Repeated("<rdf:li>i</rdf:li>", kCount) +
               "<dc:source>" + Repeated("&lt;<!---->", kCount) + "</dc:source>");
  // The inner parentheses hand CHECK a plain bool, so a failure does not print these huge values.
  CHECK((values == XmpValues{{kXmpPropDcSubject, "i" + Repeated("\ni", kCount - 1)},
                             {kXmpPropDcSource, Repeated("<", kCount)}}));
}

TEST_CASE("a packet that is set while memory runs out is taken whole or not at all") {
  const std::string text(100, 'x');
  const XmpValues after = {{kXmpPropDcSource, text}, {kXmpPropDcSubject, text + "\n" + text}};
  const Bytes packet = Text(PacketOf(after));
  const auto document = Document::Empty(kKindXMP, 0);
  const DeafDebugger debugger;

  const auto setPacket = [&](long failingAllocation) {
    // The watch lasts only for this call, so the checks between attempts can allocate freely.
    const AllocationWatch watch(failingAllocation);
    return QvkLxpSetPropertyData(document.Ref(), kXmpPropPacket, 0,
                                 static_cast<uint32_t>(packet.size()), packet.data());
  };
  long failing = 0;
  // Each round makes a later allocation fail, until the call no longer reports a lack of memory.
  // The document is reused, so anything left by a failed attempt would be seen.
  for (; setPacket(failing) == kErrOutOfMemory; ++failing) CHECK(ValuesOf(document).empty());
  // Without at least one failed attempt the loop would have checked nothing.
  CHECK(failing > 0);
  CHECK(ValuesOf(document) == after);
}

}  // namespace qvk::test
