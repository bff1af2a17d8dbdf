/*
 * Drives a four-point joystick path through mouse events, parameter changes and named slots, and
 * checks the values it writes, the points it shows and the errors it raises. The fixture sets up
 * parameter ids and items first, and Make then builds the path on them. From there a test either
 * changes a parameter with Set, which also tells the path, or acts on the path and reads the
 * outcome with Value. List parameters hold normalised values: with four items, index i is i/3.
 */
#include "jucevelmaralib/src/widgets/classicsliders/JoystickPath.h"

#include "jucevelmaralib/src/widgets/classicsliders/testing/ClassicSliderTestSupport.h"

#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"

#include "basictools/core/CException.h"
#include "basictools/testing/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <utility>

namespace Velmara::JuceVelmaraLib {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatNear;

constexpr int kX = 100;  // X of points 0..3: 100..103
constexpr int kY = 200;
constexpr int kLast = 300;
constexpr int kNext = 301;
constexpr int kPosition = 302;
constexpr int kEdited = 303;

// Paths of four points on 180×180 pixels: an 80-pixel point leaves 100 pixels of travel.
class JoystickPathTest : public Testing::ClassicSliderTest {
protected:
    JoystickPathTest()
    {
        ids.insert({{"x", kX},
                    {"y", kY},
                    {"last", kLast},
                    {"next", kNext},
                    {"pos", kPosition},
                    {"edited", kEdited}});
        // Four items turn these parameters into lists over the four points: the value 2/3 means
        // item 2 and 1.0 means item 3.
        for (int id : {kLast, kNext, kEdited})
            generator.setups[id].items = {"0", "1", "2", "3"};
    }
    ~JoystickPathTest() override { path.reset(); }

    static std::string Params(bool withX = true, bool withFeedback = true, bool withLast = true)
    {
        // The entries begin with Y while the id table begins with X, so binding has to follow the
        // titles and not the order. A false flag leaves its entry out, which makes that parameter
        // unbound.
        std::string text = R"(<multiple_params title="First Point Y" param="y"/>)"
                           R"(<multiple_params title="Edited Point" param="edited"/>)";
        if (withLast)
            text += R"(<multiple_params title="Last Active Point Index" param="last"/>)";
        if (withX)
            text += R"(<multiple_params title="First Point X" param="x"/>)";
        if (withFeedback)
            text += R"(<multiple_params title="Feedback Next Point" param="next"/>)"
                    R"(<multiple_params title="Feedback Position In Segment" param="pos"/>)";
        return text;
    }
    // A laid-out path whose parameters notify it of every notifying write, as the model does.
    JoystickPath& Make(const std::string& attributes = "", const std::string& params = Params())
    {
        path = JoystickPath::Create(
            &Element(R"(<joystick-path nb-points="4" )" + attributes + ">" + params + "</joystick-path>"),
            "J", nullptr, &shared);
        path->setSize(180, 180);
        path->LayoutOwnedChildren();
        return *path;
    }
    void Set(int id, float value)
    {
        // The assignment alone tells the path nothing, so the path is then told by hand which id
        // has changed.
        generator.made.at(id)->value = value;
        path->UpdateViewFromModel(static_cast<std::uint32_t>(id));
    }
    float Value(int id) { return generator.made.at(id)->value; }
    std::vector<bool> Shown()
    {
        std::vector<bool> shown;
        for (int i = 0; i < 4; ++i)
            shown.push_back(path->GetPoint(i).isVisible());
        return shown;
    }
    void Press(juce::Point<float> at, juce::ModifierKeys mods)
    {
        path->mouseDown(EventAt(*path, at, at, mods));
    }

    std::unique_ptr<JoystickPath> path;
};

// X and Y each fill a run of consecutive entries from the one id given: with four points, 100
// becomes 100..103 in entries 0..3 and 200 becomes 200..203 in entries 4..7. Single parameters
// take one entry each, such as 17 for the next feedback point, and an unbound one holds -1.
TEST_F(JoystickPathTest, TheIdTableBindsRunsOfIdsAndNeedsXYAndFeedback)
{
    DeclarativeUI::ParametersAttributes parameters;
    // The X name has an extra word in front of its title and still binds.
    parameters.paramNames = {"Path First Point X", "First Point Y", "Feedback Next Point",
                             "Feedback Position In Segment", "Edited Point"};
    parameters.paramIds = {100, 200, 301, 302, 303};
    const std::vector<int> table = JoystickPath::BuildParamIds(4, parameters);
    ASSERT_EQ(table.size(), 24u);
    EXPECT_THAT(std::vector<int>(table.begin(), table.begin() + 8),
                ElementsAre(100, 101, 102, 103, 200, 201, 202, 203));
    EXPECT_EQ(table[16], -1) << "no last-active parameter";
    EXPECT_EQ(table[17], 301);
    EXPECT_EQ(table[19], 303);

    struct Case {
        bool withX;
        bool withFeedback;
        const char* error;
    };
    const Case cases[] = {{false, true, "JoystickPath mandatory X or Y param missing"},
                          {true, false, "JoystickPath mandatory feedback param missing"}};
    for (const Case& c : cases) {
        const std::string element = R"(<joystick-path nb-points="4">)" + Params(c.withX, c.withFeedback) +
                                    "</joystick-path>";
        try {
            JoystickPath::Create(&Element(element), "J", nullptr, &shared);
            ADD_FAILURE() << c.error;
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), c.error);
        }
    }
}

// Unbound, the index is no controller: it used to fall back to the first entry, point 0's X.
TEST_F(JoystickPathTest, WritesOfAnUnboundLastActiveIndexLeavePointZeroAlone)
{
    const juce::ModifierKeys left(juce::ModifierKeys::leftButtonModifier);
    const juce::ModifierKeys right(juce::ModifierKeys::rightButtonModifier);
    const std::pair<const char*, std::function<void()>> actions[] = {
        {"left press",
         [&] {
             Press({90.0f, 40.0f}, left);
         }},
        {"right press",
         [&] {
             Press({90.0f, 40.0f}, left);
             Press({90.0f, 40.0f}, right);
         }},
        {"ResetPath", [&] { DeclarativeUI::Testing::CallSlot<void()>(*path, "ResetPath"); }},
        {"GenerateRandomPath",
         [&] { DeclarativeUI::Testing::CallSlot<void()>(*path, "GenerateRandomPath"); }},
    };
    // Each action gets its own path without the last-active parameter. The recorded writes of
    // point 0's X are cleared just before the action, so even a write that happened to leave the
    // value at 0.3 would be noticed.
    for (const auto& [what, action] : actions) {
        Make("", Params(true, true, false));
        Set(kX, 0.3f);
        generator.made.at(kX)->writes.clear();
        action();
        EXPECT_FLOAT_EQ(Value(kX), 0.3f) << what;
        EXPECT_TRUE(generator.made.at(kX)->writes.empty()) << what;
    }
}

TEST_F(JoystickPathTest, APointCountBelowOneIsRefusedAndOneAboveTheMaximumIsLimited)
{
    const auto create = [&](const std::string& count) {
        path = JoystickPath::Create(
            &Element(R"(<joystick-path nb-points=")" + count + R"(">)" + Params() + "</joystick-path>"), "J",
            nullptr, &shared);
    };
    for (const char* count : {"-1", "0"}) {
        try {
            create(count);
            ADD_FAILURE() << count;
        } catch (const CException& e) {
            EXPECT_THAT(e.what(),
                        ::testing::StartsWith(std::string("J: nb-points must be at least 1, not ") + count));
        }
    }
    // The capture must exist before the path is created, because the limit is reported during
    // creation. The path has one child component per point, so the child count shows the limit
    // applied.
    Velmara::Testing::LogCapture log({"gui"});
    create("100000");
    EXPECT_EQ(path->getNumChildComponents(), JoystickPath::kMaxPointCount);
    EXPECT_EQ(log.LinesWith("nb-points = 100000 limited to").size(), 1u) << log.Text();
}

// A reported index or a "min-points" past the points would leave the path with more active
// points than it has.
TEST_F(JoystickPathTest, TheActivePointsStayWithinThePoints)
{
    generator.setups[kLast].items = {"0", "1", "2", "3", "4", "5", "6", "7"};
    Make();
    Set(kLast, 1.0f);  // item 7 of a four-point path
    EXPECT_EQ(path->GetLastActivePoint(), 3);
    EXPECT_THAT(Shown(), ElementsAre(true, true, true, true));

    Make(R"(min-points="9")");
    // Index 0 is raised to what min-points asks for, nine points, and that is limited to the four
    // there are, which leaves point 3 as the last.
    Set(kLast, 0.0f);
    EXPECT_EQ(path->GetLastActivePoint(), 3);
    DeclarativeUI::Testing::CallSlot<void()>(*path, "ResetPath");
    EXPECT_FLOAT_EQ(Value(kLast), 1.0f) << "the last point, not beyond it";
}

TEST_F(JoystickPathTest, ALeftPressAddsAPointAndARightPressRemovesTheLast)
{
    Make();
    const juce::ModifierKeys left(juce::ModifierKeys::leftButtonModifier);
    const juce::ModifierKeys right(juce::ModifierKeys::rightButtonModifier);
    Press({40.0f, 40.0f}, right);
    EXPECT_EQ(path->GetLastActivePoint(), 0) << "the last of min-points 1 stays";

    // Point centres run from 40 to 140 on both axes, so this press gives x = (90 - 40) / 100 = 0.5
    // and y = 1 - (40 - 40) / 100 = 1.
    Press({90.0f, 40.0f}, left);
    EXPECT_EQ(path->GetLastActivePoint(), 1);
    EXPECT_FLOAT_EQ(Value(kX + 1), 0.5f);
    EXPECT_FLOAT_EQ(Value(kY + 1), 1.0f) << "y grows upwards";
    EXPECT_THAT(Shown(), ElementsAre(true, true, false, false));
    EXPECT_EQ(path->GetPoint(1).getBounds().getCentre(), juce::Point<int>(90, 40));

    // This press lies outside the path: x would be 4.6 and is limited to 1. The press after it
    // activates the fourth point, so one more left press finds no point to add and must leave the
    // last index at 3.
    Press({500.0f, 500.0f}, left);
    Press({40.0f, 140.0f}, left);
    EXPECT_THAT(Shown(), ElementsAre(true, true, true, true));
    EXPECT_FLOAT_EQ(Value(kX + 2), 1.0f) << "clamped";
    Press({60.0f, 60.0f}, left);
    EXPECT_EQ(path->GetLastActivePoint(), 3) << "all four are active";

    // The press is not on point 3, yet that is the point removed, because it is the last active
    // one. The edited index may not stay behind on it and becomes 2.
    Press({60.0f, 60.0f}, right);
    EXPECT_THAT(Shown(), ElementsAre(true, true, true, false));
    EXPECT_EQ(path->GetEditedPoint(), 2);
}

TEST_F(JoystickPathTest, ADraggedPointSnapsOntoTheFirstUnlessShiftIsHeld)
{
    Make();
    Set(kX, 0.5f);
    Set(kY, 0.5f);
    // Point 0 has its centre at (90, 90), so this position is 2 and 3 pixels away, close enough to
    // snap. Unsnapped it reads x = 52 / 100 = 0.52 and y = 1 - 53 / 100 = 0.47. Point 0 itself has
    // no first point to snap onto, so the third case keeps the dragged values without Shift.
    const juce::Point<float> at(92.0f, 93.0f);  // values (0.52, 0.47)
    struct Case {
        juce::ModifierKeys mods;
        int index;
        float x;
        float y;
    };
    const Case cases[] = {{{}, 2, 0.5f, 0.5f},
                          {juce::ModifierKeys(juce::ModifierKeys::shiftModifier), 2, 0.52f, 0.47f},
                          {{}, 0, 0.52f, 0.47f}};
    for (const Case& c : cases) {
        path->OnPointDragged(path->GetPoint(c.index), c.index, 92, 93, EventAt(*path, at, at, c.mods));
        EXPECT_THAT(Value(kX + c.index), FloatNear(c.x, 1e-6f)) << c.index;
        EXPECT_THAT(Value(kY + c.index), FloatNear(c.y, 1e-6f)) << c.index;
        // Dragging point 0 moves the snap target, so it is put back to the middle after each case
        // and their order does not matter.
        Set(kX, 0.5f);
        Set(kY, 0.5f);
    }
}

TEST_F(JoystickPathTest, TheFeedbackDotRunsAlongTheSegment)
{
    Make();
    Set(kX + 1, 0.0f);
    Set(kY + 1, 1.0f);  // centre (40, 40)
    Set(kX + 2, 1.0f);
    Set(kY + 2, 1.0f);  // centre (140, 40)
    struct Case {
        float next;
        float position;
        bool shown;
    };
    // 2/3 is item 2, so the dot runs from point 1 to point 2, and 0.25 puts it at 40 + 0.25 * 100
    // = 65. With point 1 next at position 0 no dot is shown, and with point 0 next there is none
    // even at position 0.5.
    const Case cases[] = {{2.0f / 3.0f, 0.25f, true}, {1.0f / 3.0f, 0.0f, false}, {0.0f, 0.5f, false}};
    for (const Case& c : cases) {
        Set(kNext, c.next);
        Set(kPosition, c.position);
        const auto dot = path->GetFeedbackDotCentre();
        EXPECT_EQ(dot.has_value(), c.shown) << c.next;
        // A failed EXPECT lets the test go on, so the optional is tested before it is read.
        if (dot) {
            EXPECT_EQ(*dot, juce::Point<float>(65.0f, 40.0f));
        }
    }
}

TEST_F(JoystickPathTest, TheActivePointsRespectMinPointsAndTheEditedPointStaysAmongThem)
{
    Make(R"(min-points="3")");
    Set(kLast, 0.0f);
    EXPECT_THAT(Shown(), ElementsAre(true, true, true, false));
    EXPECT_EQ(path->GetEditedPoint(), 1) << "point 1 becomes the edited one";

    Set(kEdited, 1.0f);  // item 3, past the last active point 2
    // The path corrects the parameter and not just its own view: index 2 is written back, which is
    // 2/3 over four items.
    EXPECT_FLOAT_EQ(Value(kEdited), 2.0f / 3.0f);
    EXPECT_EQ(path->GetEditedPoint(), 2);
    EXPECT_TRUE(path->GetPoint(2).IsSelected());
    EXPECT_FALSE(path->GetPoint(1).IsSelected());

    Make();
    Set(kEdited, 1.0f);  // only point 0 is active
    EXPECT_FLOAT_EQ(Value(kEdited), 0.0f);
}

TEST_F(JoystickPathTest, TheSlotsResetAndRandomiseThePath)
{
    ids["sync"] = 400;  // rate synced of points 0..3: 400..403
    for (int id = 400; id < 404; ++id)
        generator.setups[id].defaultValue = 0.25f;
    path = JoystickPath::Create(&Element(R"(<joystick-path nb-points="4" min-points="2">)" + Params() +
                                         R"(<multiple_params title="First Point Rate Synced" param="sync"/>)"
                                         "</joystick-path>"),
                                "J", nullptr, &shared);
    path->setSize(180, 180);

    // The path is random, so the rounds check bounds and not fixed values: min-points 2 makes 1
    // the lowest last index, and four points make 3 the highest. The ASSERTs end the test before a
    // bad index is used to look up parameters.
    for (int round = 0; round < 20; ++round) {
        DeclarativeUI::Testing::CallSlot<void()>(*path, "GenerateRandomPath");
        const int last = path->GetLastActivePoint();
        ASSERT_GE(last, 1);
        ASSERT_LE(last, 3);
        for (int i = 1; i <= last; ++i) {
            EXPECT_GE(Value(kX + i), 0.0f);
            EXPECT_LE(Value(kX + i), 1.0f);
            EXPECT_FALSE(generator.made.at(400 + i)->writes.empty()) << "a rate for point " << i;
        }
    }
    DeclarativeUI::Testing::CallSlot<void()>(*path, "ResetPath");
    EXPECT_FLOAT_EQ(Value(kLast), 1.0f / 3.0f) << "min-points 2";
    EXPECT_EQ(path->GetLastActivePoint(), 1);
    // The reset covers the rates of all four points, although only points 0 and 1 are active after
    // it.
    for (int id = 400; id < 404; ++id)
        EXPECT_FLOAT_EQ(Value(id), 0.25f) << id;
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
