/*
 * Turns button clicks into steps of a discrete parameter. SetAttributes rejects a button without a
 * discrete parameter and reads the step, the wrap flag and the skipped values. ValueForState then
 * converts the controller's current value to an index, lets StepDiscreteIndex move it, and returns
 * the result as a fraction from 0 to 1.
 */
#include "jucevelmaralib/src/widgets/Buttons/features/WithParamIncrement.h"

#include "jucevelmaralib/src/widgets/Buttons/IButton.h"

#include "basictools/core/CException.h"
#include "declarativecore/EvaluateExpression.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>
#include <climits>

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr const char* kSource = "jucevelmaralib/src/widgets/buttons/features/WithParamIncrement";

int Limit(int index, int count, bool wrap, int lo, int hi)
{
    // The % operator keeps the sign of a negative index, hence the added count: -1 on 5 values
    // gives -1, then 4.
    if (wrap)
        return ((index % count) + count) % count;
    return std::max(std::min(index, hi), lo);
}

}  // namespace

int StepDiscreteIndex(int index, int count, int increment, bool wrap, const std::vector<bool>& allowed)
{
    if (count <= 0)
        return 0;
    const int last = count - 1;
    int lo = 0;
    int hi = last;
    // Finds the outermost allowed indices: for {false, true, true, false} lo is 1 and hi is 2. The
    // list needs one entry per value and at least one true, which SetAttributes enforces by
    // throwing when all values are skipped.
    if (!allowed.empty()) {
        const auto first = std::find(allowed.begin(), allowed.end(), true);
        const auto final = std::find(allowed.rbegin(), allowed.rend(), true);
        lo = static_cast<int>(first - allowed.begin());
        hi = last - static_cast<int>(final - allowed.rbegin());
    }
    int target = Limit(index + increment, count, wrap, lo, hi);
    if (allowed.empty())
        return target;
    // The walk goes on one index at a time whatever the size of the step: from 1 with increment 1
    // and index 2 skipped, it lands on 3. A zero increment walks downwards.
    const int direction = increment >= 1 ? 1 : -1;
    // Every index is visited at most once, so a walk with nothing allowed ahead stops.
    for (int visited = 0; visited < count && !allowed[static_cast<std::size_t>(target)]; ++visited) {
        const int next = Limit(target + direction, count, wrap, lo, hi);
        if (next == target)
            break;
        target = next;
    }
    return target;
}

void WithParamIncrement::SetAttributes(const XmlNode& node, const XmlNode* style,
                                       DeclarativeUI::SShared& shared)
{
    IButton& button = GetButton();
    const std::string prefix = "[WithParamIncrement] " + button.GetName();
    if (!button.HasController())
        throw CException(prefix + " doesn't control any parameter.", kSource, __LINE__);
    if (!button.IsParamDiscrete(-1))
        throw CException(prefix + " doesn't control a discrete parameter.", kSource, __LINE__);
    button.SetMonostable(true);
    const int count = button.GetParamNbItems(-1);
    const ConstantTable& constants = shared.numericConstants;
    mIncrement = static_cast<int>(
        GetBoundedNumberAttribute(&node, style, "increment", constants, mIncrement, INT_MAX));
    // Drops whole turns and keeps the sign, so on 5 values 7 becomes 2 and -7 becomes -2; index +
    // increment then stays small.
    if (count > 0)
        mIncrement %= count;
    mWrap = GetStyledBoolAttribute(&node, style, "wrap", mWrap, constants);

    const std::vector<std::string> skipped = shared.GetStyledAttributeList(&node, style, "skip-values", ",");
    // Without skipped values mAllowedValues is left as it was; its initial empty state means that
    // all are allowed.
    if (skipped.empty())
        return;
    mAllowedValues.assign(static_cast<std::size_t>(std::max(count, 0)), true);
    for (const std::string& item : skipped) {
        const auto index = static_cast<unsigned>(DeclarativeUI::EvaluateExpression(&constants, item));
        if (index >= static_cast<unsigned>(count))
            throw CException(prefix + ": invalid skipped value " + std::to_string(index) +
                                 ". Parameter only has " + std::to_string(count) + " discrete values.",
                             kSource, __LINE__);
        mAllowedValues[index] = false;
    }
    if (std::none_of(mAllowedValues.begin(), mAllowedValues.end(), [](bool allowed) { return allowed; }))
        throw CException(prefix + ": all its values are skipped, wtf bro ?", kSource, __LINE__);
}

float WithParamIncrement::ValueForState(bool state) const
{
    const IButton& button = GetButton();
    auto& view = const_cast<IButton&>(button);
    IParameterController* controller = view.GetParamController(-1);
    const float value = controller != nullptr ? controller->GetValue() : 0.0f;
    // The step belongs to the press with click-on-press, else to the release.
    if (state != button.GetClickOnMouseDown())
        return value;
    const int count = view.GetParamNbItems(-1);
    const int last = count - 1;
    // With 5 values, 0.5 gives 2.5 and so index 2. A value of 1.0 gives 5, which the clamp brings
    // back to the last index, 4.
    const int index = count > 0 ? std::clamp(static_cast<int>(static_cast<float>(count) * value), 0, last)
                                : 0;
    const int target = StepDiscreteIndex(index, count, mIncrement, mWrap, mAllowedValues);
    // Dividing by last maps the final index to exactly 1.0. Index 3 of 5 becomes 0.75, which the
    // line above reads back as 3.75 and so as 3 again. The test avoids dividing by zero when there
    // is a single value.
    return last > 0 ? static_cast<float>(target) / static_cast<float>(last) : 0.0f;
}

bool WithParamIncrement::StateFromParam(int /*paramId*/)
{
    return GetButton().GetToggleState();
}

}  // namespace Velmara::JuceVelmaraLib
