/*
 * Builds look and feels from short XML strings or temporary resource files, then checks the
 * numbers, texts, colours and error messages that come out. The reader tests go through
 * ReaderFixture, whose Read turns a thrown error into its text, so an empty result means success.
 * The named colours live in the AColour singleton, which outlasts a single look and feel. Fixtures
 * and test ends therefore destroy it, so that a colour changed by one test can't reach the next.
 */
#include "jucevelmaralib/src/graphics/BaseLookAndFeel.h"
#include "basictools/system/Resources.h"
#include "basictools/testing/TestEnvironment.h"
#include "declarativecore/testing/XmlTestSupport.h"
#include "jucevelmaralib/src/graphics/AColour.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::Test::ErrorOf;
using DeclarativeUI::Test::XmlFixture;

// A "lookandfeel" element read by a fresh base look and feel.
struct ReaderFixture {
    explicit ReaderFixture(const std::string& entries) : xml("<lookandfeel>" + entries + "</lookandfeel>") {}
    // The body runs before the members are destroyed, so the named colours go first and the look
    // and feel after them.
    ~ReaderFixture() { AColour::DestroyInstance(); }
    std::string Read()
    {
        // The overload without a callback is used, so a colour name has to be in the colour-id
        // table.
        return ErrorOf([&] { lookAndFeel.InitFromXML(&xml.Root(), xml.shared); });
    }
    XmlFixture xml;
    BaseLookAndFeel lookAndFeel{"test"};
};

TEST(LookAndFeelReader, SetsNumbersTextsAndColours)
{
    ReaderFixture fixture(R"(<constants name="combo-txt-padding" value="4.5"/>
        <constants name="scrollbar-thumbindent" value="abc"/>
        <string name="popupmenu-tick-icon" value="T"/>
        <colour name="combobox-text" value="ff102030"/>
        <user_togglebutton/>)");
    EXPECT_EQ(fixture.Read(), "");
    const BaseLookAndFeel& lf = fixture.lookAndFeel;
    EXPECT_FLOAT_EQ(lf.GetNumber("combo-txt-padding"), 4.5f);
    // Text that is not a number, here "abc", raises no error and reads as 0.
    EXPECT_FLOAT_EQ(lf.GetNumber("scrollbar-thumbindent"), 0.0f);
    EXPECT_EQ(lf.GetString("popupmenu-tick-icon"), "T");
    // One named colour feeds several JUCE ids: "combobox-text" sets the text, button and arrow
    // colours together.
    for (const int id :
         {juce::ComboBox::textColourId, juce::ComboBox::buttonColourId, juce::ComboBox::arrowColourId})
        EXPECT_EQ(lf.findColour(id).getARGB(), 0xff102030u);
    // The bare element is enough to turn the flag off; it starts as true and needs no attribute.
    EXPECT_FALSE(lf.UsesJuceToggleDrawing());
}

TEST(LookAndFeelReader, ABrokenEntryFailsWithItsMessageAndKeepsWhatCameBefore)
{
    // Numbers and strings are separate tables: "combo-txt-padding" is a known number, yet a
    // "string" entry of that name is refused.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<constants name="popupmenu-font" value="1"/>)",
         "Attribute popupmenu-font not initialized on lookandfeel CTOR"},
        {R"(<string name="combo-txt-padding" value="1"/>)",
         "Attribute combo-txt-padding not initialized on lookandfeel <string>"},
        {R"(<colour name="label-text" value="ffffffff"/>)",
         "Colour label-text is not a part of the colors available for look'n'feel customization."},
        {R"(<shadow name="x"/>)", "[XML] Invalid Node in LookAndFeel: shadow"},
    };
    for (const auto& [entry, message] : cases) {
        // The broken entry sits between two good ones. The first has already stored 9 when the
        // error is thrown, while the last is never reached, so "combo-two-triangles" stays at 0.
        ReaderFixture fixture(std::string(R"(<constants name="combo-roundedcorner" value="9"/>)") + entry +
                              R"(<constants name="combo-two-triangles" value="1"/>)");
        EXPECT_EQ(fixture.Read(), message) << entry;
        EXPECT_FLOAT_EQ(fixture.lookAndFeel.GetNumber("combo-roundedcorner"), 9.0f);
        EXPECT_FLOAT_EQ(fixture.lookAndFeel.GetNumber("combo-two-triangles"), 0.0f);
    }
    // Only part of the message is compared here, as its remaining text is not what the test is
    // about.
    ReaderFixture missing(R"(<constants name="combo-roundedcorner"/>)");
    EXPECT_NE(missing.Read().find("Attribute (value) required not defined"), std::string::npos);
}

// Look-and-feel files in a resource folder of their own.
class LookAndFeelFiles : public ::testing::Test {
protected:
    // The folder member is built before this body runs, so its path exists by the time it is
    // registered for the file lookups.
    LookAndFeelFiles() { Resources::GetInstance()->AddNewResourcesPath(folder.Path().string() + "/"); }
    ~LookAndFeelFiles() override { AColour::DestroyInstance(); }
    Testing::TempFolder folder;
};

TEST_F(LookAndFeelFiles, IncludedFilesNestAndAMissingOneIsSkipped)
{
    // The include comes first in lf1.xml, so the value 1 is stored only if reading resumes in the
    // outer file once lf2.xml is done.
    folder.WriteFile("lf1.xml", R"(<rootnode><lookandfeel><xmlfile filename="lf2.xml"/>
        <constants name="combo-roundedcorner" value="1"/></lookandfeel></rootnode>)");
    folder.WriteFile("lf2.xml", R"(<rootnode><lookandfeel>
        <constants name="combo-txt-padding" value="7"/></lookandfeel></rootnode>)");
    // The absent file is named first, which shows that skipping it doesn't stop the entries that
    // follow.
    ReaderFixture fixture(R"(<xmlfile filename="absent.xml"/><xmlfile filename="lf1.xml"/>
        <constants name="popupmenu-item-height" value="20"/>)");
    EXPECT_EQ(fixture.Read(), "");
    // Each value comes from a different depth: 1 from lf1.xml, 7 from the nested lf2.xml and 20
    // from the element itself.
    EXPECT_FLOAT_EQ(fixture.lookAndFeel.GetNumber("combo-roundedcorner"), 1.0f);
    EXPECT_FLOAT_EQ(fixture.lookAndFeel.GetNumber("combo-txt-padding"), 7.0f);
    EXPECT_FLOAT_EQ(fixture.lookAndFeel.GetNumber("popupmenu-item-height"), 20.0f);
}

TEST_F(LookAndFeelFiles, AFileWithAnotherRootFails)
{
    folder.WriteFile("bad.xml", "<other/>");
    ReaderFixture fixture(R"(<xmlfile filename="bad.xml"/>)");
    // The error names the file by its full path in the temporary folder, not by the name written
    // in "filename".
    EXPECT_NE(fixture.Read().find("rootnode in file " + (folder / "bad.xml")), std::string::npos);
}

TEST_F(LookAndFeelFiles, AFileThatIncludesItselfFailsNamingTheChain)
{
    struct Case {
        const char* what;
        std::vector<std::string> files;  // each includes the next, the last the first
    };
    const Case cases[] = {{"itself", {"self.xml"}}, {"three files", {"lfa.xml", "lfb.xml", "lfc.xml"}}};
    for (const Case& c : cases) {
        std::string chain;
        for (std::size_t i = 0; i < c.files.size(); ++i) {
            // The modulo closes the ring: with three files, index 2 gives (2 + 1) % 3 = 0, so
            // lfc.xml includes lfa.xml; with one file, 0 gives 0 and it includes itself.
            const std::string& next = c.files[(i + 1) % c.files.size()];
            folder.WriteFile(c.files[i], R"(<rootnode><lookandfeel><xmlfile filename=")" + next +
                                             R"("/></lookandfeel></rootnode>)");
            chain += folder / c.files[i] + " -> ";
        }
        ReaderFixture fixture(R"(<xmlfile filename=")" + c.files.front() + R"("/>)");
        // The chain already ends in an arrow, so adding the first file again completes it: lfa,
        // lfb, lfc, lfa, each as a full path.
        EXPECT_EQ(fixture.Read(), "Include cycle: " + chain + (folder / c.files.front())) << c.what;
    }
}

TEST(ALookAndFeel, ColourEntriesChangeTheNamedColoursThenTheJuceColours)
{
    XmlFixture xml(R"(<lookandfeel><colour name="combobox-bg" value="ff445566"/></lookandfeel>)");
    {
        ALookAndFeel lookAndFeel;
        lookAndFeel.InitFromXML(&xml.Root(), xml.shared);
        // The entry has to show up in both places: in the shared named colour and in the JUCE
        // colour id derived from it.
        EXPECT_EQ(AColour::GetInstance()->GetColour("combobox-bg").getARGB(), 0xff445566u);
        EXPECT_EQ(lookAndFeel.findColour(juce::ComboBox::backgroundColourId).getARGB(), 0xff445566u);
        // An unknown name fails with a different message than in the base class, since here it is
        // looked up among the named colours.
        XmlFixture unknown(R"(<lookandfeel><colour name="no-such" value="ff000000"/></lookandfeel>)");
        EXPECT_EQ(ErrorOf([&] { lookAndFeel.InitFromXML(&unknown.Root(), unknown.shared); }),
                  "Colour no-such not defined.");
    }
    // Leaving the block destroyed the look and feel and the named colours with it, so this call
    // makes a new instance with its default colour.
    EXPECT_NE(AColour::GetInstance()->GetColour("combobox-bg").getARGB(), 0xff445566u);
    AColour::DestroyInstance();
}

TEST(BaseLookAndFeel, DefaultsAndCloseButtonImages)
{
    BaseLookAndFeel lookAndFeel("x");
    // No XML is read in this test, so these colours come from the constructor alone.
    EXPECT_EQ(lookAndFeel.findColour(juce::PopupMenu::backgroundColourId).getARGB(),
              AColour::GetInstance()->GetColour("popupmenu-bg").getARGB());
    EXPECT_EQ(lookAndFeel.findColour(juce::TooltipWindow::backgroundColourId).getARGB(), 0xff103d6au);
    // The state indexes an array of three images, so it must be 0, 1 or 2.
    EXPECT_EQ(lookAndFeel.GetCloseButtonImage(1).getColour().getARGB(), 0xffc4c4c4u);
    EXPECT_EQ(lookAndFeel.GetCloseButtonImage(2).getColour().getARGB(), 0xff9f9f9fu);
    EXPECT_FLOAT_EQ(lookAndFeel.GetNumber("popupmenu-item-height"), 32.0f);
    AColour::DestroyInstance();
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
