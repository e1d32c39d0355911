/*
 * Builds and opens a block whose records lie scrambled behind one plain header. Both directions
 * run DescrambleBuffer from the same start with the same position, so the two must change
 * together. The writer assembles the whole block in a buffer of its own and copies it out at the
 * end; the reader works on a copy, so the caller's block stays as it was.
 */
#include "profile/blocks/nested_block.h"

#include "parsers/property_value.h"
#include "profile/items/item_record.h"
#include "profile/scrambler.h"

namespace qvk {

void WriteScrambledItems(const ItemStore& items, MutableBytes out, uint32_t order) {
  Bytes block;
  ByteWriter writer(block, order);
  WriteRecordHeader(writer, kItemScrambledBlock, kKivTypeRaw, 0);
  // An item that does not fit ends the loop, so a smaller second item is not tried. With 100 bytes
  // in out, the first may hold 76: 8 + 76 + 16 = 100.
  for (const uint32_t id : {kItemNestedFirst, kItemNestedSecond}) {
    const CKivItem* item = items.FindItem(id);
    if (!item) continue;
    // Its own header and the end record must fit too.
    if (uint64_t{block.size()} + item->Data().size() + 2 * kRecordHeaderSize > out.size()) break;
    item->WriteItem(block, order);
  }
  WriteRecordHeader(writer, kItemEnd, kKivTypeRaw, 0);
  // Padding comes before the scrambling, so the zeros are scrambled too.
  writer.PadTo(out.size());
  DescrambleBuffer(MutableBytes(block).subspan(kRecordHeaderSize), kScramblePosItemBlock);
  CopyOutBytes(block, out);
}

std::optional<ItemStore> LoadScrambledItems(ByteView block, uint32_t order) {
  Bytes copy(block.begin(), block.end());
  MutableBytes rest = copy;
  RecordReader records(rest, order);
  std::optional<KivItemRecord> record = records.Next();
  // Reading restarts behind each leading block record, so a block wrapped in another is unwrapped
  // as well.
  while (record && record->id == kItemScrambledBlock) {
    rest = rest.subspan(records.Offset());
    DescrambleBuffer(rest, kScramblePosItemBlock);
    records = RecordReader(rest, order);
    record = records.Next();
  }
  std::optional<ItemStore> nested(std::in_place);
  for (; record && record->id != kItemScrambledBlock && record->id != kItemEnd;
       record = records.Next()) {
    const uint32_t id =
        record->id == kItemNestedFirstAlias ? uint32_t{kItemNestedFirst} : record->id;
    if (id != kItemNestedFirst && id != kItemNestedSecond) continue;
    // The item converts its data in place and needs writable bytes, but the record holds a
    // read-only view. Its data are the last bytes before Offset(): 20 bytes ending at 28 are
    // first(28).last(20).
    const CKivItem item(record->id, record->type,
                        rest.first(records.Offset()).last(record->data.size()), order);
    // This copies the data, so the result outlives the local buffer. Of two records with one id,
    // the later wins.
    nested->SetItemData(id, item.Data());
  }
  // A record of a bad type only ends the loop, and the items read before it are kept.
  if (records.Overran()) nested.reset();
  return nested;
}

}  // namespace qvk
