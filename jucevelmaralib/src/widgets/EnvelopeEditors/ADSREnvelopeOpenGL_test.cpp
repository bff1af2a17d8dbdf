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
        const std::string gui = folder.WriteFile(
            "gui.xml",
            DeclarativeUI::Testing::GuiFile(
                R"(<components><adsrenvelope title="A" x="0" y="0" w="200" h="100" fg-color="ffff0000" )"
                R"(feedback-type="vertical-bar" draw-glow="0" line-thickness="3">)"
                R"(<multiple_params title="decay" param="1"/><multiple_params title="sustain" param="2"/>)"
                "</adsrenvelope></components>"));
        RegisterEnvelopeEditorComponents(builder.GetFactory());
        built = builder.BuildUI(gui);
        if (built)
            editor = dynamic_cast<ADSREnvelope*>(builder.FindComponent("A"));
    }
    // The renderer stops before the builder deletes the editor.
    ~AdsrEnvelopeOpenGL() override { renderer.Detach(); }

    Velmara::Testing::TempFolder folder;
    Testing::ParameterModel model;
    Testing::TestPresetManager presets;
    Testing::EnvelopeBuilder builder{&root, model, &presets};
    bool built = false;
    ADSREnvelope* editor = nullptr;
};

TEST_F(AdsrEnvelopeOpenGL, TheTracedCurveLiesWhereTheSoftwarePaintingHasIt)
{
    ASSERT_TRUE(built) << builder.GetLastError();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->UsesOpenGL());
    editor->AttachToView();
    Show();
    ASSERT_TRUE(PumpUntil([&] { return frames > 0; }));
    ASSERT_TRUE(RenderFrame());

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

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
