/*
 * Runs ConstantsSection on small XML texts and checks the context's tables, the calls made to the
 * builder and the exact error messages. ConstantsFixture wires one parsed document, one shared
 * context and one FakeBuilder together; the fake serves parameters and included files from maps
 * and counts the sections handed to it. A test fills those maps before it calls Build, which reads
 * the section as that of the main file unless told otherwise. The translation instance outlives a
 * single fixture, because it belongs to the whole process.
 */
#include "declarativecore/ConstantsSection.h"

#include "declarativecore/testing/ParameterControllerTestSupport.h"
#include "declarativecore/testing/XmlTestSupport.h"
#include "localization/src/RuntimeTextTranslation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib::DeclarativeUI::Test {
namespace {

using ::testing::HasSubstr;

using FakeController = FakeParameterController;

// The builder around the constants section: parameters by name, included files, preferences.
class FakeBuilder : public IConstantsBuilder, public IParameterControllerGenerator {
public:
    std::string GetProductName() const override { return "Tessaro"; }
    std::optional<std::vector<std::string>> GetMultiPartLoaderEntries() const override { return entries; }
    bool IsSoundDesignMode() const override { return soundDesign; }
    std::string GetPreference(const std::string& name) const override
    {
        // An empty string stands for no preference, which sends ReadLanguage to the parameter's
        // own text.
        const auto found = preferences.find(name);
        return found == preferences.end() ? std::string() : found->second;
    }
    void SetPreference(const std::string& name, const std::string& value) override
    {
        preferences[name] = value;
    }
    ParsedXmlFile& LoadIncludedFile(const std::string& fileName) override
    {
        // Each call parses the file anew, and a name missing from the map throws. Holding the
        // files by pointer keeps the returned references valid when a nested include makes the
        // vector grow.
        included.push_back(
            std::make_unique<ParsedXmlFile>(ParsedXmlFile::kDefaultNodes, fileName, files.at(fileName)));
        return *included.back();
    }
    void ReadResolutions(XmlNode&) override { ++resolutionsRead; }
    void ReadLookAndFeel(XmlNode&) override { ++lookAndFeelsRead; }
    void ReadSkinConstant(XmlNode&) override { ++skinsRead; }
    void RefreshView() override { ++refreshes; }

    IParameterController* CreateParameterController(std::uint32_t id, SmartComponent*,
                                                    IParameterView*) override
    {
        // Ownership passes to the caller, which puts it into a unique_ptr. A position the section
        // sets is written to languagePosition in the builder, so a test can read it without access
        // to the controller.
        auto* controller = new FakeController(parameters.at(id).first, parameters.at(id).second);
        controller->mSetTo = &languagePosition;
        return controller;
    }
    void ParameterControllerHook(IParameterController*, std::int32_t) override {}

    std::optional<std::vector<std::string>> entries;
    bool soundDesign = false;
    std::map<std::string, std::string> preferences;
    std::map<std::string, std::string> files;
    std::vector<std::unique_ptr<ParsedXmlFile>> included;
    // Per id, the value texts and the normalized position. Id 1 stands on the middle of three
    // values, id 2 on its first, "en", and id 3 on its last, "150%".
    std::map<std::uint32_t, std::pair<std::vector<std::string>, float>> parameters = {
        {1, {{"a", "b", "c"}, 0.5f}}, {2, {{"en", "de"}, 0.0f}}, {3, {{"100%", "150%"}, 1.0f}}};
    // -1 lies outside 0..1 and so shows that no position was set.
    float languagePosition = -1;
    int resolutionsRead = 0, lookAndFeelsRead = 0, skinsRead = 0, refreshes = 0;
};

struct ConstantsFixture : XmlFixture {
    explicit ConstantsFixture(const std::string& constants, int syntaxVersion = 2)
        : XmlFixture("<rootnode><constants>" + constants + "</constants></rootnode>", syntaxVersion),
          section(shared, builder)
    {
        // Set after the section exists, which works because its constructor touches only the
        // geometry constants.
        shared.controllerGenerator = &builder;
        shared.SetParamIdLookup([](const std::string& name) -> std::optional<std::uint32_t> {
            const std::map<std::string, std::uint32_t> ids = {{"Three", 1}, {"Language", 2}, {"Size", 3}};
            const auto found = ids.find(name);
            return found == ids.end() ? std::nullopt : std::optional<std::uint32_t>(found->second);
        });
    }
    bool Build(bool mainFile = true)
    {
        return section.BuildConstantsAndMacrosNode(Root().first_node("constants"), mainFile);
    }
    std::string BuildError()
    {
        return ErrorOf([&] { Build(); });
    }
    // Dereferences without a check, so the name must exist.
    double Number(const std::string& name) { return shared.numericConstants.Find(name)->second; }

    // Declared before the section, which keeps a reference to it: members are created in this
    // order and destroyed in the reverse.
    FakeBuilder builder;
    ConstantsSection section;
};

TEST(ConstantsSection, DefinesTheMacrosOfTheMainFile)
{
    ConstantsFixture fixture(R"(<string name="PRODUCT_NAME" value="mine" ignore-if-exists="1"/>)");
    // The repeated "2" and the "0" add no variation, since 0 is counted from the start.
    fixture.builder.entries = std::vector<std::string>{"1", "2", "2", "0"};
    fixture.builder.soundDesign = true;
    // Stands for a leftover of an earlier build, which reading the main file has to reset.
    fixture.shared.numericConstants.Set("PW", 300);
    EXPECT_TRUE(fixture.Build());
    EXPECT_EQ(fixture.Number("PW"), 0.0);
    EXPECT_EQ(fixture.Number("INSTRUMENTS_NB"), 5.0);
    EXPECT_EQ(fixture.Number("VARIATIONS_NB"), 3.0);
    EXPECT_EQ(fixture.Number("SOUND_DESIGN_MODE"), 1.0);
    EXPECT_EQ(fixture.Number("__HOSTED__"), 0.0);
    // The macro is defined before the element is read, so "mine" is ignored.
    EXPECT_EQ(fixture.shared.stringConstants.at("PRODUCT_NAME"), "Tessaro");

    ConstantsFixture included("");
    EXPECT_TRUE(included.Build(false));
    EXPECT_FALSE(included.shared.numericConstants.Contains("SOUND_DESIGN_MODE"));
    EXPECT_FALSE(included.shared.numericConstants.Contains("INSTRUMENTS_NB"));
}

// A standard exception out of reading (here the number conversion of a loader entry) is the
// build's own error, with its text.
TEST(ConstantsSection, OtherExceptionsBecomeBuildErrors)
{
    ConstantsFixture fixture("");
    fixture.builder.entries = std::vector<std::string>{"variation"};
    // This text is what libstdc++ reports when std::stoi finds no number; another standard library
    // may word it differently.
    EXPECT_EQ(fixture.BuildError(), "stoi");
}

TEST(ConstantsSection, ReadsDoublesColoursAndStrings)
{
    ConstantsFixture ok(R"(
        <double name="W" value="100"/><double name="HALF" value="W/2"/>
        <if constant="1"><string name="S2" value="v2"/></if>
        <color name="RED" value="#FF0000"/>
        <string name="LIST" delimiter=";"><append value="x"/><append value="${T}"/></string>
        <string name="JOINED" value="v"><append value="w"/></string>
        <string name="T2" value="${T}"/>)");
    ok.shared.stringConstants["T"] = "t";
    // Returns 0 for other text, so a wrongly passed value would show in the RED check.
    ok.shared.colourParser = [](BasicShared&, std::string_view text) {
        return text == "#FF0000" ? 0xFFFF0000u : 0u;
    };
    EXPECT_TRUE(ok.Build());
    EXPECT_EQ(ok.Number("HALF"), 50.0);
    EXPECT_EQ(ok.shared.stringConstants.at("S2"), "v2");
    EXPECT_EQ(ok.shared.colourConstants.at("RED"), 0xFFFF0000u);
    EXPECT_EQ(ok.shared.stringConstants.at("LIST"), "x;t");
    EXPECT_EQ(ok.shared.stringConstants.at("JOINED"), "v,w");
    EXPECT_EQ(ok.shared.stringConstants.at("T2"), "t");
}

TEST(ConstantsSection, RefusesBadConstants)
{
    // Pairs the elements of a section with the full message of the error they raise. With
    // param="Nope" the name lookup fails before the missing "val" children are counted; two
    // children for the three values of "Three" fail at the count. In the include case the main
    // document is not part of the chain, so the message starts at self.xml.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"(<double name="1x" value="1"/>)", "Constants can't begin with a '-' or a number: 1x"},
        {R"(<double name="-x" value="1"/>)", "Constants can't begin with a '-' or a number: -x"},
        {R"(<double name="" value="1"/>)", "Constants can't begin with a '-' or a number: "},
        {R"(<double value="1"/>)", "double: Attribute (name) required not defined"},
        {R"(<double name="X"/>)", "X: Attribute (value) required not defined"},
        {R"(<double name="X" value="1"/><double name="X" value="2"/>)", "Double constant X already exists !"},
        {R"(<string name="X"/>)", "Constant X: Attribute value required not defined"},
        {R"(<string name="X"><append/></string>)", "append: Attribute (value) required not defined"},
        {R"(<string name="X"><array/></string>)",
         "<array> and <replace> nodes are not supported in this context. Use <for> instead."},
        {R"(<string name="BLOCK_IDX" value="1"/>)", "Constant BLOCK_IDX is reserved by ParamBlockSelector."},
        {R"(<color name="C" value="red"/>)",
         "Color constant C needs the colour parser of the look and feel."},
        {R"(<double name="X" param="Three"><val val="1"/><val val="2"/></double>)",
         "Number of values node of constant X doesn't match with nb of discrete values of param Three : 2 vs "
         "3 "},
        {R"(<double name="X" param="Nope"/>)", " Parameter name \"Nope\" not found for component X"},
        {R"(<xmlfile filename="self.xml"/>)", "Include cycle: self.xml -> self.xml"},
    };
    for (const auto& [constants, message] : cases) {
        // A new fixture per case keeps the constants of one case from colliding with those of the
        // next.
        ConstantsFixture fixture(constants);
        fixture.builder.files["self.xml"] =
            R"(<rootnode><constants><xmlfile filename="self.xml"/></constants></rootnode>)";
        EXPECT_EQ(fixture.BuildError(), message) << constants;
    }

    // Syntax version 1 uses bare names, where IDX inside BLOCK_IDX is already a conflict; under
    // version 2 the same constant is accepted.
    ConstantsFixture bare(R"(<string name="IDX" value="1"/>)", 1);
    EXPECT_EQ(bare.BuildError(),
              "Constant IDX conflicts with macro BLOCK_IDX reserved by ParamBlockSelector.");
}

// A file that includes "xmlfile" `next`.
std::string IncludingFile(const std::string& next)
{
    return R"(<rootnode><constants><xmlfile filename=")" + next + R"("/></constants></rootnode>)";
}

TEST(ConstantsSection, IncludesThatLoopOrNestTooDeeplyFailNamingTheChain)
{
    struct Case {
        const char* what;
        std::vector<std::string> files;  // each includes the next, the last includes `last`
        std::string last;
        std::string error;
    };
    std::vector<std::string> deep;
    std::string deepChain;
    // One file more than the 16 levels allowed, so entering f17.xml fails, and the message lists
    // all 17 names.
    for (int i = 1; i <= 17; ++i) {
        deep.push_back("f" + std::to_string(i) + ".xml");
        deepChain += (i > 1 ? " -> " : "") + deep.back();
    }
    const Case cases[] = {
        {"three-file cycle",
         {"a.xml", "b.xml", "c.xml"},
         "a.xml",
         "Include cycle: a.xml -> b.xml -> c.xml -> a.xml"},
        {"17 levels", deep, "end.xml", "Includes nested deeper than 16 levels: " + deepChain},
    };
    for (const Case& c : cases) {
        ConstantsFixture fixture(R"(<xmlfile filename=")" + c.files.front() + R"("/>)");
        // Links each file to the next; the last one points back to a.xml in the cycle and to
        // end.xml in the deep chain.
        for (std::size_t i = 0; i < c.files.size(); ++i)
            fixture.builder.files[c.files[i]] =
                IncludingFile(i + 1 < c.files.size() ? c.files[i + 1] : c.last);
        // Lets the deep chain end normally, so that only its depth can cause the error.
        fixture.builder.files["end.xml"] = "<rootnode/>";
        EXPECT_EQ(fixture.BuildError(), c.error) << c.what;
    }
}

// Reading a file again after it was read (not from inside itself) is no cycle.
TEST(ConstantsSection, AFileIncludedTwiceInARowIsReadTwice)
{
    ConstantsFixture fixture(R"(<xmlfile filename="one.xml"/><xmlfile filename="one.xml"/>)");
    // Without a "constants" child the section gets a null element, which reads as empty.
    fixture.builder.files["one.xml"] = "<rootnode><resolutions/></rootnode>";
    EXPECT_TRUE(fixture.Build());
    EXPECT_EQ(fixture.builder.resolutionsRead, 2);
}

TEST(ConstantsSection, IgnoreIfExistsKeepsTheFirstValueAndUnknownTypesAreReported)
{
    ConstantsFixture fixture(
        R"(<double name="X" value="1"/><double name="X" value="2" ignore-if-exists="1"/><integer name="Y" value="1"/><double name="Z" value="3"/>)");
    // The unknown "integer" makes the result false, but Z behind it is still read.
    EXPECT_FALSE(fixture.Build());
    EXPECT_EQ(fixture.Number("X"), 1.0);
    EXPECT_EQ(fixture.Number("Z"), 3.0);
}

TEST(ConstantsSection, ParameterBoundConstantsTakeTheCurrentValue)
{
    ConstantsFixture fixture(
        R"(<double name="X" param="Three"><val val="10"/><val val="20+1"/><val val="30"/></double>
                                <string name="S" param="Three"><val val="a"/><val val="${T}"/><val val="c"/></string>)");
    fixture.shared.stringConstants["T"] = "t";
    EXPECT_TRUE(fixture.Build());
    // Position 0.5 of three values picks the second, "20+1", which is then evaluated as an
    // expression.
    EXPECT_EQ(fixture.Number("X"), 21.0);
    EXPECT_EQ(fixture.shared.stringConstants.at("S"), "t");
}

TEST(ConstantsSection, IncludedFilesBringConstantsResolutionsAndLookAndFeel)
{
    // B uses A from the included file, so the include must be read in place, before the next
    // element. The path itself goes through constant substitution.
    ConstantsFixture fixture(R"(<xmlfile filename="${DIR}/more.xml"/><double name="B" value="A+1"/>)");
    fixture.shared.stringConstants["DIR"] = "inc";
    fixture.builder.files["inc/more.xml"] =
        R"(<rootnode><constants><double name="A" value="1"/></constants><resolutions/><lookandfeel/><components/></rootnode>)";
    EXPECT_TRUE(fixture.Build());
    EXPECT_EQ(fixture.Number("B"), 2.0);
    EXPECT_EQ(fixture.builder.resolutionsRead, 1);
    EXPECT_EQ(fixture.builder.lookAndFeelsRead, 1);
}

TEST(ConstantsSection, SizeAndSkinConstants)
{
    ConstantsFixture fixture(
        R"(<string name="__SIZE__" param="Size"/><string name="__SKIN__" value="dark"/>)");
    EXPECT_TRUE(fixture.Build());
    EXPECT_EQ(fixture.shared.sizeText, "150%");
    EXPECT_EQ(fixture.shared.sizeParamId, 3);
    // The size goes to sizeText, not into the string table.
    EXPECT_EQ(fixture.shared.stringConstants.count("__SIZE__"), 0u);
    EXPECT_EQ(fixture.builder.skinsRead, 1);

    ConstantsFixture known(R"(<string name="__SIZE__" param="Nope"/>)");
    // With a size text already present, Build succeeds although "Nope" is no known parameter.
    known.shared.sizeText = "100%";
    EXPECT_TRUE(known.Build());
}

TEST(ConstantsSection, LanguageFollowsThePreference)
{
    ConstantsFixture fixture(R"(<string name="__LANGUAGE__" param="Language"/>)");
    fixture.builder.preferences["__LANGUAGE__"] = "en";
    EXPECT_TRUE(fixture.Build());
    // Compared with the translation instance instead of "en", since the constant reports what is
    // loaded.
    EXPECT_EQ(fixture.shared.stringConstants.at("__LANGUAGE__"),
              RuntimeTextTranslation::GetInstance()->GetLanguage());
    EXPECT_EQ(fixture.builder.languagePosition, 0.0f);  // "en" is the first of two items

    // A language the parameter does not offer changes nothing.
    fixture.section.SetLanguage("xx", true);
    EXPECT_EQ(fixture.builder.refreshes, 0);
    EXPECT_EQ(fixture.builder.preferences["__LANGUAGE__"], "en");
}

TEST(ConstantsSection, LanguageChangeStoresThePreferenceAndRefreshes)
{
    ConstantsFixture fixture(R"(<string name="__LANGUAGE__" param="Language"/>)");
    // No preference is set, so the parameter's own value "en" is requested first; "de" is then a
    // real change.
    EXPECT_TRUE(fixture.Build());
    fixture.section.SetLanguage("de", true);
    EXPECT_EQ(fixture.builder.preferences["__LANGUAGE__"], "de");
    EXPECT_EQ(fixture.builder.refreshes, 1);
    // Drops the process-wide instance, so that "de" does not carry over to tests that run later.
    RuntimeTextTranslation::DestroyInstance();
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI::Test
