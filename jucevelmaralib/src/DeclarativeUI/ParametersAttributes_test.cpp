#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"

#include "declarativecore/testing/XmlTestSupport.h"

#include <gtest/gtest.h>

#include <map>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {
namespace {

using Test::ErrorOf;
using Test::XmlFixture;

// Parameters "Gain1".."Gain9" have ids 1..9, "Mix" 20, "A" 31, "B" 32, "C" 33, "D" 34; "Ghost" -1.
class ParametersAttributesTest : public ::testing::Test {
protected:
    ParametersAttributes Read(const std::string& xml, const std::string& styleXml = {},
                              const std::string& styleAttributes = {})
    {
        Load(xml, styleXml, styleAttributes);
        ParametersAttributes attributes;
        ReadParametersAttributes(*element, attributes, "Knob", fixture->shared);
        return attributes;
    }
    std::string ReadError(const std::string& xml, const std::string& styleXml = {})
    {
        return ErrorOf([&] { Read(xml, styleXml); });
    }
    void Load(const std::string& xml, const std::string& styleXml, const std::string& styleAttributes = {})
    {
        fixture = std::make_unique<XmlFixture>("<root>" + xml + "<style " + styleAttributes + ">" + styleXml +
                                               "</style></root>");
        element = fixture->Root().first_node();
        fixture->shared.styles["look"] = {"look", {}, fixture->Root().first_node("style")};
        fixture->shared.SetParamIdLookup([this](const std::string& name) -> std::optional<std::uint32_t> {
            ++lookups;
            static const std::map<std::string, int> ids = {{"Mix", 20}, {"A", 31}, {"B", 32},
                                                           {"C", 33},   {"D", 34}, {"Ghost", -1}};
            if (name.size() == 5 && name.rfind("Gain", 0) == 0)
                return static_cast<std::uint32_t>(name[4] - '0');
            const auto found = ids.find(name);
            if (found == ids.end())
                return std::nullopt;
            return static_cast<std::uint32_t>(found->second);
        });
        fixture->shared.stringConstants["PARAM_IDX"] = "0";
    }

    std::unique_ptr<XmlFixture> fixture;
    XmlNode* element = nullptr;
    int lookups = 0;
};

TEST_F(ParametersAttributesTest, NoParamNeedsNoLookup)
{
    const ParametersAttributes attributes = Read(R"(<knob param="NO_PARAM"/>)");
    EXPECT_EQ(attributes.name, "NO_PARAM");
    EXPECT_EQ(attributes.paramId, -1);
    EXPECT_EQ(lookups, 0);
    EXPECT_TRUE(attributes.showTooltip);
    EXPECT_EQ(attributes.tooltipPopup, 2);
    EXPECT_TRUE(attributes.tooltipDescription);
}

TEST_F(ParametersAttributesTest, MainParameterWithConstants)
{
    Load(R"(<knob param="${P}"/>)", {});
    fixture->shared.stringConstants["P"] = "Mix";
    ParametersAttributes attributes;
    ReadParametersAttributes(*element, attributes, "Knob", fixture->shared);
    EXPECT_EQ(attributes.name, "Mix");
    EXPECT_EQ(attributes.paramId, 20);
    EXPECT_TRUE(attributes.paramIds.empty());
}

TEST_F(ParametersAttributesTest, MultiParamRunsOverItsBounds)
{
    const ParametersAttributes attributes =
        Read(R"(<knob multi-param="Gain${PARAM_IDX}" param-idx-min="1" param-idx-max=" 3x"/>)");
    EXPECT_EQ(attributes.paramIds, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(attributes.paramNames, (std::vector<std::string>{"Gain1", "Gain2", "Gain3"}));
    EXPECT_EQ(attributes.paramId, 1);
    EXPECT_EQ(fixture->shared.stringConstants["PARAM_IDX"], "3");
    EXPECT_EQ(fixture->shared.numericConstants.Find("PARAM_MIN")->second, 1.0);
    EXPECT_EQ(fixture->shared.numericConstants.Find("PARAM_MAX")->second, 3.0);

    EXPECT_TRUE(Read(R"(<knob multi-param="Gain${PARAM_IDX}" param-idx-min="3" param-idx-max="1"/>)")
                    .paramIds.empty());
}

TEST_F(ParametersAttributesTest, MultiParamFaults)
{
    EXPECT_EQ(ReadError(R"(<knob multi-param="Gain${PARAM_IDX}" param-idx-min="1"/>)"),
              "Attribute (param-idx-max) required not defined");
    Load(R"(<knob multi-param="Gain${PARAM_IDX}" param-idx-min="1" param-idx-max="2"/>)", {});
    fixture->shared.stringConstants.erase("PARAM_IDX");
    ParametersAttributes attributes;
    EXPECT_EQ(ErrorOf([&] { ReadParametersAttributes(*element, attributes, "Knob", fixture->shared); }),
              "PARAM_IDX need to be defined as string when using multi-param");
}

TEST_F(ParametersAttributesTest, ElementOverridesItsStyleByTitle)
{
    const ParametersAttributes attributes =
        Read(R"(<knob predefined-style="look"><multiple_params title="B" param="C"/></knob>)",
             R"(<multiple_params title="A" param="A"/><multiple_params title="B" param="B"/>)");
    EXPECT_EQ(attributes.paramIds, (std::vector<int>{31, 33}));
    EXPECT_EQ(attributes.paramNames, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(attributes.GetParamIndexByName("B"), 1);
    EXPECT_EQ(attributes.GetParamIndexByName("Z"), -1);
}

TEST_F(ParametersAttributesTest, NoMainAttributeTakesTheFirstListed)
{
    const ParametersAttributes attributes =
        Read(R"(<knob><multiple_params param="D"/><multiple_params param="A"/></knob>)");
    EXPECT_EQ(attributes.paramId, 34);
    EXPECT_TRUE(attributes.name.empty());
    EXPECT_EQ(attributes.paramIds, (std::vector<int>{34, 31}));
    EXPECT_TRUE(attributes.paramNames.empty());
}

TEST_F(ParametersAttributesTest, ListFaults)
{
    const std::string sameTitle =
        "Component Knob : There are multiple_params nodes sharing the same title, this "
        "seems to be a typo.";
    EXPECT_EQ(
        ReadError(
            R"(<knob><multiple_params title="C" param="A"/><multiple_params title="C" param="B"/></knob>)"),
        sameTitle);
    EXPECT_EQ(
        ReadError(
            R"(<knob predefined-style="look"/>)",
            R"(<params><multiple_params title="D" param="A"/><multiple_params title="D" param="B"/></params>)"),
        sameTitle);
    EXPECT_EQ(
        ReadError(R"(<knob><multiple_params param="A"/><multiple_params title="T" param="B"/></knob>)"),
        "Component Knob : You cannot add multiple_params with a title after multiple_params without title.");
    EXPECT_EQ(ReadError(R"(<knob><multiple_params title="T"/></knob>)"),
              "No parameter attribute for node Knob");
    EXPECT_EQ(ReadError(R"(<knob param="Nope"/>)"), " Parameter name \"Nope\" not found for component Knob");
}

TEST_F(ParametersAttributesTest, StrictParametersRefuseUnknownIds)
{
    EXPECT_EQ(Read(R"(<knob param="Ghost"/>)").paramId, -1);
    Load(R"(<knob param="Ghost"/>)", {});
    fixture->shared.strictParameters = true;
    ParametersAttributes attributes;
    EXPECT_EQ(ErrorOf([&] { ReadParametersAttributes(*element, attributes, "Knob", fixture->shared); }),
              "Param id not found Ghost");
}

TEST_F(ParametersAttributesTest, TooltipAttributes)
{
    const struct {
        const char* attributes;
        bool showTooltip;
        int tooltipPopup;
        bool tooltipDescription;
    } cases[] = {
        {R"(param-tooltip="0")", false, 2, true},
        {R"(param-tooltip="abc")", false, 2, true},
        {R"(param-tooltip=" 2")", true, 2, true},
        {R"(param-tooltip-popup="true" param-tooltip-desc="0")", true, 1, false},
        {R"(param-tooltip-popup="0")", true, 0, true},
        {R"(predefined-style="look")", false, 0, false},
    };
    for (const auto& c : cases) {
        const ParametersAttributes attributes =
            Read("<knob param=\"Mix\" " + std::string(c.attributes) + "/>", {},
                 R"(param-tooltip="0" param-tooltip-popup="false" param-tooltip-desc="false")");
        EXPECT_EQ(attributes.showTooltip, c.showTooltip) << c.attributes;
        EXPECT_EQ(attributes.tooltipPopup, c.tooltipPopup) << c.attributes;
        EXPECT_EQ(attributes.tooltipDescription, c.tooltipDescription) << c.attributes;
    }
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
