// How every kind of document is read from its stream and written back to it.
#pragma once

#include "stream/stream.h"

namespace qvk {

// A stream that cannot tell its length counts as empty.
Status QueryLength(CQvkStream& stream, uint32_t& length);

// Moves to the start, where the stream can seek.
Status RewindIfSeekable(CQvkStream& stream);

// Reads length bytes from the stream's position; kErrReadFailed when it ends before. The length is
// only a claim, so memory is taken as the bytes arrive.
Status ReadExactly(CQvkStream& stream, uint32_t length, Bytes& content);

// Reads the stream from its start to its end. An empty stream is not touched.
Status ReadDocument(CQvkStream& stream, Bytes& content);

// Writes the content at the stream's start. A stream that cannot seek takes it only while it is
// untouched, since the content would otherwise be appended.
Status WriteDocument(CQvkStream& stream, ByteView content);

}  // namespace qvk
