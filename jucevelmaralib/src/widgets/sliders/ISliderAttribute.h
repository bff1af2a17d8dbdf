#pragma once

#include "basictools/math/mapping/MappedRange.h"

#include <optional>
#include <string>

namespace Velmara::JuceVelmaraLib {

// Where the pointer goes when an unbounded drag ends.
enum class DragReleasePos : int { Click = 0, Middle = 1, Value = 2, ClipToBounds = 3 };
// The point of the thumb that DragReleasePos::Value uses.
enum class DragReleaseNormPos : int { ClipToBounds = 0, Middle = 1 };
// Which parameters a write rounds to the range's precision.
enum class SnapToPrecision : int { All = 0, None = 1, Main = 2, Features = 3 };

// The settings of every slider: how mouse input becomes values and how values are shown. Read
// from the element by ISlider::ReadSliderAttributes and copied into the slider.
struct ISliderAttribute {
    int mHorizontal = 0;  // 1 horizontal, 0 vertical, anything else no axis
    MappingTools::MappedRange mMappedRange;
    int mMappingPrecision = -1;
    int mMappingPrecisionFinetune = -1;
    int mAutomaticResetMs = -1;
    int mDiscreteValueOffset = 0;
    bool mHoverAnimation = false;
    bool mHasOwnMapping = false;
    bool mHasOwnPrecision = false;
    bool mFineTune = true;
    float mSensitivity = 0.004f;
    float mFineSensitivity = 0.00025f;
    bool mDiscreteAutoSensitivity = true;
    bool mFollowMouse = false;
    bool mReverse = false;
    bool mValueWrap = false;
    bool mUseWheel = false;
    int mWheelNbItemsOffset = 1;
    bool mDiscreteWheel = false;
    float mDiscreteWheelStepMapped = 0.1f;
    bool mUnboundedDrag = true;
    bool mMoveInParent = false;
    bool mSliderTooltip = true;
    std::optional<float> mCustomResetValue;
    std::string mShowStandardTooltip;
    bool mAddPositiveSymbolTooltip = false;
    DragReleasePos mDragReleasePos = DragReleasePos::Click;
    DragReleaseNormPos mDragReleaseNormPos = DragReleaseNormPos::Middle;
    SnapToPrecision mSnapToPrecision = SnapToPrecision::All;
};

}  // namespace Velmara::JuceVelmaraLib
