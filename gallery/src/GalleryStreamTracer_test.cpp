// The stream tracer of the live displays page under the X server's pointer: "Hide envelope" hides
// and shows its value stream ("ShowStream"), leaving the audio stream shown, and "Clear" refills
// both histories with their default value ("ClearDisplayBuffers").
#include "gallery/src/testing/GalleryClockedPointerTest.h"

#include "jucevelmaralib/src/widgets/LiveDisplays/StreamFeedbackTracer.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

class GalleryStreamTracerTest : public GalleryClockedPointerTest {
protected:
    void SetUp() override
    {
        GalleryClockedPointerTest::SetUp();
        ShowPageTitled(OpenWithPointer(), "Live displays");
    }
    JuceVelmaraLib::StreamFeedbackTracer& Tracer()
    {
        return dynamic_cast<JuceVelmaraLib::StreamFeedbackTracer&>(PageComponent("Tracer"));
    }
    bool HoldsOnlyZeros(std::size_t stream)
    {
        const auto& history = Tracer().GetHistory(stream);
        return std::all_of(history.begin(), history.end(), [](float value) { return value == 0.0f; });
    }
};

TEST_F(GalleryStreamTracerTest, HideEnvelopeHidesOnlyTheValueStream)
{
    ASSERT_EQ(Tracer().GetStreamCount(), 2u);
    EXPECT_TRUE(Tracer().IsShown(0));
    EXPECT_TRUE(Tracer().IsShown(1));
    ClickOn(PageComponent("Hide Envelope"));
    EXPECT_TRUE(Tracer().IsShown(0));
    EXPECT_FALSE(Tracer().IsShown(1));
    ClickOn(PageComponent("Hide Envelope"));
    EXPECT_TRUE(Tracer().IsShown(1));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryStreamTracerTest, ClearRefillsTheHistoriesWithTheirDefault)
{
    // The publishers play in real time: the tracer's polls take what has come.
    ASSERT_TRUE(mPointer.RunUntil([&] {
        mClock.Advance(40);
        return !HoldsOnlyZeros(0) && !HoldsOnlyZeros(1);
    }));
    ClickOn(PageComponent("Clear Tracer"));
    EXPECT_TRUE(HoldsOnlyZeros(0));
    EXPECT_TRUE(HoldsOnlyZeros(1));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
