/*
 * Checks how GUI XML attributes are read as text, bools and numbers, and how the constant tables
 * behind them accept, refuse, override and restore names. Tests parse a small XML literal through
 * a fixture, put constants into its shared context, then call a reader with a node and, where
 * wanted, a style node. Failures are compared as message text through ErrorOf, so the wording, the
 * number format and the context prefix are part of what is pinned down. Constants must be set
 * before the read, because a reader resolves them at the moment it is called.
 */
#include "declarativecore/XMLUtils.h"

#include "declarativecore/testing/XmlTestSupport.h"

#include "basictools/testing/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib::DeclarativeUI::Test {
namespace {

using ::testing::StartsWith;

// A root element with one "node" child and one "style" child.
struct StyledFixture : XmlFixture {
    // The base class has parsed the text before this body runs, so both lookups find their
    // elements. The attribute "both" sits on the two elements with different values to show which
    // one wins, while "only" and "hover-x" exist on the style alone.
    StyledFixture()
        : XmlFixture(
              R"(<root><node own="n" both="node" flag="${ENABLED}" plain="ENABLED" w="PW/2" big="10.5" max="10"/>
                       <style both="style" only="s" hover-x="1"/></root>)")
    {
        node = Root().first_node("node");
        style = Root().first_node("style");
    }
    // Both point into the parsed document, so they must not be used after the fixture is gone.
    XmlNode* node;
    XmlNode* style;
};

TEST(StyledAttributes, LookOnTheNodeThenOnItsStyle)
{
    StyledFixture f;
    // Both elements carry this attribute, and the node's value hides the style's.
    EXPECT_EQ(GetStyledStringAttribute(f.node, "both", f.style, "-"), "node");
    EXPECT_EQ(GetStyledStringAttribute(f.node, "only", f.style, "-"), "s");
    // With a null style the search ends at the node, so the default comes back although the style
    // element has the attribute.
    EXPECT_EQ(GetStyledStringAttribute(f.node, "only", nullptr, "-"), "-");
    // This finder takes the style before the node, the reverse of most of the readers here. A null
    // node throws even though the style could have answered.
    EXPECT_EQ(ErrorOf([&] { FindStyledAttribute(f.style, nullptr, "only"); }),
              "Node null when accessing to attribute only");
    // The error shows the joined name, prefix first: "hover-" and "x" give "hover-x".
    EXPECT_EQ(ErrorOf([&] { FindStyledPrefixedAttribute("x", "hover-", nullptr, f.style); }),
              "Node null when accessing to attribute hover-x");
    EXPECT_NE(FindStyledPrefixedAttribute("x", "hover-", f.node, f.style), nullptr);
    // Unlike the finders above, the prefix test accepts a null node and goes on to the style.
    // Either pointer may be null.
    EXPECT_TRUE(HasStyledAttribute(nullptr, f.style, "hover-"));
    EXPECT_FALSE(HasStyledAttribute(f.node, nullptr, "hover-"));
    EXPECT_EQ(ErrorOf([&] { GetRequiredStyledStringAttribute(f.node, "missing", f.style, "knob"); }),
              "knob: Attribute (missing) required not defined");
}

// A constant's value is rounded before it is judged: 0.4 becomes 0 and reads as false, while 2 is
// neither 0 nor 1 and is refused.
TEST(StyledAttributes, BoolsMayNameNumericConstants)
{
    struct Case {
        double enabled;
        std::string result;  // "1", "0" or the error
    };
    const std::string invalid = "Invalid argument for attribute ";
    for (const Case& c : std::vector<Case>{
             {1.0, "1"},
             {0.4, "0"},
             {2.0, invalid + "flag in node flag: required one of 0, false, 1, true instead of : 2"}}) {
        StyledFixture f;
        f.shared.numericConstants.Set("ENABLED", c.enabled);
        // The two attributes spell the same constant as "${ENABLED}" and as the bare "ENABLED",
        // and both spellings must give the same outcome.
        for (const char* name : {"flag", "plain"}) {
            std::string result;
            // When the reader throws, result stays unassigned and only the message is filled, so
            // the check below picks one of the two.
            const std::string error = ErrorOf([&] {
                result = GetStyledBoolAttribute(f.node, nullptr, name, false, f.shared.numericConstants)
                             ? "1"
                             : "0";
            });
            // A one-character expectation is a value and a longer one stands for an error. The
            // error check builds its prefix from the current name, because the message names the
            // attribute that was read.
            if (c.result.size() == 1)
                EXPECT_EQ(result, c.result) << name << " " << c.enabled;
            else
                EXPECT_THAT(error, StartsWith(invalid + name)) << name;
        }
    }
    // No ENABLED constant is set here, so the name cannot be resolved and the message quotes the
    // attribute's raw text, with its dollar sign and braces.
    StyledFixture unknown;
    EXPECT_THAT(ErrorOf([&] {
                    GetStyledBoolAttribute(unknown.node, nullptr, "flag", false,
                                           unknown.shared.numericConstants);
                }),
                ::testing::EndsWith("instead of : ${ENABLED}"));
    // The default is returned without any parsing when the attribute is absent from the node and
    // there is no style.
    EXPECT_TRUE(
        GetStyledBoolAttribute(unknown.node, nullptr, "absent", true, unknown.shared.numericConstants));
}

TEST(StyledAttributes, NumbersAreEvaluatedAndBounded)
{
    StyledFixture f;
    f.shared.numericConstants.Set("PW", 300.0);
    // The expression is evaluated with PW = 300, so "PW/2" gives 150.
    EXPECT_EQ(GetStyledNumberAttribute(f.node, "w", f.style, f.shared.numericConstants), 150.0);
    EXPECT_EQ(GetStyledNumberAttribute(f.node, "absent", f.style, f.shared.numericConstants), std::nullopt);
    // The maximum is inclusive: 10 against a limit of 10 passes.
    EXPECT_EQ(GetBoundedNumberAttribute(f.node, nullptr, "max", f.shared.numericConstants, 0, 10), 10.0);
    // A default is not held to the maximum, so 99 comes back although the limit is 10.
    EXPECT_EQ(GetBoundedNumberAttribute(f.node, nullptr, "absent", f.shared.numericConstants, 99, 10), 99.0);
    // This reader compares and prints doubles, so 10.5 is refused as it stands and both numbers
    // show six decimals. The integer readers would truncate it to 10 first.
    EXPECT_EQ(
        ErrorOf([&] { GetBoundedNumberAttribute(f.node, nullptr, "big", f.shared.numericConstants, 0, 10); }),
        "attribute big too big: 10.500000 (max 10.000000)");
    EXPECT_EQ(ErrorOf([&] {
                  GetRequiredBoundedNumberAttribute(f.node, nullptr, "big", "memory",
                                                    f.shared.numericConstants, 10);
              }),
              "memory: attribute big too big: 10.500000 (max 10.000000)");
    // The same "big" attribute of 10.5 is cut to 10 here, since the integer reader drops the
    // fraction.
    EXPECT_EQ(XMLUtils::GetBoundedIntAttribute(f.node, nullptr, "big", 1, 100, f.shared.numericConstants),
              10);
}

// The value is compared with the maximum as an int and only then converted to the small type.
// Converting first would turn 300 into 44 in an unsigned char, which would pass the limit of 127.
TEST(StyledAttributes, SmallIntegersAreTruncatedAndCheckedAgainstTheirMaximum)
{
    XmlFixture f(R"(<root><node fits="100" over="128" far="300" sum="KEY+7" high="127.9"/></root>)");
    // With KEY at 120, the attribute "KEY+7" evaluates to 127, exactly the limit.
    f.shared.numericConstants.Set("KEY", 120.0);
    const XmlNode* node = f.Root().first_node("node");
    const auto read = [&](const char* name) {
        // 9 is the default that the "absent" case expects, and 127 is the limit for every case of
        // the table.
        return XMLUtils::GetAttributeWithMax<unsigned char>(node, nullptr, name, 9, f.shared.numericConstants,
                                                            127);
    };
    const struct {
        const char* name;
        int value;
        const char* error;
    } cases[] = {// A sum of constants is evaluated before the check.
                 {"fits", 100, ""},
                 {"high", 127, ""},
                 {"absent", 9, ""},
                 {"over", 0, "attribute over too big: 128 (max 127)"},
                 {"far", 0, "attribute far too big: 300 (max 127)"},
                 {"sum", 127, ""}};
    for (const auto& c : cases) {
        // A message whose first character is the terminator marks a case that must return a value;
        // otherwise the read must throw exactly that text.
        if (*c.error == 0)
            EXPECT_EQ(read(c.name), c.value) << c.name;
        else
            EXPECT_EQ(ErrorOf([&] { read(c.name); }), c.error) << c.name;
    }
}

// The values exceed the int range on purpose: 4000000000.7 must truncate to 4000000000 and
// 2147483648 is one above the largest int, so a detour through a signed 32-bit integer would break
// these reads.
TEST(StyledAttributes, RequiredUnsignedNumbersNameTheirContextInFrontOfTheirErrors)
{
    XmlFixture f(R"(<root><node index="4000000000.7" over="2147483648" below="-1"/></root>)");
    const XmlNode* node = f.Root().first_node("node");
    const auto read = [&](const char* name, unsigned int maximum, const char* context) {
        return XMLUtils::GetRequiredAttributeWithMax<unsigned int>(node, nullptr, f.shared.numericConstants,
                                                                   maximum, name, context);
    };
    EXPECT_EQ(read("index", 4294967295u, ""), 4000000000u);
    EXPECT_EQ(ErrorOf([&] { read("absent", 10, ""); }), "Attribute (absent) required not defined");
    EXPECT_EQ(ErrorOf([&] { read("absent", 10, "Samples"); }),
              "Samples: Attribute (absent) required not defined");
    // With an empty context the "too big" message still begins with ": ", whereas the "required"
    // message above drops the separator. Callers that match on the text depend on this difference.
    EXPECT_EQ(ErrorOf([&] { read("over", 2147483647u, ""); }),
              ": attribute over too big: 2147483648 (max 2147483647)");
    EXPECT_EQ(ErrorOf([&] { read("over", 2147483647u, "Samples"); }),
              "Samples: attribute over too big: 2147483648 (max 2147483647)");
    // A negative value is refused before it can become a large unsigned number.
    EXPECT_EQ(ErrorOf([&] { read("below", 10, ""); }), "attribute below out of range: -1");
}

// Whether two names may overlap depends on the syntax version. A bare WIDTH also occurs inside
// WIDTH_MAX and is refused, while version 2 accepts the same pair.
TEST(ConstantTables, StringConstantsOfBareNamesMayNotOverlap)
{
    SShared bare;
    bare.AddStringConstant("WIDTH_MAX", "1", false);
    EXPECT_EQ(ErrorOf([&] { bare.AddStringConstant("WIDTH", "2", false); }),
              "Conflict in constant names (one is a substring of the other): WIDTH vs WIDTH_MAX ");
    // An identical name is reported as already existing, not as an overlap, although it is
    // trivially a substring of itself.
    EXPECT_EQ(ErrorOf([&] { bare.AddStringConstant("WIDTH_MAX", "2", false); }),
              "String constant WIDTH_MAX already exists !");
    // With the ignore flag a repeated name is skipped silently and the first value, "1", stays.
    bare.AddStringConstant("WIDTH_MAX", "3", true);
    EXPECT_EQ(bare.stringConstants.at("WIDTH_MAX"), "1");

    SShared dollar;
    dollar.SetSyntaxVersion(2);
    dollar.AddStringConstant("WIDTH_MAX", "1", false);
    EXPECT_NO_THROW(dollar.AddStringConstant("WIDTH", "2", false));
}

TEST(ConstantTables, DoublesColoursAndOverrides)
{
    SShared shared;
    shared.SetSyntaxVersion(2);
    // The second call ignores the duplicate, so D keeps 1.0; without the flag the same call
    // throws.
    AddDoubleConstant(shared, 1.0, "D", false);
    AddDoubleConstant(shared, 2.0, "D", true);
    EXPECT_EQ(shared.numericConstants.Find("D")->second, 1.0);
    EXPECT_EQ(ErrorOf([&] { AddDoubleConstant(shared, 2.0, "D", false); }),
              "Double constant D already exists !");
    AddColourConstant(shared.colourConstants, "C", 1, false);
    EXPECT_EQ(ErrorOf([&] { AddColourConstant(shared.colourConstants, "C", 2, false); }),
              "Color constant C already exists !");

    // Assigning the table directly replaces its whole content and bypasses the checks of
    // AddStringConstant.
    shared.stringConstants = {{"A", "a"}, {"B", "b"}};
    // The new text has its constants substituted before it is stored, so B holds "a!" rather than
    // "${A}!". Overriding needs an existing name, which is why Z throws below.
    shared.OverrideStringConstant("B", "${A}!");
    EXPECT_EQ(shared.stringConstants.at("B"), "a!");
    EXPECT_EQ(ErrorOf([&] { shared.OverrideStringConstant("Z", "1"); }),
              "Constant Z has not been defined in string constants");
    EXPECT_EQ(ErrorOf([&] { GetConstStringAlias(shared, "Z"); }), "String constant is missing : Z");

    // Restoring only fills a gap: A is still present and keeps "a", while R is absent and comes
    // back as 4.0.
    RestoreSavedConstant(shared, {"A", SavedConstant::Kind::Text, 0, "restored"});
    RestoreSavedConstant(shared, {"R", SavedConstant::Kind::Double, 4.0, "", 0});
    EXPECT_EQ(shared.stringConstants.at("A"), "a");
    EXPECT_EQ(shared.numericConstants.Find("R")->second, 4.0);
}

TEST(ConstantTables, BoolsWithStringConstantsAndPlaylists)
{
    XmlFixture fixture(R"(<n a="${ON}" b="True"/>)");
    fixture.shared.stringConstants["ON"] = "1";
    EXPECT_TRUE(fixture.shared.ReadBoolAttribute(fixture.Root().first_attribute("a"), "n"));
    // The accepted words are case-sensitive, so "True" is refused. The second argument, the node
    // name, fills both places in the message, so it reads "n" and not "b".
    EXPECT_THAT(ErrorOf([&] { fixture.shared.ReadBoolAttribute(fixture.Root().first_attribute("b"), "n"); }),
                StartsWith("Invalid argument for attribute n in node n"));
    EXPECT_EQ(ErrorOf([&] { fixture.shared.ReadBoolAttribute(nullptr, "n"); }), "Attribute empty for node n");

    EXPECT_TRUE(fixture.shared.IsUsingPlaylists());
    // A NaN in this constant counts as false, where the fixture answered true before it was set.
    fixture.shared.numericConstants.Set("IS_USING_PLAYLISTS", NAN);
    EXPECT_FALSE(fixture.shared.IsUsingPlaylists());
}

TEST(ConstantTables, StyledAttributeListsSplitResolvedValues)
{
    XmlFixture fixture(R"(<n list="a,,${B}," />)");
    fixture.shared.stringConstants["B"] = "b";
    // Constants are resolved and empty pieces are dropped: "a,,${B}," yields "a" and "b", with
    // nothing for the double or the trailing comma.
    EXPECT_EQ(fixture.shared.GetStyledAttributeList(&fixture.Root(), nullptr, "list", ","),
              (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(fixture.shared.GetStyledAttributeList(&fixture.Root(), nullptr, "absent", ",").empty());
    // A default is handed back as written, so its "${B}" is not substituted even though B is
    // defined.
    EXPECT_EQ(fixture.shared.GetAttributeString(&fixture.Root(), nullptr, "absent", "${B}"), "${B}");
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI::Test

namespace Velmara::JuceVelmaraLib::DeclarativeUI::Test {
namespace {

TEST(BoundedReaders, CheckMaximumsAndDefaults)
{
    XmlFixture fixture(
        R"(<n i="7.9" neg="-3" big="3000000000" f="1.5" title="${T}"><attribute a="1"/><x/><attribute a="2"/></n>)");
    fixture.shared.stringConstants["T"] = "t";
    const XmlNode* n = &fixture.Root();
    const ConstantTable& constants = fixture.shared.numericConstants;
    EXPECT_EQ(XMLUtils::GetBoundedIntAttribute(n, nullptr, "i", 0, 100, constants), 7);
    EXPECT_EQ(XMLUtils::GetBoundedIntAttribute(n, nullptr, "absent", 5, 100, constants), 5);
    EXPECT_EQ(XMLUtils::GetBoundedFloatAttribute(n, nullptr, "f", 0, 2, constants), 1.5f);
    // The default of -1 becomes the largest unsigned value, and it is not checked against the
    // maximum of 60000.
    EXPECT_EQ(XMLUtils::GetBoundedUnsignedAttribute(n, nullptr, "absent", -1, 60000, constants), UINT32_MAX);
    // 3000000000 does not fit in an int, but the unsigned reader returns it intact.
    EXPECT_EQ(XMLUtils::GetBoundedUnsignedAttribute(n, nullptr, "big", 0, UINT32_MAX, constants),
              3000000000u);
    // This optional reader prints the negative number with six decimals, while the required
    // unsigned reader prints it whole.
    EXPECT_EQ(ErrorOf([&] { XMLUtils::GetBoundedUnsignedAttribute(n, nullptr, "neg", 0, 10, constants); }),
              "attribute neg out of range: -3.000000");
    EXPECT_EQ(
        ErrorOf([&] { XMLUtils::GetRequiredBoundedAttribute(n, nullptr, "i", 5, constants, "memory"); }),
        "memory: attribute i too big: 7 (max 5)");
    EXPECT_EQ(
        ErrorOf([&] { XMLUtils::GetRequiredBoundedAttribute(n, nullptr, "absent", 5, constants, "memory"); }),
        "memory: Attribute (absent) required not defined");
    EXPECT_EQ(XMLUtils::GetRequiredStringAttribute(fixture.shared, "title", n, nullptr, "knob"), "t");
    EXPECT_EQ(
        ErrorOf([&] { XMLUtils::GetRequiredStringAttribute(fixture.shared, "type", n, nullptr, "knob"); }),
        "knob: Attribute (type) required not defined");

    std::string seen;
    // The iterator skips the "x" element between the two matches and keeps document order, giving
    // "12". The loop ends when Current() turns null.
    for (XMLUtils::NamedChildIterator it(n, "attribute"); it.Current(); it.Next())
        seen += it.Current()->first_attribute("a")->value();
    EXPECT_EQ(seen, "12");
}

TEST(BoundedReaders, IntegerReadersTruncateBeforeTheyCompareAndPrintWholeNumbers)
{
    XmlFixture fixture(R"(<n cell-width="20" w="20.9" neg="-3.7" edge="15.5"/>)");
    const XmlNode* n = &fixture.Root();
    const ConstantTable& constants = fixture.shared.numericConstants;
    struct Read {
        const char* attribute;
        int maximum;
        int value;
    };
    // Truncation goes toward zero: 20.9 gives 20 and -3.7 gives -3. 15.5 passes a maximum of 15
    // because it is already 15 when compared. These readers check no lower bound.
    for (const Read& c :
         {Read{"w", 100, 20}, Read{"neg", 100, -3}, Read{"edge", 15, 15}, Read{"absent", 15, 99}}) {
        EXPECT_EQ(XMLUtils::GetBoundedIntAttribute(n, nullptr, c.attribute, 99, c.maximum, constants),
                  c.value)
            << c.attribute;
        // The absent attribute is left out because the required reader has no default and would
        // throw.
        if (std::string(c.attribute) != "absent") {
            EXPECT_EQ(
                XMLUtils::GetRequiredBoundedAttribute(n, nullptr, c.attribute, c.maximum, constants, "Box"),
                c.value)
                << c.attribute;
        }
    }
    struct Refused {
        const char* attribute;
        const char* context;  // null: the optional reader
        const char* message;
    };
    for (const Refused& c : {Refused{"cell-width", nullptr, "attribute cell-width too big: 20 (max 15)"},
                             Refused{"w", nullptr, "attribute w too big: 20 (max 15)"},
                             Refused{"cell-width", "", ": attribute cell-width too big: 20 (max 15)"},
                             Refused{"cell-width", "Box", "Box: attribute cell-width too big: 20 (max 15)"},
                             Refused{"x", "", "Attribute (x) required not defined"},
                             Refused{"x", "Box", "Box: Attribute (x) required not defined"}}) {
        // The context chooses the reader, so one table can compare the optional and required
        // wording for the same attribute.
        const std::string message = ErrorOf([&] {
            if (c.context == nullptr)
                XMLUtils::GetBoundedIntAttribute(n, nullptr, c.attribute, 0, 15, constants);
            else
                XMLUtils::GetRequiredBoundedAttribute(n, nullptr, c.attribute, 15, constants, c.context);
        });
        EXPECT_EQ(message, c.message) << c.attribute << " in " << (c.context ? c.context : "(optional)");
    }
}

TEST(BoundedReaders, ClampedNumbersAreLoggedWithTheirReason)
{
    struct Case {
        double value;
        double limited;
        const char* logged;  // empty: nothing logged
    };
    // The range is [-2, 10], and a value on the limit is returned without a log line. NaN takes
    // the minimum. The logged numbers use a short form: 1e9 is written out as 1000000000, while
    // 1e300 stays 1e+300.
    const Case cases[] = {
        {5.0, 5.0, ""},
        {-2.0, -2.0, ""},
        {1e9, 10.0, "[XML] Attribute a = 1000000000 limited to 10: too slow"},
        {1e300, 10.0, "[XML] Attribute a = 1e+300 limited to 10: too slow"},
        {-7.0, -2.0, "[XML] Attribute a = -7 limited to -2: too slow"},
        {std::nan(""), -2.0, "[XML] Attribute a = nan limited to -2: too slow"},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps earlier warnings out of the counts below.
        Velmara::Testing::LogCapture log({"gui"});
        EXPECT_EQ(XMLUtils::ClampAttributeNumber(c.value, -2.0, 10.0, "a", "too slow"), c.limited) << c.value;
        EXPECT_EQ(log.LinesWith("[XML] Attribute a").size(), std::string(c.logged).empty() ? 0u : 1u);
        if (!std::string(c.logged).empty()) {
            EXPECT_EQ(log.LinesWith(c.logged).size(), 1u) << log.Text();
        }
    }
}

// Narrowing before the comparison would let bad values through: 300 would become 44, 256 would
// become 0 and -1 would become 255, all within the maximums used here.
TEST(BoundedReaders, ByteReaderComparesTheWholeValueBeforeNarrowing)
{
    XmlFixture fixture(R"(<n keys="128" half="127.9" over="300" wide="256" neg="-1" index="255"/>)");
    const XmlNode* n = &fixture.Root();
    const ConstantTable& constants = fixture.shared.numericConstants;
    EXPECT_EQ(XMLUtils::GetRequiredByteAttribute(n, nullptr, "keys", constants, "kb", 128), 128);
    EXPECT_EQ(XMLUtils::GetRequiredByteAttribute(n, nullptr, "half", constants, "kb", 128), 127);
    EXPECT_EQ(XMLUtils::GetRequiredByteAttribute(n, nullptr, "index", constants, "", 255), 255);
    struct Refused {
        const char* attribute;
        const char* context;
        std::uint8_t maximum;
        const char* message;
    };
    // With an empty context this reader leaves out the separator for "too big" as well, unlike the
    // required int and unsigned readers, whose message then starts with ": ".
    for (const Refused& c : {Refused{"over", "kb", 128, "kb: attribute over too big: 300 (max 128)"},
                             Refused{"wide", "", 255, "attribute wide too big: 256 (max 255)"},
                             Refused{"neg", "", 255, "attribute neg out of range: -1"},
                             Refused{"absent", "kb", 128, "kb: Attribute (absent) required not defined"},
                             Refused{"absent", "", 255, "Attribute (absent) required not defined"}})
        EXPECT_EQ(ErrorOf([&] {
                      XMLUtils::GetRequiredByteAttribute(n, nullptr, c.attribute, constants, c.context,
                                                         c.maximum);
                  }),
                  c.message)
            << c.attribute;
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI::Test
