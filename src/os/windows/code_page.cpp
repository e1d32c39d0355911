#include "os/code_page.h"

#include <windows.h>

#include <new>

namespace qvk::os {
namespace {

// Runs a system conversion twice: for the length, then for the text.
template <typename Text, typename Call>
Text Fetch(Call call) {
  Text result(call(nullptr, 0), 0);
  if (result.empty() || call(result.data(), static_cast<int>(result.size())) == 0) {
    throw std::bad_alloc();
  }
  return result;
}

std::string Convert(std::string_view text, UINT from, UINT to) {
  text = text.substr(0, text.find('\0'));
  if (text.empty()) return {};
  const auto wide = Fetch<std::wstring>([&](wchar_t* out, int capacity) {
    return MultiByteToWideChar(from, 0, text.data(), static_cast<int>(text.size()), out, capacity);
  });
  return Fetch<std::string>([&](char* out, int capacity) {
    return WideCharToMultiByte(to, 0, wide.data(), static_cast<int>(wide.size()), out, capacity,
                               nullptr, nullptr);
  });
}

}  // namespace

std::string Utf8ToAnsi(std::string_view text) { return Convert(text, CP_UTF8, CP_ACP); }

std::string AnsiToUtf8(std::string_view text) { return Convert(text, CP_ACP, CP_UTF8); }

}  // namespace qvk::os
