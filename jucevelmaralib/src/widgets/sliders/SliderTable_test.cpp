// Every composition the tag table enables, checked against lists written out here: its view and
// type answers, its attribute table, the factory's entry and the kind and mixins it is made of.
// Compositions that other kinds and mixins enable join the check as soon as they are built.

#include "jucevelmaralib/src/widgets/sliders/SliderCompositions.h"
#include "jucevelmaralib/src/widgets/sliders/testing/SliderTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Velmara::JuceVelmaraLib {
namespace {

// The kinds and mixins by name; a part that is not built answers false.
template <typename Part>
bool IsA(ISlider& slider)
{
    // A part that is not built is only forward declared, and dynamic_cast to an incomplete class
    // does not compile. The if constexpr chain discards that branch for such a part. The first
    // test accepts an incomplete Part because only ISlider has to be complete, and it is true for
    // ISlider itself.
    if constexpr (std::is_base_of_v<Part, ISlider>)
        return true;
    else if constexpr (kSliderPartBuilt<Part>)
        return dynamic_cast<Part*>(&slider) != nullptr;
    else
        return false;
}

using PartCheck = bool (*)(ISlider&);

// Keys are the view names that GetViewType answers. The entry for "slider" holds for any slider,
// so for that view the name checks carry the weight.
const std::map<std::string_view, PartCheck> kKindOfView = {
    {"slider", &IsA<ISlider>},
    {"softbar", &IsA<SoftBar>},
    {"softknob", &IsA<SoftKnob>},
    {"softimageknob", &IsA<SoftImageKnob>},
    {"slidingknob", &IsA<SlidingKnob>},
    {"imageslider", &IsA<ImageSlider>},
    {"textslider", &IsA<TextSlider>},
    {"imagetextslider", &IsA<ImageTextSlider>},
    {"curveslopeslider", &IsA<CurveSlopeSlider>},
};

// Each composition is asked about all of these, not only about the mixins it should have, so a
// mixin too many is found as well as one missing. A new mixin needs an entry here and in the sets
// of the types that compose it.
const std::map<std::string_view, PartCheck> kMixins = {
    {"WithNoFeature", &IsA<WithNoFeature>},
    {"WithFader", &IsA<WithFader>},
    {"WithSecondaryParam", &IsA<WithSecondaryParam>},
    {"WithModulationDisplay", &IsA<WithModulationDisplay>},
    {"WithFeedback", &IsA<WithFeedback>},
    {"WithGhost", &IsA<WithGhost>},
    {"WithDiscretization", &IsA<WithDiscretization>},
    {"WithMagnetism", &IsA<WithMagnetism>},
    {"WithHideOnDefaultValue", &IsA<WithHideOnDefaultValue>},
    {"WithVaryingColor", &IsA<WithVaryingColor>},
    {"WithMappedSensitivity", &IsA<WithMappedSensitivity>},
    {"WithParamConstrainer", &IsA<WithParamConstrainer>},
    {"WithCustomResetValue", &IsA<WithCustomResetValue>},
    {"WithSwitch", &IsA<WithSwitch>},
    {"WithHighlightedRegion", &IsA<WithHighlightedRegion>},
    {"WithNotifyOnMouseUp", &IsA<WithNotifyOnMouseUp>},
    {"WithMouseDownParam", &IsA<WithMouseDownParam>},
    {"WithFaderRandom", &IsA<WithFaderRandom>},
    {"WithFaderRandomAndTooltip", &IsA<WithFaderRandomAndTooltip>},
    {"WithParamSum", &IsA<WithParamSum>},
    {"WithAutoFade", &IsA<WithAutoFade>},
    {"WithAutoFoldFader", &IsA<WithAutoFoldFader>},
};

// The mixins each type composes, with the mixins they derive from.
const std::map<std::string_view, std::set<std::string_view>> kMixinsOfType = {
    {"fader", {"WithFader"}},
    {"double", {"WithSecondaryParam"}},
    {"", {"WithNoFeature"}},
    {"modulation", {"WithModulationDisplay", "WithFeedback"}},
    {"feedback", {"WithFeedback"}},
    {"faderfeedback", {"WithFeedback", "WithFader"}},
    {"ghost", {"WithGhost"}},
    {"ghostfader", {"WithGhost", "WithFader", "WithDiscretization"}},
    {"magnetic", {"WithMagnetism"}},
    {"doublemagnetic", {"WithSecondaryParam", "WithMagnetism"}},
    {"magneticfader", {"WithMagnetism", "WithFader"}},
    {"magneticmodulation", {"WithMagnetism", "WithModulationDisplay", "WithFeedback"}},
    {"magneticmodfader", {"WithMagnetism", "WithModulationDisplay", "WithFeedback", "WithFader"}},
    {"hiddenandvarying", {"WithHideOnDefaultValue", "WithVaryingColor"}},
    {"magnetichiddenandvarying", {"WithMagnetism", "WithHideOnDefaultValue", "WithVaryingColor"}},
    {"mapped_sensitivity", {"WithMappedSensitivity"}},
    {"doubleandmod", {"WithModulationDisplay", "WithFeedback", "WithSecondaryParam"}},
    {"modfader", {"WithModulationDisplay", "WithFeedback", "WithFader"}},
    {"doublemodfader", {"WithModulationDisplay", "WithFeedback", "WithFader", "WithSecondaryParam"}},
    {"constrained", {"WithParamConstrainer"}},
    {"customreset", {"WithCustomResetValue"}},
    {"customresetfader", {"WithCustomResetValue", "WithFader"}},
    {"switch", {"WithSwitch"}},
    {"discretized", {"WithDiscretization"}},
    {"discretizedmappedsensitivity", {"WithDiscretization", "WithMappedSensitivity"}},
    {"highlight", {"WithHighlightedRegion"}},
    {"modulationhighlight", {"WithModulationDisplay", "WithFeedback", "WithHighlightedRegion"}},
    {"modulationhighlightdiscretized",
     {"WithModulationDisplay", "WithFeedback", "WithHighlightedRegion", "WithDiscretization"}},
    {"magneticmodulationhighlightdiscretized",
     {"WithModulationDisplay", "WithFeedback", "WithHighlightedRegion", "WithDiscretization",
      "WithMagnetism"}},
    {"magneticmodulationhighlight",
     {"WithMagnetism", "WithModulationDisplay", "WithFeedback", "WithHighlightedRegion"}},
    {"mouseupnotifier", {"WithNotifyOnMouseUp"}},
    {"magneticswitch", {"WithMagnetism", "WithSwitch"}},
    {"magneticfaderswitch", {"WithMagnetism", "WithFader", "WithSwitch"}},
    {"modulationdiscretized", {"WithModulationDisplay", "WithFeedback", "WithDiscretization"}},
    {"mousedownparam", {"WithMouseDownParam"}},
    {"randomfader", {"WithFaderRandom", "WithFader"}},
    {"magneticrandomfader", {"WithMagnetism", "WithFaderRandom", "WithFader"}},
    {"radomfaderandtooltip", {"WithFaderRandomAndTooltip", "WithFaderRandom", "WithFader"}},
    {"parametersum", {"WithParamSum"}},
    {"magneticdiscretized", {"WithMagnetism", "WithDiscretization"}},
    {"magneticfeedback", {"WithMagnetism", "WithFeedback"}},
    {"magnetichiddenandvaryingfeedback",
     {"WithMagnetism", "WithHideOnDefaultValue", "WithVaryingColor", "WithFeedback"}},
    {"constrainedfader", {"WithParamConstrainer", "WithFader"}},
    {"magneticconstrainedfader", {"WithMagnetism", "WithParamConstrainer", "WithFader"}},
    {"autofade", {"WithAutoFade"}},
    {"autofold", {"WithAutoFoldFader", "WithFader"}},
};

// Builds the compositions whose parts are all built and compares each with the lists above and
// with the factory. The two members collect results across all pairs of the test, which lets it
// find tables shared between classes and compare the whole factory at the end.
class SliderTable : public Testing::SliderTest {
protected:
    // Checks one composition, built twice without reading any element.
    void Check(ISlider& slider, const ISlider& other, std::string_view view, std::string_view type)
    {
        // Names the pair in failure messages and in the checked set, for example "softbar/fader";
        // a composition without a type gives "softbar/".
        const std::string pair = std::string(view) + "/" + std::string(type);
        EXPECT_EQ(slider.GetViewType(), view) << pair;
        EXPECT_EQ(slider.GetFeatureType(), type) << pair;

        const auto& table = slider.GetAttributesTable();
        EXPECT_EQ(table.GetName(), view) << pair;
        const auto* typeEntry = table.FindAttribute("type");
        // Fatal, because the entry is dereferenced next. A fatal failure leaves Check only, and
        // the test goes on with the next pair.
        ASSERT_NE(typeEntry, nullptr) << pair;
        EXPECT_EQ(typeEntry->defaultValue.AsString(), type) << pair;
        EXPECT_EQ(&other.GetAttributesTable(), &table) << pair << ": one table per class";
        // If the address is already present, emplace inserts nothing and returns the earlier
        // entry, so the message can name the composition that registered the table first.
        const auto [owner, added] = tableOwners.emplace(&table, pair);
        EXPECT_TRUE(added) << pair << " shares its table with " << owner->second;

        const auto kind = kKindOfView.find(view);
        ASSERT_NE(kind, kKindOfView.end()) << pair;
        EXPECT_TRUE(kind->second(slider)) << pair << " is not of its view's kind";
        const auto mixins = kMixinsOfType.find(type);
        ASSERT_NE(mixins, kMixinsOfType.end()) << pair;
        // Compares both ways. For "modulation", WithModulationDisplay and WithFeedback must answer
        // true and all other names false.
        for (const auto& [name, isA] : kMixins)
            EXPECT_EQ(isA(slider), mixins->second.contains(name)) << pair << " and " << name;

        const auto& views = SliderViewNames();
        // The position in the view names is also the index into a row's create functions. An
        // unknown view gives views.size(), which the next assertion stops before it is used as an
        // index.
        const auto column =
            static_cast<std::size_t>(std::find(views.begin(), views.end(), view) - views.begin());
        ASSERT_LT(column, views.size()) << pair;
        // The library's tag set leaves out the row with the empty type string, so a composition
        // without a type has no row to look up.
        if (!type.empty()) {
            const auto& rows = LibrarySliderTagSet().rows;
            const auto row =
                std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.type == type; });
            ASSERT_NE(row, rows.end()) << pair;
            EXPECT_NE(row->create[column], nullptr) << pair << " has no factory entry";
        }
        // Reached only when no fatal assertion ended the check. A pair that failed that way stays
        // out of the set, so the final comparison reports it again if the factory has an entry for
        // it.
        checked.insert(pair);
    }

    template <typename Kind, typename Tag, typename... Mixins>
    void CheckIfBuilt()
    {
        // The composed class is named only inside this branch, which is discarded when a part is
        // missing. Such rows are skipped silently and join the check once their parts are built.
        if constexpr (kSliderPartsBuilt<Kind, Mixins...>) {
            using Composition = SliderComposer<Kind, Tag, Mixins...>;
            // The two instances differ in title and in parameter ids, so the table they share can
            // depend on neither.
            Composition slider("T", ISliderAttribute{}, &generator, {1, 2});
            const Composition other("U", ISliderAttribute{}, &generator, {1});
            Check(slider, other, Kind::kViewName, Tag::kTypeName);
        }
    }

    template <typename Kind>
    void CheckKind()
    {
// Each row of the tag table becomes one call. The mixins arrive through __VA_ARGS__, so a row with
// several mixins passes them on as separate template arguments.
#define SLIDER_TAG(Tag, typeString, ...) CheckIfBuilt<Kind, Tag, __VA_ARGS__>();
#include "jucevelmaralib/src/widgets/sliders/SliderTagTable.inc"
#undef SLIDER_TAG
    }

    // Maps the address of an attribute table to the pair that showed it first. It is kept over the
    // whole test, since sharing shows only when a second class turns up with the same address.
    std::map<const void*, std::string> tableOwners;
    std::set<std::string> checked;
};

TEST_F(SliderTable, EveryBuiltCompositionIsWhatItsViewAndTypeName)
{
// Runs the full cross product of views and tags, which fills the checked set that the loop below
// needs.
#define SLIDER_VIEW(Kind, view) CheckKind<Kind>();
#include "jucevelmaralib/src/widgets/sliders/SliderViewTable.inc"
#undef SLIDER_VIEW
    // The factory has entries for the checked pairs only.
    const auto& views = SliderViewNames();
    // Fails in both directions: for a factory entry whose pair was not checked, and for a checked
    // pair whose entry is null. Pairs without a type are not compared here, because the library's
    // set has no row for them.
    for (const SliderTagRow& row : LibrarySliderTagSet().rows)
        for (std::size_t column = 0; column < views.size(); ++column)
            EXPECT_EQ(row.create[column] != nullptr,
                      checked.contains(std::string(views[column]) + "/" + std::string(row.type)))
                << views[column] << "/" << row.type;
    EXPECT_TRUE(checked.contains("softknob/highlight"));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
