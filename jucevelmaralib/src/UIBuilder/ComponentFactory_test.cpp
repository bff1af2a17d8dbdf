/*
 * Checks the component table, the builder's use of it, and the log view with its tokeniser. The
 * BuilderTest cases build small GUI files and look the widgets up by title, while the plain tests
 * work on a table or tokeniser directly. Log view tests install a view as the process-wide log
 * output, which their fixture takes out again. Lines logged there are queued first and appear in
 * the text only once the queue is emptied, by the message loop or by AppendQueuedLines.
 */
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

#include "jucevelmaralib/src/UIBuilder/LogLevelTokeniser.h"
#include "jucevelmaralib/src/UIBuilder/LoggerOutputView.h"
#include "jucevelmaralib/src/UIBuilder/testing/BuilderTestSupport.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing {
namespace {

using ::testing::HasSubstr;

TEST_F(BuilderTest, PlainElementNamesBuildSmartComponentsWithTheirChildren)
{
    ASSERT_TRUE(Build(GuiFile(R"(<components>
        <label title="L" x="0" y="0" w="10" h="10"><smartcomponent title="Child" x="0" y="0" w="10" h="10"/></label>
        <tuto_title title="T" x="0" y="0" w="10" h="10"/>
    </components>)")));
    const SmartComponent& label = Component("L");
    const SmartComponent& title = Component("T");
    // typeid of a reference gives the class of the object itself, so a widget derived from
    // SmartComponent would fail here.
    EXPECT_EQ(typeid(label), typeid(SmartComponent));
    EXPECT_EQ(Component("Child").getParentComponent(), &label);
    EXPECT_EQ(typeid(title), typeid(SmartComponent));
}

TEST_F(BuilderTest, AnEntryThatReadsItsOwnChildrenGetsNoneBuilt)
{
    // The creator does not look at the children either, so the zero count below shows that the
    // builder skipped them because of the last argument, buildsOwnChildren.
    builder->GetFactory().Register(
        "reader",
        [](const ComponentCreation& creation) { return std::make_unique<SmartComponent>(creation.title); },
        true);
    ASSERT_TRUE(Build(GuiFile(
        R"(<components><reader title="R" x="0" y="0" w="10" h="10"><unknown title="U" x="0" y="0" w="10" h="10"/></reader></components>)")));
    EXPECT_EQ(Component("R").getNumChildComponents(), 0);
}

TEST_F(BuilderTest, NamesUnknownToTheTableGoToTheApplicationsFactory)
{
    struct AppBuilder : TestBuilder {
        using TestBuilder::TestBuilder;
        std::unique_ptr<SmartComponent> CreateCustomComponent(XmlNode&, const std::string& name,
                                                              const std::string& title) override
        {
            // The changed title proves who made the widget: "P (app)" can only come from this
            // override.
            return name == "app-panel" ? std::make_unique<SmartComponent>(title + " (app)") : nullptr;
        }
    };
    // The replacement must be in place before Build, which runs on the current builder.
    builder = std::make_unique<AppBuilder>(root.get());
    ASSERT_TRUE(
        Build(GuiFile(R"(<components><app-panel title="P" x="0" y="0" w="10" h="10"/></components>)")));
    EXPECT_NE(builder->FindComponent("P (app)"), nullptr);
}

TEST(ComponentFactory, RefusesANameWithTheHashOfAnother)
{
    ComponentFactory factory;
    factory.Register("label", nullptr);
    // "label" and this name hash alike (33 * 'a' + 'b' == 33 * ('a' + 1) + ('b' - 33)).
    std::string twin = "label";
    // The twin is "labfK": 33 * 101 + 108 for "el" and 33 * 102 + 75 for "fK" both give 3441.
    twin[3] = static_cast<char>(twin[3] + 1);
    twin[4] = static_cast<char>(twin[4] - 33);
    EXPECT_THROW(factory.Register(twin, nullptr), std::logic_error);
    EXPECT_NO_THROW(factory.Register("label", nullptr));
    EXPECT_EQ(factory.Find("label")->name, "label");
    EXPECT_EQ(factory.Find("Label"), nullptr);
}

TEST(ComponentFactory, ListsEveryNameOnceAsRegistered)
{
    ComponentFactory factory;
    for (const char* name : {"label", "MCBItemseparator", "label"})
        factory.Register(name, nullptr);
    std::vector<std::string> names = factory.Names();
    // Names() promises no order, so the list is sorted before comparing; uppercase letters sort
    // before lowercase ones.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"MCBItemseparator", "label"}));
}

class LoggerOutputViewTest : public BuilderTest {
protected:
    // Runs even when an ASSERT ends a test early, so the next test does not start with this one's
    // output still installed.
    void TearDown() override { CLog::GetInstance()->SetCustomOutput(nullptr); }
};

TEST_F(LoggerOutputViewTest, ShowsLogLinesFromOtherThreadsOnTheMessageThread)
{
    ASSERT_TRUE(
        Build(GuiFile(R"(<components><logger_output title="Log" x="0" y="0" w="10" h="10"/></components>)")));
    auto& view = dynamic_cast<LoggerOutputView&>(Component("Log"));
    std::thread writer([] { LOG_ERROR("gui", "from another thread"); });
    // After the join the line has certainly been logged, so its absence from the text below means
    // it is waiting for the message thread, not that the writer was slow.
    writer.join();
    EXPECT_FALSE(view.GetLogText().contains("from another thread"));
    juce::MessageManager::getInstance()->runDispatchLoopUntil(50);
    EXPECT_TRUE(view.GetLogText().contains("from another thread"));
}

TEST_F(LoggerOutputViewTest, KeepsOnlyTheLastLines)
{
    LoggerOutputView view("view");
    view.InstallAsLogOutput();
    const auto logEntries = [](int from, int to) {
        for (int i = from; i < to; ++i)
            LOG_ERROR("gui", "entry ", i, ";");
    };
    logEntries(0, 10);
    // Puts entries 0 to 9 into the text first, so the limit is checked against old text as well as
    // against the queue.
    view.AppendQueuedLines();
    // More lines than the view keeps, queued before the message thread gets to them.
    logEntries(10, 20 + LoggerOutputView::kMaxLines);
    view.AppendQueuedLines();
    // Without trimEnd, a line break at the end of the text could count as one more, empty line.
    const juce::StringArray lines = juce::StringArray::fromLines(view.GetLogText().trimEnd());
    ASSERT_EQ(lines.size(), LoggerOutputView::kMaxLines);
    // The second batch has kMaxLines + 10 entries, 10 to kMaxLines + 19, so its own first ten must
    // go too and entry 20 leads. The semicolon keeps "entry 20" from matching "entry 200".
    EXPECT_TRUE(lines[0].contains("entry 20;")) << lines[0];
    EXPECT_TRUE(
        lines[lines.size() - 1].contains("entry " + juce::String(19 + LoggerOutputView::kMaxLines) + ";"));
}

TEST(LogLevelTokeniser, ALineTakesItsHighestLevelOrKeepsThePreviousOne)
{
    struct Case {
        const char* line;
        int previous;
        int level;
    };
    // The previous level counts only for a line without a level word: "debug: warning" after 6
    // gives 3, not 6, while "a plain line" after 4 stays at 4.
    for (const Case& c : {Case{"an info line that reports an error", 0, 4}, Case{"a plain line", 4, 4},
                          Case{"a plain line", 0, 0}, Case{"debug: warning", 6, 3},
                          Case{"exception caught", 1, 5}, Case{"assert failed", 0, 6}}) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(LogLevelTokeniser::LevelOf(c.line, c.previous), c.level);
    }
}

TEST(LogLevelTokeniser, ReadsWholeLinesAndColoursErrorsRed)
{
    juce::CodeDocument document;
    document.replaceAllContent("x info error\r\nplain\r\nwarning\r\n");
    juce::CodeDocument::Iterator source(document);
    LogLevelTokeniser tokeniser;
    std::vector<int> types;
    // The start value -1 equals no position, so the first pass runs; the loop ends once a call
    // leaves the position where it was.
    for (int start = -1; start != source.getPosition();) {
        start = source.getPosition();
        const int type = tokeniser.readNextToken(source);
        // The call at the end of the document reads nothing, so its type is left out.
        if (source.getPosition() != start)
            types.push_back(type);
    }
    // "plain" has no level word and takes over the 4 of the line before it; "warning" then sets 3.
    EXPECT_EQ(types, (std::vector<int>{4, 4, 3}));
    const auto scheme = tokeniser.getDefaultColourScheme();
    ASSERT_EQ(scheme.types.size(), 7);
    EXPECT_EQ(scheme.types[4].name, "error");
    EXPECT_EQ(scheme.types[4].colour.getARGB(), 0xFFFF0000u);
    EXPECT_EQ(scheme.types[3].colour.getARGB(), 0xFFFFA500u);
}

TEST_F(LoggerOutputViewTest, LeavesTheLogWhenDestroyedAndKeepsAViewThatReplacedIt)
{
    auto first = std::make_unique<LoggerOutputView>("first");
    first->InstallAsLogOutput();
    // Were the destroyed view still the log's output, the next log line would go to a dead object.
    first.reset();
    EXPECT_NO_FATAL_FAILURE(LOG_ERROR("gui", "after the view"));

    auto second = std::make_unique<LoggerOutputView>("second");
    auto third = std::make_unique<LoggerOutputView>("third");
    second->InstallAsLogOutput();
    third->InstallAsLogOutput();
    // The second view is no longer the output when it goes, so its destructor must leave the third
    // one installed.
    second.reset();
    LOG_ERROR("gui", "to the third");
    third->AppendQueuedLines();
    EXPECT_TRUE(third->GetLogText().contains("to the third"));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing
