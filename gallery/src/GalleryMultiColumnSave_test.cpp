// The file browser of the multi-column browsers page under the X server's pointer: Save writes the
// chosen file again under its own name through "SaveFile", and the tree built again lists it.
#include "gallery/src/testing/GalleryPointerTest.h"

#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/widgets/MultiColumnBrowser/IMCBBrowserItem.h"
#include "jucevelmaralib/src/widgets/MultiColumnBrowser/MCBBrowserListContainer.h"
#include "jucevelmaralib/src/widgets/MultiColumnBrowser/MCBFileBrowser.h"

#include "basictools/testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

// Looks the browser, its lists and its rows up again on each call and stores none of them, because
// a choice or a save can replace the rows.
class GalleryMultiColumnSaveTest : public GalleryPointerTest {
protected:
    GalleryMultiColumnSaveTest() : GalleryPointerTest("Multi-column browsers") {}

    JuceVelmaraLib::MCBFileBrowser& Files()
    {
        return dynamic_cast<JuceVelmaraLib::MCBFileBrowser&>(PageComponent("Sample Browser"));
    }
    // The row of that text in the column, clicked with the pointer, and the selection the click
    // posts (which builds the next column's rows again).
    void ClickRow(std::size_t column, const std::string& text)
    {
        // The lookup runs inside the wait because the row may be missing or hidden at first. The
        // last try's result stays in item, so after the wait it is the row on screen.
        JuceVelmaraLib::IMCBBrowserItem* item = nullptr;
        ASSERT_TRUE(RunUntil([&] { return (item = Row(column, text)) != nullptr && item->isShowing(); }))
            << "no row " << text << " in column " << column;
        ASSERT_TRUE(PointerClick(*item)) << PointerState();
        JuceVelmaraLib::DeclarativeUI::Testing::DeliverPostedCalls();
        // The clicked pointer is not used again after the posted calls have run; the row is found
        // afresh by column and text.
        EXPECT_TRUE(Row(column, text) != nullptr && Row(column, text)->IsSelected()) << text;
    }
    JuceVelmaraLib::IMCBBrowserItem* Row(std::size_t column, const std::string& text)
    {
        const JuceVelmaraLib::MCBBrowserListContainer& list = *Files().GetLists().at(column);
        // The first row from the top whose whole text matches wins, and null rows are passed over.
        // A missing text gives null, while a column without a list makes at() throw.
        for (int row = 0; row < list.GetRowCount(); ++row)
            if (JuceVelmaraLib::IMCBBrowserItem* item = list.GetRow(row);
                item != nullptr && item->GetText() == text)
                return item;
        return nullptr;
    }
    std::string Sample(const std::string& relative) const
    {
        return (mView->GetFileFolder().GetPath() / "Samples" / relative).generic_string();
    }
    static std::string Contents(const std::string& path)
    {
        // Binary mode keeps the bytes as they are, and a file that cannot be opened gives an empty
        // string.
        std::ifstream file(std::filesystem::u8path(path), std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    Velmara::Testing::IsolatedHome mHome;
};

TEST_F(GalleryMultiColumnSaveTest, SaveWritesTheChosenFileAgainUnderItsName)
{
    // The folder has to be chosen first: its selection fills column 1, where the file is then
    // looked for.
    ClickRow(0, "Drums");
    ClickRow(1, "Snare.WAV");
    const std::string snare = Sample("Factory/01 - Drums/Snare.WAV");
    // The content and the label are checked before the click, since otherwise the same checks
    // after it could pass without a save.
    ASSERT_NE(Contents(snare), "gallery sample\n");
    ASSERT_EQ(Text("Saved File"), "-");

    ASSERT_TRUE(PointerClick(PageComponent("Save"))) << PointerState();
    EXPECT_EQ(Text("Saved File"), snare);
    EXPECT_EQ(Contents(snare), "gallery sample\n") << "the page's writer wrote it";
    std::vector<std::string> listed;
    // The list is fetched only now, after the save has built the tree again.
    const JuceVelmaraLib::MCBBrowserListContainer& files = *Files().GetLists().at(1);
    for (int row = 0; row < files.GetRowCount(); ++row)
        listed.push_back(files.GetRow(row)->GetText());
    // Numbers in names sort by value: plain character order would put "Kick 10.wav" before "Kick
    // 2.wav". Comparing the whole list also shows that the saved file is not listed twice.
    EXPECT_EQ(listed, (std::vector<std::string>{"Kick 2.wav", "Kick 10.wav", "Snare.WAV"}))
        << "the tree built again lists it in its place";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
