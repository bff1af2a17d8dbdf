/*
 * Makes a group of parameters follow one reference parameter. Create turns an XML element into
 * member ids; the status slot then fills mLinks and picks the reference, and the changed slot runs
 * FollowReference, which computes a target for each linked member and passes it to Send. Moves
 * arriving through UpdateViewFromModel refresh a member's stored offset unless Send itself is
 * writing. A reference has to be chosen with status 3 before any member follows.
 */
#include "jucevelmaralib/src/actions/LinkedComponentParamDispatcher/LinkedComponentParamDispatcher.h"

#include "basictools/core/CException.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr const char* kContext = "Velmara::JuceVelmaraLib::LinkedComponentParamDispatcher::Create";

// An absent attribute gives nullopt and a present but empty one gives a string, so callers can
// tell a missing setting from an empty one. Constants are resolved here, so the other readers see
// final text.
std::optional<std::string> ReadAttribute(XmlNode& node, DeclarativeUI::SShared& shared, const char* name)
{
    const XmlAttribute* attribute = node.first_attribute(name);
    if (attribute == nullptr)
        return std::nullopt;
    return shared.ResolveConstants(ValueOf(*attribute));
}

std::string ReadRequired(XmlNode& node, DeclarativeUI::SShared& shared, const char* name)
{
    std::optional<std::string> text = ReadAttribute(node, shared, name);
    if (!text)
        throw CException(std::string("[LINKED COMPONENT PARAM DISPATCHER] Missing attribute ") + name,
                         kContext, __LINE__);
    return *text;
}

// Only text that atoi reads as 1 turns a flag on. "true" parses as 0 and "2" is not 1, so both
// leave it off.
bool ReadFlag(XmlNode& node, DeclarativeUI::SShared& shared, const char* name)
{
    return std::atoi(ReadAttribute(node, shared, name).value_or("0").c_str()) == 1;
}

}  // namespace

LinkedComponentParamDispatcher::LinkedComponentParamDispatcher(
    const std::string& title, DeclarativeUI::IParameterControllerGenerator* generator,
    const std::vector<int>& paramIds, LinkedFollowMode mode)
    : ActionRegistries(title),
      IViewControlled(generator, paramIds, this),
      ISmartComponentListener(title),
      mMode(mode)
{
    // The base ActionRegistries is already constructed here, so the registrations can use it. The
    // slot lambdas capture this and must not be called after the object is gone.
    RegisterSignal("lcpd_updateparam", &mUpdateParam);
    RegisterSlot<void(int, int)>("LinkedComponentParamDispatcherStatus",
                                 [this](int index, int status) { SetStatus(index, status); });
    RegisterSlot<void(int, float)>("lcpdParamChanged",
                                   [this](int paramId, float value) { FollowReference(paramId, value); });
}

std::unique_ptr<LinkedComponentParamDispatcher> LinkedComponentParamDispatcher::Create(
    const DeclarativeUI::ActionCreation& creation)
{
    XmlNode& node = creation.node;
    DeclarativeUI::SShared& shared = creation.shared;
    // The prefix is read before the count, so an element lacking both reports param_prefix.
    const std::string prefix = ReadRequired(node, shared, "param_prefix");
    const int count = std::atoi(ReadRequired(node, shared, "params_count").c_str());
    const std::string suffix = ReadAttribute(node, shared, "param_suffix").value_or("");
    std::vector<int> ids;
    // Names are numbered from 1 while status indexes count from 0: prefix "Ch", suffix "_Level"
    // and count 4 give Ch1_Level to Ch4_Level, and index 0 means Ch1_Level. A count of 0, or text
    // that atoi reads as 0, gives no members.
    for (int member = 1; member <= count; ++member)
        ids.push_back(static_cast<int>(
            shared.GetParamIdByName(prefix + std::to_string(member) + suffix, creation.title)));
    const LinkedFollowMode mode{.absolute = ReadFlag(node, shared, "absolute_link"),
                                .keepDifference = ReadFlag(node, shared, "keep_diff"),
                                .signalOnly = ReadAttribute(node, shared, "update-mode") == "signal"};
    return std::make_unique<LinkedComponentParamDispatcher>(creation.title, shared.controllerGenerator, ids,
                                                            mode);
}

float LinkedComponentParamDispatcher::ValueOf(int paramId)
{
    IParameterController* controller = GetParamController(paramId);
    return controller == nullptr ? 0.0f : controller->GetValue();
}

void LinkedComponentParamDispatcher::SetStatus(int index, int status)
{
    const int paramId = GetParamIdFromIdx(index);  // logs an index outside the members
    if (paramId == -1)
        return;
    if (status == 0) {
        mLinks.erase(paramId);
    } else if (status == 1) {
        // try_emplace leaves an existing link untouched, so linking twice keeps the first offset.
        // With the reference at 0.5 and the member at 0.3 the stored offset is 0.2.
        mLinks.try_emplace(paramId, mReferenceValue - ValueOf(paramId));
    } else if (status == 3) {
        mReferenceId = paramId;
        mReferenceValue = ValueOf(paramId);
        // The reference must not follow itself, so it leaves the links.
        mLinks.erase(paramId);
    }
}

// Absolute wins when both mode flags are set. Only the relative mode reads the member's current
// value, so movement lost to clamping is not recovered there, whereas an offset still holds it.
float LinkedComponentParamDispatcher::TargetOf(int paramId, float offset, float value, float delta)
{
    if (mMode.absolute)
        return value;
    if (mMode.keepDifference)
        return value - offset;
    return ValueOf(paramId) + delta;
}

void LinkedComponentParamDispatcher::FollowReference(int paramId, float value)
{
    if (paramId != mReferenceId || mReferenceId == -1)
        return;
    // A stored -1 stands for no earlier value, and the step is then 0 instead of a jump.
    const float delta = mReferenceValue == -1.0f ? 0.0f : value - mReferenceValue;
    mReferenceValue = value;
    for (const auto& [member, offset] : mLinks) {
        const float target = std::clamp(TargetOf(member, offset, value, delta), 0.0f, 1.0f);
        // Members already at their target are skipped, so they cause neither a write nor a signal.
        if (target != ValueOf(member))
            Send(member, target);
    }
}

void LinkedComponentParamDispatcher::Send(int paramId, float value)
{
    if (mMode.signalOnly) {
        mUpdateParam(paramId, value);
        return;
    }
    // The flag keeps UpdateViewFromModel from recomputing offsets during this write. Take the
    // reference going from 0.2 to 0.4 with a member at 0.9: its target 1.1 is clamped to 1.0. A
    // recomputed offset of -0.6 would bring it back to 0.8 instead of 0.9.
    mFollowing = true;
    SetParamValue(paramId, value, false);
    mFollowing = false;
}

void LinkedComponentParamDispatcher::UpdateViewFromModel(std::uint32_t paramId)
{
    const auto link = mLinks.find(static_cast<int>(paramId));
    // The members' moves that follow the reference keep their offsets.
    if (mFollowing || link == mLinks.end())
        return;
    link->second = mReferenceValue - ValueOf(link->first);
}

}  // namespace Velmara::JuceVelmaraLib
