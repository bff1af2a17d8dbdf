// The note curve page without note values under the X server's pointer: its editor, whose
// "send-to-processor" is 0, builds over the 128 note parameters and its curve alone; a point dragged
// up writes the curve's block with the point's new height, and a key played lights its glow.
#include "gallery/src/testing/GalleryPointerTest.h"

#include "gallery/src/model/ParameterHost.h"
#include "jucevelmaralib/src/widgets/Buttons/IButton.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/NoteCurveBlock.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/NoteCurveEditor.h"
#include "jucevelmaralib/src/widgets/Keyboard/SoftKeyboard.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::NoteCurveEditor;

class GalleryNoteCurveAloneTest : public GalleryPointerTest {
protected:
    GalleryNoteCurveAloneTest() : GalleryPointerTest("Note curve without values") {}

    NoteCurveEditor& Editor() { return dynamic_cast<NoteCurveEditor&>(PageComponent("Alone Curve Editor")); }
    JuceVelmaraLib::NoteCurve StoredCurve()
    {
        const std::vector<std::uint8_t>& bytes = Host().GetData(*Host().FindId("Alone Curve"));
        return JuceVelmaraLib::ReadNoteCurve(bytes.data(), bytes.size(), 8).curve;
    }
};

TEST_F(GalleryNoteCurveAloneTest, ADraggedPointWritesTheCurveAloneAndAPlayedKeyGlows)
{
    EXPECT_FALSE(Host().FindId("Alone Values").has_value()) << "no output parameter on the page";
    const JuceVelmaraLib::NoteCurve before = StoredCurve();
    ASSERT_EQ(before.count, 4u);

    const juce::Point<int> from = Editor().GetPointCentre(1);
    DragPointer(Editor(), from, from - juce::Point<int>(0, 40), 4);
    const JuceVelmaraLib::NoteCurve after = StoredCurve();
    EXPECT_EQ(after.count, 4u);
    EXPECT_LT(after.y[1], before.y[1]) << "the point went up";
    EXPECT_NEAR(Editor().GetPointCentre(1).y, from.y - 40, 1) << "the point follows the pointer";
    EXPECT_FLOAT_EQ(after.y[1], Editor().GetPointY(1)) << "the block holds the point shown";
    EXPECT_FLOAT_EQ(after.y[2], before.y[2]) << "the other points stay";

    auto& keys = dynamic_cast<JuceVelmaraLib::SoftKeyboard&>(PageComponent("Alone Keys"));
    juce::Component& key = *keys.GetKey(12);
    PointerTo(key, {key.getWidth() / 2, key.getHeight() * 3 / 4});
    PressPointer();
    EXPECT_GT(Value("Alone Note 60"), 0.0f);
    EXPECT_TRUE(Editor().IsGlowing()) << "note 60 glows";
    ReleasePointer();
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
