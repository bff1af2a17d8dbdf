/*
 * Default answers for parameter controllers, built on the implementation's own value, item count
 * and mapped range.
 */
#include "declarativecore/IParameterController.h"

#include <cmath>
#include <cstdio>

namespace Velmara::JuceVelmaraLib {

int IParameterController::GetDiscreteIndex() const
{
    const int count = GetNbItems();
    if (count <= 0)
        return 0;
    const float scaled = std::trunc(GetValue() * static_cast<float>(count));
    // Limits are checked in float before the cast: NaN and negatives give 0, and with 4 items the
    // value 1.0 scales to 4 and is held at 3.
    if (!(scaled >= 0.0f))
        return 0;
    if (scaled >= static_cast<float>(count - 1))
        return count - 1;
    return static_cast<int>(scaled);
}

float IParameterController::GetDisplayValue() const
{
    if (IsDiscrete())
        return static_cast<float>(GetDiscreteIndex());
    return GetMappedRange().ToValue(GetValue());
}

std::string IParameterController::ValueToText(float value) const
{
    // The longest finite float in this format takes 47 characters, sign included, so 64 are
    // enough.
    char text[64];
    std::snprintf(text, sizeof text, "%f", static_cast<double>(value));
    return text;
}

void IParameterController::SetValueWithSource(const ParameterValueRecord& value, bool notify)
{
    if (value.isText)
        SetRawValue(value.text, static_cast<std::uint32_t>(value.textLength), notify);
    else
        SetValue(static_cast<float>(value.number), notify);
}

}  // namespace Velmara::JuceVelmaraLib
