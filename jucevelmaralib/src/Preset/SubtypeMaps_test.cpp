/*
 * Runs the subtype lookup over a table of type and characteristic pairs, mixing hits from all five
 * types with near misses in case, trailing space, prefix and suffix, and one unknown type.
 */
#include "jucevelmaralib/src/Preset/SubtypeMaps.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

TEST(SubtypeMaps, FindsOnlyExactNames)
{
    struct Case {
        const char* type;
        const char* characteristic;
        // An empty optional stands for an expected miss.
        std::optional<std::string_view> subtype;
    };
    const Case cases[] = {
        {"Bass", "Dark", "Sub Bass"},        {"Bass", "dark", std::nullopt},
        {"Bass", "Dark ", std::nullopt},     {"Pad", "Amb", std::nullopt},
        {"Lead", "Shorter", std::nullopt},   {"Lead", "Soft", "Soft Lead"},
        {"Pad", "Acid", "Bright Pad"},       {"Pad", "Soundtrack", "Evolving Pad"},
        {"Sound Effects", "Noise", "Noise"}, {"Strings", "Short", "Plucked Strings"},
        {"Keys", "Dark", std::nullopt},
    };
    // EXPECT_EQ carries on after a failure, so the streamed pair tells which case failed.
    for (const Case& c : cases)
        EXPECT_EQ(SubtypeMaps::Find(c.type, c.characteristic), c.subtype)
            << c.type << " " << c.characteristic;
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
