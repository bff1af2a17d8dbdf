/*
 * Builds a sample browser from XML text over a temporary sample folder and a model of parameters,
 * then drives it by clicks, slots and parameter changes. The results are read back from the rows
 * shown, the parameter texts, the recorded signals, the popup and the files on disk. A test
 * prepares its files and starting path first and then builds the browser, which opens on the bank
 * of that path. The list follows a confirmed deletion only after the posted calls are delivered.
 */
#include "jucevelmaralib/src/SampleBrowser/SampleBrowser.h"

#include "jucevelmaralib/src/Preset/testing/FakeSamplesManager.h"
#include "jucevelmaralib/src/SampleBrowser/SampleBrowserComponents.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/UIBuilder/testing/BuilderTestSupport.h"
#include "jucevelmaralib/src/dialogs/DialogComponents.h"
#include "jucevelmaralib/src/dialogs/MessagePopup.h"
#include "jucevelmaralib/src/dialogs/testing/PopupTestSupport.h"
#include "jucevelmaralib/src/widgets/Tooltips/testing/MouseEvents.h"
#include "jucevelmaralib/src/widgets/Tooltips/testing/ParameterModel.h"
#include "jucevelmaralib/src/widgets/lists/ListsComponents.h"

#include <gmock/gmock.h>

namespace fs = std::filesystem;

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::Testing::CallSlot;
using DeclarativeUI::Testing::DeliverPostedCalls;
using DeclarativeUI::Testing::GuiFile;
using DeclarativeUI::Testing::RecordSignal;
using Testing::FakeSamplesProvider;
using ::testing::HasSubstr;

// Parameter ids as the XML attributes use them. They are repeated there as plain text, such as
// param="11" for kSecondPath, so a changed number has to be changed in those strings too.
constexpr int kPath = 1;
constexpr int kCount = 2;
constexpr int kSelector = 10;
constexpr int kSecondPath = 11;
constexpr int kThreeItems = 12;

// Meant to be passed as the attributes of Element(): the leading ">" ends the browser's start tag
// early, and the last element is left open because Element() adds the ">" that closes it.
// Parameter 10 selects the slot, and 1 and 11 hold the paths of slots 0 and 1.
const std::string kTwoSlots =
    R"(><multiple_params title="slot" param="10"/><multiple_params title="a" param="1"/>)"
    R"(<multiple_params title="b" param="11"/)";

// The element text lands straight after "<", so it may carry attributes of its own, as in
// samplelist border="true". The closing "/>" is added here. The wildcard mixes upper and lower
// case on purpose for the tests: snare.WAV and pad.aiff are both expected in the lists.
std::string ListIn(const std::string& element, const std::string& name, int x)
{
    return R"(<zoomablecomponent title=")" + name + R"( View" x=")" + std::to_string(x) +
           R"(" y="0" w="100" h="250" attached_comp=")" + name + R"(">)" + "<" + element + R"( title=")" +
           name + R"(" x="0" y="0" w="100" h="250" wildcard="*.wav;*.AIFF"/></zoomablecomponent>)";
}

// The browser's children; `sampleList` and `bankList` are the lists' element names with extra
// attributes.
std::string Children(bool withUser = true, bool withClose = true,
                     const std::string& sampleList = "samplelist",
                     const std::string& bankList = "samplebanklist")
{
    // The bankList text is used for the factory list and again for the user list, so an attribute
    // given there reaches both.
    std::string children = ListIn(bankList, "SB_FactoryBankList", 0) +
                           ListIn(sampleList, "SB_SampleList", 200);
    // The user list and the two import buttons come and go together, since the browser refuses to
    // be built with only some of them.
    if (withUser)
        children += ListIn(bankList, "SB_UserBankList", 100) +
                    R"(<testbutton title="SB_ImportFolder" x="300" y="0" w="20" h="20"/>)"
                    R"(<testbutton title="SB_ImportSample" x="320" y="0" w="20" h="20"/>)";
    if (withClose)
        children += R"(<testbutton title="SB_Close" x="340" y="0" w="20" h="20"/>)";
    return children;
}

// Owns everything the browser works on: the parameters, the sample folder, the provider that
// points to it and the captured log. Each test gets fresh ones.
class SampleBrowserTest : public DeclarativeUI::Testing::BuilderTest {
protected:
    SampleBrowserTest()
    {
        model.AddData(kPath);
        model.AddData(kPath + 1);
        model.AddTexts(kCount, {"1", "2"});
        // Parameter 3 is a plain one rather than data, which lets a test offer it as a sample path
        // and be refused.
        model.Add(kCount + 1);
        model.AddTexts(kSelector, {"1", "2"});
        model.AddData(kSecondPath);
        model.AddTexts(kThreeItems, {"1", "2", "3"});
        // The files cover two factory banks and one user bank. notes.txt matches no wildcard and
        // must stay out of the lists, and snare.WAV has its suffix in capitals.
        for (const char* file : {"Factory/Drums/kick.wav", "Factory/Drums/snare.WAV",
                                 "Factory/Drums/notes.txt", "Factory/Pads/pad.aiff", "User/Mine/mine.wav"})
            samples.WriteFile(file, "RIFF");
        NewBuilder();
    }
    // The components have to go while the model, folder and provider still exist. Those are
    // members of this class and are destroyed before the base class destructor runs, so leaving
    // the work to the base would be too late.
    ~SampleBrowserTest() override { DestroyComponents(); }

    void NewBuilder()
    {
        // The registrations belong to the factory of one builder, so they are repeated for each
        // new one.
        ReplaceBuilder([this](DeclarativeUI::SmartComponent* newRoot) {
            auto fresh = std::make_unique<Testing::ModelBuilder>(newRoot, model);
            RegisterListsComponents(fresh->GetFactory());
            RegisterDialogsComponents(fresh->GetFactory());
            RegisterSampleBrowserComponents(fresh->GetFactory());
            Testing::RegisterPlainButton(fresh->GetFactory());
            return fresh;
        });
        // The provider is set on the new builder's shared data, so this must follow ReplaceBuilder
        // and come before a build.
        builder->GetShared().samplesProvider = &provider;
    }

    // The attributes are pasted just before the closing ">" of the start tag, which is what lets a
    // caller end the tag early and add child elements. The defaults set here, Drums, None and
    // Mine, are the names the tests expect.
    static std::string Element(const std::string& attributes, const std::string& children)
    {
        return R"(<samplebrowser title="SB" x="0" y="0" w="400" h="300" default-bank="Drums" )"
               R"(default-sample="None" default-user-bank="Mine" )" +
               attributes + ">" + children + "</samplebrowser>";
    }
    // The popup is declared beside the browser in the same file, so that confirmations and error
    // messages have a component to appear in and Popup() can find it.
    bool BuildWith(const std::string& attributes, const std::string& children)
    {
        return Build(GuiFile("<components>" + Testing::PopupElement("message-popup", "MessagePopup") +
                             Element(attributes, children) + "</components>"));
    }
    // Reports a failed build through EXPECT_TRUE, because the ASSERT macros can't be used in a
    // function that returns a value. The model's path should be set before this call when a test
    // wants the browser to open on a given sample.
    SampleBrowser& BuildBrowser(const std::string& attributes = R"(param="1")")
    {
        EXPECT_TRUE(BuildWith(attributes, Children())) << builder->GetLastError();
        auto& browser = Built<SampleBrowser>("SB");
        browser.Show();
        return browser;
    }
    // Expects the build to fail and hands back the builder's reason; a build that succeeds is
    // recorded as a test failure.
    std::string BuildError(const std::string& attributes, const std::string& children)
    {
        EXPECT_FALSE(BuildWith(attributes, children));
        return builder->GetLastError();
    }

    // Calls the mouse handlers directly, so neither a window nor a message loop is needed. The
    // cast to a reference throws std::bad_cast when the component is no SmartComponent.
    static void Click(juce::Component& component)
    {
        auto& smart = dynamic_cast<DeclarativeUI::SmartComponent&>(component);
        smart.mouseDown(Testing::LeftMouseEvent(smart));
        smart.mouseUp(Testing::LeftMouseEvent(smart));
    }
    // Finds a row by its visible text, without the file suffix. Throwing when there is none ends
    // the test with the row's name in the message instead of going on with a null pointer.
    static SampleBrowserItem& Row(SampleBrowserList& list, const std::string& shown)
    {
        for (int i = 0; i < list.GetRowCount(); ++i)
            if (list.GetRow(i)->GetText() == shown)
                return *list.GetRow(i);
        throw std::runtime_error("no row " + shown);
    }
    static std::vector<std::string> Shown(const SampleBrowserList& list)
    {
        std::vector<std::string> texts;
        for (int i = 0; i < list.GetRowCount(); ++i)
            texts.push_back(list.GetRow(i)->GetText());
        return texts;
    }
    std::string Root() const { return samples.Path().string(); }
    std::string PathText() { return model.parameters.at(kPath).text; }
    MessagePopup& Popup() { return Built<MessagePopup>("MessagePopup"); }
    std::string PopupMessage() { return Popup().GetMessageComponent()->GetText(); }

    // The order of these members matters: provider is initialised from samples.Path(), so samples
    // has to be declared before it.
    Testing::ParameterModel model;
    Velmara::Testing::TempFolder samples;
    FakeSamplesProvider provider{nullptr, samples.Path().string()};
    Velmara::Testing::LogCapture sampleLog = Velmara::Testing::LogCapture({"sample"}, "error");
};

TEST_F(SampleBrowserTest, AnEmptyPathShowsTheDefaultBankWithItsNoSampleRowHighlighted)
{
    SampleBrowser& browser = BuildBrowser();
    SampleBankList& banks = *browser.GetCurrentBankList();
    EXPECT_EQ(Shown(banks), (std::vector<std::string>{"Drums", "Pads"}));
    EXPECT_EQ(banks.GetSelectedName(), "Drums");
    // The row None stands for no sample and heads the default bank. The others are sorted and
    // shown without suffix, and notes.txt is filtered out.
    EXPECT_EQ(Shown(*browser.GetSampleList()), (std::vector<std::string>{"None", "kick", "snare"}));
    EXPECT_EQ(browser.GetSampleList()->GetSelectedIndex(), 0);
    SampleBrowserItem& drums = Row(banks, "Drums");
    ASSERT_NE(drums.GetLogo(), nullptr);
    EXPECT_EQ(drums.GetRemoveButton(), nullptr) << "a factory bank cannot be deleted";
    EXPECT_EQ(drums.getBounds(), juce::Rectangle<int>(0, 0, 91, 17));
    // The row is 91 by 17. The logo takes 0.9 x 17 = 15.3, which puts the text at 15 and leaves it
    // 91 - 15 = 76 wide.
    const juce::Rectangle<float> text = drums.Text().GetBounds();
    EXPECT_EQ(text.getX(), 15.0f) << "after the logo, 0.9 of the row's height";
    EXPECT_EQ(text.getWidth(), 76.0f);
    EXPECT_EQ(text.getHeight(), 17.0f);
}

// Three rows have four separators, read at y = 0, 30, 60 and 90. With row 0 selected, the first
// two touch it and are green, while the other two keep the red of the normal text.
TEST_F(SampleBrowserTest, SeparatorsAroundTheSelectedSampleTakeTheSelectedColour)
{
    EXPECT_TRUE(
        BuildWith(R"(param="1")", Children(true, true,
                                           R"(samplelist border="true" border-thickness="2" )"
                                           R"(text-color="FFFF0000" text-color-selected="FF00FF00")")))
        << builder->GetLastError();
    SampleBrowser& browser = Built<SampleBrowser>("SB");
    browser.Show();
    SampleList& list = *browser.GetSampleList();
    ASSERT_EQ(list.GetRowCount(), 3);
    ASSERT_EQ(list.GetSelectedIndex(), 0);
    // The image starts out cleared, so a separator that isn't drawn gives a transparent pixel that
    // equals neither colour.
    juce::Image image(juce::Image::ARGB, list.getWidth(), list.getHeight(), true);
    juce::Graphics g(image);
    list.paintEntireComponent(g, false);
    const juce::Colour selected(0xFF00FF00u);
    const juce::Colour normal(0xFFFF0000u);
    EXPECT_EQ(image.getPixelAt(1, 0), selected) << "above the selected row";
    EXPECT_EQ(image.getPixelAt(1, 30), selected) << "below the selected row";
    EXPECT_EQ(image.getPixelAt(1, 60), normal);
    EXPECT_EQ(image.getPixelAt(1, 90), normal) << "under the last row";
}

// One attribute serves both lists: Pads removes a factory bank and Mine a user bank. The Keep
// folder leaves the user list with one bank to show.
TEST_F(SampleBrowserTest, IgnoredBanksAreHiddenFromBothBankLists)
{
    samples.MakeFolder("User/Keep");
    EXPECT_TRUE(BuildWith(R"(param="1")",
                          Children(true, true, "samplelist", R"(samplebanklist ignore-banks="Pads,Mine")")))
        << builder->GetLastError();
    SampleBrowser& browser = Built<SampleBrowser>("SB");
    browser.Show();
    EXPECT_EQ(Shown(*browser.GetCurrentBankList()), (std::vector<std::string>{"Drums"}));
    // The slot passes on value > 0, so 0 asks for the user banks.
    CallSlot<void(int)>(browser, "ViewFactoryBankList", 0);
    EXPECT_EQ(Shown(*browser.GetCurrentBankList()), (std::vector<std::string>{"Keep"}));
}

// The marker file in the isolated home turns the mode on. The remove button then exists on a
// factory row, but a click on it neither asks for confirmation nor touches the folder.
TEST_F(SampleBrowserTest, InSoundDesignModeFactoryRowsShowARemoveButtonThatDeletesNothing)
{
    Velmara::Testing::IsolatedHome home;
    home.root.WriteFile("home/.local/share/Velmara/TessaroCenter/sounddesignmode.txt", "1");
    SampleBrowser& browser = BuildBrowser();
    SampleBrowserItem& drums = Row(*browser.GetCurrentBankList(), "Drums");
    ASSERT_NE(drums.GetRemoveButton(), nullptr);
    Click(*drums.GetRemoveButton());
    EXPECT_FALSE(Popup().isVisible());
    EXPECT_TRUE(fs::exists(samples.Path() / "Factory" / "Drums"));
}

TEST_F(SampleBrowserTest, PickingABankThenASampleWritesTheSamplesPath)
{
    SampleBrowser& browser = BuildBrowser();
    std::vector<std::string> names;
    RecordSignal<void(const std::string&)>(browser, "FileNameChanged", names);
    Click(Row(*browser.GetCurrentBankList(), "Pads"));
    // Pads isn't the default bank, so its list has no None row.
    EXPECT_EQ(Shown(*browser.GetSampleList()), (std::vector<std::string>{"pad"}));
    Click(Row(*browser.GetSampleList(), "pad"));
    EXPECT_EQ(PathText(), samples.Path().generic_string() + "/Factory/Pads/pad.aiff");
    // Only the last announcement is checked, so the test holds however many came before it. The
    // signal carries the shown name, while the parameter gets the full path with its suffix.
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.back(), "FileNameChanged(pad)");
    EXPECT_EQ(browser.GetSampleList()->GetSelectedName(), "pad");
    EXPECT_EQ(browser.GetCurrentBankList()->GetSelectedName(), "Pads");
}

TEST_F(SampleBrowserTest, AUserSampleShowsTheUserBanksAfterTheDefaultOne)
{
    samples.MakeFolder("User/Other");
    // The path is in the model before the build, so the browser has to work out the user view, the
    // bank and the sample from it.
    model.parameters[kPath].text = Root() + "/User/Mine/mine.wav";
    SampleBrowser& browser = BuildBrowser();
    EXPECT_EQ(browser.GetCurrentBankList(), &Built<SampleBankList>("SB_UserBankList"));
    EXPECT_EQ(Shown(*browser.GetCurrentBankList()), (std::vector<std::string>{"Mine", "Other"}));
    EXPECT_EQ(browser.GetSampleList()->GetSelectedName(), "mine");
}

// A selection leaves each row's remove glyph at 0.7 of the text colour's alpha, and a later layout
// sets it to 0.1. Both apply to the selected row and to the other one alike, so the order of the
// last selection and layout decides what is seen.
TEST_F(SampleBrowserTest, ARemoveGlyphIsFaintAfterALayoutAndStrongerAfterASelection)
{
    samples.WriteFile("User/Mine/other.wav", "RIFF");
    model.parameters[kPath].text = Root() + "/User/Mine/mine.wav";
    SampleList& list = *BuildBrowser().GetSampleList();
    for (const char* shown : {"mine", "other"}) {
        SampleBrowserItem& row = Row(list, shown);
        ASSERT_NE(row.GetRemoveButton(), nullptr) << shown;
        EXPECT_EQ(row.GetRemoveButton()->Text().GetTextColour(), row.Text().GetTextColour().withAlpha(0.7f))
            << shown;
    }
    list.LayoutOwnedChildren();
    for (const char* shown : {"mine", "other"}) {
        SampleBrowserItem& row = Row(list, shown);
        EXPECT_EQ(row.GetRemoveButton()->Text().GetTextColour(), row.Text().GetTextColour().withAlpha(0.1f))
            << shown;
    }
}

// Walks through both answers of the popup: button 2 keeps the file, button 1 deletes it and emits
// RemovedSample with the full path. The file and the signal change at once, but the rows stay as
// they were until the browser gets its posted message.
TEST_F(SampleBrowserTest, DeletingASampleWaitsForTheConfirmation)
{
    model.parameters[kPath].text = Root() + "/User/Mine/mine.wav";
    samples.WriteFile("User/Mine/other.wav", "RIFF");
    SampleBrowser& browser = BuildBrowser();
    std::vector<std::string> removed;
    RecordSignal<void(const std::string&)>(browser, "RemovedSample", removed);
    SampleBrowserItem& row = Row(*browser.GetSampleList(), "other");
    ASSERT_NE(row.GetRemoveButton(), nullptr);
    Click(*row.GetRemoveButton());
    ASSERT_TRUE(Popup().isVisible());
    EXPECT_EQ(PopupMessage(),
              "Are you sure you want to delete sample other ? This will affect all presets using "
              "this sample.\nIf this sample was used in the current preset, it will be removed as well.");
    Click(Component("MessagePopup Buttons 2"));
    EXPECT_TRUE(fs::exists(samples.Path() / "User/Mine/other.wav")) << "cancelled";
    Click(*Row(*browser.GetSampleList(), "other").GetRemoveButton());
    Click(Component("MessagePopup Buttons 1"));
    EXPECT_FALSE(fs::exists(samples.Path() / "User/Mine/other.wav"));
    EXPECT_EQ(removed, (std::vector<std::string>{"RemovedSample(" + samples.Path().generic_string() +
                                                 "/User/Mine/other.wav)"}));
    EXPECT_EQ(Shown(*browser.GetSampleList()), (std::vector<std::string>{"mine", "other"}))
        << "until the message";
    // Runs the posted message by hand, as no message loop is running here; only then is the list
    // filled again.
    DeliverPostedCalls();
    EXPECT_EQ(Shown(*browser.GetSampleList()), (std::vector<std::string>{"mine"}));
}

// The link leads to a folder outside the sample root. A removal that followed it would delete
// keep.wav, so that file is what the test watches.
TEST_F(SampleBrowserTest, DeletingALinkedBankRemovesTheLinkAndNothingOutsideTheRoot)
{
    Velmara::Testing::TempFolder outside;
    outside.WriteFile("Kept/keep.wav", "RIFF");
    fs::create_directory_symlink(outside.Path() / "Kept", samples.Path() / "User" / "Linked");
    model.parameters[kPath].text = Root() + "/User/Mine/mine.wav";
    SampleBrowser& browser = BuildBrowser();
    browser.OnBankRemoveConfirmed("Linked");
    // symlink_status looks at the link itself. A plain exists() on the path would follow it and
    // answer for the target.
    EXPECT_FALSE(fs::exists(fs::symlink_status(samples.Path() / "User" / "Linked")));
    EXPECT_TRUE(fs::exists(outside.Path() / "Kept" / "keep.wav"));
    browser.OnSampleRemoveConfirmed((outside.Path() / "Kept" / "keep.wav").string());
    EXPECT_TRUE(fs::exists(outside.Path() / "Kept" / "keep.wav")) << "a path outside the root is refused";
}

// Checks both sides of the limit: 256 bytes reach the parameter, 257 don't and leave the earlier
// text in place. The log line quotes the whole path, while the popup gives only the reason.
TEST_F(SampleBrowserTest, APathOverTheLimitIsRefusedWithBothTextsAndTheParameterKept)
{
    SampleBrowser& browser = BuildBrowser();
    model.parameters[kPath].text = "kept";
    browser.OnSampleChosen(std::string(256, 'a'), false);
    EXPECT_EQ(PathText(), std::string(256, 'a')) << "256 bytes are written";
    browser.OnSampleChosen(std::string(257, 'b'), false);
    EXPECT_EQ(PathText(), std::string(256, 'a'));
    EXPECT_EQ(
        sampleLog
            .LinesWith("The selected sample path is too long to be loaded. (" + std::string(257, 'b') + ").")
            .size(),
        1u);
    EXPECT_TRUE(Popup().isVisible());
    EXPECT_EQ(PopupMessage(), "Failed to load sample: Sample path is too long.");
}

// The banks run Drums, E1, E2, Pads, Zed, with the default one first. Going forward from snare,
// the last sample of Drums, passes the two empty banks and lands on pad.
TEST_F(SampleBrowserTest, LoadNextSkipsEmptyBanksAndLoadPreviousWrapsToTheLastSample)
{
    samples.MakeFolder("Factory/E1");
    samples.MakeFolder("Factory/E2");
    samples.WriteFile("Factory/Zed/z1.wav", "RIFF");
    samples.WriteFile("Factory/Zed/z2.wav", "RIFF");
    model.parameters[kPath].text = Root() + "/Factory/Drums/snare.WAV";
    SampleBrowser& browser = BuildBrowser();
    CallSlot<void()>(browser, "LoadNext");
    EXPECT_EQ(PathText(), samples.Path().generic_string() + "/Factory/Pads/pad.aiff")
        << "Drums, then the empty E1 and E2, then Pads";
    // Back from kick comes the None row, which is written as an empty path. One more step back
    // leaves the first bank and wraps to z2, the last sample of Zed.
    model.SetText(kPath, Root() + "/Factory/Drums/kick.wav");
    CallSlot<void()>(browser, "LoadPrevious");
    EXPECT_EQ(PathText(), "") << "the default row first";
    CallSlot<void()>(browser, "LoadPrevious");
    EXPECT_EQ(PathText(), samples.Path().generic_string() + "/Factory/Zed/z2.wav");
}

// User/Mine already holds a mine.wav, so the copy becomes mine(1).wav. The differing content,
// "new" against "RIFF", shows that the parameter points to the imported file and not to the older
// one.
TEST_F(SampleBrowserTest, ASampleImportLoadsTheCopyInTheDefaultUserBank)
{
    Velmara::Testing::TempFolder source;
    source.WriteFile("mine.wav", "new");
    SampleBrowser& browser = BuildBrowser();
    CallSlot<void(const std::string&)>(browser, "AddSample", (source.Path() / "mine.wav").string());
    const std::string copy = samples.Path().generic_string() + "/User/Mine/mine(1).wav";
    EXPECT_EQ(PathText(), copy);
    EXPECT_EQ(Velmara::Testing::ReadFile(copy), "new");
    EXPECT_EQ(browser.GetCurrentBankList(), &Built<SampleBankList>("SB_UserBankList"));
    EXPECT_EQ(browser.GetSampleList()->GetSelectedName(), "mine(1)");
}

TEST_F(SampleBrowserTest, AFolderImportedTwiceBecomesTwoUserBanksOfItsWavFiles)
{
    Velmara::Testing::TempFolder source;
    for (const char* file : {"Kit/a.wav", "Kit/b.txt"})
        source.WriteFile(file, "x");
    SampleBrowser& browser = BuildBrowser();
    CallSlot<void(const std::string&)>(browser, "AddFolder", (source.Path() / "Kit").string());
    CallSlot<void(const std::string&)>(browser, "AddFolder", (source.Path() / "Kit").string());
    // Mine leads although Kit sorts before it, because it is the default user bank. The second
    // import of the same folder gets a number instead of merging with the first, and the browser
    // moves to it.
    EXPECT_EQ(Shown(*browser.GetCurrentBankList()), (std::vector<std::string>{"Mine", "Kit", "Kit(1)"}));
    EXPECT_EQ(browser.GetBrowsedBank(), "Kit(1)");
    EXPECT_EQ(Shown(*browser.GetSampleList()), (std::vector<std::string>{"a"}));
}

TEST_F(SampleBrowserTest, AFolderThatCannotBeImportedIsLoggedAndShown)
{
    Velmara::Testing::TempFolder source;
    source.WriteFile("Kit/a.wav", "x");
    SampleBrowser& browser = BuildBrowser();
    // A plain file in place of the User folder makes creating a directory below it fail whatever
    // rights the account has, which a test based on permissions could not promise. The swap
    // follows the build, so the browser itself starts normally.
    fs::remove_all(samples.Path() / "User");
    samples.WriteFile("User", "a file where the user banks should be");
    browser.AddFolder((source.Path() / "Kit").string(), true);
    EXPECT_EQ(sampleLog.LinesWith("Cannot create directory ").size(), 1u) << sampleLog.Text();
    EXPECT_TRUE(Popup().isVisible());
    EXPECT_EQ(PopupMessage(), "Failed to import " + (source.Path() / "Kit").string() + ".");
}

// One faulty declaration: what names it in a failure message, and error is text that the builder's
// last error must contain.
struct ConfigurationCase {
    const char* what;
    std::string attributes;
    std::string children;
    std::string error;
};

TEST_F(SampleBrowserTest, AMisdeclaredBrowserFailsWithItsReason)
{
    const std::vector<ConfigurationCase> cases = {
        {"no close button", R"(param="1")", Children(true, false),
         "SampleBrowser : couldn't find close button."},
        {"a user list without import buttons", R"(param="1")",
         ListIn("samplebanklist", "SB_FactoryBankList", 0) + ListIn("samplelist", "SB_SampleList", 200) +
             ListIn("samplebanklist", "SB_UserBankList", 100) +
             R"(<testbutton title="SB_Close" x="0" y="0" w="9" h="9"/>)",
         "SampleBrowser : To support user sample, define all children SB_UserBankList, SB_ImportFolder, "
         "SB_ImportSample. Define none of them to support only Factory samples"},
        {"a path that is no data", R"(param="3")", Children(),
         "SampleBrowser : Sample path param must be a data."},
    };
    // A new builder for each case keeps the components and the error of the case before out of
    // this one.
    for (const ConfigurationCase& c : cases) {
        NewBuilder();
        EXPECT_THAT(BuildError(c.attributes, c.children), HasSubstr(c.error)) << c.what;
    }
}

// The selector starts at the first slot, so the browser opens on Pads. Slot numbers in the signal
// count from 0, which makes parameter 11 slot 1 and its announcement mine@1.
TEST_F(SampleBrowserTest, EachSlotAnnouncesItsSampleAndTheSelectedSlotIsShown)
{
    model.parameters[kPath].text = Root() + "/Factory/Pads/pad.aiff";
    SampleBrowser& browser = BuildBrowser(kTwoSlots);
    EXPECT_EQ(browser.GetCurrentBank(), "Pads");
    std::vector<std::string> names;
    DeclarativeUI::SignalSlotEntry entry;
    ASSERT_TRUE(browser.GetSignal(entry, "FileNameChangedOnIdx"));
    // The entry holds a pointer to the signal inside a boost::any. The cast must name exactly the
    // type declared in SampleBrowserSignals, or boost::any_cast throws.
    boost::any_cast<boost::signals2::signal<void(const std::string&, int)>*>(entry.value)
        ->connect([&names](const std::string& name, int slot) {
            names.push_back(name + "@" + std::to_string(slot));
        });
    model.SetText(kSecondPath, Root() + "/User/Mine/mine.wav");
    EXPECT_EQ(names, (std::vector<std::string>{"mine@1"}));
    EXPECT_EQ(browser.GetCurrentBank(), "Pads") << "another slot's change moves nothing";
    model.Set(kSelector, 1.0f);
    EXPECT_EQ(browser.GetCurrentFolder(), "User");
    EXPECT_EQ(browser.GetCurrentBank(), "Mine");
    EXPECT_EQ(names.back(), "mine@1");
    // With slot 1 selected, the choice goes to parameter 11 and parameter 1 is left alone.
    browser.OnSampleChosen(Root() + "/Factory/Drums/kick.wav", false);
    EXPECT_EQ(model.parameters.at(kSecondPath).text, Root() + "/Factory/Drums/kick.wav");
    EXPECT_EQ(PathText(), Root() + "/Factory/Pads/pad.aiff") << "the first slot keeps its sample";
}

// Each slot has a switch beside its path: at 1.0 the browser shows the slot's sample, at 0.0 the
// default factory bank. The first slot starts on and the second off, so moving the selector shows
// both behaviours.
TEST_F(SampleBrowserTest, WithAdditionalParametersEachSlotsSwitchDecidesWhatTheBrowserShows)
{
    constexpr int kExtraA = 20;
    constexpr int kExtraB = 21;
    model.Add(kExtraA, 0, 1.0f);
    model.Add(kExtraB, 0, 0.0f);
    model.parameters[kPath].text = Root() + "/User/Mine/mine.wav";
    model.parameters[kSecondPath].text = Root() + "/Factory/Pads/pad.aiff";
    // kTwoSlots ends in an unclosed element, so the text added here begins with ">" to close it
    // and again leaves its own last element for Element() to close.
    SampleBrowser& browser =
        BuildBrowser(R"(additional-parameters="1")" + kTwoSlots +
                     R"(><multiple_params title="x" param="20"/><multiple_params title="y" param="21"/)");
    EXPECT_EQ(browser.GetCurrentBank(), "Mine") << "slot 1's switch is on: its sample is shown";
    std::vector<std::string> journal;
    RecordSignal<void(int)>(browser, "SwitchedToFactoryBankList", journal);
    RecordSignal<void(int)>(browser, "AdditionalDisplaySelected", journal);

    model.Set(kSelector, 1.0f);
    EXPECT_EQ(browser.GetCurrentFolder(), "Factory");
    EXPECT_EQ(browser.GetCurrentBank(), "Drums")
        << "slot 2's switch is off: the default bank, not its sample's";
    EXPECT_EQ(journal,
              (std::vector<std::string>{"SwitchedToFactoryBankList(1)", "AdditionalDisplaySelected(0)"}));

    // Traced with the factory view open and Drums selected: trigger 1 writes 0.0, trigger 0 writes
    // 1.0, and the factory button writes 0.0 because Drums is the default bank. The order matters,
    // as the 1.0 of the second case makes the 0.0 of the third a visible change.
    const struct {
        const char* slot;
        int argument;
        float written;
    } cases[] = {{"AdditionalParamTrigger", 1, 0.0f},
                 {"AdditionalParamTrigger", 0, 1.0f},
                 {"FactoryButtonClicked", 0, 0.0f}};
    for (const auto& c : cases) {
        // This slot is registered without an argument, so it has to be called with its own
        // signature, and the argument of its case is unused.
        if (std::string(c.slot) == "FactoryButtonClicked")
            CallSlot<void()>(browser, c.slot);
        else
            CallSlot<void(int)>(browser, c.slot, c.argument);
        EXPECT_EQ(model.parameters.at(kExtraB).value, c.written) << c.slot << " " << c.argument;
    }
    EXPECT_EQ(model.parameters.at(kExtraA).value, 1.0f) << "only the current slot's switch is written";
}

// The list reports the key as handled both times, so the return value says nothing about closing.
// What differs is the selection: an empty name clears it and the browser stays open.
TEST_F(SampleBrowserTest, ReturnOnAChosenSampleClosesTheBrowser)
{
    SampleBrowser& browser = BuildBrowser();
    SampleList& list = *browser.GetSampleList();
    list.SelectItemByName("");
    EXPECT_TRUE(list.keyPressed(juce::KeyPress(juce::KeyPress::returnKey)));
    EXPECT_TRUE(browser.isVisible()) << "nothing selected";
    Click(Row(list, "kick"));
    EXPECT_TRUE(list.keyPressed(juce::KeyPress(juce::KeyPress::returnKey)));
    EXPECT_FALSE(browser.isVisible());
}

// The paths arrive in one text joined by ";". Unlike a single import, which loads its copy, this
// leaves the parameter empty but still shows the user bank with the new files in it.
TEST_F(SampleBrowserTest, ImportingSeveralSamplesChoosesNoneOfThem)
{
    Velmara::Testing::TempFolder source;
    const std::string a = source.WriteFile("a.wav", "a");
    const std::string b = source.WriteFile("b.wav", "b");
    SampleBrowser& browser = BuildBrowser();
    CallSlot<void(const std::string&)>(browser, "AddSamples", a + ";" + b);
    EXPECT_EQ(PathText(), "");
    EXPECT_EQ(Shown(*browser.GetSampleList()), (std::vector<std::string>{"a", "b", "mine"}));
}

// The children and parameters are those of a working browser, so the empty root folder is the one
// reason left for the build to fail. The provider has to be exchanged before the build.
TEST_F(SampleBrowserTest, ABrowserWithoutASampleFolderCannotBeBuilt)
{
    FakeSamplesProvider noFolder{nullptr, {}};
    builder->GetShared().samplesProvider = &noFolder;
    EXPECT_THAT(BuildError(R"(param="1")", Children()),
                HasSubstr("SampleBrowser : sample root folder not defined."));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
