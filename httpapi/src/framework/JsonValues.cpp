#include "httpapi/src/framework/JsonValues.h"

#include "httpapi/src/framework/Converter.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <vector>

namespace Velmara::httpweld {
namespace {

constexpr std::size_t kMaxUriDepth = 6;

}  // namespace

nlohmann::json& JsonAtUri(nlohmann::json& document, std::string_view path)
{
    if (path.starts_with('/'))
        path.remove_prefix(1);
    if (path.ends_with('/'))
        path.remove_suffix(1);
    if (path.empty())
        return document;
    std::vector<std::string> segments;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = path.find('/', start);
        segments.emplace_back(path.substr(start, slash - start));
        if (slash == std::string_view::npos)
            break;
        start = slash + 1;
    }
    if (segments.size() > kMaxUriDepth)
        throw std::invalid_argument("Uri depth is limited to 6.");
    nlohmann::json* node = &document;
    for (const std::string& segment : segments)
        node = &(*node)[segment];
    return *node;
}

void ValueToJson(nlohmann::json& node, const ResourceValue& value, const Converter* converter)
{
    if (converter != nullptr) {
        node = converter->ToJson(&value);
        return;
    }
    if (const auto* flag = std::get_if<bool>(&value))
        node = *flag;
    else if (const auto* text = std::get_if<std::string>(&value))
        node = *text;
    else if (const auto* number = std::get_if<float>(&value))
        node = static_cast<double>(*number);
    else if (const auto* integer = std::get_if<std::int32_t>(&value))
        node = *integer;
}

ResourceValue JsonToValue(const nlohmann::json& json, const Converter* converter)
{
    if (converter != nullptr)
        return converter->FromJson(json);
    if (json.is_string())
        return json.get<std::string>();
    if (json.is_boolean())
        return json.get<bool>();
    if (json.is_number_integer())
        return json.get<std::int32_t>();
    if (json.is_number_float())
        return static_cast<float>(json.get<double>());
    return {};
}

}  // namespace Velmara::httpweld
