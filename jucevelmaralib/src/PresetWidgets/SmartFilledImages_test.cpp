/*
 * Checks which picture a filter grid finds for an item and how that picture shapes the item. Each
 * picture test writes small PNG files into its own folder and builds a single grid from XML. Names
 * then come from SetNames or from a bound FilterSet, and the test reads the items' images and
 * bounds. One further test covers the grid's accessibility role.
 */
#include "jucevelmaralib/src/PresetDatabase/FilterSet.h"
#include "jucevelmaralib/src/PresetWidgets/PresetWidgetComponents.h"
#include "jucevelmaralib/src/PresetWidgets/SmartFilledComponent.h"
#include "jucevelmaralib/src/PresetWidgets/SmartFilledWithImage.h"
#include "jucevelmaralib/src/UIBuilder/testing/BuilderTestSupport.h"
#include "jucevelmaralib/src/graphics/VelmaraImageManager.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::Testing::GuiFile;

// Grids of pictures: PNG files written into the test's folder.
class FilterGridImagesTest : public DeclarativeUI::Testing::BuilderTest {
protected:
    // The element names have to be known to the factory before a test body builds its grid.
    FilterGridImagesTest() { RegisterPresetWidgetComponents(builder->GetFactory()); }
    // The pictures stay in the process's image manager and JUCE's image cache otherwise, and JUCE
    // reports them as leaked at exit.
    ~FilterGridImagesTest() override
    {
        // The order matters: JUCE's cache releases only pictures that nothing else refers to, so
        // the manager lets go of its own first.
        VelmaraImageManager::GetInstance()->Clear();
        juce::ImageCache::releaseUnusedImages();
    }

    // Returns the full path. A folder within the name must exist beforehand, as for
    // hover/default.png. JUCE appends to a file that is already there, so a name is written once
    // per test.
    std::string WritePng(const std::string& name, int width, int height)
    {
        const juce::File file(juce::String::fromUTF8((folder.Path() / name).string().c_str()));
        juce::Image image(juce::Image::ARGB, width, height, true);
        image.clear(image.getBounds(), juce::Colours::red);
        juce::FileOutputStream out(file);
        EXPECT_TRUE(juce::PNGImageFormat().writeImageToStream(image, out));
        return file.getFullPathName().toStdString();
    }
    // The cast is to a reference, so an element that yields another type throws and ends the test
    // at once instead of handing on a null pointer.
    template <typename T>
    T& BuildGrid(const std::string& element, const std::string& attributes)
    {
        const std::string text = "<components><" + element +
                                 R"( title="G" x="0" y="0" w="400" h="10" item-h="30" )" + attributes +
                                 "/></components>";
        EXPECT_TRUE(Build(GuiFile(text))) << builder->GetLastError();
        return dynamic_cast<T&>(Component("G"));
    }
};

TEST_F(FilterGridImagesTest, ElementPicturesComeFromTheImageFolderItsHoverFolderOrTheDefault)
{
    const std::string piano = WritePng("Piano.png", 4, 4);
    std::filesystem::create_directories(folder.Path() / "hover");
    const std::string hoverDefault = WritePng("hover/default.png", 4, 4);
    const std::string path = (folder.Path() / "").string();
    auto& grid = BuildGrid<SimpleFilledComponent>("simplefilledcomponent", "image-path=\"" + path + "\"");
    EXPECT_EQ(grid.GetElementImage("Piano", false, true), piano);
    EXPECT_EQ(grid.GetElementImage("Piano", true, true), hoverDefault);  // no hover/Piano.png
    EXPECT_EQ(grid.GetElementImage("Organ", false, false), "");
    std::filesystem::remove(folder.Path() / "Piano.png");
    EXPECT_EQ(grid.GetElementImage("Piano", false, true), piano);  // cached by name
}

TEST_F(FilterGridImagesTest, AGridIsAButtonForAssistiveTechnologyOnlyWhileItIsAccessible)
{
    auto& grid = BuildGrid<SimpleFilledComponent>("simplefilledcomponent", "");
    EXPECT_EQ(grid.createAccessibilityHandler()->getRole(), juce::AccessibilityRole::button);
    // A JUCE handler receives its role when it is made, so a new one is requested after the
    // change.
    grid.SetArrowNavigation(false);
    EXPECT_EQ(grid.createAccessibilityHandler()->getRole(), juce::AccessibilityRole::ignored);
}

TEST_F(FilterGridImagesTest, AnIconItemIsAsWideAsItsPictureAsksAndAMissingFileShowsNone)
{
    const std::string wide = WritePng("wide.png", 20, 10);
    auto& grid = BuildGrid<SmartFilledIcon>("smartfilledicon", R"(elem-by-row="2")");
    grid.SetNames({wide, (folder.Path() / "missing.png").string()}, false, true);
    EXPECT_TRUE(grid.GetItem(0).GetBackgroundImage().isValid());
    EXPECT_EQ(grid.GetItem(0).getWidth(), 60);  // 20 / 10 x 30
    EXPECT_FALSE(grid.GetItem(1).GetBackgroundImage().isValid());
}

TEST_F(FilterGridImagesTest, AnImageItemShowsTheFilterSetsPictureInsideItsPaddings)
{
    const std::string picture = WritePng("bank.png", 8, 8);
    FilterSet::Hooks hooks;
    // Only My Bank gets a path, so Another at index 0 is expected to have no image component at
    // all.
    hooks.imagePath = [&](const std::string& value) { return value == "My Bank" ? picture : std::string(); };
    FilterSet banks({.label = "Banks"}, nullptr, hooks);
    banks.SetValues({"Another", "My Bank"});
    auto& grid = BuildGrid<SmartFilledWithImage>(
        "smartfilledwithimage", R"(elem-by-row="2" image-horizontal-padding="5" image-top-padding="2")");
    grid.SetFilterSet(&banks);
    EXPECT_EQ(grid.GetImage(0), nullptr);
    DeclarativeUI::SmartComponent* image = grid.GetImage(1);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetName(), "G image My Bank");
    EXPECT_TRUE(image->GetBackgroundImage().isValid());
    const juce::Rectangle<int> item = grid.GetItem(1).getBounds();
    // The picture is square and follows the item's width, not item-h: an item 200 wide gives 200 -
    // 2 x 5 = 190 on both sides, placed 5 to the right and 2 down.
    EXPECT_EQ(image->getBounds(), juce::Rectangle<int>(item.getX() + 5, item.getY() + 2, item.getWidth() - 10,
                                                       item.getWidth() - 10));
    EXPECT_EQ(grid.GetItemHint(), ", use tab to navigate through.");
    // The set is a local, while the grid belongs to the fixture's builder and lives longer, so it
    // must be unbound before the set is gone.
    grid.SetFilterSet(nullptr);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
