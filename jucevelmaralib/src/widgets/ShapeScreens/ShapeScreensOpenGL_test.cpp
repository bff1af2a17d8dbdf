// The shape screens drawn through a real OpenGL context (Xvfb with Mesa): a filter curve where its
// software painting has it, and the LFO and grain screens drawing without an OpenGL error.

#include "jucevelmaralib/src/widgets/ShapeScreens/AmountShapeScreen.h"
#include "jucevelmaralib/src/widgets/ShapeScreens/LfoShapeScreen.h"
#include "jucevelmaralib/src/widgets/ShapeScreens/filterScreen/EffectScreens.h"

#include "jucevelmaralib/src/graphics/opengl/testing/GLViewFixture.h"
#include "jucevelmaralib/src/widgets/Tooltips/testing/ParameterModel.h"

#include "basictools/testing/LogCapture.h"
#include "declarativecore/testing/XmlTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Velmara::JuceVelmaraLib {
namespace {

// These ids match the parameters the fixture adds to the model, numbered from 1.
const std::vector<int> kFilterIds{1, 2, 3, 4};

// What the view's components use outlives them.
struct Parameters {
    Testing::ParameterModel model;
};

// Parameters is the first base, so it is built before GLViewTest and destroyed after it; swapping
// the two would let the model go while components still refer to it.
class ShapeScreensOpenGL : public Parameters, public Testing::GLViewTest {
protected:
    ShapeScreensOpenGL()
    {
        for (int id = 1; id <= 4; ++id)
            model.Add(id, 0, 0.5f);
        // CapturedAt reads back captured frames, so capture is switched on before the first one is
        // drawn.
        renderer.GetState().SetCaptureEnabled(true);
        other.setBounds(400, 100, 200, 100);
        other.setVisible(true);
        other.addToDesktop(0);
    }
    ~ShapeScreensOpenGL() override
    {
        // Detaching comes first, while the members and the model are still alive; those are
        // destroyed after this body.
        renderer.Detach();
        other.removeFromDesktop();
    }

    // Red on green, its attributes read and its load finished as the builder would.
    static void Load(DeclarativeUI::SmartComponent& widget, const std::string& attributes)
    {
        // Pure red and pure green let a test tell curve from background by the red channel alone.
        widget.Foreground().SetColour(juce::Colour(0xffff0000u));
        widget.Background().SetColour(juce::Colour(0xff00ff00u));
        DeclarativeUI::Test::XmlFixture fixture("<w " + attributes + "/>");
        widget.ReadExtraAttributes(fixture.Root(), nullptr, fixture.shared);
        widget.UpdateAfterChildrenLoading();
    }
    int RenderedPixels()
    {
        // Counts the pixels with some alpha in the 200 x 100 view, so 20000 is the maximum.
        int covered = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x)
                covered += CapturedAt(x, y).getAlpha() != 0 ? 1 : 0;
        return covered;
    }

    DeclarativeUI::SmartComponent other{"other"};
    Velmara::Testing::LogCapture log{"gui"};
};

TEST_F(ShapeScreensOpenGL, TheRenderedFilterCurveLiesWhereThePaintedOneIs)
{
    const char* attributes = R"(default-cutoff-mapping="1" draw-glow="1" line-thickness="3")";
    // Two screens with the same model, ids, size and attributes: one drawn by OpenGL under root,
    // the other painted in software in its own window.
    auto* rendered = Add<RageFilterScreen>(root, {0, 0, 200, 100}, "rendered", &model, kFilterIds);
    auto painted = std::make_unique<RageFilterScreen>("painted", &model, kFilterIds);
    other.addAndMakeVisible(*painted);
    painted->setBounds(0, 0, 200, 100);
    Load(*rendered, attributes);
    Load(*painted, attributes);
    Show();
    // Waits until a first frame shows the context is running, then renders another frame to
    // compare.
    ASSERT_TRUE(PumpUntil([&] { return frames > 0; }));
    ASSERT_TRUE(RenderFrame());

    juce::Image image(juce::Image::ARGB, 200, 100, true);
    {
        juce::Graphics g(image);
        painted->paintEntireComponent(g, false);
    }
    // The curve's y counts up from the bottom and image rows count down, hence the subtraction.
    // Point 200 is compared with pixel column 100.
    const int y = 100 - static_cast<int>(std::lround(painted->GetCurve()[200].y));
    // The second probe sits 30 rows above the curve, so the curve must be low enough for that row
    // to lie inside the image.
    ASSERT_GT(y, 35);
    for (const auto& [at, onCurve] : {std::pair{y, true}, std::pair{y - 30, false}}) {
        EXPECT_EQ(image.getPixelAt(100, at).getRed() > 200, onCurve) << at;
        EXPECT_EQ(CapturedAt(100, at).getRed() > 200, onCurve) << at;
    }
    // The local screen ends with this test while its parent belongs to the fixture, so it is taken
    // out first.
    other.removeChildComponent(painted.get());
    EXPECT_TRUE(log.LinesWith("GL_").empty()) << log.Text();
}

TEST_F(ShapeScreensOpenGL, TheLfoAndGrainScreensDrawWithoutErrors)
{
    LfoShapeScreen::RoleIds roles;
    // No parameter is bound: each role is -1 and the id list is empty, so the LFO screen has to
    // draw without them.
    roles.fill(-1);
    auto* lfo = Add<LfoShapeScreen>(root, {0, 0, 200, 50}, "lfo", &model, std::vector<int>{}, roles);
    Load(*lfo, R"(feedback-type="vertical-bar")");
    const DeclarativeUI::ParamList params{{"env-type", "env-param", "env-param-cont"}, {}, {}};
    // The grain screen takes the lower 50 rows below the LFO screen, so the pixel count covers
    // both.
    auto* grain = Add<GrainShapeScreen>(root, {0, 50, 200, 50}, "grain", &model, params,
                                        std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8});
    Load(*grain, "");
    Show();
    ASSERT_TRUE(PumpUntil([&] { return frames > 0; }));
    ASSERT_TRUE(RenderFrame());
    // 400 pixels are 2 percent of the view; this catches a blank frame, which would log no error
    // either.
    EXPECT_GT(RenderedPixels(), 400);
    EXPECT_TRUE(log.LinesWith("GL_").empty()) << log.Text();
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
