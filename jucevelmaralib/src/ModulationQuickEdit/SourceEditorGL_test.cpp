// The source editor's popup drawn through a real OpenGL context (Xvfb with Mesa): the frame shows
// what the software paint shows.

#include "jucevelmaralib/src/ModulationQuickEdit/SourceEditors.h"

#include "jucevelmaralib/src/SmartComponent/testing/ManualWidgetClock.h"
#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/graphics/opengl/testing/GLViewFixture.h"
#include "jucevelmaralib/src/widgets/Tooltips/testing/ParameterModel.h"

#include "basictools/testing/TestEnvironment.h"
#include "declarativecore/SShared.h"

#include <gtest/gtest.h>

#include <string>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::SmartComponent;

// An owner with constant answers: it reports itself hovered at every query and has no component
// behind it, so the expected bounds in the test can be fixed numbers.
class FixedOwner : public IModulationEditor::OwnerComp {
public:
    bool IsOwnerHovered() const override { return true; }
    int GetIndex() const override { return 0; }
    juce::Rectangle<int> GetDropArea() const override { return {60, 20, 20, 20}; }
    juce::Component* AsComponent() override { return nullptr; }
};

// What the editor uses, made before the view's root and gone after it.
struct EditorContext {
    DeclarativeUI::Testing::ManualWidgetClock clock;
    Testing::ParameterModel model;
    DeclarativeUI::SShared shared;
};

// Base order matters: EditorContext comes first, so the clock, model and shared state are built
// before GLViewTest and destroyed after it.
class SourceEditorGL : public EditorContext, public Testing::GLViewTest {
protected:
    SourceEditorGL()
    {
        AColour::InstallColourParser(shared);
        // parse works in place and its nodes point into mText, so the string must stay unmodified
        // while the document is used. Declaring mText before mDocument makes it outlive the nodes.
        mDocument.parse<0>(mText.data());
        params.builder = &model;
        params.paramIds = {1000};
        params.paramNames = {"first-amount"};
        model.Add(1000, 0, 0.5f);
    }
    const XmlNode& Element() const { return *mDocument.first_node(); }

    Velmara::Testing::IsolatedHome home;
    DeclarativeUI::ParametersAttributes params;

private:
    std::string mText =
        R"(<source-editor-with-matrix nb-src="1" nb-dest="1" src-colors="FF00FF00" knob-size="20" margin="0" bg-margin="5"/>)";
    rapidxml::xml_document<char> mDocument;
};

TEST_F(SourceEditorGL, TheOpenedPopupRendersAsItPaintsInSoftware)
{
    renderer.GetState().SetCaptureEnabled(true);
    auto* editor = Add<SourceEditorWithMatrix>(root, {0, 0, 10, 10}, "E", Element(), shared, params);
    // Child names must begin with the editor's own name, "E", for the editor to find them by
    // title.
    auto* background = Add<SmartComponent>(*editor, {5, 5, 10, 10}, "E Background");
    background->Background().SetColour(juce::Colour(0xffff0000));
    auto* item = Add<SmartComponent>(*background, {0, 0, 10, 10}, "E Fixed Modulation Placeholder 1");
    item->Background().SetColour(juce::Colour(0xff0000ff));
    editor->UpdateAfterChildrenLoading();
    item->setVisible(true);
    FixedOwner owner;
    editor->SetOwner(&owner);
    clock.Advance(50);
    ASSERT_TRUE(editor->isVisible());
    // The width is the 20 pixel knob plus a margin of 5 on both sides, 30. Centred on the drop
    // area's middle, x = 60 + 10 = 70, it starts at 70 - 15 = 55.
    ASSERT_EQ(editor->getBounds(), juce::Rectangle<int>(55, 34, 30, 30)) << "the background and its margin";
    ASSERT_EQ(item->getBounds(), juce::Rectangle<int>(0, 0, 20, 20));
    item->setSize(10, 20);  // half the background shows
    // Flattened over black so that the transparent margin can be compared with an opaque frame.
    const juce::Image software =
        Testing::OverBlack(editor->createComponentSnapshot(editor->getLocalBounds()));

    Show();
    // Waits for the cached texture as well as a first frame, so the frames rendered next are drawn
    // with the texture already there.
    ASSERT_TRUE(PumpUntil([&] { return frames > 0 && editor->GetCachedTexture() != nullptr; }));
    ASSERT_TRUE(RenderFrame());
    ASSERT_TRUE(RenderFrame());
    int worst = 0;
    // Samples 1, 4, ... 28 on both axes, 100 points; adding 55 and 34 turns editor coordinates
    // into those of the captured frame.
    for (int y = 1; y < 30; y += 3)
        for (int x = 1; x < 30; x += 3)
            worst = std::max(worst, Testing::LargestColourDifference(CapturedPixel(55 + x, 34 + y),
                                                                     Testing::StoredPixel(software, x, y)));
    EXPECT_LE(worst, 8);
    // Two equally blank images would pass the comparison above, so these checks pin the content.
    // The item covers x from 5 to 14, the bare background 15 to 24, and (2, 2) lies in the margin.
    EXPECT_EQ(Testing::StoredPixel(software, 20, 15).getRed(), 0xff) << "the background";
    EXPECT_EQ(Testing::StoredPixel(software, 10, 15).getBlue(), 0xff) << "the item";
    EXPECT_EQ(Testing::StoredPixel(software, 2, 2).getRed(), 0) << "the margin stays clear";
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
