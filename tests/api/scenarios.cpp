/*
 * Builds the scripts of host calls and plays them against the exported functions. A Player opens
 * the document over its own FakeStream, or empty for a model, performs the steps in order and
 * releases the handle. A call that fails is repeated once and counted, and what the gets return is
 * appended to one buffer. Two runs can thus be compared by their answers and their stream content.
 */
#include "api/scenarios.h"

#include "parsers/wbd_file.h"
#include "support/document.h"

namespace qvk::test {
namespace {

// The stream content and the answers of a player must each stay within this 1 MiB. Beyond it the
// buffer would grow during the watched run, and the failing allocation could hit the player
// instead of the library.
constexpr size_t kRoom = 1 << 20;

Step Set(uint32_t id, Bytes value) { return {Step::kSet, id, std::move(value)}; }
Step Get(uint32_t id) { return {Step::kGet, id}; }
Step Save() { return {Step::kSave}; }

// A profile with what the makers need: a base code, a name and the two 300-byte tables.
Bytes ReadyProfileFile() {
  FakeStream stream;
  const auto document = Document::FromStream(kKindGX2, stream);
  REQUIRE(document.Set(kPropItem1009, Le32(129)) == kErrNone);
  REQUIRE(document.SetText(kPropItem1002Text, "Morning") == kErrNone);
  REQUIRE(document.Set(kPropRawItemBase + kItemCustomFlag, Le16(1)) == kErrNone);
  for (const uint32_t table : {kItemFirstTable, kItemLastTable}) {
    REQUIRE(document.Set(kPropRawItemBase + table, Zeros(300)) == kErrNone);
  }
  // Writes the profile to the stream, whose content then serves as the scenario's input file.
  REQUIRE(document.Reflect() == kErrNone);
  return stream.content;
}

}  // namespace

std::vector<Scenario> Scenarios() {
  // Six big-endian 4-byte words and one byte, 25 bytes in all.
  const Bytes flashFile = Join({Be32(1), Be32(1), Be32(0), Be32(0x2003), Be32(6), Be32(1), {5}});
  const Bytes flashRecord = Sized({0, 1, 0, 0, 0, 0xFF, 0x03}, 48);
  // Long texts matter when allocations are made to fail: a std::string usually keeps a short text
  // inside itself and would not allocate.
  const Bytes packet = Text(
      "<x:xmpmeta><rdf:Description photoshop:City='A city with a very long name &amp; more'>"
      "<dc:subject><rdf:Bag><rdf:li>the first of the subjects</rdf:li><rdf:li>two</rdf:li>"
      "</rdf:Bag></dc:subject></rdf:Description></x:xmpmeta>" +
      std::string(1000, '\n'));
  const Step rename = Set(kPropItem1002Text, Text("Evening"));
  return {
      {"TCD", kKindTCD, Sized(Be32(1), 100), {Get(kPropDataBlock)}},
      {"MRK", kKindMRK, Text("[a]\nDAT SRC = a rather long file name"), {Get(kPropSourceName)}},
      {"WBD",
       kKindWBD,
       WbdFile(9, "shade"),
       {Set(kPropCameraModelId, Le32(kCameraModelWbd06)), Get(kPropDataBlock),
        Set(kPropCameraModelId, Le32(kCameraModelWbd10)), Save()}},
      {"flash file",
       kKindSTB,
       flashFile,
       {Set(kFlashProp2024, Le16(300)), Set(kFlashPropMode, {1}), Get(kFlashPropMode), Save()}},
      {"flash record",
       kKindSTB,
       {},
       {Set(kFlashPropRecord, flashRecord), Set(kFlashPropMode, {1}), Get(kFlashPropEnable),
        Get(kFlashPropRecord)},
       kFlashModel08},
      {"new profile", kKindGX3, {}, {rename, Set(kPropFileVersion, Le16(0x3002)), Save()}},
      {"profile",
       kKindGX2,
       ReadyProfileFile(),
       {rename, Set(kPropCameraModelId, Le32(1)), Get(kPropCameraData), Get(kPropTransferData),
        Set(kPropMakeCustomData, Le32(0)), Get(kPropRawItemBase + kItemMadeCustomData1),
        Get(kPropRawItemBase + kItemMadeCustomData2), Save()}},
      {"XMP",
       kKindXMP,
       packet,
       {Set(kXmpPropDcTitle, Text("Harbour at dusk, from the pier")),
        Set(kXmpPropBasicCreateDate, Text("2020-1-2 3:04")), Get(kXmpPropDcSubject),
        Set(kXmpPropPacket, Text("<dc:source>A source of some length</dc:source>")),
        Get(kXmpPropPacket), Save()}},
  };
}

// The player keeps a reference to the scenario, which must outlive it. The file's bytes are
// copied, so each player changes its own.
Player::Player(const Scenario& scenario) : stream(scenario.file), scenario_(scenario) {
  stream.content.reserve(kRoom);
  answers.reserve(kRoom);
}

bool Player::Play() {
  // The first failure is counted and the same call made once more. The second status decides.
  const auto succeeds = [&](auto call) {
    if (call() == kErrNone) return true;
    ++failedCalls;
    return call() == kErrNone;
  };
  bool finished = succeeds([&] { return Open(); });
  for (const Step& step : scenario_.steps) {
    // After a call that failed twice, the && skips the remaining steps, so none runs on a document
    // that did not open.
    finished = finished && succeeds([&] { return Perform(step); });
  }
  // Runs after a failure too, so that an abandoned document does not show up as unfreed memory.
  QvkLxpRelease(document_);
  return finished;
}

uint32_t Player::Open() {
  // A failed open may already have read part of the stream, and the repeated call has to start at
  // its beginning.
  stream.position = 0;
  return scenario_.emptyForModel != 0
             ? QvkLxpCreateEmptyRef(scenario_.kind, scenario_.emptyForModel, &document_)
             : QvkLxpCreateRefWithStream(&stream.callbacks, scenario_.kind, &document_);
}

uint32_t Player::Perform(const Step& step) {
  if (step.action == Step::kGet) return Get(step.id);
  if (step.action == Step::kSave) return QvkLxpReflectProperty(document_);
  const auto size = static_cast<uint32_t>(step.value.size());
  return QvkLxpSetPropertyData(document_, step.id, 0, size, step.value.data());
}

uint32_t Player::Get(uint32_t id) {
  uint32_t type = 0;
  uint32_t size = 0;
  // The size is asked for first because it differs between properties. A failure here returns
  // before the answers are touched.
  if (const uint32_t status = QvkLxpGetPropertySize(document_, id, 0, &type, &size)) return status;
  const size_t start = answers.size();
  answers.resize(start + size);
  const uint32_t status = QvkLxpGetPropertyData(document_, id, 0, size, answers.data() + start);
  // Takes back the room made for this answer. With 10 bytes collected and a size of 4, the buffer
  // goes to 14 and back to 10, so the repeated call writes to the same place and the answers match
  // an undisturbed run.
  if (status != kErrNone) answers.resize(start);
  return status;
}

}  // namespace qvk::test
