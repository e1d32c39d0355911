// Writes a family's first inputs.  usage: make_seeds FAMILY FOLDER
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>

#include "input_format.h"
#include "profile/items/camera_blob.h"
#include "profile/items/item_record.h"

namespace qvk::fuzz {
namespace {

struct Patch {
  size_t offset;
  uint8_t bits;
};

// Builds one input as bytes: the constructor writes the fixed start, and each chained call appends
// its three bytes and then its arguments. The kind is kept because the index of an id depends on
// that kind's list.
class Seed {
 public:
  Seed(uint32_t kind, Source source, ByteView document = {}, uint32_t model = 0) : kind_(kind) {
    U8(std::ranges::find(kKinds, kind, &Kind::code) - kKinds);
    U8(source);
    U8(IndexIn(CameraModels(), model));
    Blob(document);
  }

  // Writes only the part that all calls share. Arguments must be appended right after it, or the
  // reader takes the next call's bytes for them.
  Seed& Do(Call call, uint32_t id, size_t param = 0) {
    U8(call);
    U8(IndexIn(IdsOf(kind_), id));
    U8(param);
    return *this;
  }

  Seed& Get(uint32_t id) { return Do(Call::kGet, id); }
  Seed& Set(uint32_t id, ByteView value) { return Do(Call::kSet, id).Blob(value); }
  Seed& SetModel(uint32_t model) { return Do(Call::kSetModel, 0, IndexIn(CameraModels(), model)); }
  // XOR with 0 changes nothing, so the library gets back exactly the value it gave.
  Seed& SetBack(uint32_t id) { return Do(Call::kSetBack, id).Patches({{0, 0}}); }
  Seed& Save() { return Do(Call::kSave, 0); }

  Seed& SetPatched(uint32_t id, size_t size, const std::vector<Patch>& patches) {
    Do(Call::kSetPatched, id).U16(size);
    return Patches(patches);
  }

  const Bytes& Content() const { return bytes_; }

 private:
  // A value that is not in the list gives the list's size. Save passes id 0, which the flash list
  // lacks, so it writes 56, and that wraps to index 0 on reading.
  static size_t IndexIn(const std::vector<uint32_t>& list, uint32_t value) {
    return std::ranges::find(list, value) - list.begin();
  }

  void U8(auto value) { bytes_.push_back(static_cast<uint8_t>(value)); }
  void U16(size_t value) {
    ByteWriter(bytes_, kOrderLittleEndian).U16(static_cast<uint16_t>(value));
  }

  Seed& Blob(ByteView blob) {
    // The count has 16 bits, so it matches only blobs below 65,536 bytes.
    U16(blob.size());
    ByteWriter(bytes_, kOrderLittleEndian).Put(blob);
    return *this;
  }

  Seed& Patches(const std::vector<Patch>& patches) {
    U8(patches.size());
    for (const Patch& patch : patches) {
      U16(patch.offset);
      U8(patch.bits);
    }
    return *this;
  }

  uint32_t kind_;
  Bytes bytes_;
};

using Seeds = std::vector<Seed>;

// Words({1}, 100) gives 00 00 00 01, padded to 100 bytes.
Bytes Words(std::initializer_list<uint32_t> words, size_t size) {
  Bytes bytes;
  ByteWriter out(bytes, kOrderBigEndian);
  for (const uint32_t word : words) out.U32(word);
  out.PadTo(size);
  return bytes;
}

Seeds SmallSeeds() {
  const ByteView mrk = AsBytes("[a]\r\n<IMG SRC = \"a\\>.jpg\">\nDAT SRC = b");
  // The WBD seed that starts from 1 sets kCameraModelWbd09 before saving, because a WBD document
  // is written back only for models 08 to 15.
  return {
      Seed(kKindTCD, Source::kBuffer, Words({1}, 100)).Get(kPropDataBlock),
      Seed(kKindTCD, Source::kStream, Words({2}, 154)).Get(kPropDataBlock),
      Seed(kKindWBD, Source::kBuffer, Words({9}, 512)).SetBack(kPropDataBlock).Save(),
      Seed(kKindWBD, Source::kStream, Words({1}, 100)).SetModel(kCameraModelWbd09).Save(),
      Seed(kKindMRK, Source::kTricklingStream, mrk).Get(kPropSourceName),
  };
}

Seed FlashRecordSeed(uint32_t model, const Bytes& record) {
  Seed seed(kKindSTB, Source::kEmpty, {}, model);
  // The record must come first, since gets and descriptions answer from it. Sets gather in the
  // changes, which the last get of kFlashPropRecord fetches.
  seed.Set(kFlashPropRecord, record);
  for (const uint32_t id : {kFlashPropMode, kFlashProp2007, kFlashProp200A, kFlashProp2010,
                            kFlashProp2012, kFlashProp2013, kFlashProp2031}) {
    seed.Do(Call::kDescribe, id).Get(id).Set(id, Bytes{1});
  }
  return seed.Get(kFlashPropRecord);
}

Seeds FlashSeeds() {
  // Six words fill 24 bytes, and the padding adds one more for the uint8_t value.
  const Bytes file = Words({1, 1, 0, kFlashPropMode, kDataTypeUInt8, 1}, 25);
  Seeds seeds = {
      Seed(kKindSTB, Source::kStream, file).Get(kFlashPropMode).Set(kFlashProp2024, file).Save(),
      FlashRecordSeed(kFlashModel01, Bytes(16, 0xEF)),
      FlashRecordSeed(kFlashModel03, Bytes(34, 0x2F)),
  };
  // 4 units, 4 modes and 5 wireless values make 80 seeds. Each record has 48 bytes,
  // kFlashRecordSizeNewType, with 0xFF from byte 5 on.
  for (const uint8_t unit : Bytes{0x00, 0x01, 0x21, 0x31}) {
    for (const uint8_t mode : Bytes{0, 1, 2, 6}) {
      for (uint8_t wireless = 0; wireless <= 4; ++wireless) {
        Bytes record = {0, unit, mode, wireless, 0};
        record.resize(48, 0xFF);
        seeds.push_back(FlashRecordSeed(wireless == 1 ? kFlashModel08 : 0, record));
      }
    }
  }
  return seeds;
}

// What the makers of both versions need.
Bytes ProfileRecords() {
  Bytes records;
  ByteWriter out(records, kOrderBigEndian);
  const auto add = [&](uint32_t id, const Bytes& data) {
    WriteRecordHeader(out, id, FindItemType(id)->type, data.size());
    out.Put(data);
  };
  add(kItemBaseCode, {0, 129});
  add(kItemCustomFlag, {0, 1});
  add(kItemNestedFirst, {'a', 'b'});
  // 2 << 16 is written as 00 02 00 00, so the first 16-bit number is 2.
  add(kItemFileTable1, Words({2 << 16}, 50));
  add(kItemFileTable2, {0, 0});
  add(kItemFirstTable, Bytes(300));
  add(kItemLastTable, Bytes(300));
  return records;
}

Seeds ProfileSeeds() {
  Seeds seeds = {Seed(kKindGX3, Source::kStream).SetBack(kPropItems1030To1035).Save()};
  for (const uint32_t kind : {kKindGX2, kKindGX3}) {
    for (const uint32_t model : CameraModels()) {
      // The blob's version; then, in its first segment, both channels enabled and two list counts.
      const bool isLong = model % 2 == 1;
      // Odd model ids get the long form and even ones the short: 0x00030501 gives version 8,
      // 0x00030514 version 1.
      const uint8_t version = isLong ? 8 : 1;
      const std::vector<Patch> blob = {{0, version}, {3, 0x20}, {496, 1},
                                       {498, 1},     {982, 2},  {1502, 2}};
      // The model is set first because a profile file does not keep it. The import blob comes
      // before the blocks, whose grids take it in. kPropMakeCustomData accepts any data, so an
      // empty value is enough.
      seeds.push_back(
          Seed(kind, Source::kSealedProfile, ProfileRecords())
              .SetModel(model)
              .SetPatched(kPropCameraImport, (isLong ? kLongBlobForm : kShortBlobForm).Size(), blob)
              .Set(kPropMakeCustomData, {})
              .Save()
              .Get(kPropTransferData)
              .SetBack(kPropCameraData));
    }
  }
  return seeds;
}

Seeds XmpSeeds() {
  // Covers a comment, character and entity references, CDATA, a bag, a language alternative and a
  // structure written as attributes.
  const ByteView packet = AsBytes(
      "<?xml version='1.0' encoding='utf-8'?><!-- a --><x:xmpmeta><rdf:RDF>\n"
      "<rdf:Description dc:source=\"&#233;&amp;\">\n<dc:subject><rdf:Bag><rdf:li>a</rdf:li>"
      "<rdf:li><![CDATA[<b>]]></rdf:li></rdf:Bag></dc:subject><dc:title><rdf:Alt>"
      "<rdf:li xml:lang='x-default'>\xC3\xA9</rdf:li></rdf:Alt></dc:title>"
      "<Iptc4xmpCore:CreatorContactInfo Iptc4xmpCore:CiAdrCity='c'/></rdf:Description>");
  return {
      Seed(kKindXMP, Source::kStream, packet).Get(kXmpPropDcSubject).Save(),
      Seed(kKindXMP, Source::kBuffer, packet).SetBack(kXmpPropPacket).Save(),
      Seed(kKindXMP, Source::kEmpty)
          .Set(kXmpPropBasicCreateDate, AsBytes("2020-01-02T03:04:05.6"))
          .Set(kXmpPropPhotoshopUrgency, AsBytes("-1"))
          .Set(kXmpPropPacket, packet),
  };
}

Seeds SeedsOf(std::string_view family) {
  if (family == "small") return SmallSeeds();
  if (family == "flash") return FlashSeeds();
  if (family == "profile") return ProfileSeeds();
  return family == "xmp" ? XmpSeeds() : Seeds();
}

}  // namespace
}  // namespace qvk::fuzz

int main(int argc, char** argv) {
  if (argc != 3) return EXIT_FAILURE;
  int count = 0;
  for (const auto& seed : qvk::fuzz::SeedsOf(argv[1])) {
    // The folder must exist, since ofstream creates none. Files named seed0, seed1 and so on are
    // overwritten.
    std::ofstream file(argv[2] + ("/seed" + std::to_string(count++)), std::ios::binary);
    if (!(file << qvk::AsText(seed.Content()))) return EXIT_FAILURE;
  }
  // An unknown family gives no seeds, so it ends here as a failure.
  return count > 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
