#include "httpapi/src/framework/JsonValues.h"
#include "httpapi/src/framework/CsvToJsonArray.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

namespace {

using nlohmann::json;
using Velmara::httpweld::CsvToJsonArray;
using Velmara::httpweld::JsonAtUri;
using Velmara::httpweld::JsonToValue;
using Velmara::httpweld::ResourceValue;
using Velmara::httpweld::ValueToJson;
using TextMap = std::map<std::string, std::string>;

TEST(JsonAtUriTest, CreatesTheNodeAtThePath)
{
    json document;
    JsonAtUri(document, "/output/analog/1/gain") = 3;
    JsonAtUri(document, "a/b/") = "x";
    EXPECT_EQ(document, json::parse(R"({"output":{"analog":{"1":{"gain":3}}},"a":{"b":"x"}})"));

    EXPECT_EQ(&JsonAtUri(document, ""), &document);
    EXPECT_EQ(&JsonAtUri(document, "/"), &document);
    EXPECT_EQ(JsonAtUri(document, "a//c"), json());
    EXPECT_TRUE(document["a"].contains(""));
}

TEST(JsonAtUriTest, DepthIsLimitedToSixSegments)
{
    json document;
    EXPECT_TRUE(JsonAtUri(document, "/1/2/3/4/5/6").is_null());
    EXPECT_TRUE(document["1"]["2"]["3"]["4"]["5"].contains("6"));
    try {
        JsonAtUri(document, "/1/2/3/4/5/6/7");
        FAIL() << "seven segments were accepted";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Uri depth is limited to 6.");
    }
}

TEST(JsonAtUriTest, ASegmentThroughAValueThrows)
{
    json document = {{"a", 5}};
    EXPECT_THROW(JsonAtUri(document, "/a/b"), json::type_error);
}

TEST(ValueToJsonTest, WritesPlainValuesAndLeavesOthers)
{
    const struct {
        ResourceValue value;
        json expected;
    } cases[] = {{true, true},           {std::string("in"), "in"}, {0.5f, 0.5},
                 {std::int32_t{-7}, -7}, {ResourceValue(), "kept"}, {TextMap{{"a", "b"}}, "kept"}};
    for (const auto& entry : cases) {
        json node = "kept";
        ValueToJson(node, entry.value, nullptr);
        EXPECT_EQ(node, entry.expected) << entry.expected;
    }
    json fresh;
    ValueToJson(fresh, ResourceValue(), nullptr);
    EXPECT_TRUE(fresh.is_null());

    const CsvToJsonArray converter;
    json converted = "kept";
    ValueToJson(converted, std::string("a,b"), &converter);
    EXPECT_EQ(converted, json({"a", "b"}));
}

TEST(JsonToValueTest, ReadsPlainValues)
{
    const struct {
        json input;
        ResourceValue expected;
    } cases[] = {{"text", std::string("text")},
                 {false, false},
                 {42, std::int32_t{42}},
                 {json(4294967297ULL), std::int32_t{1}},
                 {0.1, 0.1f},
                 {nullptr, ResourceValue()},
                 {json::object(), ResourceValue()},
                 {json::array({1}), ResourceValue()}};
    for (const auto& entry : cases)
        EXPECT_EQ(JsonToValue(entry.input, nullptr), entry.expected) << entry.input;

    const CsvToJsonArray converter;
    EXPECT_EQ(JsonToValue(json({"x", "y"}), &converter), ResourceValue(std::string("x,y")));
}

TEST(CsvToJsonArrayTest, ToJson)
{
    const CsvToJsonArray converter;
    const struct {
        std::optional<ResourceValue> value;
        json expected;
    } cases[] = {
        {std::nullopt, nullptr},
        {std::string("x"), json({"x"})},
        {std::string(""), nullptr},
        {std::string("a,,b,"), json({"a", "", "b", ""})},
        {TextMap{{"b", "1,2"}, {"a", ""}}, json::parse(R"({"a":[""],"b":["1","2"]})")},
        {std::int32_t{5}, nullptr},
        {true, nullptr},
        {ResourceValue(), nullptr},
    };
    for (const auto& entry : cases) {
        const ResourceValue* value = entry.value ? &*entry.value : nullptr;
        EXPECT_EQ(converter.ToJson(value), entry.expected) << entry.expected;
    }
}

TEST(CsvToJsonArrayTest, FromJson)
{
    const CsvToJsonArray converter;
    const struct {
        json input;
        ResourceValue expected;
    } cases[] = {
        {json({"x", "y"}), std::string("x,y")},
        {json::array(), std::string()},
        {json({"a", ""}), std::string("a,")},
        {json::parse(R"({"a":["1","2"],"b":[]})"), TextMap{{"a", "1,2"}, {"b", ""}}},
        {json::parse(R"({"a":["1"],"b":"2"})"), ResourceValue()},
        {7, ResourceValue()},
        {"x,y", ResourceValue()},
    };
    for (const auto& entry : cases)
        EXPECT_EQ(converter.FromJson(entry.input), entry.expected) << entry.input;

    try {
        converter.FromJson(json::array({"x", 1}));
        FAIL() << "a number element was accepted";
    } catch (const json::type_error& error) {
        EXPECT_NE(std::string(error.what()).find("type must be string, but is number"), std::string::npos);
    }
    EXPECT_THROW(converter.FromJson(json::parse(R"({"a":[true]})")), json::type_error);
}

TEST(CsvToJsonArrayTest, TextsSurviveTheRoundTrip)
{
    const CsvToJsonArray converter;
    for (const std::string text : {"x", "a,,b,", ",", "one,two,three"}) {
        const ResourceValue value = text;
        EXPECT_EQ(converter.FromJson(converter.ToJson(&value)), value) << text;
    }
}

}  // namespace
