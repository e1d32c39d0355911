/*
 * Drives XMP documents through the library's handle: texts are set, sized and fetched by id, and
 * Reflect writes the packet back to the file, host buffer or host stream that the document was
 * opened on. A refused value leaves the earlier one in place, and setting an empty text removes a
 * value. The packet is itself a property, but one that a size call builds and a later get hands
 * out, so the order of those two calls matters.
 */
#include <optional>

#include "support/temp_folder.h"
#include "xmp/packets.h"

namespace qvk::test {

TEST_CASE("a new XMP document has 78 empty texts, and no file to be written to") {
  const auto document = Document::Empty(kKindXMP, 0);
  CHECK(XmpIds().size() == 78);
  for (const uint32_t id : XmpIds()) {
    CHECK(document.Size(id, 9) == SizeAnswer{kErrNone, kDataTypeString, 1});
  }
  // Ids outside the list answer with no type and no size rather than with an error; only setting
  // them is refused.
  for (const uint32_t id : {0x5005, 0x5047, 0x506A, 0x1000001}) {
    CHECK(document.Size(id) == SizeAnswer{kErrNone, 0, 0});
    CHECK(document.GetStatus(id, 0) == kErrNone);
    CHECK(document.SetText(id, "x") == kErrNotSupported);
  }
  CHECK(document.Reflect() == kErrFileNotFound);
}

TEST_CASE("an XMP value ends at its NUL or its size, and needs room for a NUL to be fetched") {
  const auto document = Document::Empty(kKindXMP, 0);
  CHECK(document.Set(kXmpPropDcTitle, {'a', 0, 'b'}) == kErrNone);
  CHECK(document.Get(kXmpPropDcTitle) == Bytes{'a', 0});
  CHECK(document.Set(kXmpPropDcTitle, Text("Hello")) == kErrNone);
  CHECK(document.Get(kXmpPropDcTitle) == Sized(Text("Hello"), 6));
  // Five letters need six bytes, and a buffer of 5 is refused rather than given a text without its
  // NUL.
  CHECK(document.GetStatus(kXmpPropDcTitle, 5) == kErrBadDataSize);
  CHECK(document.Set(kXmpPropDcTitle, {}) == kErrNone);
  CHECK(ValuesOf(document).empty());
}

TEST_CASE("booleans, integers and dates are checked, and a refused value changes nothing") {
  constexpr uint32_t kBoolean = 0x501A, kInteger = 0x5040, kDate = 0x5011;
  // Each case starts from one of these, so that a refused value can be told from one that was
  // stored or cleared.
  const XmpValues before = {
      {kBoolean, "False"}, {kInteger, "5"}, {kDate, "1999-12-31T23:59:59.999"}};
  const std::nullopt_t refused = std::nullopt;
  // Dates are stored in one form: the year keeps its digits, the other fields are padded and
  // missing ones become zero, so "20/1/2 3:4:5.6" turns into "20-01-02T03:04:05.006". A fraction
  // too large for a signed 32-bit number is held at 2147483647. The year 4294967297 is 2^32 + 1,
  // which would pass as year 1 if it wrapped around.
  const struct {
    uint32_t id;
    std::string text;
    std::optional<std::string> stored;
  } cases[] = {
      {kBoolean, "True", "True"},
      {kBoolean, "true", refused},
      {kBoolean, "", ""},
      {kInteger, "-012", "-012"},
      {kInteger, "-", "-"},
      {kInteger, "+1", refused},
      {kInteger, "1.5", refused},
      {kInteger, "--1", refused},
      {kDate, "2020-01-02T03:04", "2020-01-02T03:04:00.000"},
      {kDate, "20/1/2 3:4:5.6", "20-01-02T03:04:05.006"},
      {kDate, "9999-0-31T24:", "9999-00-31T24:00:00.000"},
      {kDate, "1-1-1-1-1-1-99999999999", "1-01-01T01:01:01.2147483647"},
      {kDate, "", ""},
      {kDate, "2020-01-02T03", refused},
      {kDate, "2020-01-02T03:04:05.6.7", refused},
      {kDate, "10000-01-02T03:04", refused},
      {kDate, "4294967297-01-02T03:04", refused},
      {kDate, "2020-13-02T03:04", refused},
      {kDate, "2020-01-32T03:04", refused},
      {kDate, "2020-01-02T25:04", refused},
      {kDate, "2020-01-02T03:60", refused},
      {kDate, "2020-01-02T03:04:60", refused},
      {kDate, "2020-01-02T03:04Z", refused},
      {kDate, "2020-01-02T03:04+05:00", refused},
      {kDate, "2020-01-02T03:04-05:00", refused},
  };
  for (const auto& c : cases) {
    CAPTURE(c.text);
    const auto document = Document::Empty(kKindXMP, 0);
    REQUIRE(document.SetText(c.id, before.at(c.id)) == kErrNone);
    // No stored value means a refusal, which differs from a stored empty text: that one is
    // accepted and clears the property.
    CHECK(document.SetText(c.id, c.text) == (c.stored ? kErrNone : kErrBuildFailed));
    CHECK(document.GetText(c.id) == c.stored.value_or(before.at(c.id)));
  }
}

TEST_CASE("the packet property is the padded description, as of the last size call") {
  const auto document = Document::Empty(kKindXMP, 0);
  Bytes out(41);
  // No size call has built a packet yet, so the get succeeds but the buffer holds only zeros.
  CHECK(document.GetInto(kXmpPropPacket, out) == kErrNone);
  CHECK(out == Zeros(41));

  // The element takes 31 bytes and the padding one blank; the NUL makes it 33.
  CHECK(document.Size(kXmpPropPacket) == SizeAnswer{kErrNone, kDataTypeString, 33});
  document.SetText(kXmpPropDcSource, "later");
  CHECK(document.GetInto(kXmpPropPacket, out) == kErrNone);
  // The source set in between is missing, because no size call has followed it. The 9 bytes after
  // the text are zero.
  CHECK(out == Sized(Text("<rdf:Description rdf:about=\"\"/> "), 41));
  CHECK(document.GetStatus(kXmpPropPacket, 32) == kErrBadDataSize);
}

TEST_CASE("a packet of more than 114,688 bytes is saved, but not handed out as a property") {
  // What the packet needs around a one-letter source is taken off the limit, so a source of this
  // many letters makes a saved packet of exactly 114,688 bytes.
  const size_t room = 114688 - (PacketOf({{kXmpPropDcSource, "x"}}).size() - 1);
  const auto document = Document::Empty(kKindXMP, 0);
  document.SetText(kXmpPropDcSource, std::string(room, 'x'));
  CHECK(document.Size(kXmpPropPacket).status == kErrNone);

  const std::string tooLong(room + 1, 'x');
  document.SetText(kXmpPropDcSource, tooLong);
  CHECK(document.Size(kXmpPropPacket) == SizeAnswer{kErrWriteFailed, 0, 0});
  // The get repeats the status of the failed size call, although this buffer would have room for
  // the packet.
  CHECK(document.GetStatus(kXmpPropPacket, 120000) == kErrWriteFailed);
  CHECK(PacketOf({{kXmpPropDcSource, tooLong}}).size() == 114689);

  document.SetText(kXmpPropDcSource, "");
  // Get asks for the size again, which builds a packet that fits, so the earlier failure does not
  // stick.
  CHECK(document.Get(kXmpPropPacket).size() == 33);
}

TEST_CASE("setting the packet property changes only what it mentions, and takes UTF-8") {
  const auto document = Document::Empty(kKindXMP, 0);
  document.SetText(kXmpPropDcSource, "kept");
  document.SetText(kXmpPropDcSubject, "kept");
  document.SetText(kXmpPropDcCoverage, "old");
  // The subject is mentioned but holds only an empty list, so it keeps its text. The sample is
  // taken as UTF-8 although the declaration names another encoding.
  CHECK(document.SetText(kXmpPropPacket, "<?xml encoding='ISO-8859-1'?><dc:coverage>" +
                                             kUtf8Sample +
                                             "</dc:coverage><dc:subject>\n<rdf:Bag/>\n"
                                             "</dc:subject>") == kErrNone);
  CHECK(document.Set(kXmpPropPacket, {}) == kErrNone);
  CHECK(ValuesOf(document) == XmpValues{{kXmpPropDcSource, "kept"},
                                        {kXmpPropDcSubject, "kept"},
                                        {kXmpPropDcCoverage, kAnsiSample}});
}

TEST_CASE("a write-back blanks what is left of a longer packet") {
  const std::string older = PacketOf({{kXmpPropDcTitle, "a title that will be removed"}});
  const std::string newer = PacketOf({});
  const std::string blanked = newer + std::string(older.size() - newer.size(), ' ');
  // Removing the title makes the packet shorter than the one saved before, which leaves a tail to
  // be blanked.
  const auto removeTitle = [](const Document& document) {
    document.SetText(kXmpPropDcTitle, "");
    CHECK(document.Reflect() == kErrNone);
  };

  SUBCASE("in a file") {
    const TempFolder folder;
    // The document is a temporary, so it is released before the file is read back.
    removeTitle(Document::FromPath(folder.Write("a.xmp", Text(older)), kFileOpenExisting,
                                   kFileAccessReadWrite));
    CHECK(AsString(folder.Read("a.xmp")) == blanked);
  }
  SUBCASE("in a host buffer, up to its first NUL, and clears the rest") {
    // The buffer holds a packet, a NUL and a second packet. Blanks fill the first packet's place
    // up to that NUL, and from there on everything turns to zeros.
    const std::string rest = '\0' + older;
    const auto document = Document::FromBuffer(kKindXMP, Text(older + rest));
    removeTitle(document);
    CHECK(AsString(document.Buffer()) == blanked + std::string(rest.size(), '\0'));
  }
  SUBCASE("in a host stream, even one that cannot tell its length") {
    for (const bool knowsLength : {true, false}) {
      FakeStream stream;
      if (!knowsLength) stream.callbacks.getLength = nullptr;
      const auto document = Document::FromStream(kKindXMP, stream);
      // The stream starts out empty, so a first save has to put the longer packet there for the
      // second one to shrink.
      document.SetText(kXmpPropPacket, older);
      CHECK(document.Reflect() == kErrNone);
      removeTitle(document);
      CHECK(AsString(stream.content) == blanked);
    }
  }
}

TEST_CASE("UTF-16 does not open, but NULs and a binary header do") {
  const auto status = [](const Bytes& start) {
    return Document::FromBuffer(kKindXMP, Sized(start, 8)).OpenStatus();
  };
  for (const Bytes& start : {Bytes{0xFF, 0xFE}, Bytes{0xFE, 0xFF}, Bytes{'<', 0}, Bytes{0, '<'}}) {
    CHECK(status(start) == kErrUnknownFormat);
  }
  CHECK(status({}) == kErrNone);
  // A 0xFF with NULs behind it is not a UTF-16 mark, so the markup after it is still read.
  CHECK(ValuesIn(AsString({0xFF, 0, 0}) + "<a dc:source='a'>") ==
        XmpValues{{kXmpPropDcSource, "a"}});
}

TEST_CASE("a host buffer that is too small for the packet stays as it was") {
  // The buffer has exactly the size of this packet, so one more letter in the source no longer
  // fits.
  const Bytes before = Text(PacketOf({{kXmpPropDcSource, "a"}}));
  const auto document = Document::FromBuffer(kKindXMP, before);
  document.SetText(kXmpPropDcSource, "ab");
  CHECK(document.Reflect() == kErrWriteFailed);
  CHECK(document.Buffer() == before);
}

TEST_CASE("a failing stream fails the opening and the saving of an XMP document") {
  for (const auto failure :
       {&FakeStream::lengthStatus, &FakeStream::seekStatus, &FakeStream::readStatus}) {
    // The packet in the stream is a good one, so a failed opening can only come from the status
    // set below.
    FakeStream stream(Text(PacketOf({})));
    stream.*failure = FakeStream::kHostFailure;
    CHECK(Document::FromStream(kKindXMP, stream).OpenStatus() == FakeStream::kHostFailure);
  }
  for (const auto failure :
       {&FakeStream::lengthStatus, &FakeStream::seekStatus, &FakeStream::writeStatus}) {
    FakeStream stream;
    const auto document = Document::FromStream(kKindXMP, stream);
    // Set only after the opening, so that the failure meets the saving. The content must then
    // still be empty, with no part of a packet written.
    stream.*failure = FakeStream::kHostFailure;
    CHECK(document.Reflect() == FakeStream::kHostFailure);
    CHECK(stream.content.empty());
  }
}

}  // namespace qvk::test
