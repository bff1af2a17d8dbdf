/*
 * Checks that a non-ASCII letter survives the trip into wide text and back: the bytes C3 A4 become
 * the single character U+00E4.
 */
#include "jucevelmaralib/src/Preset/DraggedPreset.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

TEST(DraggedPreset, KeepsItsUtf8PathInWideCharacters)
{
    PresetData data;
    data.id.name = "B\xc3\xa4ss 1";
    const DraggedPreset dragged(data, "/presets/User/My Bank/B\xc3\xa4ss 1");
    EXPECT_EQ(dragged.path, L"/presets/User/My Bank/B\u00e4ss 1");
    EXPECT_EQ(dragged.GetPath().generic_string(), "/presets/User/My Bank/B\xc3\xa4ss 1");
    EXPECT_EQ(dragged.data.id.name, "B\xc3\xa4ss 1");
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
