// What the XMP tests share.
#pragma once

#include <map>
#include <string>

#include "support/document.h"

namespace qvk::test {

using XmpValues = std::map<uint32_t, std::string>;

// An e with an acute accent and a euro sign; the code page of the Windows tests is 1252.
inline const std::string kUtf8Sample = "\xC3\xA9\xE2\x82\xAC";
#ifdef _WIN32
inline const std::string kAnsiSample = "\xE9\x80";
#else
inline const std::string kAnsiSample = kUtf8Sample;
#endif

inline std::vector<uint32_t> XmpIds() {
  const auto document = Document::Empty(kKindXMP, 0);
  std::vector<uint32_t> ids;
  for (uint32_t id = 0x4FFF; id < 0x5100; ++id) {
    if (document.Size(id).size != 0) ids.push_back(id);
  }
  return ids;
}

// The properties that are present.
inline XmpValues ValuesOf(const Document& document) {
  static const std::vector<uint32_t> ids = XmpIds();
  XmpValues values;
  for (const uint32_t id : ids) {
    if (document.Size(id).size > 1) values[id] = document.GetText(id);
  }
  return values;
}

inline XmpValues ValuesIn(const std::string& packet) {
  return ValuesOf(Document::FromBuffer(kKindXMP, Text(packet)));
}

inline std::string AsString(const Bytes& bytes) { return {bytes.begin(), bytes.end()}; }

inline std::string PacketOf(const XmpValues& values) {
  FakeStream stream;
  const auto document = Document::FromStream(kKindXMP, stream);
  for (const auto& [id, value] : values) REQUIRE(document.SetText(id, value) == kErrNone);
  REQUIRE(document.Reflect() == kErrNone);
  return AsString(stream.content);
}

// Every property, each with a value of its own in the first form that it accepts.
inline XmpValues AllXmpValues() {
  const auto document = Document::Empty(kKindXMP, 0);
  for (const uint32_t id : XmpIds()) {
    const std::string number = std::to_string(id);
    for (const std::string& value :
         {"it's <" + number + "> & \"" + kAnsiSample + "\"\nDoe, Jane", number,
          "2020-01-02T03:04:05." + number, std::string("True")}) {
      if (document.SetText(id, value) == kErrNone) break;
    }
  }
  return ValuesOf(document);
}

inline std::string Repeated(const std::string& text, size_t count) {
  std::string all;
  for (size_t i = 0; i < count; ++i) all += text;
  return all;
}

}  // namespace qvk::test

template <>
struct doctest::StringMaker<qvk::test::XmpValues> {
  static String convert(const qvk::test::XmpValues& values) {
    std::string text;
    for (const auto& [id, value] : values) text += std::to_string(id) + "=[" + value + "] ";
    return text.c_str();
  }
};
