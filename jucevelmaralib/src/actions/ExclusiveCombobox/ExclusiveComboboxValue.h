#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/SmartComponent/ActionRegistries.h"
#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"
#include "jucevelmaralib/src/UIBuilder/ActionFactory.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

class Combobox;

// The action of an "exclusive_combobox" element: the item each of its discrete parameters ("param"
// list, all with one item count) holds is shown disabled in every target combobox ("combobox"
// children by "title"; other components are skipped), except the "non-excl-values" items. A
// change clears the flag of the item the parameter left, then sets the new one; the parameters
// themselves are never written. Message thread only.
class ExclusiveComboboxValue : public ActionRegistries,
                               public DeclarativeUI::IViewControlled,
                               public DeclarativeUI::ISmartComponentListener {
public:
    // Parameters of differing item counts throw CException.
    ExclusiveComboboxValue(const std::string& title, DeclarativeUI::IParameterControllerGenerator* generator,
                           const std::vector<int>& paramIds);

    // CException for an absent target or an unknown child element.
    static std::unique_ptr<ExclusiveComboboxValue> Create(const DeclarativeUI::ActionCreation& creation);

    void AddTarget(Combobox& combobox);
    void SetNonExclusive(std::set<int> items) { mNonExclusive = std::move(items); }

    void UpdateViewFromModel(std::uint32_t paramId) override;
    void ComponentDeleted(DeclarativeUI::SmartComponent* component) override;

private:
    void AddChild(XmlNode& child, DeclarativeUI::SShared& shared);
    int ItemIndexOf(int paramId);

    int mItemCount = 0;
    std::map<int, int> mHeldItems;    // parameter id -> item it holds, -1 before any change
    std::vector<Combobox*> mTargets;  // not owned; null once deleted
    std::set<int> mNonExclusive;
};

}  // namespace Velmara::JuceVelmaraLib
