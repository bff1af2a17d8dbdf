/*
 * Spreads a change of one bound parameter to the linked ones, in a mode read from the XML node. A
 * change enters through UpdateViewFromModel and goes to Propagate, which compares the other linked
 * parameters with the changed one and writes those that must follow. SetLinked switches the link
 * and, on linking, lets ApplyAffinity decide which parameter propagates first. The factories
 * construct the object and then call ReadOptions, which needs the list sizes and controllers the
 * constructor has set up. mUpdating is raised during a propagation so that updates caused by its
 * own writes are dropped.
 */
#include "jucevelmaralib/src/actions/ViewLinked/ViewLinked.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <utility>

namespace Velmara::JuceVelmaraLib {

namespace {

// None is reached only by leaving the attribute out; a present attribute must resolve to one of
// the three words or the build throws.
ViewLinkAffinity ReadAffinity(XmlNode& node, DeclarativeUI::SShared& shared)
{
    const XmlAttribute* attribute = node.first_attribute("link-affinity");
    if (!attribute)
        return ViewLinkAffinity::None;
    const std::string text = shared.ResolveConstants(ValueOf(*attribute));
    if (text == "min")
        return ViewLinkAffinity::Min;
    if (text == "max")
        return ViewLinkAffinity::Max;
    if (text == "reset")
        return ViewLinkAffinity::Reset;
    VELMARA_THROW("Unknown affinity " + text + " for ViewLinked");
}

}  // namespace

// linkedCount is capped at the number of bound ids, so an index below mLinkedCount is also valid
// in mNotified. mResetOnUnlink can be sized from mLinkedCount because the class declares
// mLinkedCount first, which makes it initialised first.
ViewLinked::ViewLinked(const std::string& title, DeclarativeUI::IParameterControllerGenerator* generator,
                       const std::vector<int>& paramIds, std::size_t linkedCount, ViewLinkMode mode)
    : ISmartComponentListener(title),
      BindingOwner(title, *this, *this),
      IViewControlled(generator, paramIds, this),
      mLinkedCount(std::min(linkedCount, paramIds.size())),
      mNotified(paramIds.size(), true),
      mResetOnUnlink(mLinkedCount, false),
      mMode(mode)
{
    RegisterSignal("IsLinkedAlready", &mIsLinkedAlready);
    RegisterSlot<void(int)>("ToggleLinkedViewActive", [this](int value) { SetLinked(value); });
    // An index outside the bound list is ignored without a message. A parameter switched off here
    // starts no propagation in any mode; in Notified mode it also stops following the others.
    RegisterSlot<void(int, int)>("Parameter_NotifyIdx", [this](int index, int on) {
        if (index >= 0 && index < static_cast<int>(mNotified.size()))
            mNotified[static_cast<std::size_t>(index)] = on > 0;
    });
    // Only stores the state: clearing the condition replays nothing, and the parameters catch up
    // at the next change. The index is compared with "idx" for equality and need not be a position
    // in the parameter list.
    RegisterSlot<void(int, int)>("CheckLink", [this](int index, int value) {
        if (mIgnoreCondition && index == mConditionIndex)
            mConditionState = value != 0;
    });
}

ViewLinkMode ViewLinked::GetSynchronousModeFromXml(XmlNode& node, DeclarativeUI::SShared& shared)
{
    const XmlAttribute* attribute = node.first_attribute("mode");
    const std::string text = attribute ? shared.ResolveConstants(ValueOf(*attribute)) : "notified";
    if (text == "notified")
        return ViewLinkMode::Notified;
    if (text == "increasing")
        return ViewLinkMode::Increasing;
    if (text == "discrete-increasing")
        return ViewLinkMode::DiscreteIncreasing;
    VELMARA_THROW("Unknown mode " + text + " for ViewLinked");
}

std::unique_ptr<ViewLinked> ViewLinked::CreateVL(XmlNode& node, const std::string& title,
                                                 DeclarativeUI::SShared& shared,
                                                 const DeclarativeUI::ParametersAttributes& parameters)
{
    // All parameters are linked here, so the linked count is the full size. The mode goes in at
    // construction because ReadOptions checks the parameters against it.
    auto action = std::make_unique<ViewLinked>(title, shared.controllerGenerator, parameters.paramIds,
                                               parameters.paramIds.size(),
                                               GetSynchronousModeFromXml(node, shared));
    action->ReadOptions(node, title, shared);
    return action;
}

void ViewLinked::ReadOptions(XmlNode& node, const std::string& title, DeclarativeUI::SShared& shared)
{
    const XmlNode* style = shared.GetPredefinedStyleNode(&node);
    // Set directly instead of through SetLinked, so building neither applies the affinity nor
    // emits the signal.
    mLinked = !GetStyledBoolAttribute(&node, style, "start-as-unlinked", false, shared.numericConstants);
    mAffinity = ReadAffinity(node, shared);
    // Propagate compares and scales by discrete index in this mode, so each linked parameter must
    // have one; a parameter without a controller is refused as well.
    if (mMode == ViewLinkMode::DiscreteIncreasing)
        for (std::size_t index = 0; index < mLinkedCount; ++index)
            if (IParameterController* controller = GetParamControllerAt(static_cast<int>(index));
                !controller || !controller->IsDiscrete())
                VELMARA_THROW("Trying to use the discrete inscreasing mode with non discrete parameters");
    const std::string resettable = GetStyledStringAttribute(&node, "rst-on-unlink", style, "");
    // Walks the comma-separated indexes. For "0,2" the first pass reads "0" and moves start to 2;
    // the second finds no comma, reads "2" up to the end and leaves by the break. An empty text
    // skips the loop.
    for (std::size_t start = 0; !resettable.empty();) {
        const std::size_t comma = resettable.find(',', start);
        // A negative number turns into a huge size_t and so fails the range check below.
        const auto index =
            static_cast<std::size_t>(std::atoi(resettable.substr(start, comma - start).c_str()));
        // The control parameter of a controlled view counts in the bound list but is not linked.
        if (index >= mNotified.size() || index >= mLinkedCount)
            VELMARA_THROW("[ViewLinked] Resettable idx bigger than param list size.");
        mResetOnUnlink[index] = true;
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    // Only the exact text "1" turns the condition on.
    mIgnoreCondition = GetStyledStringAttribute(&node, "ignore-updates-condition", style, "") == "1";
    const std::string conditionIndex = GetStyledStringAttribute(&node, "idx", style, "");
    if (mIgnoreCondition && conditionIndex.empty())
        VELMARA_THROW("[ViewLinked] " + title +
                      " have ignore-updates-condition attribute set to 1 but no idx is set. ");
    // Without "idx" this gives 0, which has no effect: the index is read only while
    // mIgnoreCondition is set.
    mConditionIndex = std::atoi(conditionIndex.c_str());
}

void ViewLinked::SetOther(int paramId, float value)
{
    // Followers are written with the flag true, whereas the reset on unlink passes false.
    SetParamValue(paramId, value, true);
}

void ViewLinked::Propagate(int paramId)
{
    // The last test cuts the recursion when a write made below comes back synchronously as an
    // update of the follower.
    if (!mLinked || (mIgnoreCondition && mConditionState) || mUpdating)
        return;
    mUpdating = true;
    const int index = GetParamIdxFromId(paramId);
    LOG_INFO("gui", "Update view for param ", paramId, ", (idx:", index, ") on component ",
             GetListenerName());
    // A control parameter has the index mLinkedCount and therefore moves nothing. The sign is
    // tested first because the cast would turn a negative index into a large one.
    if (index >= 0 && static_cast<std::size_t>(index) < mLinkedCount &&
        mNotified[static_cast<std::size_t>(index)]) {
        IParameterController* changed = GetParamController(paramId);
        const float value = changed ? changed->GetValue() : 0.0f;
        for (int other = 0; other < static_cast<int>(mLinkedCount); ++other) {
            IParameterController* controller = GetParamControllerAt(other);
            if (other == index || !controller)
                continue;
            const int otherId = GetParamIdFromIdx(other);
            const float current = controller->GetValue();
            switch (mMode) {
                case ViewLinkMode::Notified:
                    // Followers already at the value get no second write, which also leaves the
                    // later propagations of ApplyAffinity with nothing to do in this mode.
                    if (mNotified[static_cast<std::size_t>(other)] && current != value)
                        SetOther(otherId, value);
                    break;
                case ViewLinkMode::Increasing:
                    // Later parameters may only be raised and earlier ones only lowered. With 0.2,
                    // 0.5, 0.8 and the middle moved to 0.9, the last rises to 0.9 and the first
                    // stays; moved to 0.1, the first drops to 0.1 and the last stays.
                    if ((other > index && value > current) || (other < index && current > value))
                        SetOther(otherId, value);
                    break;
                case ViewLinkMode::DiscreteIncreasing: {
                    const int step = changed ? changed->GetDiscreteIndex() : 0;
                    const int items = controller->GetNbItems();
                    // The changed index is scaled by the follower's own item count: index 1 gives
                    // 0.25 for 4 items and 0.125 for 8. The clamp covers a follower with fewer
                    // items, where index 5 over 4 would give 1.25.
                    const float follow = std::clamp(
                        items > 0 ? static_cast<float>(step) / static_cast<float>(items) : 0.0f, 0.0f, 1.0f);
                    const int otherStep = controller->GetDiscreteIndex();
                    // Order is judged by index and not by value, so two different values on the
                    // same index leave each other alone.
                    if ((other > index && otherStep < step) || (other < index && otherStep > step))
                        SetOther(otherId, follow);
                    break;
                }
            }
        }
    }
    mUpdating = false;
}

void ViewLinked::SetLinked(int value)
{
    const bool wasLinked = mLinked;
    mLinked = value > 0;
    // Repeating the current state does nothing: no reset, no affinity and no signal.
    if (wasLinked == mLinked)
        return;
    // mLinked is already false here, so an update caused by these resets cannot spread to the
    // other parameters.
    if (!mLinked)
        for (std::size_t index = 0; index < mLinkedCount; ++index)
            if (mResetOnUnlink[index])
                if (IParameterController* controller = GetParamControllerAt(static_cast<int>(index)))
                    SetParamValue(GetParamIdFromIdx(static_cast<int>(index)), controller->GetDefaultValue(),
                                  false);
    // Must come after mLinked is set, since Propagate returns at once while unlinked.
    ApplyAffinity();
    // Emitted on linking and on unlinking alike; it carries the configured index and not the new
    // state.
    if (mIgnoreCondition)
        mIsLinkedAlready(mConditionIndex);
}

void ViewLinked::ApplyAffinity()
{
    // Parameters without a controller are left out here, which the dereference in the Reset case
    // relies on.
    std::vector<std::pair<int, float>> values;
    for (std::size_t index = 0; index < mLinkedCount; ++index)
        if (IParameterController* controller = GetParamControllerAt(static_cast<int>(index)))
            values.emplace_back(GetParamIdFromIdx(static_cast<int>(index)), controller->GetValue());
    switch (mAffinity) {
        case ViewLinkAffinity::Reset:
            for (const auto& [id, value] : values)
                SetParamValue(id, GetParamController(id)->GetDefaultValue(), true);
            return;
        case ViewLinkAffinity::Min:
            // The stable sort keeps list order among equal values.
            std::stable_sort(values.begin(), values.end(),
                             [](auto& a, auto& b) { return a.second < b.second; });
            break;
        case ViewLinkAffinity::Max:
            std::stable_sort(values.begin(), values.end(),
                             [](auto& a, auto& b) { return a.second > b.second; });
            break;
        case ViewLinkAffinity::None:
            break;
    }
    // Propagate reads the live value, not the one collected above. With 0.2, 0.7, 0.4 and Max in
    // Notified mode, the second parameter goes first and sets all to 0.7; the other two then find
    // nothing to change.
    for (const auto& [id, value] : values)
        Propagate(id);
}

ViewLinkedControlled::ViewLinkedControlled(const std::string& title,
                                           DeclarativeUI::IParameterControllerGenerator* generator,
                                           const std::vector<int>& paramIds, std::size_t linkedCount,
                                           ViewLinkMode mode, int controlParamId)
    : ViewLinked(title, generator, paramIds, linkedCount, mode), mControlParamId(controlParamId)
{}

std::unique_ptr<ViewLinkedControlled> ViewLinkedControlled::Create(XmlNode& node, const std::string& title,
                                                                   DeclarativeUI::SShared& shared)
{
    DeclarativeUI::ParametersAttributes parameters;
    DeclarativeUI::ReadParametersAttributes(node, parameters, title, shared, "param");
    std::vector<int> linked = parameters.paramIds;
    // A control id equal to the first listed parameter is taken to mean that no separate control
    // was given.
    if (!linked.empty() && linked.front() == parameters.paramId)
        throw std::runtime_error("ViewLinkedControlled requires a paramId");
    // Removes each occurrence of the control id before it is appended once at the end. With
    // control 9 and parameters 1, 2, 3 the bound list is 1, 2, 3, 9 and the linked count 3, so
    // loops up to mLinkedCount never reach the control.
    std::erase(linked, parameters.paramId);
    std::vector<int> bound = linked;
    bound.push_back(parameters.paramId);
    auto action =
        std::make_unique<ViewLinkedControlled>(title, shared.controllerGenerator, bound, linked.size(),
                                               GetSynchronousModeFromXml(node, shared), parameters.paramId);
    action->ReadOptions(node, title, shared);
    return action;
}

void ViewLinkedControlled::UpdateViewFromModel(std::uint32_t paramId)
{
    // Applies to the control parameter too: its updates are dropped while a propagation is
    // running.
    if (Updating())
        return;
    if (static_cast<int>(paramId) != mControlParamId) {
        Propagate(static_cast<int>(paramId));
        return;
    }
    IParameterController* control = GetParamController(mControlParamId);
    // Create does not read the control's value, so until its first update the link state is the
    // one from "start-as-unlinked". A missing control unlinks.
    SetLinked(control && control->GetValue() > 0.0f ? 1 : 0);
}

}  // namespace Velmara::JuceVelmaraLib
