/*
 * Checks that the affixes appear in the shown and the announced text, while editing, committing
 * and writing to the parameter work on the bare value. Boxes are built from XML through the mixer
 * builder, and the tests call the box's editor listener methods directly, so a commit has finished
 * when the call returns. Parameter changes and recorded writes go through the shared params
 * helper.
 */
#include "tscc/src/gui/mixers/AppendedTextBox.h"

#include "tscc/src/gui/mixers/testing/MixerTestSupport.h"

#include <gmock/gmock.h>

namespace Velmara::Tessaro::Testing {
namespace {

using ::testing::ElementsAre;

// A decimal box over a 16-item parameter "Idx" at item 5.
class AppendedTextBoxTest : public MixerBuilderTest {
protected:
    // Items run from 0 to 15. A fraction of 16 reads as its item, so 9/16 shows 9, while a commit
    // writes item 12 as 12/15.
    AppendedTextBoxTest() { params.Add("Idx", 5.0f / 16.0f, 0.0f, 16); }

    AppendedTextBox& Make(const std::string& affixes)
    {
        // The affixes are spliced in before the closing of the element, so they must be attribute
        // text.
        const bool built = BuildMixer(R"(<appended-textbox title="A" x="0" y="0" w="80" h="20" param="Idx"
            data-type="dec" editable="1" )" +
                                          affixes + "/>",
                                      "");
        EXPECT_TRUE(built) << builder->GetLastError();
        return dynamic_cast<AppendedTextBox&>(Component("A"));
    }
    static std::string Shown(AppendedTextBox& box) { return box.GetEditor().getText().toStdString(); }
    // What the editor delivers to its listener as the user types.
    static void Type(AppendedTextBox& box, const std::string& text)
    {
        box.GetEditor().setText(juce::String::fromUTF8(text.c_str()), false);
        box.textEditorTextChanged(box.GetEditor());
    }
    std::vector<float> Writes()
    {
        std::vector<float> values;
        for (const ParamWrite& write : params.WritesTo("Idx"))
            values.push_back(write.value);
        return values;
    }

    static constexpr const char* kAffixes = R"(text-to-display-before="Ch " text-to-display-after=" dB")";
};

TEST_F(AppendedTextBoxTest, TheValueShowsBetweenTheAffixesAndAloneWhileEdited)
{
    AppendedTextBox& box = Make(kAffixes);
    EXPECT_EQ(Shown(box), "Ch 5 dB");
    EXPECT_EQ(box.GetValueText(), "5");
    box.SetEditing(true);
    EXPECT_EQ(Shown(box), "5");
    box.SetEditing(false);
    EXPECT_EQ(Shown(box), "Ch 5 dB");
    params.Change("Idx", 9.0f / 16.0f);
    EXPECT_EQ(Shown(box), "Ch 9 dB");
    EXPECT_EQ(box.GetValueText(), "9");
}

TEST_F(AppendedTextBoxTest, ACommittedBareValueIsWrittenThenShownBetweenTheAffixes)
{
    AppendedTextBox& box = Make(kAffixes);
    box.SetEditing(true);
    Type(box, "12");
    box.textEditorReturnKeyPressed(box.GetEditor());
    EXPECT_THAT(Writes(), ElementsAre(12.0f / 15.0f));
    EXPECT_EQ(Shown(box), "Ch 12 dB");
    // Losing the focus afterwards commits the bare value again, not the shown text.
    box.textEditorFocusLost(box.GetEditor());
    EXPECT_EQ(box.GetValueText(), "12");
    // Still one entry: committing an unchanged value writes nothing more.
    EXPECT_THAT(Writes(), ElementsAre(12.0f / 15.0f));
}

TEST_F(AppendedTextBoxTest, EscapeGivesBackTheBareValueTheEditBeganWith)
{
    AppendedTextBox& box = Make(kAffixes);
    box.SetEditing(true);
    Type(box, "3");
    box.textEditorEscapeKeyPressed(box.GetEditor());
    EXPECT_EQ(box.GetValueText(), "5");
    EXPECT_EQ(Shown(box), "Ch 5 dB");
    EXPECT_FALSE(box.IsEditing());
    // Item 5 reads back as 5/15, about 0.3333, not as the 5/16 = 0.3125 of the fixture, and a
    // tolerance of 1e-6 tells the two apart.
    EXPECT_NEAR(params.Value("Idx"), 5.0f / 15.0f, 1e-6);
}

TEST_F(AppendedTextBoxTest, TheAnnouncedTextCarriesTheAffixes)
{
    AppendedTextBox& box = Make(kAffixes);
    DUI::SignalSlotEntry entry;
    // Ends the test if the signal is missing, since the cast below needs its entry; the type named
    // there must match the stored one exactly or any_cast throws.
    ASSERT_TRUE(box.GetSignal(entry, "TextUpdated"));
    std::vector<std::string> announced;
    (*boost::any_cast<boost::signals2::signal<void(const std::string&)>*>(entry.value))
        .connect([&](const std::string& text) { announced.push_back(text); });
    params.Change("Idx", 2.0f / 16.0f);
    EXPECT_THAT(announced, ElementsAre("Ch 2 dB"));
}

TEST_F(AppendedTextBoxTest, WithoutAffixesItIsThePlainBox)
{
    AppendedTextBox& box = Make("");
    EXPECT_EQ(Shown(box), "5");
    box.SetEditing(true);
    Type(box, "7");
    box.textEditorReturnKeyPressed(box.GetEditor());
    EXPECT_EQ(Shown(box), "7");
    EXPECT_THAT(Writes(), ElementsAre(7.0f / 15.0f));
}

}  // namespace
}  // namespace Velmara::Tessaro::Testing
