// The "Text boxes" page through the window: an editor's caret, which blinks on a timer of its own,
// exists only while its editor has the keyboard focus, so that a page of idle boxes does not wake
// the message thread for them.
#include "gallery/src/testing/GalleryTestSupport.h"

#include "jucevelmaralib/src/widgets/TextBoxes/TextBox.h"

#include <gtest/gtest.h>

namespace Velmara::Gallery::Testing {
namespace {

int Carets(const juce::Component& component)
{
    int count = dynamic_cast<const juce::CaretComponent*>(&component) != nullptr ? 1 : 0;
    for (const juce::Component* child : component.getChildren())
        count += Carets(*child);
    return count;
}

class GalleryTextBoxesTest : public GalleryTest {};

TEST_F(GalleryTextBoxesTest, OnlyTheEditorWithTheFocusHasACaret)
{
    GalleryView& view = OpenShipped();
    ShowPageTitled(view, "Text boxes");
    auto& first = dynamic_cast<JuceVelmaraLib::TextBox&>(PageComponent("String Box"));
    auto& second = dynamic_cast<JuceVelmaraLib::TextBox&>(PageComponent("Dec Box"));
    EXPECT_EQ(Carets(*mView), 0) << "no editor has the focus";

    Click(first);
    ASSERT_TRUE(first.GetEditor().hasKeyboardFocus(true));
    EXPECT_EQ(Carets(first.GetEditor()), 1);
    EXPECT_EQ(Carets(*mView), 1);

    Click(second);
    ASSERT_TRUE(second.GetEditor().hasKeyboardFocus(true));
    EXPECT_EQ(Carets(first.GetEditor()), 0) << "the caret goes with the focus";
    EXPECT_EQ(Carets(second.GetEditor()), 1);
    EXPECT_EQ(Carets(*mView), 1);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
