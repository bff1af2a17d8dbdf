// The names a hidden container waits with: those its children register when built, whether its
// subtree was walked for them or a hidden container around it had found them already.
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"

#include "jucevelmaralib/src/UIBuilder/testing/BuilderTestSupport.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing {
namespace {

// Builds each small page layout twice, once with the page hidden and once with it shown, and
// checks after every step which names wait and which are registered. PageFile wraps a case's
// children in a page below the shared templates, and the steps of the case then show one container
// after another in the same builder, so their order matters. The names to check are gathered from
// the steps themselves, so a name that no step mentions goes unchecked.
constexpr const char* kTemplates = R"(<templates>
    <template id="Pair">
        <attribute name="NAME" type="string"/>
        <label title="${NAME} Left" x="0" y="0" w="10" h="10" text="l"/>
        <label title="${NAME} Right" x="10" y="0" w="10" h="10" text="r"/>
    </template>
    <template id="Group">
        <attribute name="NAME" type="string"/>
        <smartcomponent title="${NAME} Group" x="0" y="0" w="40" h="20">
            <template:Pair NAME="${NAME}"/>
        </smartcomponent>
    </template>
    <template id="HiddenBox">
        <attribute name="NAME" type="string"/>
        <smartcomponent title="${NAME} Box" x="0" y="20" w="PW" h="50" hide="1">
            <template:Group NAME="${NAME}"/>
        </smartcomponent>
    </template>
</templates>)";

// The page with the case's children, hidden or shown from the start.
std::string PageFile(const std::string& children, bool hidden)
{
    // The children go in as raw XML after the page's label, so they must be well-formed sibling
    // elements.
    return GuiFile(std::string(kTemplates) + R"(<components w="400" h="300">
        <smartcomponent title="Page" x="0" y="0" w="PW" h="PH" hide=")" +
                   (hidden ? "1" : "0") + R"(">
            <label title="Page Label" x="0" y="0" w="40" h="10" text="p"/>)" +
                   children + R"(
        </smartcomponent>
    </components>)");
}

// Both fields hold titles with their variables filled in: "${NAME} Left" with NAME "Set 1" is
// listed as "Set 1 Left".
struct Step {
    std::string shown;
    // Exactly the names that wait once it is shown.
    std::set<std::string> waiting;
};

struct TitlesCase {
    // Becomes the first part of the test's name, so it must be unique and hold only characters
    // GoogleTest accepts there.
    const char* what;
    const char* children;
    // The first step shows the page.
    std::vector<Step> steps;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TitlesCase; failures then print the case's name instead of its bytes.
void PrintTo(const TitlesCase& titlesCase, std::ostream* out)
{
    *out << titlesCase.what;
}

class DeferredTitles : public BuilderTest,
                       public ::testing::WithParamInterface<std::tuple<TitlesCase, bool>> {
protected:
    const TitlesCase& Case() const { return std::get<0>(GetParam()); }
    bool PageHidden() const { return std::get<1>(GetParam()); }
    bool Holds(const std::string& name) { return builder->GetShared().deferredChildren->Holds(name); }
    // Reads the registry directly, since FindComponent would build the page of a waiting name and
    // so change the state under test.
    bool Registered(const std::string& name) { return builder->GetShared().components.contains(name); }

    // Every name the case mentions, and the page's own label.
    std::set<std::string> AllNames() const
    {
        // For PlainChildren this gives Page Label, Box, Box Label, Box Row and Row Label.
        std::set<std::string> names{"Page Label"};
        for (const Step& step : Case().steps) {
            names.insert(step.shown);
            names.insert(step.waiting.begin(), step.waiting.end());
        }
        // No hidden container surrounds the page, so it is registered from the start and would
        // fail the check that every name waits.
        names.erase("Page");
        return names;
    }
};

// The page shown from the start has each box walk its own subtree; a hidden one walks them all
// first, and its boxes take their names from that walk when it is built. Both wait with the same.
TEST_P(DeferredTitles, AHiddenContainerWaitsWithTheNamesItsChildrenRegister)
{
    ASSERT_TRUE(Build(PageFile(Case().children, PageHidden()))) << builder->GetLastError();
    const std::set<std::string> all = AllNames();
    if (PageHidden()) {
        for (const std::string& name : all)
            EXPECT_TRUE(Holds(name) && !Registered(name)) << name;
    }

    for (const Step& step : Case().steps) {
        // For a page shown from the start the first step changes no visibility, so its checks
        // cover the state the build left.
        Component(step.shown).setVisible(true);
        for (const std::string& name : all) {
            // A name must be in exactly one of the two states, so both are compared with the same
            // flag.
            const bool waits = step.waiting.contains(name);
            EXPECT_EQ(Holds(name), waits) << step.shown << " shown: " << name;
            EXPECT_EQ(Registered(name), !waits) << step.shown << " shown: " << name;
        }
    }
    // Holds only if the steps of a case show every hidden container, so the last step's waiting
    // set is empty.
    EXPECT_FALSE(builder->HasDeferredChildren());
}

// In the loop case, showing the page registers "Set 1 Box" and "Set 2 Box" and leaves three names
// waiting in each. Showing the second box first leaves just the three of Set 1, which proves that
// boxes made from one template wait separately.
const std::vector<TitlesCase> kTitlesCases = {
    {"PlainChildren",
     R"(<smartcomponent title="Box" x="0" y="20" w="PW" h="50" hide="1">
            <label title="Box Label" x="0" y="0" w="40" h="10" text="b"/>
            <smartcomponent title="Box Row" x="0" y="10" w="PW" h="20">
                <label title="Row Label" x="0" y="0" w="40" h="10" text="r"/>
            </smartcomponent>
        </smartcomponent>)",
     {{"Page", {"Box Label", "Box Row", "Row Label"}}, {"Box", {}}}},
    {"ATemplate",
     R"(<smartcomponent title="Box" x="0" y="20" w="PW" h="50" hide="1"><template:Pair NAME="Solo"/></smartcomponent>)",
     {{"Page", {"Solo Left", "Solo Right"}}, {"Box", {}}}},
    {"ATemplateInATemplate",
     R"(<smartcomponent title="Box" x="0" y="20" w="PW" h="50" hide="1"><template:Group NAME="Duo"/></smartcomponent>)",
     {{"Page", {"Duo Group", "Duo Left", "Duo Right"}}, {"Box", {}}}},
    {"BoxesOfATemplateWithTheLoopsVariableInTheirTitles",
     R"(<for src="i" from="1" to="2"><template:HiddenBox NAME="Set ${i}"/></for>)",
     {{"Page", {"Set 1 Group", "Set 1 Left", "Set 1 Right", "Set 2 Group", "Set 2 Left", "Set 2 Right"}},
      {"Set 2 Box", {"Set 1 Group", "Set 1 Left", "Set 1 Right"}},
      {"Set 1 Box", {}}}},
    {"ABoxInABox",
     R"(<smartcomponent title="Box" x="0" y="20" w="PW" h="50" hide="1">
            <label title="Box Label" x="0" y="0" w="40" h="10" text="b"/>
            <smartcomponent title="Inner Box" x="0" y="10" w="PW" h="20" hide="1">
                <template:HiddenBox NAME="Deep"/>
            </smartcomponent>
            <label title="After Label" x="0" y="30" w="40" h="10" text="a"/>
        </smartcomponent>)",
     {{"Page",
       {"Box Label", "Inner Box", "Deep Box", "Deep Group", "Deep Left", "Deep Right", "After Label"}},
      {"Box", {"Deep Box", "Deep Group", "Deep Left", "Deep Right"}},
      {"Inner Box", {"Deep Group", "Deep Left", "Deep Right"}},
      {"Deep Box", {}}}},
};

// Combine pairs each of the five cases with both page states, which makes ten tests.
INSTANTIATE_TEST_SUITE_P(Cases, DeferredTitles,
                         ::testing::Combine(::testing::ValuesIn(kTitlesCases), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).what) +
                                    (std::get<1>(info.param) ? "PageHidden" : "PageShown");
                         });

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing
