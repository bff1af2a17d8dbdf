#pragma once

// Test support: a factory preset saved by an older program (identity version 6), which carries its
// classification only as a legacy type and legacy words, and the classification it has once read
// for use.

#include "jucevelmaralib/src/Preset/PresetData.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib::Testing {

// Bank "Vault", name "Deep", no instrument, legacy type "Bass", words Warm, Dark, Pop/Rock.
inline const std::string kLegacyPresetText =
    "22 serialization::archive 10 0 6 0 6 4 Deep 5 Vault 0 2 SD 4 Bass 0 0 3 0 4 Warm 4 Dark 8 Pop/Rock "
    "1 0 0 1700000000 5 1.2.3 0 0 0 0 0 0 0 0 0 0 0 0 6 0 0 0 0 0 0 1 0 0 0 1 p 0.1 0 0 0 0 \n";

// The subtype from the first word the bass table has, the factory words renamed, sorted and filed
// under their categories.
inline void ExpectLegacyPresetClassified(const PresetDataId& id)
{
    EXPECT_EQ(id.type, "Bass");
    EXPECT_EQ(id.subtype, "Sub Bass");
    EXPECT_EQ(id.legacyCharacteristics, (std::vector<std::string>{"Dark", "Pop", "Warm"}));
    EXPECT_EQ(id.characteristics, (std::map<std::string, std::vector<std::string>>{
                                      {"Genres", {"Pop"}}, {"Styles", {"Dark", "Warm"}}}));
}

}  // namespace Velmara::JuceVelmaraLib::Testing
