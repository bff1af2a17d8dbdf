#include "jucevelmaralib/src/dialogs/PopupsHelper.h"

#include "jucevelmaralib/src/dialogs/DialogComponents.h"
#include "jucevelmaralib/src/dialogs/MessagePopup.h"
#include "jucevelmaralib/src/dialogs/ProgressBarPopup.h"
#include "jucevelmaralib/src/dialogs/testing/PopupTestSupport.h"

#include "declarativecore/SShared.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::Testing::GuiFile;
using Testing::Click;
using Testing::PopupElement;

class TestStatusBar : public IStatusBar {
public:
    using IStatusBar::IStatusBar;
    bool IsRunning() const override { return false; }
    void Start(double*, bool, const std::string&) override {}
};

class PopupsHelperTest : public DeclarativeUI::Testing::BuilderTest {
protected:
    PopupsHelperTest()
    {
        RegisterDialogsComponents(builder->GetFactory());
        Testing::RegisterPlainButton(builder->GetFactory());
        builder->GetFactory().Register("teststatusbar", [](const DeclarativeUI::ComponentCreation& creation) {
            return std::make_unique<TestStatusBar>(creation.title);
        });
    }

    static std::string ProgressPopup(const std::string& name, const std::string& bar = "teststatusbar")
    {
        return PopupElement(
            "progressbar-popup", name,
            "<" + bar + " title=\"" + name + " ProgressBar\" x=\"0\" y=\"100\" w=\"300\" h=\"10\"/>");
    }
};

TEST_F(PopupsHelperTest, FindsThePopupsOfTheirClassesTheProgressPopupUnderThePrefix)
{
    ASSERT_TRUE(Build(GuiFile(
        "<components>" + PopupElement("message-popup", "MessagePopup") +
        ProgressPopup("Mixer ProgressBarPopup") + ProgressPopup("ProgressBarPopup") +
        "<smartcomponent w=\"FILL\" h=\"FILL\" x=\"0\" y=\"0\" title=\"TextInputPopup\"/></components>")))
        << builder->GetLastError();
    PopupsHelper helper("Mixer ");
    helper.Init(builder->GetShared());
    EXPECT_EQ(helper.GetMessagePopup(), &Component("MessagePopup"));
    EXPECT_EQ(helper.GetProgressPopup(), &Component("Mixer ProgressBarPopup"));
    EXPECT_EQ(helper.GetTextInputPopup(), nullptr);
}

TEST_F(PopupsHelperTest, ShowInfoMessageShowsTheMessagePopupWithOk)
{
    ASSERT_TRUE(
        Build(GuiFile("<components>" + PopupElement("message-popup", "MessagePopup") + "</components>")))
        << builder->GetLastError();
    auto& popup = dynamic_cast<MessagePopup&>(Component("MessagePopup"));
    popup.setVisible(false);
    PopupsHelper helper;
    helper.Init(builder->GetShared());
    helper.ShowInfoMessage("Saved", "The preset was saved.");
    EXPECT_TRUE(popup.isVisible());
    EXPECT_EQ(popup.GetTitleComponent()->GetText(), "Saved");
    EXPECT_EQ(popup.GetMessageComponent()->GetText(), "The preset was saved.");
    EXPECT_EQ(popup.GetButton(0)->GetText(), "Ok");
}

TEST_F(PopupsHelperTest, WithoutAMessagePopupNothingHappens)
{
    ASSERT_TRUE(Build(GuiFile("<components><smartcomponent w=\"FILL\" h=\"FILL\" x=\"0\" y=\"0\" "
                              "title=\"MessagePopup\"/></components>")));
    PopupsHelper helper;
    helper.Init(builder->GetShared());
    EXPECT_EQ(helper.GetMessagePopup(), nullptr);
    helper.ShowInfoMessage("Saved", "text");
}

TEST_F(PopupsHelperTest, CancelSetsTheFlagCallsTheCallbackAndCloses)
{
    ASSERT_TRUE(Build(GuiFile("<components>" + ProgressPopup("ProgressBarPopup") + "</components>")))
        << builder->GetLastError();
    auto& popup = dynamic_cast<ProgressBarPopup&>(Component("ProgressBarPopup"));
    ASSERT_NE(popup.GetProgressBar(), nullptr);
    int cancels = 0;
    popup.SetCancelCallback([&] { ++cancels; });
    for (int i = 0; i < 2; ++i) {
        popup.Show();
        EXPECT_EQ(popup.GetButton(0)->GetText(), "Cancel");
        Click(*popup.GetButton(0));
        EXPECT_FALSE(popup.isVisible());
    }
    EXPECT_EQ(cancels, 2);
    EXPECT_TRUE(popup.IsCancelled());
}

TEST_F(PopupsHelperTest, AProgressPopupWithoutItsBarFailsTheBuild)
{
    EXPECT_FALSE(Build(
        GuiFile("<components>" + ProgressPopup("ProgressBarPopup", "smartcomponent") + "</components>")));
    EXPECT_THAT(builder->GetLastError(),
                testing::HasSubstr("Missing mandatory ProgressBar in ProgressBarPopup"));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
