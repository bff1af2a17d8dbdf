// Each model's device view in the application, on its simulated unit: every meter parameter the
// model's state controller feeds shows on its page in a level meter with peak hold, with a clip lamp
// right above or below it that watches the model's clip state (else the meter's own level), and no
// meter shows a parameter the model does not feed; a lamp lights at the unit's full scale.

#include "jucevelmaralib/src/widgets/VuMeters/VuMeterClip.h"
#include "tscc/src/Application/testing/ApplicationHarness.h"
#include "tscc/src/Application/testing/SyntheticMouse.h"
#include "tscc/src/gui/TessaroView.h"
#include "tscc/src/gui/mixers/TessaroVuMeter.h"
#include "tscc/src/gui/routing/ParameterPositioningComponent.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace Velmara::Tessaro {
namespace {

using JuceVelmaraLib::VuMeterClip;
using NameList = std::vector<std::string>;

// "<prefix><n><suffix>" for n = first .. last.
NameList Numbered(const std::string& prefix, int first, int last, const std::string& suffix)
{
    // Both ends are included: prefix "In ", 1 to 4 and suffix " Vu" give "In 1 Vu" to "In 4 Vu". A
    // last below first gives an empty list.
    NameList names;
    for (int n = first; n <= last; ++n)
        names.push_back(prefix + std::to_string(n) + suffix);
    return names;
}

// Keeps the order of the lists and any duplicates. The order matters for the rack, whose clip
// numbers are positions in a joined list.
NameList Joined(std::initializer_list<NameList> lists)
{
    NameList joined;
    for (const NameList& list : lists)
        joined.insert(joined.end(), list.begin(), list.end());
    return joined;
}

// The caller decides where the side goes in the name: "Speakers " with "Left Vu" gives "Speakers
// Left Vu", while "Loft Vu "-style prefixes ending in "Vu " take a bare "L" or "R".
NameList LeftRight(const std::string& prefix, const std::string& left, const std::string& right)
{
    return {prefix + left, prefix + right};
}

// The meters a page shows once its buttons are pressed in turn.
struct PageMeters {
    // Order counts: a tab such as "Mixer 2 Tab" comes after "Main Mixer Button", which brings up
    // the page it sits on.
    NameList buttons;
    std::string page;
    NameList meters;
};

// One test row. Its pages are visited in order within a single program start, and their meters
// together form the full set of parameters that the model's view may show.
struct ModelMeters {
    const char* model;
    const char* serial;
    std::vector<PageMeters> pages;
    // The parameter the clip lamp of a meter parameter watches.
    std::function<std::string(const std::string&)> clipOf;
};

// For models without separate clip states: the lamp is bound to the same parameter as the meter
// beside it.
std::string OwnLevel(const std::string& meter)
{
    return meter;
}

// The rack's meter words in order; its clip bits 0-101 follow the first 102 words, the immersive
// channels have clip bits of their own.
NameList RackMeterWords()
{
    // The position in this list is the clip bit, so a name moved or inserted shifts the bits after
    // it. The groups start at 0, 32, 40, 44, 60, 62, 66, 68 and 100, so "Input 32 Vu" is word 68
    // and not 32.
    return Joined({Numbered("Input ", 0, 31, " Vu"),
                   Numbered("Analog Output ", 0, 7, " Vu"),
                   {"Speakers Left Vu", "Speakers Right Vu", "Phones Left Vu", "Phones Right Vu"},
                   Numbered("ADAT Output ", 0, 15, " Vu"),
                   LeftRight("Mixer Output Main Vu ", "L", "R"),
                   Numbered("Mixer Aux Bus ", 0, 3, " Vu"),
                   LeftRight("Mixer Output Cue Vu ", "L", "R"),
                   Numbered("Input ", 32, 63, " Vu"),
                   LeftRight("Loopback ", "Left Vu", "Right Vu")});
}

std::string RackClip(const std::string& meter)
{
    const std::string immersive = "Immersive Channel ";
    // The rfind from position 0 is a prefix test. The 3 drops the trailing " Vu": "Immersive
    // Channel 5 Vu" has 22 characters, less 18 for the prefix and 3 leaves "5", giving
    // "ImmersiveClippingStates_5".
    if (meter.rfind(immersive, 0) == 0)
        return "ImmersiveClippingStates_" +
               meter.substr(immersive.size(), meter.size() - immersive.size() - 3);
    const NameList words = RackMeterWords();
    // "Speakers Left Vu" gives "ClippingStates_40". A name missing from the list gives 102, one
    // past the last bit, so the search for its lamp should come back empty.
    return "ClippingStates_" + std::to_string(std::find(words.begin(), words.end(), meter) - words.begin());
}

// The IO page takes the first 4 inputs and the mixer page all 12, so the lists of the two pages
// overlap.
NameList Ts2Inputs(int last)
{
    return Numbered("In ", 1, last, " Vu");
}

// The 24 input meters carry the same names on the three mix pages; just the output pair depends on
// the mix, as in "Mixer 2 Output Main Vu L".
NameList LoftMixer(int mix)
{
    const std::string out = "Mixer " + std::to_string(mix) + " Output Main Vu ";
    return Joined({Numbered("Input Analog ", 1, 8, " Vu"), Numbered("Input SPDIF ", 1, 2, " Vu"),
                   Numbered("Input ADAT ", 1, 8, " Vu"), Numbered("Input USB ", 1, 6, " Vu"),
                   LeftRight(out, "L", "R")});
}

// The names follow three patterns: the numbered analog pairs end in "L" or "R", the other outputs
// are counted from 1, and the talkback meter stands alone.
NameList LoftOutputs()
{
    return Joined({LeftRight("Analog Output 1 Vu ", "L", "R"),
                   LeftRight("Analog Output 2 Vu ", "L", "R"),
                   LeftRight("Analog Output 3 Vu ", "L", "R"),
                   Numbered("Analog Output Aux ", 1, 2, " Vu"),
                   Numbered("SPDIF Output ", 1, 2, " Vu"),
                   Numbered("ADAT Output ", 1, 8, " Vu"),
                   Numbered("Loopback ", 1, 2, " Vu"),
                   {"Talkback Vu"}});
}

// These 22 meters are expected together on the monitoring page, not on the mixer page, which has
// its own output pair.
NameList OctavoOutputs()
{
    return Joined({Numbered("Analog Output ", 1, 8, " Vu"), Numbered("ADAT Output ", 1, 8, " Vu"),
                   LeftRight("Speakers ", "Left Vu", "Right Vu"), LeftRight("Phones ", "Left Vu", "Right Vu"),
                   LeftRight("Loopback ", "Left Vu", "Right Vu")});
}

// The mix name picks the output pair, and the four aux buses are expected on the "Main" page
// alone: 70 meters there, 66 for "Cue". The empty branch is spelled NameList{} so that both sides
// of the conditional have one type.
NameList RackMixer(const std::string& mix)
{
    return Joined({Numbered("Input ", 0, 63, " Vu"), LeftRight("Mixer Output " + mix + " Vu ", "L", "R"),
                   mix == "Main" ? Numbered("Mixer Aux Bus ", 0, 3, " Vu") : NameList{}});
}

// Just the first 16 of the 64 inputs are expected here; the mixer pages cover the whole range.
NameList RackIo()
{
    return Joined({Numbered("Input ", 0, 15, " Vu"),
                   Numbered("Analog Output ", 0, 7, " Vu"),
                   {"Speakers Left Vu", "Speakers Right Vu", "Phones Left Vu", "Phones Right Vu"},
                   Numbered("ADAT Output ", 0, 15, " Vu"),
                   LeftRight("Loopback ", "Left Vu", "Right Vu")});
}

// The aux mix page: the masters' and aux buses' outputs, then every output of the unit.
NameList RackAuxMix()
{
    return Joined({LeftRight("Mixer Output Main Vu ", "L", "R"),
                   Numbered("Mixer Aux Bus ", 0, 3, " Vu"),
                   LeftRight("Mixer Output Cue Vu ", "L", "R"),
                   Numbered("Analog Output ", 0, 7, " Vu"),
                   {"Speakers Left Vu", "Speakers Right Vu", "Phones Left Vu", "Phones Right Vu"},
                   LeftRight("Loopback ", "Left Vu", "Right Vu"),
                   Numbered("ADAT Output ", 0, 15, " Vu")});
}

std::vector<ModelMeters> Models()
{
    // A row's buttons are pressed from whatever page the row before left open, so each list gives
    // the whole path from a main button. In TSOctavo the strip groups are pages of their own, and
    // "Mixer Page" is listed just for its output pair.
    return {
        {"TS2",
         "TS2SIM0001",
         {{{"IO Button"}, "IO Page", Joined({Ts2Inputs(4), {"Talkback 1 Vu", "Talkback 2 Vu"}})},
          {{"Main Mixer Button"},
           "Mixer Page",
           Joined({Ts2Inputs(12), LeftRight("Mix Output ", "Left Vu", "Right Vu")})},
          {{"Monitoring Button"}, "Monitoring Page", LeftRight("Out ", "Left Vu", "Right Vu")}},
         OwnLevel},
        {"TSLoft",
         "TSLSIM0001",
         {{{"IO Button"}, "Inputs Page", Numbered("Input Analog ", 1, 8, " Vu")},
          {{"Main Mixer Button", "Mixer 1 Tab"}, "Mixer 1 Page", LoftMixer(1)},
          {{"Main Mixer Button", "Mixer 2 Tab"}, "Mixer 2 Page", LoftMixer(2)},
          {{"Main Mixer Button", "Mixer 3 Tab"}, "Mixer 3 Page", LoftMixer(3)},
          {{"Outputs Button"}, "Outputs Page", LoftOutputs()}},
         OwnLevel},
        {"TSOctavo",
         "TSOSIM0001",
         {{{"IO Button"}, "IO Page", Numbered("Input Analog ", 1, 8, " Vu")},
          {{"Main Mixer Button", "Analog Channels Button"},
           "Analog Strips",
           Numbered("Input Analog ", 1, 8, " Vu")},
          {{"Main Mixer Button", "ADAT Channels Button"},
           "ADAT Strips",
           Numbered("Input ADAT ", 1, 8, " Vu")},
          {{"Main Mixer Button", "USB Channels Button"}, "USB Strips", Numbered("Input USB ", 1, 8, " Vu")},
          {{"Main Mixer Button"}, "Mixer Page", LeftRight("Mixer Output Main Vu ", "L", "R")},
          {{"Monitoring Button"}, "Monitoring Page", OctavoOutputs()}},
         OwnLevel},
        {"TSRack16",
         "TSRSIM0001",
         {{{"IO Button"}, "IO Page", RackIo()},
          {{"Main Mixer Button"}, "Main Mixer Page", RackMixer("Main")},
          {{"Cue Mixer Button"}, "Cue Mixer Page", RackMixer("Cue")},
          {{"Immersive Button"}, "Immersive Page", Numbered("Immersive Channel ", 0, 15, " Vu")},
          {{"Aux Mix Button"}, "Aux Mix Page", RackAuxMix()}},
         RackClip},
    };
}

// Collects in depth-first order the widgets of a type below the root, hidden ones included but not
// the root itself. Callers that want a widget on the screen check isShowing.
template <typename Widget>
std::vector<Widget*> Descendants(juce::Component& root)
{
    std::vector<Widget*> found;
    // A std::function, since the lambda has to call itself by name.
    std::function<void(juce::Component&)> walk = [&](juce::Component& component) {
        for (juce::Component* child : component.getChildren()) {
            if (auto* widget = dynamic_cast<Widget*>(child))
                found.push_back(widget);
            // The walk goes on below a match too, so a widget nested in another of its type is
            // found.
            walk(*child);
        }
    };
    walk(root);
    return found;
}

// The widget's first parameter is taken as the one it shows. Its controller must exist, as the
// pointer is followed unchecked.
std::string BoundName(JuceVelmaraLib::DeclarativeUI::IViewControlled& widget)
{
    return widget.GetParamControllerAt(0)->GetName();
}

// The lamp touches the meter's top or bottom (within a few pixels) across the meter's width.
bool RightAboveOrBelow(const juce::Component& lamp, const juce::Component& meter)
{
    // Both components must be siblings, as their positions are compared in the parent's
    // coordinates. With the meter's top at 100, a lamp ending at 97 has a gap of 3 and passes; one
    // ending at 102 overlaps, and its gap of -2 is refused.
    constexpr int kMostGap = 4;
    // Strict comparisons: a lamp that merely meets the meter's side edge does not count as across
    // it.
    const bool across = lamp.getX() < meter.getRight() && meter.getX() < lamp.getRight();
    const int above = meter.getY() - lamp.getBottom();
    const int below = lamp.getY() - meter.getBottom();
    return across && ((above >= 0 && above <= kMostGap) || (below >= 0 && below <= kMostGap));
}

// Whether the component is the travel of a level line drawn across meters on purpose.
bool IsLevelLineTravel(const juce::Component& component)
{
    // The travel is recognised by its single child of the positioning type; a component with
    // further children counts as an ordinary sibling and is reported.
    return component.getNumChildComponents() == 1 &&
           dynamic_cast<const JuceVelmaraLib::ParameterPositioningComponent*>(component.getChildComponent(0));
}

// The titles of the visible siblings whose bounds meet the widget's, but for a level line's travel.
NameList OverlappingSiblings(const juce::Component& widget)
{
    // Siblings share one coordinate space, so their bounds compare directly. Rectangles that only
    // share an edge do not intersect, so a lamp with no gap to its meter is not reported.
    NameList titles;
    for (const juce::Component* sibling : widget.getParentComponent()->getChildren())
        if (sibling != &widget && sibling->isVisible() &&
            sibling->getBounds().intersects(widget.getBounds()) && !IsLevelLineTravel(*sibling))
            titles.push_back(sibling->getName().toStdString());
    return titles;
}

// Checks in both directions: the listed meters are looked for on their pages, then the meters
// found in the device view are looked up among the listed ones.
class MetersOfEachModel : public ::testing::TestWithParam<ModelMeters> {
protected:
    // Clicks through the buttons, then pumps until the page is on the screen, as the checks that
    // follow accept showing widgets only.
    void Open(const NameList& buttons, const std::string& page)
    {
        for (const std::string& title : buttons) {
            auto& button = harness->Get(title);
            harness->Mouse().Click(button, Testing::SyntheticMouse::Centre(button));
        }
        ASSERT_TRUE(harness->PumpUntil([&] { return harness->Get(page).isShowing(); })) << page;
    }

    void ExpectShownWithItsLamp(juce::Component& page, const std::string& meter, const std::string& clip)
    {
        SCOPED_TRACE(meter);
        const auto meters = Descendants<TessaroVuMeter>(page);
        const auto shown = std::find_if(meters.begin(), meters.end(), [&](TessaroVuMeter* candidate) {
            // The same parameter may have meters on several pages, so the name alone is not
            // enough; the meter must also be showing.
            return BoundName(*candidate) == meter && candidate->isShowing();
        });
        // Fatal, because the next line dereferences the iterator.
        ASSERT_NE(shown, meters.end()) << "no meter shows it";
        TessaroVuMeter& found = **shown;
        EXPECT_FALSE(found.getBounds().isEmpty());
        EXPECT_TRUE(found.ShowsPeak()) << found.getName();
        // Showing a peak is not enough for peak hold: with zero ticks there would be no hold time.
        EXPECT_GT(found.GetHoldTicks(), 0) << found.getName();
        EXPECT_THAT(OverlappingSiblings(found), ::testing::IsEmpty()) << found.getName();

        VuMeterClip* lamp = LampBy(found, clip);
        ASSERT_NE(lamp, nullptr) << found.getName() << " has no lamp on " << clip << " by it";
        EXPECT_TRUE(lamp->isShowing());
        EXPECT_THAT(OverlappingSiblings(*lamp), ::testing::IsEmpty()) << lamp->getName();
    }

    // The sibling lamp of the meter that watches the clip parameter, right above or below it.
    static VuMeterClip* LampBy(juce::Component& meter, const std::string& clip)
    {
        // The null test comes first, so the name and position are read from lamps alone. Both must
        // match: a lamp on the right parameter beside another meter is passed over.
        for (juce::Component* sibling : meter.getParentComponent()->getChildren())
            if (auto* lamp = dynamic_cast<VuMeterClip*>(sibling);
                lamp != nullptr && BoundName(*lamp) == clip && RightAboveOrBelow(*lamp, meter))
                return lamp;
        return nullptr;
    }

    // A pointer because the test body builds the harness from its row; the helpers above need it
    // set.
    std::unique_ptr<Testing::ApplicationHarness> harness;
};

TEST_P(MetersOfEachModel, EveryMeterParameterShowsOnItsPageWithPeakHoldAndAClipLamp)
{
    const ModelMeters& row = GetParam();
    harness = std::make_unique<Testing::ApplicationHarness>(row.model, row.serial);
    ASSERT_TRUE(harness->Start()) << harness->LogText();
    ASSERT_TRUE(harness->WaitForDeviceView()) << harness->LogText();
    // Pages are opened once the unit reports that it is initialised, not as soon as its view
    // appears.
    ASSERT_TRUE(harness->PumpUntil([&] { return harness->ValueOf("IsInit") == 1.0f; })) << harness->LogText();

    // A set, since a parameter can be listed for several pages, such as "In 1 Vu" on the IO and
    // mixer pages of TS2.
    std::set<std::string> fed;
    for (const PageMeters& page : row.pages) {
        SCOPED_TRACE(page.page);
        Open(page.buttons, page.page);
        for (const std::string& meter : page.meters) {
            ExpectShownWithItsLamp(harness->Get(page.page), meter, row.clipOf(meter));
            fed.insert(meter);
        }
    }
    // The search starts at the whole device view and takes hidden widgets too, so a stray meter on
    // a page not open now is also caught.
    juce::Component& deviceView = *harness->View().FindBaseComponent(TessaroView::kDeviceView);
    for (TessaroVuMeter* meter : Descendants<TessaroVuMeter>(deviceView))
        EXPECT_EQ(fed.count(BoundName(*meter)), 1u)
            << meter->getName() << " shows a parameter the model does not feed";
}

// A half silenced by its mute, or by another channel's solo, shows its meter disabled.
TEST(MixerMeters, MuteAndSoloSwitchTheMetersOfTheHalvesTheySilence)
{
    // Inputs 1 and 3 stand for two different channels: what silences one must leave the meter of
    // the other enabled.
    Testing::ApplicationHarness harness("TS2", "TS2SIM0001");
    ASSERT_TRUE(harness.Start()) << harness.LogText();
    ASSERT_TRUE(harness.WaitForDeviceView()) << harness.LogText();
    ASSERT_TRUE(harness.PumpUntil([&] { return harness.ValueOf("IsInit") == 1.0f; })) << harness.LogText();
    const auto click = [&](const std::string& title) {
        auto& button = harness.Get(title);
        harness.Mouse().Click(button, Testing::SyntheticMouse::Centre(button));
    };
    const auto enabled = [&](const std::string& meter) { return harness.Get(meter).isEnabled(); };
    click("Main Mixer Button");
    ASSERT_TRUE(harness.PumpUntil([&] { return harness.Get("In 1 Vu").isShowing(); }));
    // The starting state has to be enabled, or the waits for a disabled meter below would prove
    // nothing.
    ASSERT_TRUE(enabled("In 1 Vu"));

    click("In 1 Mute");
    EXPECT_TRUE(harness.PumpUntil([&] { return !enabled("In 1 Vu"); }));
    EXPECT_TRUE(enabled("In 3 Vu"));
    click("In 1 Mute");
    EXPECT_TRUE(harness.PumpUntil([&] { return enabled("In 1 Vu"); }));

    click("In 3 Solo");
    // Both halves of the condition must hold at the same moment: the soloed channel stays enabled
    // while the other goes off.
    EXPECT_TRUE(harness.PumpUntil([&] { return !enabled("In 1 Vu") && enabled("In 3 Vu"); }));
    // A second click takes the solo back, and the meter it had disabled must return by itself.
    click("In 3 Solo");
    EXPECT_TRUE(harness.PumpUntil([&] { return enabled("In 1 Vu"); }));
    EXPECT_THAT(harness.ErrorLines(), ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Models, MetersOfEachModel, ::testing::ValuesIn(Models()),
                         [](const ::testing::TestParamInfo<ModelMeters>& info) {
                             // The model becomes part of the test's name, so it must be unique
                             // among the rows and made of letters, digits or underscores.
                             return std::string(info.param.model);
                         });

// A lamp of a meter the simulated unit holds at full scale, and one of a meter it holds just
// under it, on a page of the model's window.
struct LampCase {
    const char* name;
    const char* model;
    const char* serial;
    NameList buttons;  // pressed in turn to show the page
    int fullChannel;   // the unit's meter word at 0 dBFS, and the lamp over its meter
    const char* litLamp;
    int nearChannel;  // the word at -0.5 dBFS, and its lamp
    const char* darkLamp;
};

// The two words of a row are neighbours, and in some rows the higher one is at full scale: word 21
// lights the right lamp while word 20 leaves the left one dark. A lamp bound to the neighbouring
// channel therefore fails.
const LampCase kLampCases[] = {
    {"TS2MixerInput", "TS2", "TS2SIM0001", {"Main Mixer Button"}, 8, "In 7 Clip", 9, "In 8 Clip"},
    {"TS2MixOutput",
     "TS2",
     "TS2SIM0001",
     {"Main Mixer Button"},
     21,
     "Mix Output Right Meter Clip",
     20,
     "Mix Output Left Meter Clip"},
    {"TSLoftMixerInput",
     "TSLoft",
     "TSLSIM0001",
     {"Main Mixer Button", "Mixer 2 Tab"},
     12,
     "Mixer 2 ADAT 3 Clip",
     13,
     "Mixer 2 ADAT 4 Clip"},
    {"TSLoftOutput",
     "TSLoft",
     "TSLSIM0001",
     {"Outputs Button"},
     41,
     "ADAT Output 2 Vu Clip",
     40,
     "ADAT Output 1 Vu Clip"},
    {"TSOctavoMixerInput",
     "TSOctavo",
     "TSOSIM0001",
     {"Main Mixer Button", "ADAT Channels Button"},
     9,
     "Mixer ADAT 2 Clip",
     8,
     "Mixer ADAT 1 Clip"},
    {"TSOctavoMixOutput",
     "TSOctavo",
     "TSOSIM0001",
     {"Main Mixer Button"},
     37,
     "Mixer Output Main Right Meter Clip",
     36,
     "Mixer Output Main Left Meter Clip"},
};

class ClipLamps : public ::testing::TestWithParam<LampCase> {};

TEST_P(ClipLamps, ALampLightsWhenTheUnitsMeterReachesFullScaleAndNotJustUnderIt)
{
    const LampCase& row = GetParam();
    // The levels are part of the simulated unit from the start and stay constant, so the test
    // needs no timing of its own: one word at 0.0 and its neighbour at -0.5.
    Testing::ApplicationHarness harness(std::vector<Testing::HarnessUnit>{
        {row.model, row.serial, true,
         Testing::ConstantMetersJson({{row.fullChannel, 0.0}, {row.nearChannel, -0.5}})}});
    ASSERT_TRUE(harness.StartOnTheUnit()) << harness.LogText();
    harness.ClickInTurn(row.buttons);
    // A cast to a reference throws when the title belongs to another kind of widget, so a wrong
    // name in the table cannot pass unnoticed.
    auto& lit = dynamic_cast<VuMeterClip&>(harness.Get(row.litLamp));
    auto& dark = dynamic_cast<VuMeterClip&>(harness.Get(row.darkLamp));
    ASSERT_TRUE(harness.PumpUntil([&] { return lit.isShowing() && dark.isShowing(); }));
    // In the models of this table a lamp watches its meter's own level, so the lamp's parameter
    // also gives the level to wait for.
    const std::string nearMeter = BoundName(dark);
    // The wait includes the near meter passing 0.9. Without that, the dark lamp could be found
    // dark merely because its level had not arrived yet.
    ASSERT_TRUE(harness.PumpUntil([&] { return lit.IsClipped() && harness.ValueOf(nearMeter) > 0.9f; }))
        << BoundName(lit) << " " << harness.ValueOf(BoundName(lit)) << ", " << nearMeter << " "
        << harness.ValueOf(nearMeter);
    EXPECT_FALSE(dark.IsClipped()) << nearMeter << " " << harness.ValueOf(nearMeter);
}

INSTANTIATE_TEST_SUITE_P(Models, ClipLamps, ::testing::ValuesIn(kLampCases),
                         [](const ::testing::TestParamInfo<LampCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace Velmara::Tessaro
