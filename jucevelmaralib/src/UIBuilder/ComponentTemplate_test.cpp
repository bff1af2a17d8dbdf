/*
 * Runs whole builds from GUI text and checks what template expansion leaves behind: the created
 * components, the last error, the logged lines and the constant tables of the builder's shared
 * context. Most tests build a file that both declares and instantiates its templates; the later
 * ones call BuildTemplate directly on a builder that has registered them. The recurring rule is
 * that parameters live in the same tables as ordinary constants, so every test of success or
 * failure can look there for leftovers.
 */
#include "jucevelmaralib/src/UIBuilder/ComponentTemplate.h"

#include "jucevelmaralib/src/UIBuilder/testing/BuilderTestSupport.h"

#include "basictools/core/CException.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing {
namespace {

using ::testing::HasSubstr;

// The second template's id has the form "new:base": Wide takes over Strip's body and parameters
// and changes only the default of WIDTH from 10 to 40. UNKNOWN matches no parameter of Strip,
// which is logged but doesn't stop the build.
constexpr const char* kStrip = R"(<templates>
    <template id="Strip">
        <attribute name="IDX" type="index"/>
        <attribute name="LABEL" type="string" default="In"/>
        <attribute name="WIDTH" type="double" default="10"/>
        <components>
            <smartcomponent title="Strip ${IDX}" x="IDX*WIDTH" w="WIDTH" h="5" text="${LABEL}" y="0"/>
        </components>
    </template>
    <template id="Wide:Strip" WIDTH="40" UNKNOWN="1"/>
</templates>)";

TEST_F(BuilderTest, TemplateInstancesPublishTheirValuesAndInheritDefaults)
{
    // The body computes x as IDX*WIDTH, so the first instance lands at 1*10 = 10. Wide gets 2.9
    // for an index parameter, which is cut to 2, not rounded to 3: hence the title "Strip 2" and x
    // = 2*40 = 80. In the third instance the style supplies LABEL, but its IDX of 7 loses to the 3
    // written on the element.
    ASSERT_TRUE(Build(GuiFile(std::string(kStrip) + R"(
        <predefined-styles><predefined-style title="Named" LABEL="Styled" IDX="7"/></predefined-styles>
        <components>
            <template:Strip IDX="1" LABEL="Mic"/>
            <template:Wide IDX="2.9"/>
            <template:Strip predefined-style="Named" IDX="3"/>
        </components>)")));
    EXPECT_EQ(Component("Strip 1").getBounds(), juce::Rectangle<int>(10, 0, 10, 5));
    EXPECT_EQ(Component("Strip 1").GetText(), "Mic");
    EXPECT_EQ(Component("Strip 2").getBounds(), juce::Rectangle<int>(80, 0, 40, 5));
    EXPECT_EQ(Component("Strip 2").GetText(), "In");
    EXPECT_EQ(Component("Strip 3").GetText(), "Styled");
    const SShared& shared = builder->GetShared();
    // The values were published only while the bodies were walked; a leftover here would make the
    // next top-level instance fail with "already defined".
    EXPECT_FALSE(shared.numericConstants.Contains("IDX"));
    EXPECT_FALSE(shared.stringConstants.contains("LABEL"));
    EXPECT_FALSE(shared.insideTemplate);
    EXPECT_EQ(
        Lines("Inherited template defines an attribute \"UNKNOWN\" but this attribute is not defined in "
              "the base template.")
            .size(),
        1u);
}

// The definition goes inside the templates section and the instance inside the components section.
// An empty instance means that registering the definition must already fail.
struct TemplateErrorCase {
    const char* definition;
    const char* instance;
    const char* error;
};

class TemplateErrors : public BuilderTest, public ::testing::WithParamInterface<TemplateErrorCase> {};

TEST_P(TemplateErrors, FailTheBuild)
{
    EXPECT_FALSE(Build(GuiFile(std::string("<templates>") + GetParam().definition +
                               "</templates><components>" + GetParam().instance + "</components>")));
    // The separator ties the expected text to the start of the message proper, so a match further
    // inside the message isn't enough.
    EXPECT_THAT(builder->GetLastError(), HasSubstr(std::string(" : ") + GetParam().error));
}

// Type names are case-sensitive: "Double" is refused where "double" is accepted. A double
// parameter without value or default is an error only once the template is instantiated. PW is
// declared just once in its case; the error comes from a constant of that name existing before the
// expansion, which top-level instances may not hide.
INSTANTIATE_TEST_SUITE_P(
    Cases, TemplateErrors,
    ::testing::Values(
        TemplateErrorCase{
            R"(<template id="T"><attribute name="A" type="Double"/></template>)", "",
            "<attribute>: type Double is not supported. Supported types: 'double', 'string', 'color'"},
        TemplateErrorCase{R"(<template id="T"><attribute name="predefined-style" type="string"/></template>)",
                          "", "Template: attribute name 'predefined-style' is not allowed."},
        TemplateErrorCase{R"(<template id="T"><attribute type="string"/></template>)", "",
                          "Attribute (name) required not defined"},
        TemplateErrorCase{R"(<template id="T"><attribute name="A" type="double"/></template>)",
                          "<template:T/>", "template:: attribute A must be defined or have a default value"},
        TemplateErrorCase{R"(<template id="T"/>)", R"(<template:T id=""/>)",
                          "template:: attribute has no value"},
        TemplateErrorCase{R"(<template id="T"/>)", "<template:Other/>",
                          "template: invalid id: 'Other' not found in the component template map"},
        TemplateErrorCase{
            R"(<template id="T"><attribute name="PW" type="double" default="1"/></template>)",
            "<template:T/>",
            "template:: attribute PW is already defined in the map, probably declared twice in the "
            "definition node"},
        TemplateErrorCase{
            R"(<template id="B"/><template id="D:B"><smartcomponent title="X" x="0" y="0" w="10" h="10"/></template>)",
            "",
            "Template: defining extra XML nodes is not supported when inheriting from a base "
            "template."}));

TEST_F(BuilderTest, AStringParameterWithoutValueIsEmpty)
{
    // Unlike a double, a string parameter needs neither a value nor a default: ${L} becomes empty
    // and the title is just "X". The component also stands directly in the template, without a
    // components element around it.
    ASSERT_TRUE(Build(GuiFile(R"(<templates><template id="T"><attribute name="L" type="string"/>
            <smartcomponent title="X${L}" x="0" y="0" w="10" h="10"/></template></templates>
        <components><template:T/></components>)")));
    EXPECT_NE(builder->FindComponent("X"), nullptr);
}

TEST_F(BuilderTest, WithSyntaxVersionOneAStringParameterIsPublishedUnderItsDollarName)
{
    // The trailing 1 selects the syntax version of the file. The body still writes ${L}, so the
    // title comes out as "X1" only if the value is stored under the key that this version looks
    // up.
    ASSERT_TRUE(Build(GuiFile(R"(<templates><template id="T"><attribute name="L" type="string"/>
            <smartcomponent title="X${L}" x="0" y="0" w="10" h="10"/></template></templates>
        <components><template:T L="1"/></components>)",
                              1)));
    EXPECT_NE(builder->FindComponent("X1"), nullptr);
}

TEST_F(BuilderTest, ANestedInstanceHidesAnOuterValueForItsBodyOnly)
{
    // N="N+1" is evaluated while the outer N is still 5, and only then is 6 published for Inner's
    // body. When that body ends, 5 must be back, because the Outer component after it reads N
    // again. Hiding is allowed here since the inner instance sits inside a template body.
    ASSERT_TRUE(Build(GuiFile(R"(<templates>
        <template id="Inner"><attribute name="N" type="double"/><smartcomponent title="Inner" w="N" x="0" y="0" h="10"/></template>
        <template id="Outer"><attribute name="N" type="double"/>
            <template:Inner N="N+1"/><smartcomponent title="Outer" w="N" x="0" y="0" h="10"/></template>
    </templates><components><template:Outer N="5"/></components>)")));
    EXPECT_EQ(Component("Inner").getWidth(), 6);
    EXPECT_EQ(Component("Outer").getWidth(), 5);
}

// A failing expansion leaves no parameter behind, puts back the constants it hid and leaves the
// context outside every template body.
TEST_F(BuilderTest, AFailedExpansionRestoresConstantsAndTheInsideTemplateFlag)
{
    // Two scopes are open when the unknown node fails: Outer's with P = 9 and Broken's with HIDDEN
    // = 2 and S. Broken is nested because hiding HIDDEN from the top level would itself be the
    // error, and the walk would never reach the unknown node.
    EXPECT_FALSE(Build(GuiFile(R"(<constants><double name="HIDDEN" value="1"/></constants>
    <templates>
        <template id="Broken"><attribute name="HIDDEN" type="double"/><attribute name="S" type="string"/>
            <mystery title="M"/></template>
        <template id="Outer"><attribute name="P" type="double"/><template:Broken HIDDEN="2" S="x"/></template>
    </templates><components><template:Outer P="9"/></components>)")));
    EXPECT_THAT(builder->GetLastError(), HasSubstr("unknown xml node named 'mystery'"));
    const SShared& shared = builder->GetShared();
    // The value must be the 1 of the constants section again, not the 2 that the inner scope
    // published over it.
    EXPECT_EQ(shared.numericConstants.Find("HIDDEN")->second, 1.0);
    EXPECT_FALSE(shared.numericConstants.Contains("P"));
    EXPECT_FALSE(shared.stringConstants.contains("S"));
    EXPECT_FALSE(shared.insideTemplate);
}

TEST_F(BuilderTest, BuildTemplatePutsBackTheConstantsItsVariablesHid)
{
    // This build creates no component; it only registers the templates for the calls below. Row
    // has the components node that BuildTemplate requires, Bare has not.
    ASSERT_TRUE(Build(GuiFile(R"(<templates>
        <template id="Row"><attribute name="unused" type="string"/>
            <components><smartcomponent title="Row ${NAME}" w="WIDTH" h="1" x="0" y="0"/></components></template>
        <template id="Bare"/>
    </templates><components/>)")));
    SShared& shared = builder->GetShared();
    // NAME now exists outside any template body, where a template instance would be refused.
    // BuildTemplate's variables hide it instead.
    shared.stringConstants["NAME"] = "old";
    builder->BuildTemplate("Row", root.get(), {{"NAME", std::string("new")}, {"WIDTH", 33.0}});
    EXPECT_EQ(Component("Row new").getWidth(), 33);
    EXPECT_EQ(shared.stringConstants["NAME"], "old");
    EXPECT_FALSE(shared.numericConstants.Contains("WIDTH"));

    // Also when the build fails: the second row's title is taken.
    EXPECT_THROW(builder->BuildTemplate("Row", root.get(), {{"NAME", std::string("new")}, {"WIDTH", 1.0}}),
                 Velmara::CException);
    EXPECT_EQ(shared.stringConstants["NAME"], "old");
    EXPECT_FALSE(shared.numericConstants.Contains("WIDTH"));

    // Here the failure is the lack of a components node, and WIDTH must be gone after this exit as
    // well.
    EXPECT_THROW(builder->BuildTemplate("Bare", root.get(), {{"WIDTH", 1.0}}), Velmara::CException);
    EXPECT_FALSE(shared.numericConstants.Contains("WIDTH"));
    EXPECT_EQ(
        Lines("Invalid XML node provided to UIBuilder::BuildTemplate, could not find a \"components\" node.")
            .size(),
        1u);
}

TEST_F(BuilderTest, BuildTemplateRefusesUnknownNamesAndWarnsWithoutParent)
{
    // No template is registered in this test, yet the first call only logs: the parent is checked
    // before the name. The same name with a parent gets as far as the look-up and throws.
    builder->BuildTemplate("Row", nullptr, {});
    EXPECT_EQ(Lines("Can't build a template with no parent to attach to.").size(), 1u);
    try {
        builder->BuildTemplate("Row", root.get(), {});
        FAIL();
    } catch (const Velmara::CException& error) {
        EXPECT_THAT(error.what(), HasSubstr("There is no template named \"Row\"."));
    }
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing
