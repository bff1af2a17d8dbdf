/*
 * Checks how ToolbarPresetTree turns the content of a preset manager into a two-level tree of
 * folders and presets, and how a choice in that tree acts back on the browser controller. The
 * usual route is to fill the library, make a preset current, set the controller's filter where it
 * matters, call Refilter and then Build. Trees are compared as one line of text, so a wrong order
 * shows as readily as a wrong entry. ChoosePreset changes the controller and can change the tree
 * it is given, so a test that chooses twice depends on the order of its calls.
 */
#include "jucevelmaralib/src/PresetWidgets/ToolbarPresetTree.h"

#include "jucevelmaralib/src/Browser/MCBTreeNode.h"
#include "jucevelmaralib/src/PresetWidgets/testing/ToolbarPresetLibrary.h"

#include <gmock/gmock.h>

#include <functional>
#include <stdexcept>

namespace Velmara::JuceVelmaraLib {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Testing::kUserPresetsSynth;
using PresetRow = Testing::ToolbarPresetLibrary::PresetRow;

// Gives the controller a toolbar to be attached to; being told to update the favourite has no
// effect here.
struct CountingToolbar : IPresetToolbar {
    void UpdateFavorite() override {}
};

class ToolbarPresetTreeTest : public ::testing::Test, public Testing::ToolbarPresetLibrary {
protected:
    // "Bass[Acid]": a folder with its presets.
    static std::string FolderOutline(const MCBTreeNode& folder)
    {
        // The open bracket doubles as the mark of the first leaf: the comma is left out while the
        // text still ends in '['. Keys with two presets grows as "Keys[", "Keys[Bell",
        // "Keys[Bell,Cello]"; a folder without presets ends as "Keys[]".
        std::string text = folder.name + "[";
        for (const auto& leaf : folder.children)
            text += (text.back() == '[' ? "" : ",") + leaf->name;
        return text + "]";
    }
    // "All[Acid,Bell] Bass[Acid]": the first column's folders.
    static std::string Outline(const MCBTreeNode& root)
    {
        std::string text;
        for (const auto& folder : root.children)
            text += (text.empty() ? "" : " ") + FolderOutline(*folder);
        return text;
    }
    static std::string PathOf(const MCBTreeNode* node)
    {
        // FindNodeToSelect may answer no node, and a word for it lets the case table compare that
        // like any other path.
        if (node == nullptr)
            return "none";
        // The root has depth -1, so a folder, whose parent is the root, is written by its name
        // alone, while a preset at depth 1 gets its folder in front: "Keys" against "Keys/Bell".
        return node->parent != nullptr && node->parent->depth >= 0 ? node->parent->name + "/" + node->name
                                                                   : node->name;
    }
    static const MCBTreeNode& Node(MCBTreeNode& root, const std::string& path)
    {
        const MCBTreeNode* node = root.FindByPath(path);
        EXPECT_NE(node, nullptr) << path;
        return *node;
    }

    Velmara::Testing::LogCapture log{{"preset", "database", "internal"}, "error"};
};

TEST_F(ToolbarPresetTreeTest, AllComesFirstThenOneFolderPerTypeWithItsPresets)
{
    AddStandardPresets();
    MakeCurrent({"Bell", "Keys"});
    ToolbarPresetTree tree("");
    const auto built = tree.Build(manager);
    EXPECT_EQ(Outline(*built), "All[Acid,Bell,Cello] Bass[Acid] Keys[Bell,Cello]");
    EXPECT_EQ(built->depth, -1);
    // The cast to a reference throws std::bad_cast if the leaf is a plain MCBTreeNode, which fails
    // the test before the record is read.
    const auto& bell = dynamic_cast<const MCBPresetTreeNode&>(Node(*built, "Keys/Bell"));
    ASSERT_NE(bell.presetRecord, nullptr);
    EXPECT_EQ(bell.presetRecord->name, "Bell");
    EXPECT_EQ(bell.depth, 1);
    EXPECT_EQ(tree.GetInstrumentKey(), kUserPresetsSynth);
}

TEST_F(ToolbarPresetTreeTest, AnInstrumentWithoutPresetsHasOnlyAnEmptyAll)
{
    MakeCurrent({"Bell", "Keys"});
    ToolbarPresetTree tree("");
    EXPECT_EQ(Outline(*tree.Build(manager)), "All[]");
}

// Bass is replaced by a folder for its subtype Sub Bass, which holds Acid. Boom is a Bass without
// subtype, so it is left in All only. Lead is listed as well, but Zap has no subtype, so Lead
// yields no folder at all. The empty entry between the two semicolons adds none either.
TEST_F(ToolbarPresetTreeTest, ATypeShowingItsSubtypesListsThemFirstAndDropsItsOtherPresets)
{
    AddPresets({{"Acid", "Bass", "Sub Bass"}, {"Boom", "Bass"}, {"Bell", "Keys"}, {"Zap", "Lead"}});
    MakeCurrent({"Bell", "Keys"});
    ToolbarPresetTree tree("Lead;;Bass");
    EXPECT_EQ(Outline(*tree.Build(manager)), "All[Acid,Bell,Boom,Zap] Sub Bass[Acid] Keys[Bell]");
}

TEST_F(ToolbarPresetTreeTest, TheFilterFolderShowsTheResultsOfAFilteredBrowserOnly)
{
    AddStandardPresets();
    MakeCurrent({"Bell", "Keys"});
    struct Case {
        const char* what;
        std::function<void(PresetBrowserController&)> set;
        const char* secondFolder;
    };
    // Without a Filter folder the second child is Bass, the first type. The search "e" finds Bell
    // and Cello but not Acid. The favourites case expects "Filter[]": a filter with no results
    // still gets its folder, an empty one.
    const Case cases[] = {
        {"no filter", [](PresetBrowserController&) {}, "Bass[Acid]"},
        {"one type alone is the type tab",
         [](PresetBrowserController& c) { c.CurrentFilter().types = {"Keys"}; }, "Bass[Acid]"},
        {"a search text", [](PresetBrowserController& c) { c.SetSearchText("e"); }, "Filter[Bell,Cello]"},
        {"the favourites", [](PresetBrowserController& c) { c.SetBrowseMode(1, false); }, "Filter[]"},
    };
    for (const Case& c : cases) {
        // The cases share one controller, so the filter of the case before is cleared first.
        controller->CurrentFilter() = {};
        c.set(*controller);
        // The Filter folder lists the browser's results, so these are brought up to date before
        // the tree is built.
        Refilter();
        ToolbarPresetTree tree("");
        const auto built = tree.Build(manager);
        // An assertion that ends the test, since the next line indexes the second child.
        ASSERT_GE(built->children.size(), 2u) << c.what;
        EXPECT_EQ(FolderOutline(*built->children[1]), c.secondFolder) << c.what;
    }
}

TEST_F(ToolbarPresetTreeTest, TheNodeToSelectFollowsTheBrowsersFilters)
{
    AddStandardPresets();
    struct Case {
        const char* what;
        const char* typeFilter;
        const char* search;
        const char* current;
        const char* expected;
        bool selectFolder;
        bool activate;
        const char* lastFolder;
    };
    // An empty last folder name goes with the cases where no preset is found in the type tab.
    // selectFolder stays true for "Pad", although there is no node to select, so a caller has to
    // look at the node as well as at the flag.
    const Case cases[] = {
        {"no filter: the current preset in All", "", "", "Bell", "All/Bell", false, true, "All"},
        {"no filter, preset not listed: the first leaf", "", "", "Gone", "All/Acid", false, false, "All"},
        {"the type tab holding the preset", "Keys", "", "Cello", "Keys/Cello", false, true, "Keys"},
        {"the type tab without the preset: the folder", "Keys", "", "Acid", "Keys", true, false, ""},
        {"a type tab without folder: nothing", "Pad", "", "Acid", "none", true, false, ""},
        {"a filtered result: the Filter folder", "", "e", "Bell", "Filter/Bell", false, true, "Filter"},
    };
    for (const Case& c : cases) {
        controller->CurrentFilter() = {};
        // Assigning an empty string would put one nameless type into the filter instead of leaving
        // the types empty.
        if (*c.typeFilter != '\0')
            controller->CurrentFilter().types = {c.typeFilter};
        controller->SetSearchText(c.search);
        Refilter();
        // The type is Keys in each case, even for Acid, which the library files under Bass. The
        // tab Keys still answers its folder for Acid, so what counts is whether the folder lists
        // the preset, not the type of the current one.
        MakeCurrent({c.current, "Keys"});
        ToolbarPresetTree tree("");
        const auto built = tree.Build(manager);
        const ToolbarPresetTree::Target target = tree.FindNodeToSelect(*built, manager);
        EXPECT_EQ(PathOf(target.node), c.expected) << c.what;
        EXPECT_EQ(target.selectFolder, c.selectFolder) << c.what;
        EXPECT_EQ(target.activateBrowser, c.activate) << c.what;
        EXPECT_EQ(tree.GetLastFolderName(), c.lastFolder) << c.what;
    }
}

TEST_F(ToolbarPresetTreeTest, ChoosingInATypeFolderFiltersTheBrowserByThatTypeAndSelectsThePreset)
{
    AddStandardPresets();
    MakeCurrent({"Acid", "Bass", "Sub Bass"});
    CountingToolbar toolbar;
    controller->AttachToolbar(&toolbar);
    ToolbarPresetTree tree("");
    const auto built = tree.Build(manager);
    const ToolbarPresetTree::Choice choice =
        tree.ChoosePreset(*built, Node(*built, "Keys/Cello"), manager, 2);
    EXPECT_THAT(controller->CurrentFilter().types, ElementsAre("Keys"));
    // The test does not call Refilter here: the results are narrowed to Keys by the choice itself.
    EXPECT_THAT(ResultNames(), ElementsAre("Bell", "Cello"));
    EXPECT_EQ(controller->GetSelectedRecord().name, "Cello");
    EXPECT_EQ(tree.GetLastFolderName(), "Keys");
    EXPECT_TRUE(choice.loadSelection);
    EXPECT_FALSE(choice.filterFolderRemoved);
    // The toolbar is a local of this test and the controller belongs to the fixture, so the
    // pointer is taken back before the toolbar is destroyed.
    controller->DetachToolbar();
}

// The first choice leaves the browser on the Keys results, Bell and Cello. Cello is the third leaf
// of All but the second of these results, so row 1 proves that the leaf's position in All is not
// used as a row.
TEST_F(ToolbarPresetTreeTest, ChoosingInAllAfterATypeFolderSelectsThePresetByItsName)
{
    AddStandardPresets();
    MakeCurrent({"Acid", "Bass", "Sub Bass"});
    ToolbarPresetTree tree("");
    const auto built = tree.Build(manager);
    tree.ChoosePreset(*built, Node(*built, "Keys/Bell"), manager, 2);
    const ToolbarPresetTree::Choice choice = tree.ChoosePreset(*built, Node(*built, "All/Cello"), manager, 0);
    EXPECT_EQ(controller->GetSelectedRecord().name, "Cello");
    EXPECT_EQ(controller->GetModel().CurrentIndex(), 1);  // Cello's row among the Keys results
    EXPECT_EQ(tree.GetLastFolderName(), "All");
    EXPECT_FALSE(choice.loadSelection);
}

// Sub Bass stands where a type folder would, but choosing in it must fill the subtypes and leave
// the types empty.
TEST_F(ToolbarPresetTreeTest, AShownSubtypeFiltersTheBrowserBySubtype)
{
    AddStandardPresets();
    MakeCurrent({"Bell", "Keys"});
    ToolbarPresetTree tree("Bass");
    const auto built = tree.Build(manager);
    tree.ChoosePreset(*built, Node(*built, "Sub Bass/Acid"), manager, 0);
    EXPECT_THAT(controller->CurrentFilter().subtypes, ElementsAre("Sub Bass"));
    EXPECT_THAT(controller->CurrentFilter().types, IsEmpty());
}

TEST_F(ToolbarPresetTreeTest, TheFilterFolderFollowsTheResultsAndGoesBackInAllWithoutAFilter)
{
    AddStandardPresets();
    MakeCurrent({"Bell", "Keys"});
    controller->SetSearchText("e");
    Refilter();
    ToolbarPresetTree tree("");
    const auto built = tree.Build(manager);
    ASSERT_EQ(Outline(*built), "All[Acid,Bell,Cello] Filter[Bell,Cello] Bass[Acid] Keys[Bell,Cello]");
    // Choosing in Bass while the search text is set must leave the Filter folder in place, with
    // the same presets.
    EXPECT_FALSE(tree.ChoosePreset(*built, Node(*built, "Bass/Acid"), manager, 2).filterFolderRemoved);
    EXPECT_EQ(Outline(*built), "All[Acid,Bell,Cello] Filter[Bell,Cello] Bass[Acid] Keys[Bell,Cello]");

    controller->SetSearchText("");
    Refilter();
    // With the search text gone, the next choice in All takes the Filter folder out of the tree
    // that was built earlier; there is no new Build.
    EXPECT_TRUE(tree.ChoosePreset(*built, Node(*built, "All/Cello"), manager, 0).filterFolderRemoved);
    EXPECT_EQ(Outline(*built), "All[Acid,Bell,Cello] Bass[Acid] Keys[Bell,Cello]");
    EXPECT_EQ(PathOf(built->children[1].get()), "Bass");
    // Bass moves from index 2 to 1 when Filter goes, and the index stored in the node has to move
    // with it.
    EXPECT_EQ(*built->children[1]->indexInParent, 1);
}

TEST_F(ToolbarPresetTreeTest, ALeafStandingForNoPresetChangesNothing)
{
    AddStandardPresets();
    MakeCurrent({"Bell", "Keys"});
    ToolbarPresetTree tree("");
    const auto built = tree.Build(manager);
    // Added by hand under All, so it is a leaf like the others in place and depth, but has no
    // preset behind it.
    MCBTreeNode& dummy = built->children[0]->AddChild(MCBTreeNode::MakeTreeNode("Dummy", true));
    const ToolbarPresetTree::Choice choice = tree.ChoosePreset(*built, dummy, manager, 0);
    EXPECT_FALSE(choice.loadSelection);
    EXPECT_THAT(controller->CurrentFilter().types, IsEmpty());
    // Not even the folder is remembered, although the leaf lies in All.
    EXPECT_EQ(tree.GetLastFolderName(), "");
}

TEST_F(ToolbarPresetTreeTest, EveryStepNeedsThePresetBrowserController)
{
    AddStandardPresets();
    MakeCurrent({"Bell", "Keys"});
    ToolbarPresetTree tree("");
    // Built with the full manager, so the later steps get a valid tree and the manager without
    // controller is their sole reason to throw.
    const auto built = tree.Build(manager);
    Testing::TestPresetManager bare;
    const std::function<void()> steps[] = {
        [&] { tree.Build(bare); },
        [&] { tree.FindNodeToSelect(*built, bare); },
        [&] { tree.ChoosePreset(*built, Node(*built, "All/Bell"), bare, 0); },
    };
    for (const auto& step : steps) {
        try {
            step();
            // Reached only when the step returns normally. An exception of another type is not
            // caught here and fails the test by itself.
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), kNoPresetBrowserController);
        }
    }
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
