/*
 * Drives the file browser widget as a user would: each test builds it from XML over real files in
 * a temporary folder, clicks it, picks menu items and answers popups. Three things are observed:
 * the text signals recorded in order, the widget's own state, and the parameters in a small model
 * that stands behind bound browsers. A test must build the element before it touches the browser,
 * since the component and the signal recording exist only after a successful build. The fixture
 * creates its files first, because a folder that doesn't exist fails the build.
 */
#include "jucevelmaralib/src/PresetWidgets/MiniFileBrowser.h"
#include "jucevelmaralib/src/PresetWidgets/MiniFileBrowserControlled.h"

#include "jucevelmaralib/src/PresetWidgets/testing/SharedPopupsTestSupport.h"

#include "jucevelmaralib/src/UIBuilder/testing/BuilderTestSupport.h"
#include "jucevelmaralib/src/dialogs/MessagePopup.h"
#include "jucevelmaralib/src/graphics/testing/ScopedMenuPresenter.h"
#include "jucevelmaralib/src/midi/BasicMidiAssignmentManager.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextBox.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextInputPopup.h"
#include "jucevelmaralib/src/widgets/smallwidgets/testing/FakeFileChooser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {
namespace MiniFileBrowserTests {

using DeclarativeUI::IParameterView;

// Data parameters (ids 1 and 2) and a number parameter (id 3): a write is kept and, like the
// program's parameters, told back to every bound view.
struct DataParameters {
    // The views are plain pointers that this struct doesn't own, so a parameter may be set only
    // while the views registered for it are alive.
    struct Parameter {
        std::string text{};
        bool data = true;
        std::set<IParameterView*> views{};
    };
    // The text is stored before the views are told, so a view that reads the parameter back during
    // the update finds the new value. An unknown id throws from at().
    void Set(int id, const std::string& text)
    {
        parameters.at(id).text = text;
        for (IParameterView* view : parameters.at(id).views)
            view->UpdateViewFromModel(static_cast<std::uint32_t>(id));
    }
    // Parameter 3 is the one that isn't data; the configuration test binds it to provoke the two
    // "must be a data" errors.
    std::map<int, Parameter> parameters = {{1, {}}, {2, {}}, {3, {.data = false}}};
};

// Holds no value of its own, just the model and an id, so several controllers for one id agree
// with each other.
class DataController : public DeclarativeUI::Test::FakeParameterController {
public:
    DataController(DataParameters& model, int id) : FakeParameterController({}), mModel(model), mId(id) {}
    std::string GetValueAsString() const override { return mModel.parameters.at(mId).text; }
    bool IsRawData() const override { return mModel.parameters.at(mId).data; }
    // A fixed size, independent of the text held at the moment.
    int GetDataSize() const override { return 256; }
    // Takes a raw buffer, as a data parameter is written, and keeps it as text. The value is
    // stored even without notification; notify only decides whether the bound views hear of it.
    void SetRawValue(const void* bytes, std::uint32_t size, bool notify) override
    {
        const std::string text(static_cast<const char*>(bytes), size);
        // Going through c_str() cuts the text at the first zero byte, so a terminated or padded
        // buffer such as "ab\0\0" is stored as "ab", and comparisons with plain strings hold.
        mModel.parameters.at(mId).text = text.c_str();
        // Set assigns the stored text to itself, which is harmless, and then tells the views.
        if (notify)
            mModel.Set(mId, mModel.parameters.at(mId).text);
    }

private:
    DataParameters& mModel;
    int mId;
};

class DataBuilder : public DeclarativeUI::Testing::TestBuilder {
public:
    DataBuilder(DeclarativeUI::SmartComponent* root, DataParameters& model)
        : TestBuilder(root, BasicMidiAssignmentManager::GetInstance()), mModel(model)
    {}
    // Registers the view with the model, which is how later changes reach the widget, and answers
    // null for an id the model doesn't have. The builder keeps no pointer to the controller it
    // returns.
    IParameterController* CreateParameterController(std::uint32_t paramId, DeclarativeUI::SmartComponent*,
                                                    IParameterView* view) override
    {
        const int id = static_cast<int>(paramId);
        if (!mModel.parameters.contains(id))
            return nullptr;
        if (view != nullptr)
            mModel.parameters.at(id).views.insert(view);
        return new DataController(mModel, id);
    }

private:
    DataParameters& mModel;
};

// Files: "Factory" (read-only) with Soft.xml, "User" with Mine.xml and Other.xml.
class MiniFileBrowserTest : public DeclarativeUI::Testing::BuilderTest {
protected:
    // Runs before any build, so the folders named in the XML already exist by then.
    MiniFileBrowserTest()
    {
        factorySoft = Touch("Files/Factory/Soft.xml");
        userMine = Touch("Files/User/Mine.xml");
        userOther = Touch("Files/User/Other.xml");
    }
    // Components must go while this class's members still exist: controllers refer to the model
    // and the signal connections append to the recorded texts, and both would be gone by the time
    // the base destructor runs.
    ~MiniFileBrowserTest() override { DestroyComponents(); }

    std::string Touch(const std::string& relative)
    {
        return std::filesystem::path(folder.WriteFile(relative, "<curve/>")).generic_string();
    }
    // Returns the path in the platform's own form, so tests convert it where they compare it with
    // a generic path.
    std::string FilesFolder(const std::string& name) const
    {
        return (folder.Path() / "Files" / name).string();
    }
    // The usual children: both folders and every action (new files ".xml").
    std::string Children() const
    {
        // The order matters: it sets the order of the menu and of name lookup, and User, as the
        // last writable folder, becomes the target of "Save as...".
        return "<folder path=\"" + FilesFolder("Factory") + "\" is-read-only=\"1\"/>" + "<folder path=\"" +
               FilesFolder("User") + "\"/><separator/><save/><save_as extension=\".xml\"/><delete/><open/>";
    }
    // The title has to stay "Curves", since the fixture finds the browser by that name.
    std::string Element(const std::string& attributes, const std::string& children) const
    {
        return "<mini_file_browser title=\"Curves\" x=\"0\" y=\"0\" w=\"120\" h=\"20\" " + attributes + ">" +
               children + "</mini_file_browser>";
    }

    // Can be called repeatedly in one test, as each call starts with a fresh builder. Without
    // popups, the shared name input and message box are left out, which lets a test check that a
    // missing one is reported.
    bool BuildElement(const std::string& element, bool withPopups = true)
    {
        ReplaceBuilder([this](DeclarativeUI::SmartComponent* newRoot) {
            auto fresh = std::make_unique<DataBuilder>(newRoot, model);
            Testing::RegisterWidgetsWithPopups(fresh->GetFactory());
            return fresh;
        });
        const std::string popups = withPopups ? Testing::SharedPopupElements() : std::string();
        const bool built =
            Build(DeclarativeUI::Testing::GuiFile("<components>" + popups + element + "</components>"));
        // After a failed build there may be no browser to connect to, so listening is skipped and
        // the caller just gets false.
        if (built)
            Listen();
        return built;
    }
    // These casts are to references, so a component of the wrong type throws instead of handing a
    // null pointer to the test.
    MiniFileBrowser& Browser() { return dynamic_cast<MiniFileBrowser&>(Component("Curves")); }
    TextInputPopup& NameInput() { return dynamic_cast<TextInputPopup&>(Component("TextInputPopup")); }
    MessagePopup& Message() { return dynamic_cast<MessagePopup&>(Component(kMessagePopupName)); }

    // Every text signal appends "<signal>=<text>".
    void Listen()
    {
        for (const char* name :
             {"FilePathChanged", "FileNameWithExtensionChanged", "FileNameChanged", "SaveFile"}) {
            DeclarativeUI::SignalSlotEntry entry;
            // ASSERT_TRUE returns from the enclosing function, which therefore has to return void;
            // a missing signal ends the listening, not the test itself.
            ASSERT_TRUE(Browser().GetSignal(entry, name)) << name;
            // The signal arrives as a type-erased pointer, and any_cast throws unless the
            // signature matches exactly.
            boost::any_cast<boost::signals2::signal<void(const std::string&)>*>(entry.value)
                ->connect([this, name](const std::string& text) {
                    sent.push_back(std::string(name) + "=" + text);
                });
        }
    }
    // Picks out one signal's texts in the order sent: "FileNameChanged=b" gives "b" for
    // "FileNameChanged". A signal sent with empty text gives an empty string, which differs from
    // no entry at all.
    std::vector<std::string> Sent(const std::string& signal) const
    {
        std::vector<std::string> texts;
        for (const std::string& line : sent)
            if (line.starts_with(signal + "="))
                texts.push_back(line.substr(signal.size() + 1));
        return texts;
    }

    // Clicks the browser and chooses the item of that text (nothing for an empty text); answers the
    // texts of the menu's items.
    std::vector<std::string> ClickAndChoose(const std::string& choice)
    {
        std::vector<std::string> texts;
        // Takes the place of the real popup until this function returns. The callback fills the
        // local list during the click below, so the list is complete when it is returned.
        Testing::ScopedMenuPresenter presenter([&](juce::PopupMenu& menu, const juce::PopupMenu::Options&) {
            // Zero is JUCE's result for a menu closed without a choice, so a text that matches no
            // item leaves the browser as it was.
            int chosen = 0;
            for (juce::PopupMenu::MenuItemIterator it(menu); it.next();) {
                const juce::PopupMenu::Item& item = it.getItem();
                // Separators are left out, so expected lists name just the real items.
                if (item.isSeparator)
                    continue;
                texts.push_back(item.text.toStdString());
                if (texts.back() == choice)
                    chosen = item.itemID;
            }
            return chosen;
        });
        Testing::Click(Browser(), false);
        return texts;
    }
    void TypeName(const std::string& name)
    {
        TextBox& entry = *NameInput().GetEntry();
        // The text is set without notifying listeners, so the handler is called by hand on the
        // next line; otherwise the popup wouldn't learn of the typed name before its first button
        // is clicked.
        entry.GetEditor().setText(juce::String::fromUTF8(name.c_str()), false);
        entry.textEditorTextChanged(entry.GetEditor());
        Testing::Click(*NameInput().GetButton(0));
    }

    DataParameters model;
    // Grows over the whole test; tests that care about one step clear it just before.
    std::vector<std::string> sent;
    std::string factorySoft, userMine, userOther;
};

TEST_F(MiniFileBrowserTest, TheExtensionsTakeFilesOfAnyCaseAndListThemWithoutExtension)
{
    Touch("Samples/a.wav");
    Touch("Samples/b.MID");
    Touch("Samples/c.txt");
    ASSERT_TRUE(BuildElement(Element("extension=\"*.WAV;.Mid\" empty-selection-text=\"No sample\"",
                                     "<folder path=\"" + (folder.Path() / "Samples").string() + "\"/>")))
        << builder->GetLastError();
    EXPECT_EQ(Browser().GetShownItemText(), "No sample");

    // c.txt is filtered out, b.MID is accepted although the attribute says ".Mid", and both appear
    // without their extension.
    EXPECT_EQ(ClickAndChoose("b"), (std::vector<std::string>{"a", "b"}));

    // One choice sends three signals with the same file in different forms: whole path, name with
    // extension, and bare name.
    EXPECT_EQ(Sent("FilePathChanged"),
              (std::vector<std::string>{(folder.Path() / "Samples/b.MID").generic_string()}));
    EXPECT_EQ(Sent("FileNameWithExtensionChanged"), (std::vector<std::string>{"b.MID"}));
    EXPECT_EQ(Sent("FileNameChanged"), (std::vector<std::string>{"b"}));
    EXPECT_EQ(Browser().GetShownItemText(), "b");
}

TEST_F(MiniFileBrowserTest, SaveAsSendsThePathInTheLastWritableFolderWithTheOnlyExtension)
{
    ASSERT_TRUE(BuildElement(Element("extension=\".xml\"", Children()))) << builder->GetLastError();
    ClickAndChoose("Save as...");
    ASSERT_TRUE(NameInput().isVisible());

    TypeName("pad");

    // The expected path is generic, while the folder helper returns the platform's form, hence the
    // conversion.
    const std::string pad = (std::filesystem::path(FilesFolder("User")) / "pad.xml").generic_string();
    ASSERT_EQ(Sent("SaveFile"), (std::vector<std::string>{pad}));
    EXPECT_TRUE(pad.ends_with("/pad.xml"));
    // The saved path becomes the current file at once, and the name popup closes.
    EXPECT_EQ(Browser().GetCurrentFilePath(), pad);
    EXPECT_FALSE(NameInput().isVisible());
}

TEST_F(MiniFileBrowserTest, AReservedOrEmptyNameIsRefusedAndNothingIsSent)
{
    ASSERT_TRUE(BuildElement(Element("extension=\".xml\"", Children()))) << builder->GetLastError();
    for (const char* name : {"CON", "lpt1", ""}) {
        SCOPED_TRACE(name);
        ClickAndChoose("Save as...");
        TypeName(name);
        // A refused name leaves the popup open for another attempt, so the test hides it itself
        // before the next round.
        EXPECT_TRUE(NameInput().isVisible());
        EXPECT_TRUE(Sent("SaveFile").empty());
        NameInput().Hide();
    }
}

TEST_F(MiniFileBrowserTest, AnExistingNameIsReplacedOnlyAfterOk)
{
    ASSERT_TRUE(BuildElement(Element("extension=\".xml\"", Children()))) << builder->GetLastError();
    ClickAndChoose("Save as...");
    // The typed name gets the extension added before the check, so "Mine" collides with Mine.xml
    // in User, while the question shows the name as typed.
    TypeName("Mine");
    EXPECT_TRUE(Sent("SaveFile").empty());
    ASSERT_TRUE(Message().isVisible());
    EXPECT_EQ(Message().GetMessageComponent()->GetText(),
              "File 'Mine' already exists. Do you want to replace it?");

    // The second button declines and the first confirms. Declining must send nothing and still
    // leave "Save as..." usable for a second try.
    Testing::Click(*Message().GetButton(1));
    EXPECT_TRUE(Sent("SaveFile").empty());

    ClickAndChoose("Save as...");
    TypeName("Mine");
    Testing::Click(*Message().GetButton(0));
    EXPECT_EQ(Sent("SaveFile"), (std::vector<std::string>{userMine}));
    EXPECT_EQ(Browser().GetCurrentFilePath(), userMine);
}

TEST_F(MiniFileBrowserTest, SaveAndDeleteAreOfferedOnlyForAFileOfAWritableFolder)
{
    ASSERT_TRUE(BuildElement(Element("extension=\".xml\"", Children()))) << builder->GetLastError();
    struct Case {
        const char* what;
        std::string current;
        bool offered;
    };
    // The current file can be set to a path outside the configured folders; it is accepted, but
    // Save and Delete stay away. "Save as..." and "Open..." don't depend on the current file.
    for (const Case& c :
         {Case{"none", "", false}, Case{"read-only", factorySoft, false},
          Case{"outside", Touch("Elsewhere/x.xml"), false}, Case{"writable", userMine, true}}) {
        SCOPED_TRACE(c.what);
        Browser().SetCurrentFilePath(c.current);
        const std::vector<std::string> texts = ClickAndChoose("");
        const auto has = [&](const char* text) {
            return std::find(texts.begin(), texts.end(), text) != texts.end();
        };
        EXPECT_EQ(has("Save"), c.offered);
        EXPECT_EQ(has("Delete"), c.offered);
        EXPECT_TRUE(has("Save as...") && has("Open..."));
    }
    // Relies on the last case of the loop having left Mine.xml current. Save sends its path
    // straight away, with no question about replacing.
    ClickAndChoose("Save");
    EXPECT_EQ(Sent("SaveFile"), (std::vector<std::string>{userMine}));
}

TEST_F(MiniFileBrowserTest, DeleteRemovesTheFileAfterOkAndLeavesNoCurrentFile)
{
    ASSERT_TRUE(BuildElement(Element("extension=\".xml\" empty-selection-text=\"None\"", Children())))
        << builder->GetLastError();
    Browser().SetCurrentFilePath(userMine);
    ClickAndChoose("Delete");
    ASSERT_TRUE(Message().isVisible());
    Testing::Click(*Message().GetButton(1));
    EXPECT_TRUE(std::filesystem::exists(userMine));

    ClickAndChoose("Delete");
    // Setting the current file earlier may have sent signals as well; clearing here leaves those
    // caused by the deletion alone.
    sent.clear();
    Testing::Click(*Message().GetButton(0));

    EXPECT_FALSE(std::filesystem::exists(userMine));
    EXPECT_EQ(Browser().GetCurrentFilePath(), "");
    // Listeners are told once, with an empty path, that no file is current any more.
    EXPECT_EQ(Sent("FilePathChanged"), (std::vector<std::string>{""}));
    EXPECT_EQ(Browser().GetShownItemText(), "None");
}

TEST_F(MiniFileBrowserTest, OkDeletesTheFileAskedAboutEvenWhenAnotherBecameCurrentMeanwhile)
{
    ASSERT_TRUE(BuildElement(Element("extension=\".xml\"", Children()))) << builder->GetLastError();
    Browser().SetCurrentFilePath(userMine);
    ClickAndChoose("Delete");
    // The question must remember the path it was asked about; reading the current file when OK is
    // clicked would delete Other.xml instead.
    Browser().SetFile("Other.xml");  // "SetFile" reaches the browser while the question is shown
    Testing::Click(*Message().GetButton(0));

    EXPECT_FALSE(std::filesystem::exists(userMine));
    EXPECT_TRUE(std::filesystem::exists(userOther));
    // Deleting a file clears the current path only if that file is still the current one.
    EXPECT_EQ(Browser().GetCurrentFilePath(), userOther) << "the file current now still exists";
}

TEST_F(MiniFileBrowserTest, OkAfterTheBrowserWentDeletesNothing)
{
    ASSERT_TRUE(BuildElement(Element("extension=\".xml\"", Children()))) << builder->GetLastError();
    Browser().SetCurrentFilePath(userMine);
    ClickAndChoose("Delete");
    // The message popup is a separate component and outlives the browser, so its OK button can
    // still be clicked. The answer must then do nothing, neither reaching the destroyed browser
    // nor deleting the file.
    root->DeleteOwnedChild(&Browser());
    Testing::Click(*Message().GetButton(0));
    EXPECT_TRUE(std::filesystem::exists(userMine));
}

TEST_F(MiniFileBrowserTest, ADeletedFileLeavesTheBoundPathParameter)
{
    const std::string binding =
        R"(<multiple_params title="file-path" param="1"/><multiple_params title="file-name" param="2"/>)";
    ASSERT_TRUE(BuildElement(Element("extension=\".xml\"", Children() + binding))) << builder->GetLastError();
    // Choosing through the menu writes the parameters, which is what gives the deletion something
    // to clear.
    ClickAndChoose("Mine");
    ASSERT_EQ(model.parameters.at(1).text, userMine);
    ClickAndChoose("Delete");
    Testing::Click(*Message().GetButton(0));

    EXPECT_FALSE(std::filesystem::exists(userMine));
    EXPECT_EQ(model.parameters.at(1).text, "") << "a preset saved now would name a file that is gone";
    EXPECT_EQ(model.parameters.at(2).text, "");
    EXPECT_EQ(Browser().GetCurrentFilePath(), "");
}

TEST_F(MiniFileBrowserTest, StepsGoThroughEveryFolderAndNamesAreLookedUpInOrder)
{
    Touch("Files/Hidden/Zeta.xml");
    Touch("Files/Hidden/Other.xml");
    // Placed before the usual children, so the hidden folder is searched first and its Other.xml
    // wins over the one in User.
    const std::string hidden = "<folder path=\"" + FilesFolder("Hidden") + "\" dont-show-in-list=\"1\"/>";
    ASSERT_TRUE(BuildElement(Element("extension=\".xml\"", hidden + Children()))) << builder->GetLastError();
    // Hidden files don't appear, and as nothing is current yet, Save and Delete are absent too.
    EXPECT_EQ(ClickAndChoose(""),
              (std::vector<std::string>{"Soft", "Mine", "Other", "Save as...", "Open..."}));

    // With no current file, "prev" starts at the last file; "next" then wraps round to the first.
    Browser().SetFile("prev");
    EXPECT_EQ(Browser().GetCurrentFilePath(), *Browser().GetFileSet().rbegin());
    Browser().SetFile("next");
    EXPECT_EQ(Browser().GetCurrentFilePath(), *Browser().GetFileSet().begin());
    // Steps do include hidden folders: Soft, Mine, Other, Zeta and the hidden Other make five. The
    // two files called Other.xml both count because the set holds whole paths.
    EXPECT_EQ(Browser().GetFileSet().size(), 5u);

    Browser().SetFile("Other.xml");
    EXPECT_EQ(Browser().GetCurrentFilePath(), FilesFolder("Hidden") + "/Other.xml");
    // A name found in no folder leaves the current file alone instead of clearing it.
    Browser().SetFile("Missing.xml");
    EXPECT_EQ(Browser().GetCurrentFilePath(), FilesFolder("Hidden") + "/Other.xml");
}

TEST_F(MiniFileBrowserTest, ResetFileNameEmptiesTheNamesButKeepsThePath)
{
    ASSERT_TRUE(BuildElement(Element("empty-selection-text=\"None\"", Children())))
        << builder->GetLastError();
    Browser().SetCurrentFilePath(userOther);
    sent.clear();

    Browser().ResetFileName();

    // Comparing the whole record, not one signal, also proves the order and that no path change
    // was sent.
    EXPECT_EQ(sent, (std::vector<std::string>{"FileNameWithExtensionChanged=", "FileNameChanged="}));
    EXPECT_EQ(Browser().GetShownItemText(), "None");
    EXPECT_EQ(Browser().GetCurrentFilePath(), userOther);
}

TEST_F(MiniFileBrowserTest, OpenAsksTheChooserForOneFileOfTheExtensions)
{
    ASSERT_TRUE(BuildElement(Element("extension=\"*.xml;*.TXT\"", Children()))) << builder->GetLastError();
    Testing::FakeFileChooser chooser;
    Browser().SetChooserPresenter(&chooser);
    ClickAndChoose("Open...");
    // The chooser has no answer yet, as if the user had cancelled: the request is recorded and the
    // current file stays empty.
    ASSERT_EQ(chooser.requests.size(), 1u);
    EXPECT_EQ(chooser.requests[0].title, "Find a file");
    // The pattern is rebuilt from the parsed extensions, so "*.TXT" comes back in lower case.
    EXPECT_EQ(chooser.requests[0].wildcard, "*.xml;*.txt");
    EXPECT_EQ(chooser.requests[0].mode, FileChooserRequest::Mode::file);
    EXPECT_EQ(Browser().GetCurrentFilePath(), "");

    chooser.answer = std::vector<std::string>{factorySoft};
    ClickAndChoose("Open...");
    EXPECT_EQ(Browser().GetCurrentFilePath(), factorySoft);
}

TEST_F(MiniFileBrowserTest, ConfigurationFaultsFailTheBuild)
{
    const std::string user = "<folder path=\"" + FilesFolder("User") + "\"/>";
    const std::string factory = "<folder path=\"" + FilesFolder("Factory") + "\" is-read-only=\"1\"/>";
    struct Case {
        const char* what;
        std::string element;
        bool popups;
        const char* error;
    };
    // Each case has one fault in an otherwise usable element, so the error found belongs to that
    // fault. For example, ".xml;.txt" gives two extensions, so a <save_as/> without its own can't
    // settle on one, and the build asks for the attribute.
    const Case cases[] = {
        {"unknown child", Element("", user + "<button/>"), true, "MiniFileBrowser : invalid sub-node button"},
        {"file as folder", Element("", "<folder path=\"" + factorySoft + "\"/>"), true,
         "is not a directory."},
        {"missing folder", Element("", "<folder path=\"" + FilesFolder("None") + "\"/>"), true,
         "doesn't exist. Add create-if-doesnt-exist=\"1\" to this node"},
        {"save as without popup", Element("extension=\".xml\"", user + "<save_as/>"), false,
         "Mandatory component TextInputPopup not found"},
        {"save as all read-only", Element("extension=\".xml\"", factory + "<save_as/>"), true,
         "You're adding a SaveAs option but all folders are read only."},
        {"delete without popup", Element("", user + "<delete/>"), false,
         "Mandatory component MessagePopup not found"},
        {"save as without extension", Element("extension=\".xml;.txt\"", user + "<save_as/>"), true,
         "Attribute (extension) required not defined"},
        {"number path param", Element("param=\"3\"", user), true,
         "MiniFileBrowser : file path param must be a data."},
        {"number name param",
         Element(
             "",
             user +
                 R"(<multiple_params title="file-path" param="1"/><multiple_params title="file-name" param="3"/>)"),
         true, "MiniFileBrowser : file name param must be a data."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(BuildElement(c.element, c.popups));
        // Only part of the message is compared, since the full text may also contain paths that
        // differ from run to run.
        EXPECT_NE(builder->GetLastError().find(c.error), std::string::npos) << builder->GetLastError();
    }
    // The counterpart to the "missing folder" case: the same kind of element builds once it asks
    // for the folder to be created.
    EXPECT_TRUE(BuildElement(
        Element("", "<folder path=\"" + FilesFolder("New") + "\" create-if-doesnt-exist=\"1\"/>")))
        << builder->GetLastError();
}

TEST_F(MiniFileBrowserTest, TheBoundBrowserKeepsPathAndNameInItsParameters)
{
    const std::string binding =
        R"(<multiple_params title="file-path" param="1"/><multiple_params title="file-name" param="2"/>)";
    ASSERT_TRUE(
        BuildElement(Element("extension=\".xml\" empty-selection-text=\"None\"", Children() + binding)))
        << builder->GetLastError();
    // Binding parameters makes the factory's element a controlled browser; the cast would throw
    // for a plain one.
    auto& bound = dynamic_cast<MiniFileBrowserControlled&>(Browser());
    EXPECT_EQ(bound.GetPathParamId(), 1);

    ClickAndChoose("Other");
    EXPECT_EQ(model.parameters.at(1).text, userOther);
    EXPECT_EQ(model.parameters.at(2).text, "Other");
    // The model tells each write back to the views, so this also checks that the echo doesn't send
    // the path a second time.
    EXPECT_EQ(Sent("FilePathChanged"), (std::vector<std::string>{userOther}));
    EXPECT_EQ(Browser().GetShownItemText(), "Other");

    // A preset brings other values.
    model.Set(1, factorySoft);
    // Here the change comes from the model, not from a click, and the browser has to follow it.
    EXPECT_EQ(Browser().GetCurrentFilePath(), factorySoft);
    // An emptied name parameter brings back the text for an empty selection.
    model.Set(2, "");
    EXPECT_EQ(Browser().GetShownItemText(), "None");
}

TEST_F(MiniFileBrowserTest, ASingleParamBindsThePathAndTheNameIsShown)
{
    ASSERT_TRUE(BuildElement(Element("param=\"1\" extension=\".xml\"", Children())))
        << builder->GetLastError();
    // Without a name parameter, the shown name still follows the path: the lookup finds
    // User/Mine.xml, parameter 1 gets the whole path, and the browser shows "Mine".
    Browser().SetFile("Mine.xml");
    EXPECT_EQ(model.parameters.at(1).text, userMine);
    EXPECT_EQ(Browser().GetCurrentFilePath(), userMine);
    EXPECT_EQ(Browser().GetShownItemText(), "Mine");
}

}  // namespace MiniFileBrowserTests
}  // namespace Velmara::JuceVelmaraLib
