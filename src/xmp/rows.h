#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "xmp/property_table.h"

namespace qvk {

// Not a comma, so that "Doe, Jane" is one item.
inline constexpr std::string_view kListSeparator = "\n";

struct XmpPropertyRow : XmpProperty {
  explicit XmpPropertyRow(const XmpProperty& property) : XmpProperty(property) {}

  std::string value;  // in the ANSI code page; empty when the property is absent
};

// The values of one document: a row for each entry of XmpPropertyTable, in its order.
class XmpRows {
 public:
  XmpRows();

  // These three return null when there is no such row.
  XmpPropertyRow* FindById(uint32_t propertyId);
  XmpPropertyRow* FindByName(std::string_view name);
  XmpPropertyRow* SetValueByName(std::string_view name, std::string_view value);

  bool HasValueWithPrefix(std::string_view prefix) const;

  size_t IndexOf(const XmpPropertyRow& row) const { return &row - rows_.data(); }
  auto begin() const { return rows_.begin(); }
  auto end() const { return rows_.end(); }

 private:
  std::vector<XmpPropertyRow> rows_;
};

}  // namespace qvk
