/*
 * A position is inverted if asked, limited to 0..1, sent through the mapping and then scaled to
 * mMin..mMax; ToNormalised undoes these steps in reverse order. mActiveMapping and mAbsolute are
 * cached from mMapping, so Repoint must follow each change of mMapping, or later calls would use a
 * stale pointer or flag.
 */
#include "basictools/math/mapping/MappedRange.h"

#include <algorithm>

namespace Velmara::MappingTools {

namespace {

float ClampUnit(float x)
{
    if (x < 0.0f)
        return 0.0f;
    if (x > 1.0f)
        return 1.0f;
    return x;  // NaN passes unchanged
}

}  // namespace

MappedRange::MappedRange() : mMapping(LinearPotardMapping())
{
    Repoint();
}

// Also serves construction from a temporary, since no move constructor is declared.
MappedRange::MappedRange(const MappedRange& other)
    : mMin(other.mMin),
      mMax(other.mMax),
      mPrecision(other.mPrecision),
      mFinePrecision(other.mFinePrecision),
      mInverted(other.mInverted),
      mMapping(other.mMapping)
{
    Repoint();
}

MappedRange& MappedRange::operator=(const MappedRange& other)
{
    if (this != &other) {
        mMin = other.mMin;
        mMax = other.mMax;
        mPrecision = other.mPrecision;
        mFinePrecision = other.mFinePrecision;
        mInverted = other.mInverted;
        mMapping = other.mMapping;
        Repoint();
    }
    return *this;
}

MappedRange& MappedRange::operator=(MappedRange&& other) noexcept
{
    if (this != &other) {
        *this = static_cast<const MappedRange&>(other);
        other.mMapping = LinearPotardMapping();
        other.Repoint();
    }
    return *this;
}

void MappedRange::SetMapping(MappingHolder mapping)
{
    mMapping = mapping.IsEmpty() ? MappingHolder(LinearPotardMapping()) : std::move(mapping);
    Repoint();
}

void MappedRange::Repoint()
{
    mActiveMapping = mMapping.Get();
    mAbsolute = mActiveMapping->IsAbsolute();
}

float MappedRange::ToValue(float normalised) const
{
    const float x = ClampUnit(mInverted ? 1.0f - normalised : normalised);
    const float mapped = mActiveMapping->ToValue(x);
    return mAbsolute ? mapped : mapped * (mMax - mMin) + mMin;
}

float MappedRange::ToNormalised(float value) const
{
    float x = value;
    if (!mAbsolute) {
        // std::clamp needs ordered bounds, but mMin may exceed mMax: with 1..0, value 0.25 gives
        // (0.25 - 1) / (0 - 1) = 0.75. Equal bounds give 0 instead of dividing by zero.
        x = std::clamp(value, std::min(mMin, mMax), std::max(mMin, mMax));
        x = mMax == mMin ? 0.0f : (x - mMin) / (mMax - mMin);
    }
    float y = mActiveMapping->ToNormalised(x);
    if (mInverted)
        y = 1.0f - y;
    // An absolute mapping may return infinity for a value past its end; this brings it back to an
    // end of 0..1.
    return ClampUnit(y);
}

}  // namespace Velmara::MappingTools
