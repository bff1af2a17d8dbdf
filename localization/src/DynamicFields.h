#pragma once

#include <string>
#include <string_view>
#include <vector>

// Dynamic fields: values in braces inside a translation key that are carried into the
// translation instead of being translated. "Hello {Anna}" is looked up as "Hello {1}" and the
// translation "Bonjour {1}" becomes "Bonjour Anna". A brace is always a delimiter.
namespace Velmara::DynamicFields {

// The key with each field replaced by its number (1-based); the fields are appended to fields
// as views into text. A malformed key (a '{' without '}', or two '{' before a '}') is logged and
// comes back unchanged.
std::string Extract(std::string_view text, std::vector<std::string_view>& fields);

// The translation with each numbered placeholder replaced by its field. A placeholder whose
// number has no field is logged and kept as "{number}"; a malformed translation is logged and
// comes back unchanged.
std::string Replace(const std::vector<std::string_view>& fields, std::string_view translation);

}  // namespace Velmara::DynamicFields
