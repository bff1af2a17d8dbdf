#include "jucevelmaralib/src/widgets/EnvelopeEditors/CopyBlockComponent.h"

#include "jucevelmaralib/src/widgets/EnvelopeEditors/testing/EnvelopeEditorsTest.h"

#include "jucevelmaralib/src/graphics/testing/ScopedMenuPresenter.h"

#include "basictools/testing/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr int kOrderParam = 40;

// A copy button whose menu is answered with `choice`; the texts it listed and the copies it asked
// for are kept.
class CopyBlockComponentTest : public Testing::EnvelopeEditorsTest {
protected:
    CopyBlockComponent& BuildButton(const std::string& attributes, const std::string& param = {})
    {
        EXPECT_TRUE(
            BuildComponents(R"(<copyblockcomp title="C" x="0" y="0" w="40" h="20" block-name="Env" )" +
                            attributes + param + "/>"));
        auto& button = Built<CopyBlockComponent>("C");
        DeclarativeUI::SignalSlotEntry entry;
        EXPECT_TRUE(button.GetSignal(entry, "PerformCopyPaste"));
        boost::any_cast<boost::signals2::signal<void(int, int)>*>(entry.value)
            ->connect([this](int from, int to) {
                copies.emplace_back(from, to);
                openWhileCopying = recorder.open;
            });
        return button;
    }
    void Click(CopyBlockComponent& button) { button.mouseDown(Testing::MouseAt(button, 5, 5)); }
    static std::string OrderParam() { return R"( param=")" + std::to_string(kOrderParam) + R"(")"; }
    void SetOrder(std::string bytes)
    {
        model.AddData(kOrderParam);
        model.parameters[kOrderParam].name = "Order";
        model.parameters[kOrderParam].text = std::move(bytes);
    }

    int choice = 0;
    std::vector<std::string> texts;
    std::vector<int> ids;
    std::vector<std::pair<int, int>> copies;
    int openWhileCopying = -1;
    Testing::ScopedMenuPresenter presenter{[this](juce::PopupMenu& menu, const juce::PopupMenu::Options&) {
        for (juce::PopupMenu::MenuItemIterator entries(menu); entries.next();) {
            texts.push_back(entries.getItem().text.toStdString());
            ids.push_back(entries.getItem().itemID);
        }
        return choice;
    }};
};

TEST_F(CopyBlockComponentTest, TheMenuListsTheOtherBlocksAndACopyIsOneNamedUndoStep)
{
    choice = 3;
    CopyBlockComponent& button = BuildButton(R"(index="2" nb-blocks="4" use-letters="true")");
    Click(button);
    EXPECT_THAT(texts, ElementsAre("Copy to Env A", "Copy to Env C", "Copy to Env D"));
    EXPECT_THAT(ids, ElementsAre(1, 3, 4));
    EXPECT_THAT(copies, ElementsAre(std::make_pair(1, 2)));
    EXPECT_EQ(openWhileCopying, 1) << "the copy happens inside the step";
    EXPECT_THAT(recorder.steps, ElementsAre("Copy Env B into Env C"));
    EXPECT_EQ(recorder.open, 0);
}

TEST_F(CopyBlockComponentTest, ItemNamesReplaceTheMenuTextsButNotTheStepName)
{
    choice = 1;
    CopyBlockComponent& button =
        BuildButton(R"(index="3" nb-blocks="3" index-names="x,y,z" menu-item-names="one;two;three")");
    Click(button);
    EXPECT_THAT(texts, ElementsAre("one", "two"));
    EXPECT_THAT(recorder.steps, ElementsAre("Copy Env z into Env x"));
}

TEST_F(CopyBlockComponentTest, TheParameterOrdersTheBlocks)
{
    SetOrder(std::string{'\x02', '\x00', '\x01'});
    choice = 1;
    CopyBlockComponent& button = BuildButton(R"(index="1" nb-blocks="3")", OrderParam());
    button.UpdateViewFromModel(kOrderParam);
    Click(button);
    EXPECT_THAT(ids, ElementsAre(1, 3)) << "block 1 stands second";
    EXPECT_THAT(copies, ElementsAre(std::make_pair(0, 2)));
}

TEST_F(CopyBlockComponentTest, DataThatIsNotAnOrderCountsAsTheIdentity)
{
    const Velmara::Testing::LogCapture log({"CopyBlock"}, "warning");
    SetOrder(std::string{'\x02', '\x02', '\x07'});
    choice = 3;
    CopyBlockComponent& button = BuildButton(R"(index="1" nb-blocks="3")", OrderParam());
    button.UpdateViewFromModel(kOrderParam);
    EXPECT_THAT(button.GetOrder(), ElementsAre(0, 1, 2));
    Click(button);
    EXPECT_THAT(copies, ElementsAre(std::make_pair(0, 2))) << "target 7 would name no block";
    EXPECT_THAT(log.LinesWith("not an order"), ::testing::SizeIs(1));
}

TEST_F(CopyBlockComponentTest, ADismissedMenuCopiesNothing)
{
    CopyBlockComponent& button = BuildButton(R"(index="1" nb-blocks="2")");
    Click(button);
    EXPECT_THAT(texts, ElementsAre("Copy to Env 2"));
    EXPECT_THAT(copies, IsEmpty());
    EXPECT_THAT(recorder.steps, IsEmpty());
}

TEST_F(CopyBlockComponentTest, SetIndexMovesTheBlockThatCopies)
{
    choice = 1;
    CopyBlockComponent& button = BuildButton(R"(index="1" nb-blocks="3")");
    DeclarativeUI::SignalSlotEntry entry;
    ASSERT_TRUE(button.GetSlot(entry, "SetIndex"));
    boost::any_cast<std::function<void(int)>>(entry.value)(3);
    Click(button);
    EXPECT_THAT(copies, ElementsAre(std::make_pair(2, 0)));
}

TEST_F(CopyBlockComponentTest, MenuItemNamesSetLaterMustNameEveryBlock)
{
    const Velmara::Testing::LogCapture log({"CopyBlock"}, "error");
    CopyBlockComponent& button = BuildButton(R"(index="1" nb-blocks="3")");
    DeclarativeUI::SignalSlotEntry entry;
    ASSERT_TRUE(button.GetSlot(entry, "SetMenuItemNames"));
    const auto setNames = boost::any_cast<std::function<void(const std::string&)>>(entry.value);

    setNames("two");
    Click(button);
    EXPECT_THAT(texts, ElementsAre("Copy to Env 2", "Copy to Env 3"));
    EXPECT_THAT(log.LinesWith("The number of item names (1) must be the same than the number of block (3)"),
                ::testing::SizeIs(1));

    texts.clear();
    setNames("one;two;three");
    Click(button);
    EXPECT_THAT(texts, ElementsAre("two", "three"));
}

struct BadButton {
    const char* what;
    std::string attributes;
    std::string error;
};

TEST_F(CopyBlockComponentTest, InconsistentSettingsStopTheBuild)
{
    model.Add(41);
    SetOrder("abcd");
    const BadButton cases[] = {
        {"index names", R"(index="1" nb-blocks="3" index-names="a,b")",
         "index names must contain as many indexes as the number of blocks"},
        {"item names", R"(index="1" nb-blocks="3" menu-item-names="a")",
         "The number of item names (1) must be the same than the number of block (3)"},
        {"not data", R"(index="1" nb-blocks="3" param="41")", "parameter should be a data."},
        {"too much data", R"(index="1" nb-blocks="3")" + OrderParam(),
         "parameter data size > number of slot. Should be 3 bytes."},
        {"no count", R"(index="1")", "nb-blocks"},
    };
    for (const BadButton& c : cases)
        EXPECT_THAT(BuildError(R"(<copyblockcomp title="C" x="0" y="0" w="4" h="4" block-name="Env" )" +
                               c.attributes + "/>"),
                    HasSubstr(c.error))
            << c.what;
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
