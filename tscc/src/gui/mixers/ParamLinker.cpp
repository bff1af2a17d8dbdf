/*
 * Keeps a group of parameters at one value by writing each change into the rest of the group. The
 * constructor picks the group from the bound parameters by title, and a slot maintains a list of
 * positions to skip. Each change passes through UpdateViewFromModel, which checks the modifier
 * key, then the skip list, then whether a write is needed. A flag shared by nested calls stops
 * those writes from starting further rounds.
 */
#include "tscc/src/gui/mixers/ParamLinker.h"

#include "basictools/log/CLog.h"
#include "declarativecore/XMLUtils.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <algorithm>

namespace Velmara::Tessaro {

ParamLinker::ParamLinker(const std::string& name,
                         JuceVelmaraLib::DeclarativeUI::IParameterControllerGenerator* generator,
                         const std::vector<int>& paramIds, const std::vector<std::string>& titles,
                         std::string key)
    : ActionRegistries(name),
      IViewControlled(generator, paramIds, this),
      ISmartComponentListener(name),
      mKey(std::move(key))
{
    // All ids are bound, but only some join the group: with titles Param1, Trigger and Param2 the
    // group has two members, and Param2 is at position 1.
    for (std::size_t i = 0; i < paramIds.size() && i < titles.size(); ++i)
        if (titles[i].rfind("Param") == 0)
            mLinked.push_back(paramIds[i]);
    RegisterSlot<void(int, int)>("EnableOrDisableParam",
                                 [this](int position, int enable) { EnableOrDisable(position, enable); });
}

std::unique_ptr<ParamLinker> ParamLinker::Create(JuceVelmaraLib::XmlNode& node, const std::string& name,
                                                 JuceVelmaraLib::DeclarativeUI::SShared& shared)
{
    JuceVelmaraLib::DeclarativeUI::ParametersAttributes parameters;
    JuceVelmaraLib::DeclarativeUI::ReadParametersAttributes(node, parameters, name, shared, "param");
    const JuceVelmaraLib::XmlNode* style = shared.GetPredefinedStyleNode(&node);
    std::string key = JuceVelmaraLib::XMLUtils::GetAttributeString(shared, "key", &node, style, "");
    return std::make_unique<ParamLinker>(name, shared.controllerGenerator, parameters.paramIds,
                                         parameters.paramNames, std::move(key));
}

void ParamLinker::EnableOrDisable(int position, int enable)
{
    // Positions index mLinked, not the full parameter list. Each is stored at most once, so
    // repeated disabling does not grow the list.
    if (enable != 0)
        std::erase(mDisabled, position);
    else if (std::find(mDisabled.begin(), mDisabled.end(), position) == mDisabled.end())
        mDisabled.push_back(position);
}

bool ParamLinker::IsLinkKeyDown() const
{
    // The key state is read when a change arrives, so pressing or releasing the key affects the
    // next change, not earlier ones.
    const juce::ModifierKeys modifiers = juce::ModifierKeys::currentModifiers;
    if (mKey.empty())
        return true;
    if (mKey == "alt")
        return modifiers.isAltDown();
    if (mKey == "ctrl")
        return modifiers.isCtrlDown();
    if (mKey == "shift")
        return modifiers.isShiftDown();
    // An unrecognised key name turns the link off entirely.
    return false;
}

void ParamLinker::UpdateViewFromModel(std::uint32_t changed)
{
    // Writing with notification can call back into this method for the parameter just written;
    // such nested calls stop here.
    if (mUpdating) {
        LOG_INFO("usb", "ParamLinker " + GetListenerName() +
                            " parameter update ignored because it's still updating params.");
        return;
    }
    mUpdating = true;
    try {
        if (IsLinkKeyDown()) {
            // The source need not belong to the group: a bound trigger parameter also passes its
            // value on.
            const int id = static_cast<int>(changed);
            const float value = GetParamController(id)->GetValue();
            for (std::size_t i = 0; i < mLinked.size(); ++i) {
                const int linked = mLinked[i];
                const bool disabled = std::find(mDisabled.begin(), mDisabled.end(), static_cast<int>(i)) !=
                                      mDisabled.end();
                // The source, the skipped positions and parameters already holding exactly this
                // value are left alone, which avoids needless notifications.
                if (linked != id && !disabled && GetParamController(linked)->GetValue() != value)
                    SetParamValue(linked, value, true);
            }
        }
    } catch (...) {
        // A failed write must clear the flag too, or every later change would be ignored as
        // nested.
        mUpdating = false;
        throw;
    }
    mUpdating = false;
}

}  // namespace Velmara::Tessaro
