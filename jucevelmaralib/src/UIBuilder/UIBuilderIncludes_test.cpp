/*
 * Builds small XML documents and checks how styles, templates and included files are merged, or
 * which error stops the build. A test passes its sections through GuiFile to Build, then inspects
 * the shared styles, the built components or GetLastError. Extra files have to be written with
 * Write before the Build that includes them. The parameterized suites keep one test body per kind
 * of failure and feed it structs of XML and expected text. Error checks anchor on the " : " in
 * front of the message, so that the match starts at the message's first word.
 */
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"

#include "jucevelmaralib/src/UIBuilder/testing/BuilderTestSupport.h"
#include "jucevelmaralib/src/graphics/BaseLookAndFeel.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing {
namespace {

using ::testing::HasSubstr;

// "name=value" of every attribute of the node, in order.
std::vector<std::string> AttributesOf(const XmlNode& node)
{
    std::vector<std::string> found;
    // The order is kept because the style test compares whole vectors, so a reordered merge fails
    // as well as a wrong value.
    for (const XmlAttribute* a = node.first_attribute(); a; a = a->next_attribute())
        found.push_back(std::string(NameOf(*a)) + "=" + std::string(ValueOf(*a)));
    return found;
}

// The title "B:A" declares style B with base A. B takes x=1 from A, replaces y=2 with its own y=3
// and adds z=4.
TEST_F(BuilderTest, AStyleInheritsItsBaseAndDropsItsTitle)
{
    ASSERT_TRUE(Build(GuiFile(R"(<predefined-styles>
        <predefined-style title="A" x="1" y="2"/>
        <predefined-style title="B:A" y="3" z="4"/>
    </predefined-styles><components/>)")));
    const auto& styles = builder->GetShared().styles;
    EXPECT_EQ(AttributesOf(*styles.at("B").node), (std::vector<std::string>{"x=1", "y=3", "z=4"}));
    // The base must come through unchanged: it keeps its title and y=2 although B was merged from
    // it.
    EXPECT_EQ(AttributesOf(*styles.at("A").node), (std::vector<std::string>{"title=A", "x=1", "y=2"}));
}

// Readers that take value() alone (C strings) must stop at the end of the copied text.
TEST_F(BuilderTest, CopiedStyleTextsEndWhereTheirValuesEnd)
{
    ASSERT_TRUE(Build(GuiFile(R"(<predefined-styles>
        <predefined-style title="A" radius="5" colour="ff0000"/>
        <predefined-style title="B:A" size="12"/>
    </predefined-styles><components/>)")));
    // B is checked as well as A because its radius and colour come from A, while size is its own.
    for (const char* style : {"A", "B"}) {
        for (const XmlAttribute* a = builder->GetShared().styles.at(style).node->first_attribute(); a;
             a = a->next_attribute()) {
            EXPECT_EQ(std::string(a->value()), std::string(ValueOf(*a))) << style << " " << NameOf(*a);
            EXPECT_EQ(std::string(a->name()), std::string(NameOf(*a))) << style;
        }
    }
}

// Values are looked up on the component first, then in Wide, then in Wide's base Box. So y is 7
// and not 6, w is 90 and not 70, while x=5, h=8 and the text come from Box.
TEST_F(BuilderTest, ComponentsReadTheirAttributesThroughTheirStyle)
{
    ASSERT_TRUE(Build(GuiFile(R"(<predefined-styles>
        <predefined-style title="Box" x="5" y="6" w="70" h="8" text="styled"/>
        <predefined-style title="Wide:Box" w="90"/>
    </predefined-styles>
    <components><smartcomponent title="C" predefined-style="Wide" y="7"/></components>)")));
    EXPECT_EQ(Component("C").getBounds(), juce::Rectangle<int>(5, 7, 90, 8));
    EXPECT_EQ(Component("C").GetText(), "styled");
}

// The styles text is pasted as it is between the predefined-styles tags; error is the start of the
// expected message.
struct StyleErrorCase {
    const char* styles;
    const char* error;
};

class StyleErrors : public BuilderTest, public ::testing::WithParamInterface<StyleErrorCase> {};

TEST_P(StyleErrors, FailTheBuild)
{
    EXPECT_FALSE(Build(GuiFile(std::string("<predefined-styles>") + GetParam().styles +
                               "</predefined-styles><components/>")));
    EXPECT_THAT(builder->GetLastError(), HasSubstr(std::string(" : ") + GetParam().error));
}

// In the first case A does exist but follows B, which shows that a base has to be defined before
// the style that inherits from it.
INSTANTIATE_TEST_SUITE_P(
    Cases, StyleErrors,
    ::testing::Values(StyleErrorCase{R"(<predefined-style title="B:A"/><predefined-style title="A"/>)",
                                     "Style A not found in predefined styles so B can't inherit from it."},
                      StyleErrorCase{R"(<predefined-style title="A"/><predefined-style title="A"/>)",
                                     "Style A already found in predefined styles"},
                      StyleErrorCase{R"(<style title="A"/>)", "predefined-styles - Node not existing style"},
                      StyleErrorCase{R"(<predef-xml-file filename="absent.xml"/>)",
                                     "template-xml-file: File absent.xml not found"}));

// Including the same file again is accepted, while two definitions of one style in different files
// are an error, as the next test shows. The width of 3 can come only from S, since the component
// gives x, y and h but no w.
TEST_F(BuilderTest, AStyleFileIncludedTwiceRegistersItsStylesOnce)
{
    Write("styles.xml",
          GuiFile(R"(<predefined-styles><predefined-style title="S" w="3"/></predefined-styles>)"));
    ASSERT_TRUE(Build(GuiFile(R"(<predefined-styles>
        <predef-xml-file filename="styles.xml"/><predef-xml-file filename="styles.xml"/>
    </predefined-styles><components><smartcomponent title="C" predefined-style="S" x="0" y="0" h="10"/></components>)")));
    EXPECT_EQ(Component("C").getWidth(), 3);
}

TEST_F(BuilderTest, TwoFilesDefiningOneStyleFail)
{
    Write("one.xml", GuiFile(R"(<predefined-styles><predefined-style title="S"/></predefined-styles>)"));
    Write("two.xml", GuiFile(R"(<predefined-styles><predefined-style title="S"/></predefined-styles>)"));
    EXPECT_FALSE(Build(GuiFile(R"(<predefined-styles>
        <predef-xml-file filename="one.xml"/><predef-xml-file filename="two.xml"/>
    </predefined-styles><components/>)")));
    // A result of 0 from rfind with start position 0 means that the message begins with this text.
    // It also pins the blame on two.xml, the file read second, and not on one.xml.
    EXPECT_EQ(builder->GetLastError().rfind("[XML] Error on parse file two.xml : Style S already found", 0),
              0u);
}

// The last argument of GuiFile is the syntax version: 1 for the main file and 2 for the included
// one. The message has to name both files with their versions.
TEST_F(BuilderTest, AnIncludedFileOfAnotherSyntaxVersionFailsTheBuild)
{
    Write("styles.xml", GuiFile("<predefined-styles/>", 2));
    EXPECT_FALSE(
        Build(GuiFile(R"(<predefined-styles><predef-xml-file filename="styles.xml"/></predefined-styles>
        <components/>)",
                      1)));
    EXPECT_THAT(builder->GetLastError(),
                HasSubstr(" : The file has an incompatible syntax version.\n  gui.xml uses "
                          "version 1.\n  styles.xml uses version 2.\n"));
}

// Same layout as StyleErrorCase, but the XML goes between templates tags.
struct TemplateSectionCase {
    const char* templates;
    const char* error;
};

class TemplateSectionErrors : public BuilderTest,
                              public ::testing::WithParamInterface<TemplateSectionCase> {};

TEST_P(TemplateSectionErrors, FailTheBuild)
{
    // Written for each case although just the one that includes it reads it. It has a components
    // section and no templates section, which is what that case needs.
    Write("notemplates.xml", GuiFile("<components/>"));
    EXPECT_FALSE(
        Build(GuiFile(std::string("<templates>") + GetParam().templates + "</templates><components/>")));
    EXPECT_THAT(builder->GetLastError(), HasSubstr(std::string(" : ") + GetParam().error));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TemplateSectionErrors,
    ::testing::Values(TemplateSectionCase{R"(<component title="X" x="0" y="0" w="10" h="10"/>)",
                                          "templates can only have template children"},
                      TemplateSectionCase{R"(<template-xml-file filename="notemplates.xml"/>)",
                                          "template-xml-file: No node templates found"},
                      TemplateSectionCase{R"(<template id="T"/><template id="T"/>)",
                                          "Template T already found in templates"},
                      TemplateSectionCase{R"(<template id="D:B"/>)",
                                          "template: trying to inherit from undefined template \"B\""}));

// The chain lists the files from gui.xml down to the one whose second entry closes the cycle, so
// its last name also occurs earlier in it.
struct IncludeCycleCase {
    const char* what;
    std::string main;                                        // sections of gui.xml
    std::vector<std::pair<std::string, std::string>> files;  // name, sections
    std::vector<std::string> chain;                          // the files named by the error
};

// Builds that may read a look and feel section: the look and feel goes with the test, before the
// colours and fonts it destroys.
class LookAndFeelBuild : public BuilderTest {
protected:
    ~LookAndFeelBuild() override
    {
        // Components go first because they may still refer to the look and feel. A derived
        // destructor runs before the base members are destroyed, so both steps happen while the
        // fixture's own state is alive.
        DestroyComponents();
        ALookAndFeel::DestroyInstance();
    }
};

class IncludeCycles : public LookAndFeelBuild, public ::testing::WithParamInterface<IncludeCycleCase> {};

TEST_P(IncludeCycles, FailTheBuildNamingTheChain)
{
    SCOPED_TRACE(GetParam().what);
    for (const auto& [name, sections] : GetParam().files)
        Write(name, GuiFile(sections));
    EXPECT_FALSE(Build(GuiFile(GetParam().main)));
    std::string chain;
    // The slash binds tighter than the plus, so each name is joined to the folder before the arrow
    // is put in front. The first name gets no arrow.
    for (const std::string& name : GetParam().chain)
        chain += (chain.empty() ? "" : " -> ") + folder / name;
    // The opening bracket right after the chain makes the match fail if the error lists further
    // files.
    EXPECT_THAT(builder->GetLastError(), HasSubstr(" : Include cycle: " + chain + "("));
}

// Gives a complete section holding one include, so the result can serve as part of gui.xml or as
// the content of another file. The two helpers below do the same for their sections.
std::string StyleInclude(const std::string& file)
{
    return R"(<predefined-styles><predef-xml-file filename=")" + file + R"("/></predefined-styles>)";
}

std::string TemplateInclude(const std::string& file)
{
    return R"(<templates><template-xml-file filename=")" + file + R"("/></templates>)";
}

std::string LookAndFeelInclude(const std::string& file)
{
    return R"(<lookandfeel><xmlfile filename=")" + file + R"("/></lookandfeel>)";
}

// The cases cover self-inclusion, a longer loop, a return to the main file and a loop across
// section kinds. In the last of these c.xml is entered through constants, its resolutions section
// enters r.xml, and the constants there lead back to c.xml, so both kinds of include must share
// one chain.
INSTANTIATE_TEST_SUITE_P(
    Cases, IncludeCycles,
    ::testing::Values(
        IncludeCycleCase{"a style file including itself",
                         StyleInclude("s.xml") + "<components/>",
                         {{"s.xml", StyleInclude("s.xml")}},
                         {"gui.xml", "s.xml", "s.xml"}},
        IncludeCycleCase{"three template files in a cycle",
                         TemplateInclude("t1.xml") + "<components/>",
                         {{"t1.xml", TemplateInclude("t2.xml")},
                          {"t2.xml", TemplateInclude("t3.xml")},
                          {"t3.xml", TemplateInclude("t1.xml")}},
                         {"gui.xml", "t1.xml", "t2.xml", "t3.xml", "t1.xml"}},
        IncludeCycleCase{"a look and feel including the main file",
                         LookAndFeelInclude("gui.xml") + "<components/>",
                         {},
                         {"gui.xml", "gui.xml"}},
        IncludeCycleCase{"constants and resolutions through each other",
                         R"(<constants><xmlfile filename="c.xml"/></constants><components/>)",
                         {{"c.xml", R"(<resolutions><xmlfile filename="r.xml"/></resolutions>)"},
                          {"r.xml", R"(<constants><xmlfile filename="c.xml"/></constants>)"}},
                         {"gui.xml", "c.xml", "r.xml", "c.xml"}},
        IncludeCycleCase{
            "a component file including itself",
            R"(<components><xmlfile_component title="P" filename="p.xml"/></components>)",
            {{"p.xml", R"(<components><xmlfile_component title="Q" filename="p.xml"/></components>)"}},
            {"gui.xml", "p.xml", "p.xml"}}),
    [](const ::testing::TestParamInfo<IncludeCycleCase>& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, so the index is
        // used and the readable text goes to SCOPED_TRACE instead.
        return "Case" + std::to_string(info.index);
    });

// A failed build leaves no file on the chain: the next build may include it, even twice in a row.
TEST_F(LookAndFeelBuild, AFileIncludedAgainAfterACycleBuildsAgain)
{
    Write("s.xml", GuiFile(StyleInclude("s.xml")));
    EXPECT_FALSE(Build(GuiFile(StyleInclude("s.xml") + "<components/>")));
    // Overwrites the file that included itself with a plain style file, under the same name the
    // failed build had on its chain.
    Write("s.xml", GuiFile(R"(<predefined-styles><predefined-style title="S" w="3"/></predefined-styles>)"));
    // The two includes follow each other instead of nesting, so the file has left the chain before
    // it is entered again.
    EXPECT_TRUE(Build(GuiFile(StyleInclude("s.xml") + LookAndFeelInclude("s.xml") + "<components/>")))
        << builder->GetLastError();
}

// The x, y, w and h on the components node of part.xml cause a container titled Part to be made
// around its content. Inner's width of 12 shows that constants of the included file are usable in
// its components.
TEST_F(BuilderTest, AnXmlFileComponentWithAttributesMakesATitledContainer)
{
    Write("part.xml", GuiFile(R"(<constants><double name="INNER_W" value="12"/></constants>
        <components x="3" y="4" w="50" h="60"><smartcomponent title="Inner" w="INNER_W" h="2" x="0" y="0"/></components>)"));
    ASSERT_TRUE(
        Build(GuiFile(R"(<components><xmlfile_component title="Part" filename="part.xml"/></components>)")));
    SmartComponent& part = Component("Part");
    EXPECT_EQ(part.getBounds(), juce::Rectangle<int>(3, 4, 50, 60));
    EXPECT_EQ(Component("Inner").getParentComponent(), &part);
    EXPECT_EQ(Component("Inner").getWidth(), 12);
}

TEST_F(BuilderTest, AnXmlFileComponentWithoutAttributesSplicesItsComponents)
{
    Write("part.xml",
          GuiFile(R"(<components><smartcomponent title="Inner" x="0" y="0" w="10" h="10"/></components>)"));
    ASSERT_TRUE(
        Build(GuiFile(R"(<components><xmlfile_component title="Part" filename="part.xml"/></components>)")));
    // With no attributes on the components node there is no container to carry the title, so Inner
    // hangs directly under the root.
    EXPECT_EQ(builder->FindComponent("Part"), nullptr);
    EXPECT_EQ(Component("Inner").getParentComponent(), root.get());
}

// The named file is never written. Were it opened before the children are checked, the error would
// be about a missing file instead.
TEST_F(BuilderTest, AnXmlFileComponentWithAChildFailsBeforeReadingTheFile)
{
    EXPECT_FALSE(Build(GuiFile(R"(<components>
        <xmlfile_component title="Part" filename="absent.xml"><smartcomponent title="X" x="0" y="0" w="10" h="10"/></xmlfile_component>
    </components>)")));
    EXPECT_THAT(builder->GetLastError(), HasSubstr(" : XML File component Part Should not have children("));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing
