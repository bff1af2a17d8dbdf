#include "jucevelmaralib/src/widgets/EnvelopeEditors/ADSREnvelope.h"

#include "jucevelmaralib/src/graphics/opengl/testing/GLViewFixture.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/testing/EnvelopeEditorsTest.h"

#include "basictools/testing/TestEnvironment.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

// A 200 x 100 ADSR editor with a feedback kind, built from its GUI file into the view: a decay of
// the whole width from the peak (y 32) down to the sustain level (y 66), then the release drop.
class AdsrEnvelopeOpenGL : public Testing::GLViewTest {
protected:
    AdsrEnvelopeOpenGL()
    {
        renderer.GetState().SetCaptureEnabled(true);
        model.Add(1, 0, 1.0f);
        model.Add(2, 0, 0.5f);
        RegisterEnvelopeEditorComponents(builder.GetFactory());
    }
    // Builds the editor with the attributes, shows it and renders a frame.
    ::testing::AssertionResult BuildAndRender(const std::string& attributes = {})
    {
        const std::string gui = folder.WriteFile(
            "gui.xml",
            DeclarativeUI::Testing::GuiFile(
                R"(<components><adsrenvelope title="A" x="0" y="0" w="200" h="100" fg-color="ffff0000" )"
                R"(feedback-type="vertical-bar" draw-glow="0" line-thickness="3" )" +
                attributes +
                R"(><multiple_params title="decay" param="1"/><multiple_params title="sustain" param="2"/>)"
                "</adsrenvelope></components>"));
        if (!builder.BuildUI(gui))
            return ::testing::AssertionFailure() << builder.GetLastError();
        editor = dynamic_cast<ADSREnvelope*>(builder.FindComponent("A"));
        if (editor == nullptr || !editor->UsesOpenGL())
            return ::testing::AssertionFailure() << "no OpenGL-drawn editor";
        editor->AttachToView();
        Show();
        if (!PumpUntil([&] { return frames > 0; }) || !RenderFrame())
            return ::testing::AssertionFailure() << "no frame";
        return ::testing::AssertionSuccess();
    }
    // The renderer stops before the builder deletes the editor.
    ~AdsrEnvelopeOpenGL() override { renderer.Detach(); }

    Velmara::Testing::TempFolder folder;
    Testing::ParameterModel model;
    Testing::TestPresetManager presets;
    Testing::EnvelopeBuilder builder{&root, model, &presets};
    ADSREnvelope* editor = nullptr;
};

TEST_F(AdsrEnvelopeOpenGL, TheTracedCurveLiesWhereTheSoftwarePaintingHasIt)
{
    ASSERT_TRUE(BuildAndRender());

    juce::Image painted(juce::Image::ARGB, 200, 100, true);
    {
        juce::Graphics g(painted);
        editor->Draw(g);
    }
    struct Spot {
        int x;
        int y;
        bool onCurve;
    };
    for (const Spot& s : {Spot{100, 49, true}, Spot{50, 40, true}, Spot{100, 20, false}}) {
        const juce::Colour rendered = CapturedAt(s.x, s.y);
        EXPECT_EQ(painted.getPixelAt(s.x, s.y).getRed() > 200, s.onCurve) << s.x << ", " << s.y;
        EXPECT_EQ(rendered.getRed() > 200, s.onCurve) << s.x << ", " << s.y;
    }
}

TEST_F(AdsrEnvelopeOpenGL, TheGridIsDrawnUnderTheTracedCurve)
{
    ASSERT_TRUE(BuildAndRender(R"(grid-color="ff00ff00" horizontal-grid="4" vertical-grid="2")"));
    EXPECT_GT(CapturedAt(101, 20).getGreen(), 200) << "line 2 of 4 at x 100, wide 2";
    EXPECT_LT(CapturedAt(90, 20).getGreen(), 50);
    EXPECT_GT(CapturedAt(150, 49).getGreen(), 50) << "the middle row at alpha x 0.35";
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
