#pragma once

#include "basictools/math/mapping/MappingHolder.h"

namespace Velmara::MappingTools {

// Turns a control position 0..1 into a parameter value through a mapping and a min..max range,
// and back. A value type: copies never point into the range they were copied from.
class MappedRange {
public:
    MappedRange();
    MappedRange(const MappedRange& other);
    MappedRange& operator=(const MappedRange& other);
    // Copies everything, then leaves the source with a linear mapping (its other fields stay).
    MappedRange& operator=(MappedRange&& other) noexcept;
    ~MappedRange() = default;

    // An empty holder counts as the linear mapping.
    void SetMapping(MappingHolder mapping);
    const IPotardMapping& GetMapping() const { return *mActiveMapping; }
    bool IsAbsolute() const { return mAbsolute; }

    float ToValue(float normalised) const;
    float ToNormalised(float value) const;

    float mMin = 0.0f;
    float mMax = 1.0f;
    int mPrecision = -1;      // decimals of the displayed value; -1 = automatic
    int mFinePrecision = -1;  // decimals of the fine display; -1 = automatic
    bool mInverted = false;   // the position runs from 1 down to 0

private:
    void Repoint();

    IPotardMapping* mActiveMapping = nullptr;
    MappingHolder mMapping;
    bool mAbsolute = false;
};

}  // namespace Velmara::MappingTools
