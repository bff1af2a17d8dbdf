// The link settings page under the X server's pointer: the polyphony kept within a short list of
// voice counts while the inverted mono switch is off, choices copied one item further on or only
// onto a destination at its first item, read in the parameters and the boxes that show them, and
// bars that follow a spread's voices past the first.
#include "gallery/src/testing/GalleryPointerTest.h"
#include "jucevelmaralib/src/widgets/comboboxes/Combobox.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

class GalleryLinkSettingsTest : public GalleryPointerTest {
protected:
    GalleryLinkSettingsTest() : GalleryPointerTest("Link settings") {}

    void ClickOn(const std::string& title)
    {
        ASSERT_TRUE(PointerClick(PageComponent(title))) << title << ": " << PointerState();
    }
    // The spread panel's slider of the voice (from 0), a child it makes itself.
    juce::Component& VoiceSlider(int voice)
    {
        const std::string name = "Dispersion_Voice_" + std::to_string(voice);
        for (juce::Component* child : PageComponent("Spread Panel").getChildren())
            if (child->getName().toStdString() == name)
                return *child;
        throw std::runtime_error("no " + name);
    }
    std::vector<int> DisabledPolyphonies()
    {
        auto& box = dynamic_cast<JuceVelmaraLib::Combobox&>(PageComponent("Small Polyphony Combo"));
        std::vector<int> items;
        for (int item = 0; item < 4; ++item)
            if (box.IsItemDisabled(item))
                items.push_back(item);
        return items;
    }
};

struct ClickStep {
    const char* button;
    float value;       // the watched parameter, normalised
    const char* text;  // what its box shows
};

// The list is 1, 2, 4, 8 and "Mono" off means poly (the constrainer learns the mode from the
// switch's first change): four unison voices allow two; a polyphony of eight chosen in poly mode
// drops to two at once, in mono it stays.
TEST_F(GalleryLinkSettingsTest, ThePolyphonyStaysWithinTheShortListWhileMonoIsOff)
{
    const struct {
        ClickStep step;
        std::vector<int> disabled;
    } steps[] = {
        {{"Small Mono Switch", 2.0f / 3.0f, "4"}, {}},
        {{"Small Mono Switch", 2.0f / 3.0f, "4"}, {}},
        {{"Small Poly 8", 1.0f, "8"}, {}},
        {{"Small Unison 4", 1.0f / 3.0f, "2"}, {2, 3}},
        {{"Small Poly 8", 1.0f / 3.0f, "2"}, {2, 3}},
        {{"Small Mono Switch", 1.0f / 3.0f, "2"}, {2, 3}},
        {{"Small Poly 8", 1.0f, "8"}, {2, 3}},
    };
    for (const auto& [step, disabled] : steps) {
        SCOPED_TRACE(step.button);
        ClickOn(step.button);
        EXPECT_FLOAT_EQ(Value("Small Polyphony"), step.value);
        EXPECT_EQ(Text("Small Polyphony Combo"), step.text);
        EXPECT_EQ(DisabledPolyphonies(), disabled);
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryLinkSettingsTest, TheCopiesGoOneItemFurtherOnOrOnlyOntoTheFirstItem)
{
    const struct {
        const char* parameter;
        std::vector<ClickStep> steps;
    } copies[] = {
        {"Offset Dest", {{"Offset C", 0.75f, "D"}, {"Offset A", 0.25f, "B"}, {"Offset D", 1.0f, "E"}}},
        {"Gate Dest",
         {{"Gate C", 2.0f / 3.0f, "C"},
          {"Gate D", 2.0f / 3.0f, "C"},
          {"Gate Reset", 0.0f, "A"},
          {"Gate B", 1.0f / 3.0f, "B"}}},
    };
    for (const auto& copy : copies) {
        for (const ClickStep& step : copy.steps) {
            SCOPED_TRACE(step.button);
            ClickOn(step.button);
            EXPECT_FLOAT_EQ(Value(copy.parameter), step.value);
            EXPECT_EQ(Text(std::string(copy.parameter) + " Combo"), step.text);
        }
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// A double-click sets a voice of the spread to 0; the dispatcher skips the first voice's float and
// hands the next two to the bars.
TEST_F(GalleryLinkSettingsTest, TheBarsFollowTheSpreadsVoicesPastTheFirst)
{
    const struct {
        int voice;  // from 0
        float second;
        float third;
    } steps[] = {{1, 0.0f, 0.75f}, {0, 0.0f, 0.75f}, {2, 0.0f, 0.0f}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.voice);
        juce::Component& slider = VoiceSlider(step.voice);
        PointerTo(slider, slider.getLocalBounds().getCentre());
        DoubleClickPointer();
        EXPECT_EQ(Value("Spread Voice 2"), step.second);
        EXPECT_EQ(Value("Spread Voice 3"), step.third);
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
