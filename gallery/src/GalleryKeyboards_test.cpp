// The keyboards of the keyboards and piano rolls page driven through the window: a press on a soft
// keyboard key writes its height as velocity to the key's parameter and the release writes 0.
#include "gallery/src/testing/GalleryTestSupport.h"

#include "gallery/src/model/ParameterHost.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"
#include "jucevelmaralib/src/widgets/Buttons/IButton.h"
#include "jucevelmaralib/src/widgets/Keyboard/SoftKeyboard.h"

namespace Velmara::Gallery::Testing {
namespace {

class GalleryKeyboardsTest : public GalleryTest {
protected:
    void OpenPage()
    {
        GalleryView& view = OpenShipped();
        ShowPageTitled(view, "Keyboards and piano rolls");
    }
    ParameterHost& Host() { return mView->GetPage()->GetHost(); }
    float Value(const std::string& name) { return Host().GetNormalised(*Host().FindId(name)); }
};

TEST_F(GalleryKeyboardsTest, APressedKeyWritesItsHeightAsVelocityUntilReleased)
{
    OpenPage();
    auto& keyboard = dynamic_cast<JuceVelmaraLib::SoftKeyboard&>(PageComponent("Soft Keys"));
    ASSERT_NE(keyboard.GetKey(4), nullptr);
    JuceVelmaraLib::IButton& key = *keyboard.GetKey(4);
    const juce::Point<int> at{key.getWidth() / 2, key.getHeight() * 3 / 4};
    Mouse(key, at, false);
    Mouse(key, at, true);
    const float expected =
        std::trunc(static_cast<float>(at.y) / static_cast<float>(key.getHeight()) * 127.0f) / 127.0f;
    EXPECT_NEAR(Value("Key 5"), expected, 1.5f / 127.0f);
    EXPECT_TRUE(key.GetToggleState());
    EXPECT_EQ(Value("Key 4"), 0.0f);
    Mouse(key, at, false);
    EXPECT_EQ(Value("Key 5"), 0.0f);
    EXPECT_FALSE(key.GetToggleState());
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
