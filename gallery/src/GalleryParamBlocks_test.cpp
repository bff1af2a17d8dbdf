// The parameter blocks page: a click on one envelope's copy icon and then on the other's copies the
// first envelope's values onto the second through the copy selector and the block modifier.
#include "gallery/src/testing/GalleryClockedTest.h"

#include "gallery/src/model/ParameterHost.h"
#include "jucevelmaralib/src/widgets/SmallEditors/CopyIcon.h"

#include <gmock/gmock.h>

namespace Velmara::Gallery::Testing {
namespace {

constexpr const char* kStages[] = {"Attack", "Decay", "Sustain", "Release"};

class GalleryParamBlocksTest : public GalleryClockedTest {
protected:
    void OpenPage()
    {
        GalleryView& view = OpenShipped();
        ShowPageTitled(view, "Parameter blocks");
    }
    float Value(const std::string& name)
    {
        ParameterHost& host = mView->GetPage()->GetHost();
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
            PageComponent("Block Copy " + std::to_string(envelope)));
    }
};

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
    EXPECT_FLOAT_EQ(Value("Block Copy Slot"), 0.0f) << "back to no selection after the paste";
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

}  // namespace
}  // namespace Velmara::Gallery::Testing
