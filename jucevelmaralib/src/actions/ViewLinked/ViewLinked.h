#pragma once

#include "jucevelmaralib/src/DeclarativeUI/BindingOwner.h"
#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/DeclarativeUI/SignalSlotRegistries.h"
#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"

#include "declarativecore/SShared.h"

#include <boost/signals2/signal.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

enum class ViewLinkMode { Notified = 0, Increasing = 1, DiscreteIncreasing = 2 };
enum class ViewLinkAffinity { Min = 0, Max = 1, Reset = 2, None = 3 };

// Keeps a list of parameters in step while linked: a change of one sets the others to its value
// ("notified"), or pushes them so the list stays non-decreasing ("increasing", or by discrete
// index "discrete-increasing"). Linking applies the affinity ("min", "max", "reset" or none: the
// first one wins); unlinking resets the "rst-on-unlink" parameters. Slots "ToggleLinkedViewActive"
// (int), "Parameter_NotifyIdx" (int index, int on), "CheckLink" (int index, int value); signal
// "IsLinkedAlready" (int). Message thread only.
class ViewLinked : public DeclarativeUI::ISmartComponentListener,
                   public DeclarativeUI::Slots,
                   public DeclarativeUI::Signals,
                   private BindingOwner,
                   public DeclarativeUI::IViewControlled {
public:
    // paramIds are the bound parameters; the first linkedCount of them are linked.
    ViewLinked(const std::string& title, DeclarativeUI::IParameterControllerGenerator* generator,
               const std::vector<int>& paramIds, std::size_t linkedCount, ViewLinkMode mode);

    // The action of a "view_linked" element over the parameters read from it. Unknown modes and
    // affinities, bad "rst-on-unlink" indexes, a condition without "idx" and non-discrete
    // parameters in the discrete mode throw CException.
    static std::unique_ptr<ViewLinked> CreateVL(XmlNode& node, const std::string& title,
                                                DeclarativeUI::SShared& shared,
                                                const DeclarativeUI::ParametersAttributes& parameters);
    static ViewLinkMode GetSynchronousModeFromXml(XmlNode& node, DeclarativeUI::SShared& shared);

    // 0 unlinks, a positive value links.
    void SetLinked(int value);
    bool IsLinked() const { return mLinked; }
    void UpdateViewFromModel(std::uint32_t paramId) override { Propagate(static_cast<int>(paramId)); }

protected:
    // The options of the element after the mode; the list of linked parameters is already set.
    void ReadOptions(XmlNode& node, const std::string& title, DeclarativeUI::SShared& shared);
    void Propagate(int paramId);
    bool Updating() const { return mUpdating; }

private:
    void ApplyAffinity();
    void SetOther(int paramId, float value);

    std::size_t mLinkedCount;
    std::vector<bool> mNotified;
    std::vector<bool> mResetOnUnlink;
    ViewLinkMode mMode;
    ViewLinkAffinity mAffinity = ViewLinkAffinity::None;
    bool mLinked = true;
    bool mIgnoreCondition = false;
    int mConditionIndex = 0;
    bool mConditionState = false;
    bool mUpdating = false;
    boost::signals2::signal<void(int)> mIsLinkedAlready;
};

// A linked view whose link follows a control parameter of its own (above 0: linked). The control
// parameter is bound last and is not linked.
class ViewLinkedControlled : public ViewLinked {
public:
    ViewLinkedControlled(const std::string& title, DeclarativeUI::IParameterControllerGenerator* generator,
                         const std::vector<int>& paramIds, std::size_t linkedCount, ViewLinkMode mode,
                         int controlParamId);

    // The "view_linked_controlled" element: "param" names the control parameter (a runtime_error
    // without one), the other parameters are linked.
    static std::unique_ptr<ViewLinkedControlled> Create(XmlNode& node, const std::string& title,
                                                        DeclarativeUI::SShared& shared);

    void UpdateViewFromModel(std::uint32_t paramId) override;

private:
    int mControlParamId;
};

}  // namespace Velmara::JuceVelmaraLib
