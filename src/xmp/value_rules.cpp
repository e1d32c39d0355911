#include "xmp/value_rules.h"

#include <algorithm>
#include <charconv>

#include "xmp/split_text.h"

namespace qvk {
namespace {

struct DatePart {
  std::string_view lead;
  size_t digits;  // at least
  int32_t largest;
};

// clang-format off
constexpr DatePart kDateParts[] = {
    {"",  1, 9999},       // year
    {"-", 2, 12},         // month
    {"-", 2, 31},         // day
    {"T", 2, 24},         // hour
    {":", 2, 59},         // minute
    {":", 2, 59},         // second
    {".", 3, INT32_MAX},  // millisecond
};
// clang-format on
constexpr size_t kFewestDateParts = 5;
constexpr std::string_view kDateSeparators = "-/T:. ";

bool IsDigits(std::string_view text) {
  return std::ranges::all_of(text, [](char byte) { return byte >= '0' && byte <= '9'; });
}

int32_t SaturatedNumber(std::string_view digits) {
  int32_t number = 0;
  const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  return result.ec == std::errc::result_out_of_range ? INT32_MAX : number;
}

// Its '-' would pass for a separator, and its hours for seconds.
bool HasNegativeOffset(std::string_view date) {
  return date.find('-', date.find(':')) != std::string_view::npos;
}

std::optional<std::string> NormalDate(std::string_view text) {
  if (HasNegativeOffset(text)) return std::nullopt;
  std::vector<std::string_view> parts = SplitText(text, kDateSeparators);
  if (parts.size() < kFewestDateParts || parts.size() > std::size(kDateParts)) return std::nullopt;
  parts.resize(std::size(kDateParts));

  std::string date;
  for (size_t i = 0; i < parts.size(); ++i) {
    const DatePart& rule = kDateParts[i];
    const int32_t number = SaturatedNumber(parts[i]);
    if (!IsDigits(parts[i]) || number > rule.largest) return std::nullopt;
    const std::string digits = std::to_string(number);
    date += rule.lead;
    if (digits.size() < rule.digits) date.append(rule.digits - digits.size(), '0');
    date += digits;
  }
  return date;
}

}  // namespace

std::optional<std::string> CheckedValue(XmpValueKind kind, std::string_view text) {
  if (text.empty()) return std::string();
  if (kind == kXmpKindDate) return NormalDate(text);
  if (kind == kXmpKindBoolean && text != "True" && text != "False") return std::nullopt;
  if (kind == kXmpKindInteger && !IsDigits(text.substr(text[0] == '-' ? 1 : 0))) {
    return std::nullopt;
  }
  return std::string(text);
}

}  // namespace qvk
