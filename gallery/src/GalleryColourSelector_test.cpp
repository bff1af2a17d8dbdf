// The "Colour selector" page under the X server's pointer and keyboard: its shared "color_selector"
// opens the colour picker window on the desktop; a pick before any colour is selected leaves
// MyColor red in color.txt, Space selects MyColor (named in the title), and the next pick is the
// colour the file then holds.
#include "gallery/src/testing/GalleryPointerTest.h"
#include "gallery/src/testing/GalleryTestSupport.h"

#include "basictools/testing/TestEnvironment.h"
#include "jucevelmaralib/src/RealPointer/testing/RealKeyboard.h"
#include "jucevelmaralib/src/UIBuilder/widgets/ColorSelector.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <juce_gui_extra/juce_gui_extra.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::DeclarativeUI::ColorSelector;

class GalleryColourSelectorTest : public GalleryPointerTest {
protected:
    GalleryColourSelectorTest() : GalleryPointerTest("Colour selector") {}

    // The page's selector window on the desktop; null when there is none.
    static ColorSelector* Selector() { return FindOnTheDesktop<ColorSelector>(); }
    // The picker's colour field: its largest child.
    static juce::Component& ColourField(ColorSelector& selector)
    {
        juce::Component* largest = nullptr;
        const auto area = [](const juce::Component& c) { return c.getWidth() * c.getHeight(); };
        for (juce::Component* child : selector.GetPicker().getChildren())
            if (largest == nullptr || area(*child) > area(*largest))
                largest = child;
        return *largest;
    }
    // A click of the X server's pointer on the field, at that fraction of its width and that many
    // pixels below its top (the window shows the top of the field only).
    void PickAt(ColorSelector& selector, float x, int y)
    {
        juce::Component& field = ColourField(selector);
        PointerTo(field, {juce::roundToInt(static_cast<float>(field.getWidth()) * x), y});
        ClickPointer();
    }
    static std::string Line(std::uint32_t argb)
    {
        char hex[16];
        std::snprintf(hex, sizeof hex, "%x", static_cast<unsigned int>(argb));
        return std::string("MyColor : ") + hex + "\n";
    }
    std::string FileText() const { return Velmara::Testing::ReadFile(mHome.Home() + "/color.txt"); }

    // Built before the page: the selector writes into this home (no Desktop folder: home itself).
    Velmara::Testing::IsolatedHome mHome;
    JuceVelmaraLib::Testing::RealKeyboard mKeyboard;
};

TEST_F(GalleryColourSelectorTest, SpaceSelectsMyColorAndEachPickIsWrittenToTheColourFile)
{
    ColorSelector* selector = Selector();
    ASSERT_NE(selector, nullptr) << "the page opened the selector window";
    ASSERT_TRUE(RunUntil([&] { return selector->isShowing(); }));
    EXPECT_EQ(selector->getName(), "Color Selector");
    EXPECT_EQ(selector->getWidth(), 400);
    EXPECT_EQ(selector->getHeight(), 200);

    PickAt(*selector, 0.25f, 20);
    ASSERT_TRUE(RunUntil([&] { return !FileText().empty(); })) << "a pick writes the file";
    EXPECT_EQ(FileText(), "MyColor : ffff0000\n") << "no colour selected yet: MyColor stays red";

    ASSERT_TRUE(mKeyboard.IsOpen());
    mKeyboard.TypeChord({"space"});
    ASSERT_TRUE(RunUntil([&] { return selector->getName() == "Color Selector : MyColor"; }))
        << selector->getName();
    EXPECT_EQ(selector->GetPicker().getCurrentColour().getARGB(), 0xFFFF0000u) << "the picker shows it";
    EXPECT_TRUE(RunUntil([&] { return FileText() == "MyColor : ffff0000\n"; })) << FileText();

    PickAt(*selector, 0.75f, 60);
    ASSERT_TRUE(RunUntil([&] { return selector->GetPicker().getCurrentColour().getARGB() != 0xFFFF0000u; }));
    const std::uint32_t picked = selector->GetPicker().getCurrentColour().getARGB();
    EXPECT_TRUE(RunUntil([&] { return FileText() == Line(picked); })) << FileText();
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryColourSelectorTest, AnotherPageClosesTheSelectorWindow)
{
    ASSERT_NE(Selector(), nullptr);
    ShowPageTitled(*mView, "Windows and resizers");
    EXPECT_EQ(Selector(), nullptr);
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
