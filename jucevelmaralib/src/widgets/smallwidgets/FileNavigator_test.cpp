/*
 * Drives FileNavigator through its Open methods, a slot and a mouse click, with a fake chooser in
 * place of the system dialog. The chooser returns a prepared answer and records the requests it
 * gets, TextModel records what is written to the parameter, and the journal records the signals in
 * order. Tests therefore set the answer first, open a chooser, and then compare these three
 * records. The files are real, because the navigator checks on disk what a path names.
 */
#include "jucevelmaralib/src/widgets/smallwidgets/FileNavigator.h"

#include "jucevelmaralib/src/widgets/smallwidgets/testing/FakeFileChooser.h"
#include "jucevelmaralib/src/widgets/smallwidgets/testing/SmallWidgetsTest.h"

#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/widgets/Tooltips/testing/MouseEvents.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::Testing::CallSlot;
using DeclarativeUI::Testing::RecordSignal;
using testing::ElementsAre;
using testing::IsEmpty;

// The XML in the tests spells this id out as param="5", so both have to change together.
constexpr int kPathParam = 5;

// Parameter 5 is a text parameter whose writes are recorded.
class TextModel : public Testing::ParameterModel {
public:
    IParameterController* CreateParameterController(std::uint32_t paramId,
                                                    DeclarativeUI::SmartComponent* component,
                                                    DeclarativeUI::IParameterView* view) override
    {
        if (paramId != kPathParam)
            return ParameterModel::CreateParameterController(paramId, component, view);
        // Kept so that SetPath can notify the navigator later. It stays null until an element
        // bound to parameter 5 is built, so SetPath must not be called before that.
        mView = view;
        return new TextController(*this);
    }
    // A text set elsewhere.
    void SetPath(const std::string& path)
    {
        // The text is stored before the notification, because the navigator answers by reading it
        // back through GetValueAsString.
        text = path;
        mView->UpdateViewFromModel(kPathParam);
    }

    std::string text;
    std::vector<std::string> writes;

private:
    class TextController : public DeclarativeUI::Test::FakeParameterController {
    public:
        explicit TextController(TextModel& model) : FakeParameterController({}), mModel(model) {}
        // UpdateViewFromModel ignores a controller that does not report raw data, so SetPath would
        // have no effect without this.
        bool IsRawData() const override { return true; }
        std::string GetValueAsString() const override { return mModel.text; }
        void SetRawValue(const void* bytes, std::uint32_t length, bool) override
        {
            // Built from the length, not up to the first zero byte, so the padding is recorded and
            // can be compared with Padded.
            mModel.writes.emplace_back(static_cast<const char*>(bytes), length);
        }

    private:
        TextModel& mModel;
    };

    DeclarativeUI::IParameterView* mView = nullptr;
};

class FileNavigatorTest : public Testing::SmallWidgetsTest {
protected:
    // Has to be set before a test builds its navigator, so that parameter 5 is served by this
    // model.
    FileNavigatorTest() { modelInUse = &textModel; }
    // The navigator refers to the model, the chooser and the journal, so it is destroyed here,
    // before those members.
    ~FileNavigatorTest() override { DestroyComponents(); }

    FileNavigator& BuildNavigator(const std::string& attributes, const std::string& children = "")
    {
        FileNavigator& navigator =
            BuildOne<FileNavigator>(R"(<file_navigator title="N" x="0" y="0" w="100" h="20" )" + attributes +
                                        ">" + children + "</file_navigator>",
                                    "N");
        // Replaces the native chooser before a test can open one; otherwise a real dialog would
        // appear.
        navigator.SetChooserPresenter(&chooser);
        for (const char* name : {"FileChanged", "MultiFileChanged", "FolderChanged"})
            RecordSignal<void(const std::string&)>(navigator, name, journal);
        RecordSignal<void()>(navigator, "FileChangedVoid", journal);
        return navigator;
    }
    std::string File(const std::string& name) { return Write(name, "x"); }
    std::string Root() const { return folder.Path().string(); }
    // The block WritePath sends: a path of 20 bytes gets 236 zeros. The path must not exceed 256
    // bytes, since the unsigned subtraction would wrap to a huge count.
    static std::string Padded(const std::string& path) { return path + std::string(256 - path.size(), '\0'); }

    TextModel textModel;
    Testing::FakeFileChooser chooser;
    std::vector<std::string> journal;
};

TEST_F(FileNavigatorTest, AChosenFileIsWrittenAndSent)
{
    FileNavigator& navigator = BuildNavigator(R"(param="5" wildcard="*.wav")");
    const std::string file = File("a.wav");
    chooser.answer = std::vector<std::string>{file};
    EXPECT_TRUE(navigator.OpenFileBrowser(true));
    // One write of the full block, although the signal below carries the bare path.
    EXPECT_THAT(textModel.writes, ElementsAre(Padded(file)));
    EXPECT_THAT(journal, ElementsAre("FileChanged(" + file + ")", "FileChangedVoid"));
    EXPECT_EQ(navigator.GetSelectedPath(), file);
    ASSERT_EQ(chooser.requests.size(), 1u);
    EXPECT_EQ(chooser.requests[0].title, "Please select a file to load...");
    EXPECT_EQ(chooser.requests[0].wildcard, "*.wav");
    EXPECT_EQ(chooser.requests[0].mode, FileChooserRequest::Mode::file);
}

TEST_F(FileNavigatorTest, APathLongerThanTheParameterHoldsIsRefused)
{
    FileNavigator& navigator = BuildNavigator(R"(param="5")");
    // Two parts of 150 bytes, since common file systems limit a single name to 255. With the slash
    // between them they make 301 bytes, over the limit whatever the test folder is called.
    const std::string longPath = File(std::string(150, 'a') + "/" + std::string(150, 'b'));
    ASSERT_GT(longPath.size(), 256u);
    chooser.answer = std::vector<std::string>{longPath};
    EXPECT_FALSE(navigator.OpenFileBrowser(true));
    EXPECT_THAT(textModel.writes, IsEmpty());
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_THAT(Lines("is longer than 256 bytes"), testing::Not(IsEmpty()));

    // Fills the path up to the limit exactly: a root of 20 bytes, the slash and 235 letters make
    // 256, the longest path that is still accepted.
    const std::string fits = Root() + "/" + std::string(255 - Root().size(), 'c');
    ASSERT_EQ(fits.size(), 256u);
    // File takes a name relative to the test folder, so the root and its slash are cut off again.
    File(fits.substr(Root().size() + 1));
    chooser.answer = std::vector<std::string>{fits};
    // The path is written even though notify is false, which silences only the signals.
    EXPECT_TRUE(navigator.OpenFileBrowser(false));
    EXPECT_THAT(textModel.writes, ElementsAre(Padded(fits)));
}

TEST_F(FileNavigatorTest, WithoutAParameterTheChoiceIsStillSent)
{
    FileNavigator& navigator = BuildNavigator("");
    const std::string file = File("a.wav");
    chooser.answer = std::vector<std::string>{file};
    EXPECT_TRUE(navigator.OpenFileBrowser(true));
    EXPECT_THAT(journal, ElementsAre("FileChanged(" + file + ")", "FileChangedVoid"));
    journal.clear();
    // The result still reports success when no signal is sent.
    EXPECT_TRUE(navigator.OpenFileBrowser(false));
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(FileNavigatorTest, CancelledMissingOrWrongKindsChangeNothing)
{
    FileNavigator& navigator = BuildNavigator(R"(param="5")");
    const std::string file = File("a.wav");
    // Three reasons for a refusal in file mode: the chooser was cancelled, the path is a folder,
    // or nothing exists there.
    for (const auto& answer :
         {std::optional<std::vector<std::string>>{}, std::optional<std::vector<std::string>>{{Root()}},
          std::optional<std::vector<std::string>>{{Root() + "/missing.wav"}}}) {
        chooser.answer = answer;
        EXPECT_FALSE(navigator.OpenFileBrowser(true));
    }
    // The same file that file mode would take is refused in folder mode.
    chooser.answer = std::vector<std::string>{file};
    EXPECT_FALSE(navigator.OpenFolderBrowser(true));
    // The first path is a proper file, so the refusal comes from the folder after it.
    chooser.answer = std::vector<std::string>{file, Root()};
    EXPECT_FALSE(navigator.OpenMultiFileBrowser(true));
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_EQ(navigator.GetSelectedPath(), "");
}

TEST_F(FileNavigatorTest, SeveralFilesAndFoldersAreSentWithTheirOwnSignals)
{
    FileNavigator& navigator = BuildNavigator(R"(param="5")");
    const std::string a = File("a.wav");
    const std::string b = File("b.wav");
    chooser.answer = std::vector<std::string>{a, b};
    EXPECT_TRUE(navigator.OpenMultiFileBrowser(true));
    chooser.answer = std::vector<std::string>{Root()};
    EXPECT_TRUE(navigator.OpenFolderBrowser(true));
    // The joined text ends in ";" even after the last file, and "FileChangedVoid" follows the
    // folder signal as well.
    EXPECT_THAT(journal, ElementsAre("MultiFileChanged(" + a + ";" + b + ";)", "FileChangedVoid",
                                     "FolderChanged(" + Root() + ")", "FileChangedVoid"));
    // Of the two files only the first reaches the parameter; the second write is the folder.
    EXPECT_THAT(textModel.writes, ElementsAre(Padded(a), Padded(Root())));
    EXPECT_EQ(chooser.requests[0].title, "Please select one or multiple files to load...");
    EXPECT_EQ(chooser.requests[1].title, "Please select a folder to load...");
}

TEST_F(FileNavigatorTest, TheChooserStartsInTheParametersPathOrTheDefaultPath)
{
    const std::string second = Root() + "/second";
    // Creates the folder before the navigator is built, because Create tests the default paths at
    // that moment and would skip one that is missing.
    File("second/x");
    FileNavigator& navigator = BuildNavigator(R"(param="5" default-path="/nowhere/first" default-path=")" +
                                              second + R"(" file-navigator-title="Pick")");
    EXPECT_EQ(navigator.GetDefaultPath(), second);
    textModel.SetPath("/from/the/parameter");
    // The results of both calls are ignored, since only the recorded requests matter here.
    navigator.OpenFileBrowser(true);
    // Any value above 0 turns the default path on, so the second request no longer starts in the
    // parameter's path.
    CallSlot<void(int)>(navigator, "UseDefaultPath", 1);
    navigator.OpenFolderBrowser(true);
    ASSERT_EQ(chooser.requests.size(), 2u);
    EXPECT_EQ(chooser.requests[0].startFolder, "/from/the/parameter");
    EXPECT_EQ(chooser.requests[1].startFolder, second);
    EXPECT_EQ(chooser.requests[0].title, "Pick");
    EXPECT_EQ(chooser.requests[1].title, "Pick");
}

TEST_F(FileNavigatorTest, AClickOnTheSelectorOpensTheFileChooser)
{
    BuildNavigator(R"(selector-name="Open")", R"(<smartcomponent title="Open" x="0" y="0" w="20" h="20"/>)");
    DeclarativeUI::SmartComponent& selector = Component("Open");
    // The press and the release together make the click that reaches ComponentClicked.
    selector.mouseDown(Testing::LeftMouseEvent(selector));
    selector.mouseUp(Testing::LeftMouseEvent(selector));
    // One request for one click. ASSERT stops the test before the next line reads an element that
    // may not exist.
    ASSERT_EQ(chooser.requests.size(), 1u);
    EXPECT_EQ(chooser.requests[0].mode, FileChooserRequest::Mode::file);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
