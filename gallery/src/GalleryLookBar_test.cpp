// The look bar under the page list, used with the X server's pointer: a choice in any of its
// drop-downs builds the page again in that look, and the values the user gave the page stay.

#include "gallery/src/GalleryLookBar.h"
#include "gallery/src/GalleryPage.h"
#include "gallery/src/GalleryView.h"
#include "gallery/src/testing/GalleryPointerTest.h"
#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/graphics/opengl/testing/ScreenPixels.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

struct LookChoice {
    const char* name;
    juce::ComboBox& (GalleryLookBar::*box)();
    std::string PageLook::*field;
    const char* item;
};

void PrintTo(const LookChoice& choice, std::ostream* out)
{
    *out << choice.name << " " << choice.item;
}

class GalleryLookBarTest : public GalleryPointerTest, public ::testing::WithParamInterface<LookChoice> {
protected:
    GalleryLookBarTest() : GalleryPointerTest("Buttons") {}

    juce::ComboBox& Box() { return (mView->GetLookBar().*GetParam().box)(); }
    // The item chosen in the box's list with the pointer, and the page built again in that look.
    void Choose(const std::string& item)
    {
        ASSERT_TRUE(ChooseFrom(Box(), item)) << PointerState();
        ASSERT_TRUE(RunUntil([&] { return mView->GetLook().*GetParam().field == item; }));
        EXPECT_EQ(Box().getText().toStdString(), item);
    }
};

TEST_P(GalleryLookBarTest, AChoiceKeepsTheValuesGivenToThePage)
{
    ASSERT_EQ(Value("Toggle"), 1.0f);
    ASSERT_TRUE(PointerClick(PageComponent("Toggle Bound"))) << PointerState();
    ASSERT_EQ(Value("Toggle"), 0.0f);

    Choose(GetParam().item);
    EXPECT_EQ(Value("Toggle"), 0.0f);
    EXPECT_TRUE(mView->GetReadoutText().contains("Toggle: Off")) << mView->GetReadoutText();
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, GalleryLookBarTest,
    ::testing::Values(LookChoice{"Size", &GalleryLookBar::GetSizeBox, &PageLook::size, "150%"},
                      LookChoice{"Skin", &GalleryLookBar::GetSkinBox, &PageLook::skin, "Light"},
                      LookChoice{"Language", &GalleryLookBar::GetLanguageBox, &PageLook::language, "fr"}),
    [](const auto& info) { return std::string(info.param.name); });

// The buttons page's captions in the language chosen in the look bar.
class GalleryLookBarLanguageTest : public GalleryPointerTest {
protected:
    GalleryLookBarLanguageTest() : GalleryPointerTest("Buttons") {}
};

TEST_F(GalleryLookBarLanguageTest, TheCaptionsTakeTheChosenLanguage)
{
    struct Captions {
        std::string language, push, stepper;
    };
    juce::ComboBox& languages = mView->GetLookBar().GetLanguageBox();
    for (const Captions& captions :
         {Captions{"de", "Drücken", "Nächster"}, Captions{"fr", "Pousser", "Mode suivant"},
          Captions{"en", "Push", "Next mode"}}) {
        SCOPED_TRACE(captions.language);
        ASSERT_TRUE(ChooseFrom(languages, captions.language)) << PointerState();
        ASSERT_TRUE(RunUntil([&] { return mView->GetLook().language == captions.language; }));
        EXPECT_EQ(Text("Push Button"), captions.push);
        EXPECT_EQ(Text("Mode Stepper"), captions.stepper);
        if (captions.language == "de")
            SaveWhenAsked("ButtonsInGerman");
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// The window around the page in the skin chosen in the look bar: the page list, the bar's
// background and its drop-downs as the display shows them.
class GalleryLookBarSkinTest : public GalleryPointerTest {
protected:
    GalleryLookBarSkinTest() : GalleryPointerTest("Buttons") {}

    bool Shows(const juce::Component& component, juce::Point<int> at, const char* constant)
    {
        const auto colour =
            JuceVelmaraLib::AColour::FindColourConstant(mView->GetPage()->GetBuilder().GetShared(), constant);
        EXPECT_TRUE(colour.has_value()) << constant;
        return RunUntil([&] {
            return JuceVelmaraLib::Testing::ShownDistanceAt(mScreen, component, at,
                                                            colour.value_or(juce::Colour())) <= 8;
        });
    }

    const juce::Component& PageList() const
    {
        for (const juce::Component* child : mView->getChildren())
            if (dynamic_cast<const juce::ListBox*>(child) != nullptr)
                return *child;
        throw std::logic_error("the window has no page list");
    }

    const JuceVelmaraLib::Testing::ScreenPixels mScreen;
};

TEST_F(GalleryLookBarSkinTest, TheListAndTheBarTakeTheChosenSkin)
{
    juce::ComboBox& skins = mView->GetLookBar().GetSkinBox();
    for (const std::string skin : {"Light", "Default"}) {
        SCOPED_TRACE(skin);
        ASSERT_TRUE(ChooseFrom(skins, skin)) << PointerState();
        ASSERT_TRUE(RunUntil([&] { return mView->GetLook().skin == skin; }));
        const juce::Component& list = PageList();
        const juce::Component& bar = mView->GetLookBar();
        // An unselected row beside its title, the bar's margin, a drop-down beside its text.
        EXPECT_TRUE(Shows(list, {list.getWidth() - 30, 28 + 14}, "COLOR_PANEL"));
        EXPECT_TRUE(Shows(bar, {3, 2}, "COLOR_BG"));
        EXPECT_TRUE(Shows(skins, {skins.getWidth() * 3 / 4, skins.getHeight() / 2}, "COLOR_BUTTON"));
        if (skin == "Light")
            SaveWhenAsked("LookBarLight");
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
