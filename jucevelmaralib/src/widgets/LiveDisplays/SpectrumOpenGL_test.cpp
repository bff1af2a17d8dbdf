// The spectrum drawn through a real OpenGL context (Xvfb with Mesa) next to its software painting.

#include "jucevelmaralib/src/widgets/LiveDisplays/Spectrum.h"
#include "jucevelmaralib/src/widgets/LiveDisplays/testing/LiveParameterModel.h"

#include "jucevelmaralib/src/SmartComponent/testing/ManualWidgetClock.h"
#include "jucevelmaralib/src/graphics/opengl/testing/GLViewFixture.h"

#include "declarativecore/testing/XmlTestSupport.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

constexpr float kRenderRate = 48000.0f;
// 64 x 48000 / 1024 = 3000 Hz, the centre of bin 64 for the 1024-sample window that Configure
// sets.
constexpr float kRenderTone = 64 * kRenderRate / 1024;

// The clock outlives the view's components, whose timers it made.
struct WithManualClock {
    DeclarativeUI::Testing::ManualWidgetClock clock;
};

// WithManualClock stands first among the bases, so it is constructed before GLViewTest and
// destroyed after it.
class SpectrumOpenGL : public WithManualClock, public Testing::GLViewTest {
protected:
    SpectrumOpenGL()
    {
        // Both streams carry the same tone, which makes the two spectra comparable pixel by pixel.
        for (Testing::StreamPublisher* publisher : {&renderedStream, &paintedStream})
            publisher->SetSignal(Testing::Sine(kRenderTone));
        model.AddStream(1, renderedStream);
        model.AddStream(2, paintedStream);
        renderer.GetState().SetCaptureEnabled(true);
        // A second top-level component, outside the view's root, holds the spectrum that is
        // painted in software.
        other.setBounds(400, 100, 200, 100);
        other.setVisible(true);
        other.addToDesktop(0);
    }
    ~SpectrumOpenGL() override { other.removeFromDesktop(); }

    // Runs the loading steps by hand, in order: attributes, children, final initialisation. The
    // grid colours are transparent and the labels off, so the pixels compared later can only come
    // from the curve.
    void Configure(Spectrum& spectrum)
    {
        DeclarativeUI::Test::XmlFixture attributes(
            R"(<s window-size-samples="1024" time-avg-ms="0.01" spectrum-color="ffff0000" min-db="-100")"
            R"( display-amplitude-labels="false" display-frequency-labels="false" grid-color="00000000")"
            R"( bold-lines-highlight-color="00000000"/>)");
        spectrum.ReadExtraAttributes(attributes.Root(), nullptr, attributes.shared);
        spectrum.UpdateAfterChildrenLoading();
        spectrum.InitAfterAllGUILoaded(attributes.shared);
    }

    Testing::StreamPublisher renderedStream{kRenderRate};
    Testing::StreamPublisher paintedStream{kRenderRate};
    Testing::LiveParameterModel model;
    DeclarativeUI::SmartComponent other{"other"};
};

TEST_F(SpectrumOpenGL, TheRenderedCurveMatchesThePaintedOneAtItsPeak)
{
    Spectrum* rendered = Add<Spectrum>(root, {0, 0, 200, 100}, "rendered", &model, std::vector<int>{1}, 4.0f);
    auto painted = std::make_unique<Spectrum>("painted", &model, std::vector<int>{2}, 4.0f);
    other.addAndMakeVisible(*painted);
    painted->setBounds(0, 0, 200, 100);
    Configure(*rendered);
    Configure(*painted);
    Show();
    // Waits for a first frame, so the OpenGL side is running before the samples arrive.
    ASSERT_TRUE(PumpUntil([&] { return frames > 0; }));
    renderedStream.Generate(1024 * 6);
    paintedStream.Generate(1024 * 6);
    // One step of the shared clock lets the timers of both spectra read the six windows just
    // generated.
    clock.Advance(10);
    ASSERT_TRUE(rendered->GetAnalysis().HasData(0));
    ASSERT_TRUE(RenderFrame());

    juce::Image image(juce::Image::ARGB, 200, 100, true);
    {
        juce::Graphics g(image);
        painted->paintEntireComponent(g, false);
    }
    // Both spectra are 200 pixels wide with the same attributes, so one column serves for both.
    const int peak = static_cast<int>(std::lround(rendered->FrequencyToPosition(kRenderTone)));
    for (const int y : {0, 1}) {
        EXPECT_EQ(image.getPixelAt(peak, y).getARGB(), 0xFFFF0000u) << y;
        EXPECT_EQ(CapturedAt(peak, y).getARGB(), image.getPixelAt(peak, y).getARGB()) << y;
    }
    // Off the peak only the alpha is compared, not the colour.
    EXPECT_EQ(CapturedAt(peak - 40, 1).getAlpha(), image.getPixelAt(peak - 40, 1).getAlpha());
    // Painting the rendered spectrum in software must leave the curve out, since Draw hands it to
    // RenderOpenGL while a context exists.
    juce::Image underOpenGL(juce::Image::ARGB, 200, 100, true);
    {
        juce::Graphics g(underOpenGL);
        rendered->paintEntireComponent(g, false);
    }
    EXPECT_EQ(underOpenGL.getPixelAt(peak, 1).getAlpha(), 0) << "no software curve under OpenGL";
    // The parent does not own the child; it is detached before the unique_ptr deletes it.
    other.removeChildComponent(painted.get());
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
