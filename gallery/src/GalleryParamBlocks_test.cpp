// The parameter blocks page: a click on one envelope's copy icon and then on the other's copies the
// first envelope's values onto the second through the copy selector and the block modifier. Under
// the X server's pointer the icons show the copy's statuses: the source lit and offering to cancel,
// the pasted envelope's icon selected after the paste. The buttons under them reset, move and swap
// the envelopes.
#include "gallery/src/testing/GalleryClockedPointerTest.h"
#include "gallery/src/testing/GalleryClockedTest.h"

#include "gallery/src/model/ParameterHost.h"
#include "jucevelmaralib/src/graphics/opengl/testing/ScreenPixels.h"
#include "jucevelmaralib/src/widgets/SmallEditors/CopyIcon.h"

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

constexpr const char* kStages[] = {"Attack", "Decay", "Sustain", "Release"};

// The page's envelopes and copy icons, whatever drives the pointer.
template <typename Base>
class ParamBlocksPage : public Base {
protected:
    void OpenPage() { this->ShowPageTitled(this->OpenShipped(), "Parameter blocks"); }
    float Value(const std::string& name)
    {
        ParameterHost& host = this->mView->GetPage()->GetHost();
        const std::optional<std::uint32_t> id = host.FindId(name);
        EXPECT_TRUE(id) << name;
        return id ? host.GetNormalised(*id) : -1.0f;
    }
    std::vector<float> Envelope(int envelope)
    {
        std::vector<float> values;
        for (const char* stage : kStages)
            values.push_back(Value("Block Env" + std::to_string(envelope) + " " + stage));
        return values;
    }
    JuceVelmaraLib::CopyIcon& Icon(int envelope)
    {
        return dynamic_cast<JuceVelmaraLib::CopyIcon&>(
            this->PageComponent("Block Copy " + std::to_string(envelope)));
    }
};

using GalleryParamBlocksTest = ParamBlocksPage<GalleryClockedTest>;

TEST_F(GalleryParamBlocksTest, TheCopyIconsCopyOneEnvelopeOntoTheOther)
{
    OpenPage();
    const std::vector<float> first = Envelope(1);
    ASSERT_THAT(Envelope(2), ::testing::Not(::testing::Pointwise(::testing::FloatEq(), first)));
    Click(Icon(1));
    EXPECT_EQ(Icon(2).GetMode(), 1) << "the icons switch to pasting";
    EXPECT_EQ(Icon(2).GetText(), "P");
    Click(Icon(2));
    EXPECT_THAT(Envelope(2), ::testing::Pointwise(::testing::FloatEq(), first));
    EXPECT_THAT(Envelope(1), ::testing::Pointwise(::testing::FloatEq(), first));
    EXPECT_FLOAT_EQ(Value("Block Copy Slot"), 1.0f) << "the envelope pasted onto stays selected";
    EXPECT_EQ(Icon(2).GetMode(), 0);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryParamBlocksTest, TheSecondEnvelopeCopiesBackOntoTheFirst)
{
    OpenPage();
    const std::vector<float> second = Envelope(2);
    Click(Icon(2));
    Click(Icon(1));
    EXPECT_THAT(Envelope(1), ::testing::Pointwise(::testing::FloatEq(), second));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// The circle colours of the page's icons: the button colour, and the accent darkened by the icon for
// its selected and active statuses.
constexpr juce::uint32 kDefaultCircle = 0xFF30303C;
constexpr juce::uint32 kLitCircle = 0xFF3C7DAC;

class GalleryParamBlocksPointerTest : public ParamBlocksPage<GalleryClockedPointerTest> {
protected:
    void OpenWithIcons()
    {
        ShowPageTitled(OpenWithPointer(), "Parameter blocks");
        ASSERT_TRUE(mPointer.RunUntil([this] { return CircleShown(1) == juce::Colour(kDefaultCircle); }));
    }
    // The colour the display shows inside the icon's circle, beside its glyph.
    std::optional<juce::Colour> CircleShown(int envelope)
    {
        JuceVelmaraLib::CopyIcon& icon = Icon(envelope);
        return JuceVelmaraLib::Testing::ShownAt(mScreen, icon, {icon.getWidth() / 4, icon.getHeight() / 2});
    }
    static std::string Describe(const std::optional<juce::Colour>& shown)
    {
        return shown ? shown->toDisplayString(true).toStdString() : "nothing shown";
    }
    // Whether the display shows the icon's light glyph over its dark circle.
    bool GlyphShown(int envelope)
    {
        const juce::Image shown = mScreen.Grab(Icon(envelope));
        for (int y = 0; y < shown.getHeight(); ++y)
            for (int x = 0; x < shown.getWidth(); ++x)
                if (shown.getPixelAt(x, y).getPerceivedBrightness() > 0.6f)
                    return true;
        return false;
    }
    bool CircleShows(int envelope, juce::uint32 colour)
    {
        return mPointer.RunUntil([&] { return CircleShown(envelope) == juce::Colour(colour); });
    }
    // Away from the icons, whose hover look hides their circle.
    void PointAtTheCaption() { PointAtCentre(PageComponent("Blocks Caption")); }

    const JuceVelmaraLib::Testing::ScreenPixels mScreen;
};

TEST_F(GalleryParamBlocksPointerTest, TheSourceLightsAndOffersToCancelAndThePastedIconStaysSelected)
{
    OpenWithIcons();
    EXPECT_TRUE(mPointer.RunUntil([this] { return GlyphShown(1) && GlyphShown(2); })) << "the icons' C";
    const std::vector<float> first = Envelope(1);
    ClickOn(Icon(1));
    EXPECT_EQ(Icon(1).GetStatus(), JuceVelmaraLib::CopyIcon::kActive);
    EXPECT_EQ(Icon(1).GetTooltip(), "Cancel Copy/Paste");
    EXPECT_EQ(Icon(2).GetTooltip(), "Paste onto this envelope");
    PointAtTheCaption();
    EXPECT_TRUE(CircleShows(1, kLitCircle)) << Describe(CircleShown(1));
    EXPECT_TRUE(CircleShows(2, kDefaultCircle)) << Describe(CircleShown(2));

    ClickOn(Icon(2));
    EXPECT_THAT(Envelope(2), ::testing::Pointwise(::testing::FloatEq(), first));
    EXPECT_EQ(Icon(1).GetStatus(), JuceVelmaraLib::CopyIcon::kDefault);
    EXPECT_EQ(Icon(2).GetStatus(), JuceVelmaraLib::CopyIcon::kSelected);
    EXPECT_EQ(Icon(1).GetTooltip(), "Copy this envelope");
    PointAtTheCaption();
    EXPECT_TRUE(CircleShows(1, kDefaultCircle)) << Describe(CircleShown(1));
    EXPECT_TRUE(CircleShows(2, kLitCircle)) << Describe(CircleShown(2));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryParamBlocksPointerTest, ASecondClickOnTheSourceCancelsTheCopy)
{
    OpenWithIcons();
    const std::vector<float> first = Envelope(1);
    ClickOn(Icon(1));
    ClickOn(Icon(1));
    EXPECT_THAT(Envelope(1), ::testing::Pointwise(::testing::FloatEq(), first)) << "nothing pasted";
    EXPECT_EQ(Icon(1).GetMode(), 0);
    EXPECT_EQ(Icon(1).GetStatus(), JuceVelmaraLib::CopyIcon::kDefault);
    EXPECT_FLOAT_EQ(Value("Block Copy Slot"), 0.0f);
    PointAtTheCaption();
    EXPECT_TRUE(CircleShows(1, kDefaultCircle)) << Describe(CircleShown(1));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// The block buttons under the envelopes, each pressed with the pointer, starting from the page's
// envelopes a (envelope 1) and b (envelope 2): a move copies and then resets its source, a swap
// exchanges the two, a reset brings back the envelope's defaults.
TEST_F(GalleryParamBlocksPointerTest, TheBlockButtonsResetMoveAndSwapTheEnvelopes)
{
    ShowPageTitled(OpenWithPointer(), "Parameter blocks");
    const std::vector<float> a = Envelope(1);
    const std::vector<float> b = Envelope(2);
    struct Case {
        const char* button;
        std::vector<float> first;
        std::vector<float> second;
    };
    const Case cases[] = {
        {"Block Swap", b, a},    {"Block Move 1 To 2", a, b}, {"Block Move 2 To 1", b, b},
        {"Block Reset 1", a, b}, {"Block Swap", b, a},        {"Block Reset 2", b, b},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ClickOn(PageComponent(c.button));
        EXPECT_THAT(Envelope(1), ::testing::Pointwise(::testing::FloatEq(), c.first));
        EXPECT_THAT(Envelope(2), ::testing::Pointwise(::testing::FloatEq(), c.second));
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// The two icons beside the buttons, outside the selector, take the status their buttons send
// ("UpdateStatus"): the one shown only as the source ("show-on-copy") appears and goes, the plain
// one ("sc-style") fills its whole square in its circle colour.
TEST_F(GalleryParamBlocksPointerTest, TheStatusButtonsShowTheSourceIconOnlyAsTheSourceAndThePlainIconSquare)
{
    OpenWithIcons();
    auto& source = dynamic_cast<JuceVelmaraLib::CopyIcon&>(PageComponent("Shown Source Icon"));
    auto& plain = dynamic_cast<JuceVelmaraLib::CopyIcon&>(PageComponent("Plain Icon"));
    struct Step {
        const char* button;
        int status;
        bool sourceShown;
        juce::uint32 circle;
    };
    for (const Step& step :
         {Step{"Icon Source", JuceVelmaraLib::CopyIcon::kActive, true, kLitCircle},
          Step{"Icon Selected", 1, false, kLitCircle}, Step{"Icon Default", 0, false, kDefaultCircle},
          Step{"Icon Source", JuceVelmaraLib::CopyIcon::kActive, true, kLitCircle}}) {
        SCOPED_TRACE(step.button);
        ClickOn(PageComponent(step.button));
        EXPECT_EQ(plain.GetStatus(), step.status);
        EXPECT_EQ(source.isVisible(), step.sourceShown);
        // The plain icon's corner shows its circle colour; the round one's does not.
        EXPECT_TRUE(mPointer.RunUntil([&] {
            return JuceVelmaraLib::Testing::ShownAt(mScreen, plain, {1, 1}) == juce::Colour(step.circle);
        })) << Describe(JuceVelmaraLib::Testing::ShownAt(mScreen, plain, {1, 1}));
        if (step.sourceShown) {
            EXPECT_TRUE(mPointer.RunUntil([&] {
                return JuceVelmaraLib::Testing::ShownAt(mScreen, source,
                                                        {source.getWidth() / 4, source.getHeight() / 2}) ==
                       juce::Colour(step.circle);
            }));
            EXPECT_NE(JuceVelmaraLib::Testing::ShownAt(mScreen, source, {1, 1}), juce::Colour(step.circle));
        }
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
