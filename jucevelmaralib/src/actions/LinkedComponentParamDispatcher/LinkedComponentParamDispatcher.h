#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/SmartComponent/ActionRegistries.h"
#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"
#include "jucevelmaralib/src/UIBuilder/ActionFactory.h"

#include <boost/signals2/signal.hpp>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// How the linked members follow the reference: by its step (relative), to its value (absolute),
// or at the offset they had from it when linked or last moved (keep the difference).
struct LinkedFollowMode {
    bool absolute = false;
    bool keepDifference = false;
    bool signalOnly = false;  // emit "lcpd_updateparam" instead of writing
};

// The action of a "linkedcompparamdispatcher" element over the parameters "param_prefix" + 1 ..
// "params_count" + "param_suffix": slot "LinkedComponentParamDispatcherStatus" (index, status)
// unlinks (0), links (1, keeping an earlier offset) or makes the reference (3) of a member; slot
// "lcpdParamChanged" (id, value), fed by the reference's "ParameterValueChangedWithParamId", moves
// the linked members, clamped to 0..1, writing them without notification or, with "update-mode"
// "signal", emitting "lcpd_updateparam" (id, value) for each. A member moved by other means keeps
// its new offset. A status index outside the members is logged and changes nothing. Message thread
// only.
class LinkedComponentParamDispatcher : public ActionRegistries,
                                       public DeclarativeUI::IViewControlled,
                                       public DeclarativeUI::ISmartComponentListener {
public:
    LinkedComponentParamDispatcher(const std::string& title,
                                   DeclarativeUI::IParameterControllerGenerator* generator,
                                   const std::vector<int>& paramIds, LinkedFollowMode mode);

    // CException for a missing "param_prefix" or "params_count" and for an unknown member name.
    static std::unique_ptr<LinkedComponentParamDispatcher> Create(
        const DeclarativeUI::ActionCreation& creation);

    void SetStatus(int index, int status);
    void FollowReference(int paramId, float value);
    void UpdateViewFromModel(std::uint32_t paramId) override;

    bool IsLinked(int paramId) const { return mLinks.contains(paramId); }

private:
    float ValueOf(int paramId);
    float TargetOf(int paramId, float offset, float value, float delta);
    void Send(int paramId, float value);

    LinkedFollowMode mMode;
    int mReferenceId = -1;
    float mReferenceValue = -1.0f;
    std::unordered_map<int, float> mLinks;  // member id -> reference value - member value
    bool mFollowing = false;
    boost::signals2::signal<void(int, float)> mUpdateParam;
};

}  // namespace Velmara::JuceVelmaraLib
