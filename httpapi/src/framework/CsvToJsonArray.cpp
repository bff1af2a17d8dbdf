#include "httpapi/src/framework/CsvToJsonArray.h"

#include <nlohmann/json.hpp>

namespace Velmara::httpweld {
namespace {

// The pieces of the text between commas, empty ones included.
nlohmann::json SplitToArray(const std::string& text)
{
    nlohmann::json array = nlohmann::json::array();
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        array.push_back(text.substr(start, comma - start));
        if (comma == std::string::npos)
            return array;
        start = comma + 1;
    }
}

std::string JoinStrings(const nlohmann::json& array)
{
    std::string joined;
    bool first = true;
    for (const auto& element : array) {
        if (!first)
            joined += ',';
        joined += element.get<std::string>();
        first = false;
    }
    return joined;
}

}  // namespace

nlohmann::json CsvToJsonArray::ToJson(const ResourceValue* value) const
{
    nlohmann::json result;
    try {
        if (value == nullptr)
            return result;
        if (const auto* text = std::get_if<std::string>(value)) {
            if (!text->empty())
                result = SplitToArray(*text);
        } else if (const auto* map = std::get_if<std::map<std::string, std::string>>(value)) {
            result = nlohmann::json::object();
            for (const auto& [key, entry] : *map)
                result[key] = SplitToArray(entry);
        }
        return result;
    } catch (...) {
        result.clear();
        return result;
    }
}

ResourceValue CsvToJsonArray::FromJson(const nlohmann::json& json) const
{
    if (json.is_array())
        return JoinStrings(json);
    if (!json.is_object())
        return {};
    std::map<std::string, std::string> map;
    for (const auto& [key, entry] : json.items()) {
        if (!entry.is_array())
            return {};
        map.emplace(key, JoinStrings(entry));
    }
    return map;
}

}  // namespace Velmara::httpweld
