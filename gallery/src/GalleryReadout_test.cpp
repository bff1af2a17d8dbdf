/*
 * Checks the readout's line comparison on pairs of line lists, then the text it joins from its
 * lines, with no window opened and nothing painted.
 */
#include "gallery/src/GalleryReadout.h"

#include <gtest/gtest.h>

namespace Velmara::Gallery {
namespace {

using Lines = std::vector<std::string>;

TEST(GalleryReadout, OnlyTheLinesThatChangedAreRepainted)
{
    const struct {
        const char* what;
        Lines before;
        Lines after;
        // Indices from zero in ascending order; a removed line is reported under its old index.
        std::vector<std::size_t> repainted;
    } cases[] = {
        {"the same", {"Level L: 0.50", "Mode: Auto"}, {"Level L: 0.50", "Mode: Auto"}, {}},
        {"one level moved",
         {"Gain: 1.00", "Level L: 0.50", "Mode: Auto"},
         {"Gain: 1.00", "Level L: 0.62", "Mode: Auto"},
         {1}},
        {"a line added", {"Gain: 1.00"}, {"Gain: 1.00", "Mode: Auto"}, {1}},
        {"lines gone", {"Gain: 1.00", "Mode: Auto", "Level L: 0.50"}, {"Gain: 1.00"}, {1, 2}},
        {"a first page", {}, {"Gain: 1.00"}, {0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LinesThatDiffer(c.before, c.after), c.repainted) << c.what;
}

TEST(GalleryReadout, ItsTextIsItsLinesOneAfterTheOther)
{
    // JUCE's GUI has to be up before a component is made; declared first, it also outlives the
    // readout.
    const juce::ScopedJuceInitialiser_GUI juce;
    GalleryReadout readout(juce::Colours::white);
    readout.SetLines({"Level L: 0.50", "Level R: 0.25"});
    EXPECT_EQ(readout.GetText(), "Level L: 0.50\nLevel R: 0.25");
    readout.SetLines({});
    EXPECT_EQ(readout.GetText(), "");
}

}  // namespace
}  // namespace Velmara::Gallery
