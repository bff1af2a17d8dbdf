/*
 * Checks when the plain search bar announces a search, using a manual clock so that delays are
 * exact to the millisecond. Each change reports at once whether the field is empty and restarts
 * the delay; when that runs out, the hook and then the search signals follow. Signals and hooks
 * write into one journal, which Take() empties, so each check sees just what happened since the
 * last. Other tests cover the key listeners, the accepted characters and the limit of the delay
 * attribute.
 */
#include "jucevelmaralib/src/PresetWidgets/SmartSearchBar.h"

#include "jucevelmaralib/src/PresetWidgets/PresetWidgetComponents.h"
#include "jucevelmaralib/src/SmartComponent/testing/ManualWidgetClock.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/UIBuilder/testing/BuilderTestSupport.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::Testing::GuiFile;
using DeclarativeUI::Testing::RecordSignal;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A derived bar whose hooks write into the journal beside the signals.
class HookedSearchBar : public SmartSearchBar {
public:
    // Made directly, without the builder, so it has the default delay. The journal is held by
    // reference and must outlive the bar.
    explicit HookedSearchBar(std::vector<std::string>& journal) : SmartSearchBar("S", {}), mJournal(journal)
    {}
    void OnSearchTimer() override { mJournal.push_back("OnSearchTimer"); }
    void OnReturnTimer() override { mJournal.push_back("OnReturnTimer"); }

private:
    std::vector<std::string>& mJournal;
};

class SmartSearchBarTest : public DeclarativeUI::Testing::BuilderTest {
protected:
    SmartSearchBarTest() { RegisterPresetWidgetComponents(builder->GetFactory()); }
    // Done here so that the components go while the clock and the journal still exist.
    ~SmartSearchBarTest() override { DestroyComponents(); }

    SmartSearchBar& BuildBar(const std::string& attributes = "")
    {
        // EXPECT and not ASSERT, because ASSERT can't be used in a function that returns a value.
        EXPECT_TRUE(Build(GuiFile(R"(<components><smartsearchbar title="S" x="0" y="0" w="200" h="20" )" +
                                  attributes + "/></components>")))
            << builder->GetLastError();
        auto& bar = dynamic_cast<SmartSearchBar&>(Component("S"));
        Record(bar);
        return bar;
    }
    // Apart from BuildBar so that a bar made without the builder can be recorded as well.
    void Record(SmartSearchBar& bar)
    {
        RecordSignal<void()>(bar, "SearchChanged", journal);
        RecordSignal<void(const std::string&)>(bar, "SearchChangedString", journal);
        RecordSignal<void(int)>(bar, "IsEmpty", journal);
    }
    // What the inner editor tells its listeners once the message loop runs.
    static void Type(SmartSearchBar& bar, const std::string& text)
    {
        bar.GetEditor().insertTextAtCaret(juce::String::fromUTF8(text.c_str()));
        bar.textEditorTextChanged(bar.GetEditor());
    }
    // The journal so far, emptied.
    std::vector<std::string> Take() { return std::exchange(journal, {}); }

    DeclarativeUI::Testing::ManualWidgetClock clock;
    std::vector<std::string> journal;
};

// The keys come at 0, 100 and 200 ms and the loop ends at 300. Another 299 makes 599, still one
// short of 200 + 400; the next millisecond sends a single search for the whole text.
TEST_F(SmartSearchBarTest, KeysTypedInQuickSuccessionAnnounceOneSearchAfterTheLast)
{
    SmartSearchBar& bar = BuildBar();
    for (const char* key : {"a", "b", "c"}) {
        Type(bar, key);
        EXPECT_THAT(Take(), ElementsAre("IsEmpty(0)")) << key;
        clock.Advance(100);
    }
    EXPECT_THAT(Take(), IsEmpty());
    clock.Advance(299);
    EXPECT_THAT(Take(), IsEmpty()) << "399 ms after the last key";
    clock.Advance(1);
    EXPECT_THAT(Take(), ElementsAre("SearchChanged", "SearchChangedString(abc)"));
    clock.Advance(1000);
    EXPECT_THAT(Take(), IsEmpty());
}

// Even without a delay the search waits for the clock, so it never runs inside the text change
// itself. "IsEmpty" therefore still comes first.
TEST_F(SmartSearchBarTest, ADelayOfZeroAnnouncesEachChangeOnTheNextTick)
{
    SmartSearchBar& bar = BuildBar(R"(refresh-delay="0")");
    Type(bar, "a");
    clock.Advance(1);
    Type(bar, "b");
    clock.Advance(1);
    EXPECT_THAT(Take(), ElementsAre("IsEmpty(0)", "SearchChanged", "SearchChangedString(a)", "IsEmpty(0)",
                                    "SearchChanged", "SearchChangedString(ab)"));
}

TEST_F(SmartSearchBarTest, DeletingTheLastCharacterTellsAtOnceThatTheFieldIsEmpty)
{
    SmartSearchBar& bar = BuildBar();
    Type(bar, "a");
    Take();
    // Inserting nothing over a full selection removes it, as Backspace would.
    bar.GetEditor().selectAll();
    bar.GetEditor().insertTextAtCaret("");
    bar.textEditorTextChanged(bar.GetEditor());
    EXPECT_THAT(Take(), ElementsAre("IsEmpty(1)"));
    clock.Advance(400);
    EXPECT_THAT(Take(), ElementsAre("SearchChanged", "SearchChangedString()"));
}

TEST_F(SmartSearchBarTest, ClearingAnEmptyFieldStillAnnouncesASearchForNothing)
{
    SmartSearchBar& bar = BuildBar();
    DeclarativeUI::SignalSlotEntry slot;
    ASSERT_TRUE(bar.GetSlot(slot, "ClearSearchBar"));
    // The cast throws if the slot has another signature, so this also pins down the type that
    // connections rely on.
    boost::any_cast<std::function<void()>>(slot.value)();
    EXPECT_THAT(Take(), ElementsAre("IsEmpty(1)"));
    clock.Advance(400);
    EXPECT_THAT(Take(), ElementsAre("SearchChanged", "SearchChangedString()"));
}

// The search is due at 400 ms and Return at 405, the delay plus 5. At 404 only the search has run,
// and one more millisecond brings Return. The hook comes before the signals, so a derived bar has
// acted by the time listeners hear of the search.
TEST_F(SmartSearchBarTest, ReturnRightAfterAKeyComesAfterTheSearchOfThatKey)
{
    HookedSearchBar bar(journal);
    Record(bar);
    Type(bar, "x");
    bar.textEditorReturnKeyPressed(bar.GetEditor());
    clock.Advance(404);
    EXPECT_THAT(Take(),
                ElementsAre("IsEmpty(0)", "OnSearchTimer", "SearchChanged", "SearchChangedString(x)"));
    clock.Advance(1);
    EXPECT_THAT(Take(), ElementsAre("OnReturnTimer"));
}

// The widget's listeners: Up and Down taken, text changes noted.
class KeyTaker : public DeclarativeUI::ISmartComponentListener {
public:
    KeyTaker() : ISmartComponentListener("key taker") {}
    bool UpDownKeyPressed(DeclarativeUI::SmartComponent*, bool isUp) override
    {
        heard.push_back(isUp ? "Up" : "Down");
        return true;
    }
    // Noted so that the test can show it is not called while typing.
    void TextChanged(DeclarativeUI::SmartComponent*, bool) override { heard.push_back("TextChanged"); }

    std::vector<std::string> heard;
};

TEST_F(SmartSearchBarTest, KeysGoToTheWidgetsListenersFirstAndTypingTellsThemNothing)
{
    // Declared before the bar, which is given its address, so it is destroyed after it.
    KeyTaker taker;
    SmartSearchBar bar("S", {});
    bar.AddListener(&taker);
    // Goes through the listener interface to reach the overload that also takes the component the
    // key came from.
    juce::KeyListener& keys = bar;
    EXPECT_TRUE(keys.keyPressed(juce::KeyPress(juce::KeyPress::downKey), &bar.GetEditor()));
    EXPECT_FALSE(keys.keyPressed(juce::KeyPress('a'), &bar.GetEditor())) << "a letter reaches the editor";
    Type(bar, "a");
    EXPECT_THAT(taker.heard, ElementsAre("Down"));
}

// The slash and the percent sign are dropped and the rest is kept, which leaves 3 characters; 29
// more make 32, so "y" finds the field full.
TEST_F(SmartSearchBarTest, TypingTakesThirtyTwoCharactersOfTheNameSet)
{
    SmartSearchBar& bar = BuildBar();
    Type(bar, "a/b%c");
    EXPECT_EQ(bar.GetCommittedText(), "abc");
    Type(bar, std::string(29, 'x'));
    Type(bar, "y");
    EXPECT_EQ(bar.GetCommittedText(), "abc" + std::string(29, 'x')) << "the 33rd character is refused";
}

// 2147483648 is one more than a 32-bit int holds; it has to be an error, not wrap round to a
// negative delay.
TEST_F(SmartSearchBarTest, ARefreshDelayBeyondTheIntegerRangeFailsTheBuild)
{
    EXPECT_FALSE(Build(GuiFile(
        R"(<components><smartsearchbar title="S" x="0" y="0" w="200" h="20" refresh-delay="2147483648"/></components>)")));
    EXPECT_THAT(builder->GetLastError(), HasSubstr("too big"));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
