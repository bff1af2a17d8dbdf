/*
 * Pins the product tables, the preset filter, fader snapping and the firmware name rule to literal
 * values, so a changed identifier or table entry shows up here.
 */
#include "tscc/src/Controller/params/AppConstants.h"

#include <gtest/gtest.h>

namespace Velmara::Tessaro {
namespace {

TEST(AppConstants, ModelNames)
{
    EXPECT_EQ(GetModelName(0xE520), "TSRack16");
    EXPECT_EQ(GetModelName(0xE521), "TSRack16");
    EXPECT_EQ(GetModelName(0xE502), "TS2");
    EXPECT_EQ(GetModelName(0x1234), "???");
}

TEST(AppConstants, SupportedProductsAndPresetFilter)
{
    EXPECT_EQ(SupportedProductIds(),
              (std::set<std::uint16_t>{0x0000, 0xE502, 0xE504, 0xE50E, 0xE520, 0xE521}));
    EXPECT_EQ(DevicePresetPattern(), "*.tsp");
}

TEST(AppConstants, FaderSnapsToTheNearestPoint)
{
    const struct {
        float position;
        // 0.95 and 0.96 lie on either side of the midpoint between the last two points, about
        // 0.950007. Exact comparison works because the result is a table entry, not a computed
        // value.
        float snapped;
    } cases[] = {{0.9f, 0.903860f}, {0.95f, 0.903860f}, {0.96f, 0.996154f}, {0.01f, 0.0f}};
    for (const auto& c : cases)
        EXPECT_EQ(NearestFaderSnapPoint(c.position).position, c.snapped) << c.position;
    EXPECT_EQ(FaderSnapLevel(0.903860f), -42);
    // An offset of 8e-6 is inside the 1e-5 tolerance, while 2e-5 is outside it.
    EXPECT_EQ(FaderSnapLevel(0.476923f + 8e-6f), -18);
    EXPECT_FALSE(FaderSnapLevel(0.476923f + 2e-5f).has_value());
    EXPECT_FALSE(FaderSnapLevel(0.9f).has_value());
}

TEST(AppConstants, FirmwareFilesByModel)
{
    EXPECT_TRUE(IsFirmwareFileAccepted(0xE502, "tessaro_2.bin"));
    EXPECT_FALSE(IsFirmwareFileAccepted(0xE502, "loft.bin"));
    EXPECT_TRUE(IsFirmwareFileAccepted(0xE504, "loft.bin"));
    EXPECT_TRUE(IsFirmwareFileAccepted(0xE50E, "x.bin"));
    // The prefix does not help a model that accepts no files.
    EXPECT_FALSE(IsFirmwareFileAccepted(0xE520, "tessaro_rack.bin"));
}

}  // namespace
}  // namespace Velmara::Tessaro
