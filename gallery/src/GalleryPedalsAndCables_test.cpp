// The pedals, cables and images page driven through the window: a handle of the envelope mixer
// dragged by the mouse moves its point and writes the four corner weights of where it went, and
// the pedal board's cables follow the pedal and effects switched on and the routing; under the X
// server's pointer, Show opens the second OpenGL image and the digits strip plays on it frame by
// frame.
#include "gallery/src/testing/GalleryPointerTest.h"
#include "gallery/src/testing/GalleryTestSupport.h"

#include "gallery/src/model/ParameterHost.h"
#include "jucevelmaralib/src/graphics/VelmaraImageManager.h"
#include "jucevelmaralib/src/widgets/SmallEditors/EffectPedals.h"
#include "jucevelmaralib/src/widgets/SmallEditors/EnvelopeMixer.h"
#include "jucevelmaralib/src/widgets/SmallEditors/PointEditing.h"

#include <numeric>

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::EffectPedals;
using JuceVelmaraLib::PedalCable;
using Kind = JuceVelmaraLib::PedalCable::Kind;

constexpr const char* kPedalsPage = "Pedals, cables and images";

class GalleryPedalsAndCablesTest : public GalleryTest {
protected:
    void OpenPage() { ShowPageTitled(OpenShipped(), kPedalsPage); }
    ParameterHost& Host() { return mView->GetPage()->GetHost(); }
    float Value(const std::string& name) { return Host().GetNormalised(*Host().FindId(name)); }
    void Choose(const std::string& name, double index) { Host().SetPlain(*Host().FindId(name), index); }
    EffectPedals& Board() { return dynamic_cast<EffectPedals&>(PageComponent("Board")); }
    // The cables of the board that show, out of every one it could show.
    std::vector<PedalCable> ShownCables()
    {
        std::vector<PedalCable> shown;
        for (const Kind kind :
             {Kind::kIn, Kind::kLink, Kind::kOut, Kind::kDirectOut, Kind::kNoStomp, Kind::kNoStompDirect})
            for (int from = 0; from < 3; ++from)
                for (int to = 0; to < 3; ++to) {
                    const bool single = kind == Kind::kNoStomp || kind == Kind::kNoStompDirect;
                    if ((kind == Kind::kLink) != (to > from) || (kind != Kind::kLink && to != 0) ||
                        (single && from != 0))
                        continue;
                    const juce::Component* cable = Board().GetCable({kind, from, to});
                    if (cable != nullptr && cable->isVisible())
                        shown.push_back({kind, from, to});
                }
        return shown;
    }
};

TEST_F(GalleryPedalsAndCablesTest, TheMixersHandleFollowsTheMouseAndTheWeightsFollowIt)
{
    OpenPage();
    auto& mixer = dynamic_cast<JuceVelmaraLib::EnvelopeMixer&>(PageComponent("Mixer"));
    ASSERT_NEAR(Value("Mix X0"), 0.5f, 1e-6f);
    const juce::Point<int> centre = mixer.getLocalBounds().getCentre();
    // Upwards, towards the diamond's top corner: model (1, 0).
    Drag(mixer, centre, centre - juce::Point<int>(0, 40), juce::ModifierKeys::leftButtonModifier, 8);

    const JuceVelmaraLib::HandlePosition moved{Value("Mix X0"), Value("Mix Y0")};
    EXPECT_GT(moved.x, 0.6f);
    EXPECT_LT(moved.y, 0.4f);
    EXPECT_NEAR(Value("Mix X1"), 0.0f, 1e-6f) << "the other handles stay";
    const std::array<float, 4> weights = JuceVelmaraLib::MixWeights(moved);
    const char* names[] = {"Weight A", "Weight B", "Weight C", "Weight D"};
    for (std::size_t k = 0; k < 4; ++k)
        EXPECT_NEAR(Value(names[k]), weights[k], 1e-3f) << names[k];
    EXPECT_GT(Value("Weight B"), Value("Weight D")) << "nearer the top corner than the bottom one";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryPedalsAndCablesTest, TheCablesJoinThePedalAndEffectsSwitchedOn)
{
    OpenPage();
    struct Step {
        const char* param;
        double index;
        std::vector<PedalCable> cables;
    };
    const Step steps[] = {
        {"Effect 1", 1, {{Kind::kIn, 1, 0}, {Kind::kOut, 1, 0}}},  // as the page opens: Drive in slot 1
        {"Pedal", 1, {{Kind::kIn, 0, 0}, {Kind::kLink, 0, 1}, {Kind::kOut, 1, 0}}},
        {"Routing", 0, {{Kind::kIn, 0, 0}, {Kind::kLink, 0, 1}, {Kind::kDirectOut, 1, 0}}},
        {"Pedal", 0, {{Kind::kIn, 1, 0}, {Kind::kDirectOut, 1, 0}}},
        {"Effect 1", 0, {{Kind::kNoStompDirect, 0, 0}}},
        {"Routing", 1, {{Kind::kNoStomp, 0, 0}}},
        {"Pedal", 2, {{Kind::kIn, 0, 0}, {Kind::kOut, 0, 0}}},
        {"Effect 2", 3, {{Kind::kIn, 0, 0}, {Kind::kLink, 0, 2}, {Kind::kOut, 2, 0}}},
        // Reverb taken into slot 1 leaves slot 2.
        {"Effect 1", 3, {{Kind::kIn, 0, 0}, {Kind::kLink, 0, 1}, {Kind::kOut, 1, 0}}},
    };
    for (const Step& step : steps) {
        Choose(step.param, step.index);
        EXPECT_EQ(ShownCables(), step.cables) << step.param << " " << step.index;
    }
    EXPECT_DOUBLE_EQ(Host().GetPlain(*Host().FindId("Effect 2")), 0.0);
    EXPECT_TRUE(PageComponent("Pedal Volume").isVisible());
    EXPECT_TRUE(PageComponent("Effect Reverb").isVisible());
    SaveWhenAsked(kPedalsPage);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

class GalleryAnimatedImageTest : public GalleryPointerTest {
protected:
    GalleryAnimatedImageTest() : GalleryPointerTest(kPedalsPage) {}
    // How many pixels of the image differ from the picture (counted from 0) of the digits strip
    // stretched over it.
    int ImageDiffersFrom(int picture)
    {
        juce::Component& image = PageComponent("Digits Image");
        const juce::Image& frame = JuceVelmaraLib::VelmaraImageManager::GetInstance()->GetImageFromStrip(
            "images/__SIZE__/digits_14.png", picture + 1);
        juce::Image expected(juce::Image::ARGB, image.getWidth(), image.getHeight(), true);
        juce::Graphics(expected).drawImage(frame, image.getLocalBounds().toFloat());
        return DifferentPixels(image.createComponentSnapshot(image.getLocalBounds()), expected);
    }
    // The picture of the strip the image shows; -1 for none.
    int ShownPicture()
    {
        for (int picture = 0; picture < 14; ++picture)
            if (ImageDiffersFrom(picture) == 0)
                return picture;
        return -1;
    }
};

TEST_F(GalleryAnimatedImageTest, ShowPlaysTheStripOnTheImageFrameByFrame)
{
    juce::Component& image = PageComponent("Digits Image");
    EXPECT_FALSE(image.isVisible());
    ASSERT_TRUE(PointerClick(PageComponent("Digits Show"))) << PointerState();
    EXPECT_TRUE(image.isVisible());
    // The pictures shown, one a tick of 50 ms (700 ms for 14), each once in order.
    std::vector<int> shown;
    for (int tick = 0; tick <= 14; ++tick) {
        const int picture = ShownPicture();
        if (shown.empty() || shown.back() != picture)
            shown.push_back(picture);
        mClock.Advance(50);
    }
    std::vector<int> strip(14);
    std::iota(strip.begin(), strip.end(), 0);
    EXPECT_EQ(shown, strip);
    mClock.Advance(100);
    const juce::Image blank(juce::Image::ARGB, image.getWidth(), image.getHeight(), true);
    EXPECT_EQ(DifferentPixels(image.createComponentSnapshot(image.getLocalBounds()), blank), 0)
        << "the strip's end leaves no picture";
    ASSERT_TRUE(PointerClick(PageComponent("Digits Hide"))) << PointerState();
    EXPECT_FALSE(image.isVisible());
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
