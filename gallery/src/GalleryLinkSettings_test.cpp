// The link settings page under the X server's pointer: the polyphony kept within a short list of
// voice counts while the inverted mono switch is off, and choices copied one item further on or only
// onto a destination at its first item, read in the parameters and the boxes that show them.
#include "gallery/src/testing/GalleryPointerTest.h"
#include "jucevelmaralib/src/widgets/comboboxes/Combobox.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace Velmara::Gallery::Testing
