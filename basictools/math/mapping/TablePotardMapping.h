#pragma once

#include "basictools/math/mapping/PotardMapping.h"

#include <vector>

namespace Velmara::MappingTools {

// Absolute mapping through a strictly increasing table of values at equal position steps.
class TablePotardMapping final : public IPotardMappingCustom {
public:
    // Throws std::invalid_argument for an empty or not strictly increasing table.
    explicit TablePotardMapping(const std::vector<float>& values);

    float ToValue(float x) const override;
    // Above the last value the result is infinite (a range clamps it to 1).
    float ToNormalised(float y) const override;
    float GetOrder() const override { return 0.0f; }
    float GetCenter() const override { return 0.0f; }
    void ToValueBlock(float* values, std::uint32_t count) const override;
    bool IsAbsolute() const override { return true; }
    float GetMinValue() const override { return mTable.front(); }
    float GetMaxValue() const override { return mTable.back(); }

private:
    std::size_t Count() const { return mTable.size() - 1; }

    std::vector<float> mTable;  // the values, then the last value once more
};

}  // namespace Velmara::MappingTools
