/*
 * Builds "filedroptarget" elements from XML, makes the drag calls on them directly, and checks
 * acceptance, signals, highlight, overlay and build errors. The fixture wires the four signals to
 * one journal, so a test can check the order across signals as well as their arguments. Real
 * files, folders, a pipe and a socket are created on disk, because acceptance depends on what kind
 * of thing a path names. Acceptance cases and filter errors are tables run through parameterised
 * tests.
 */
#include "jucevelmaralib/src/widgets/smallwidgets/FileDropTarget.h"

#include "jucevelmaralib/src/widgets/smallwidgets/testing/SmallWidgetsTest.h"

#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"

#include <gmock/gmock.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::Testing::RecordSignal;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(WildcardToRegex, EscapesAndAlternates)
{
    // ";" becomes "|", "*" becomes ".*" and "." is escaped, so the list turns into two
    // alternatives of one regex.
    EXPECT_EQ(WildcardToRegex("*.wav;*.aif"), R"(.*\.wav|.*\.aif)");
    // "+", "(" and ")" are ordinary characters in a wildcard and need escapes in the regex, while
    // "?" becomes ".", one arbitrary character.
    EXPECT_EQ(WildcardToRegex("a+b(1)?.txt"), R"(a\+b\(1\).\.txt)");
}

// A bound Unix socket at a path, closed again.
class SocketFile {
public:
    explicit SocketFile(const std::string& path) : mFd(socket(AF_UNIX, SOCK_STREAM, 0))
    {
        // The structure starts zeroed and the copy leaves out the last byte, so the name stays
        // terminated. A longer path would be cut, and the socket would appear under a different
        // name.
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        path.copy(address.sun_path, sizeof address.sun_path - 1);
        bound = bind(mFd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    // Closing the descriptor leaves the socket's entry on disk, since only unlinking removes it.
    ~SocketFile() { close(mFd); }
    bool bound = false;

private:
    int mFd;
};

class FileDropTargetTest : public Testing::SmallWidgetsTest {
protected:
    // Destroys the components while the journal their signal handlers write to still exists;
    // members are already gone when the base destructor runs.
    ~FileDropTargetTest() override { DestroyComponents(); }
    FileDropTarget& BuildTarget(const std::string& attributes)
    {
        FileDropTarget& target = BuildOne<FileDropTarget>(
            R"(<filedroptarget title="F" x="0" y="0" w="100" h="50" fg-color="0xff112233" text="Drop here" )" +
                attributes + "/>",
            "F");
        for (const char* name : {"FileDropped", "MultipleFilesDropped"})
            RecordSignal<void(const std::string&)>(target, name, journal);
        RecordSignal<void()>(target, "FileDroppedVoid", journal);
        DeclarativeUI::SignalSlotEntry entry;
        // EXPECT rather than ASSERT, since ASSERT returns without a value and does not compile in
        // a function that returns a reference.
        EXPECT_TRUE(target.GetSignal(entry, "FileDroppedCoords"));
        // The cast needs the exact pointer type stored for the signal and throws otherwise, so
        // this signature has to change together with the one in FileDropTarget.
        boost::any_cast<boost::signals2::signal<void(const std::string&, int, int)>*>(entry.value)
            ->connect([this](const std::string& path, int x, int y) {
                journal.push_back("FileDroppedCoords(" + path + "," + std::to_string(x) + "," +
                                  std::to_string(y) + ")");
            });
        return target;
    }
    static juce::StringArray Files(const std::vector<std::string>& paths)
    {
        juce::StringArray files;
        // JUCE takes a plain char pointer as ASCII, so the UTF-8 paths are converted explicitly.
        for (const std::string& path : paths)
            files.add(juce::String::fromUTF8(path.c_str()));
        return files;
    }
    bool Interested(FileDropTarget& target, const std::vector<std::string>& paths)
    {
        return target.isInterestedInFileDrag(Files(paths));
    }
    std::string File(const std::string& name) { return Write(name, "x"); }

    std::vector<std::string> journal;
};

struct AcceptCase {
    const char* what;
    const char* attributes;
    std::vector<const char*> items;  // names below the folder; a name ending in "/" is a folder
    bool accepted;
};

class FileDropAcceptTest : public FileDropTargetTest, public testing::WithParamInterface<AcceptCase> {};

TEST_P(FileDropAcceptTest, AcceptsByKindCountAndName)
{
    const AcceptCase& c = GetParam();
    FileDropTarget& target = BuildTarget(c.attributes);
    std::vector<std::string> paths;
    for (std::string item : c.items)
        paths.push_back(item.back() == '/' ? folder.MakeFolder(item) : File(item));
    EXPECT_EQ(Interested(target, paths), c.accepted) << c.what;
}

// The name filter has to match the whole path, so "drum*" fails on a path that begins with the
// test folder. "aab1.txt" would match if "+" and the parentheses kept their regex meaning ("a+"
// taking "aa", "(1)" taking "1"), so its refusal shows that they are escaped.
INSTANTIATE_TEST_SUITE_P(
    Drags, FileDropAcceptTest,
    testing::Values(
        AcceptCase{"one file", "", {"a.wav"}, true}, AcceptCase{"a folder", "", {"d/"}, false},
        AcceptCase{"two files", "", {"a.wav", "b.wav"}, false},
        AcceptCase{"folders only", R"(accept-file="0" accept-folder="1")", {"d/"}, true},
        AcceptCase{"folders only, a file", R"(accept-file="0" accept-folder="1")", {"a.wav"}, false},
        AcceptCase{"any mix", R"(accept-folder="1" accept-multiple="1")", {"a.wav", "d/"}, true},
        AcceptCase{"nothing accepted", R"(accept-file="0")", {"a.wav"}, false},
        AcceptCase{"case-insensitive", R"(wildcard="*.WAV")", {"drum.wav"}, true},
        AcceptCase{"list of wildcards", R"(wildcard="*.wav;*.aif")", {"x.aif"}, true},
        AcceptCase{"full path must match", R"(wildcard="drum*")", {"drum.wav"}, false},
        AcceptCase{"literal wildcard", R"(wildcard="*a+b(1).txt")", {"a+b(1).txt"}, true},
        AcceptCase{"literal wildcard, no match", R"(wildcard="*a+b(1).txt")", {"aab1.txt"}, false},
        AcceptCase{"folders are not filtered", R"(accept-folder="1" wildcard="*.wav")", {"d/"}, true},
        AcceptCase{"regex", R"(regex=".*/[a-c]\.wav")", {"b.wav"}, true}));

TEST_F(FileDropTargetTest, PipesSocketsAndVanishedPathsAreRefused)
{
    // Files are accepted by default and folders through the attribute, and each drag holds one
    // item, so a refusal here comes from what the path is.
    FileDropTarget& target = BuildTarget(R"(accept-folder="1")");
    const std::string pipe = folder / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const SocketFile socket(folder / "socket");
    ASSERT_TRUE(socket.bound);
    // The pipe and the socket exist but are neither regular files nor folders; nothing was created
    // at "gone.wav".
    for (const std::string& path : {pipe, folder / "socket", folder / "gone.wav"})
        EXPECT_FALSE(Interested(target, {path})) << path;
}

TEST_F(FileDropTargetTest, ThreeFilesSendEachThenTheDrop)
{
    FileDropTarget& target = BuildTarget(R"(accept-multiple="1")");
    const std::vector<std::string> paths{File("a.wav"), File("b.wav"), File("c.wav")};
    ASSERT_TRUE(Interested(target, paths));
    target.filesDropped(Files(paths), 10, 20);
    std::vector<std::string> expected;
    // A path sends both its signals before the next path starts, and the two signals for the whole
    // drop come last. Unlike the text of MultiFileChanged in FileNavigator, the joined list has no
    // ";" after its last path.
    for (const std::string& path : paths) {
        expected.push_back("FileDropped(" + path + ")");
        expected.push_back("FileDroppedCoords(" + path + ",10,20)");
    }
    expected.push_back("FileDroppedVoid");
    expected.push_back("MultipleFilesDropped(" + paths[0] + ";" + paths[1] + ";" + paths[2] + ")");
    EXPECT_EQ(journal, expected);
}

TEST_F(FileDropTargetTest, TheHighlightLastsFromEnterToExitOrDrop)
{
    for (const bool background : {false, true}) {
        SCOPED_TRACE(background);
        FileDropTarget& target = BuildTarget(std::string(R"(fg-color-drag="0xffff0000" drag-text="" )") +
                                             (background ? R"(use-bg-color="1" bg-color="0xff445566")" : ""));
        const FilledDrawable& layer = background ? target.Background() : target.Foreground();
        // Read from the built target, since the two layers start with different colours.
        const juce::Colour before = layer.GetColour();
        target.fileDragEnter(Files({File("a.wav")}), 1, 1);
        EXPECT_EQ(layer.GetColour(), juce::Colour(0xffff0000));
        // The drag text is given but empty, so "Drop here" has to vanish during the drag.
        EXPECT_EQ(target.Text().GetText(), "");
        // The exit carries no files, so restoring the look cannot depend on the list.
        target.fileDragExit(Files({}));
        EXPECT_EQ(layer.GetColour(), before);
        EXPECT_EQ(target.Text().GetText(), "Drop here");
        target.fileDragEnter(Files({File("a.wav")}), 1, 1);
        // No exit comes before this drop, so filesDropped has to restore the colour by itself.
        target.filesDropped(Files({File("a.wav")}), 1, 1);
        EXPECT_EQ(layer.GetColour(), before);
    }
}

TEST_F(FileDropTargetTest, TheOverlayShowsInsteadOfTheHighlight)
{
    FileDropTarget& target =
        BuildTarget(R"(use-opengl-overlay="1" fg-color-drag="0xffff0000" drag-text="Drop!")");
    ASSERT_NE(target.GetOverlay(), nullptr);
    EXPECT_FALSE(target.GetOverlay()->isVisible());
    EXPECT_EQ(target.GetOverlay()->Text().GetText(), "Drop!");
    target.fileDragEnter(Files({File("a.wav")}), 1, 1);
    EXPECT_TRUE(target.GetOverlay()->isVisible());
    // A drag colour is set as well, yet the foreground keeps the colour from BuildTarget.
    EXPECT_EQ(target.Foreground().GetColour(), juce::Colour(0xff112233));
    target.fileDragExit(Files({}));
    EXPECT_FALSE(target.GetOverlay()->isVisible());
}

struct FilterErrorCase {
    const char* attributes;
    const char* error;
};

class FileDropFilterErrorTest : public FileDropTargetTest,
                                public testing::WithParamInterface<FilterErrorCase> {};

TEST_P(FileDropFilterErrorTest, FailsTheBuild)
{
    // Only a part of the message is compared, which leaves room for the regex library's own
    // wording after " : ".
    EXPECT_THAT(BuildError(R"(<filedroptarget title="F" x="0" y="0" w="10" h="10" )" +
                           std::string(GetParam().attributes) + "/>"),
                HasSubstr(GetParam().error));
}

// The first filter opens a group and does not close it. In the second case both filters are valid
// alone and fail because they are given together.
INSTANTIATE_TEST_SUITE_P(
    Filters, FileDropFilterErrorTest,
    testing::Values(FilterErrorCase{R"(regex="(unclosed")", R"(Bad regex in filedroptarget: "(unclosed" : )"},
                    FilterErrorCase{R"(wildcard="*.wav" regex=".*")",
                                    "filedroptarget: pattern and regex are mutually exclusive."}));

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
