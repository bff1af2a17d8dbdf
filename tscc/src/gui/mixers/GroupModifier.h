#pragma once

#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

#include <boost/signals2/signal.hpp>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Velmara::JuceVelmaraLib {
class IButton;
}

namespace Velmara::Tessaro {

// The panel of a "group-modifier" element: its "<name>_Edit", "<name>_Clear" and "<name>_Group<d>"
// buttons run a mode machine (0 normal, 1 edit, 2 clear) whose choices leave as the signals
// "EditModeChanged", "ClearGroupInt" and "CurrentGroupNumberChanged" (a group button is known by
// its position among the group buttons, from 0).
class GroupModifier : public JuceVelmaraLib::DeclarativeUI::SmartComponent,
                      public JuceVelmaraLib::DeclarativeUI::ISmartComponentListener {
public:
    explicit GroupModifier(const std::string& name);
    ~GroupModifier() override;

    static std::unique_ptr<JuceVelmaraLib::DeclarativeUI::SmartComponent> Create(
        const JuceVelmaraLib::DeclarativeUI::ComponentCreation& creation);

    // Sorts the buttons among the children; CException when one has a bad suffix or the Edit, the
    // Clear or every group button is missing.
    void UpdateAfterChildrenLoading() override;
    void ComponentClicked(JuceVelmaraLib::DeclarativeUI::SmartComponent* component,
                          const juce::MouseEvent&) override;
    void SetMode(int mode);
    int GetMode() const { return mMode; }

private:
    void SortChildren();

    int mMode = 0;
    JuceVelmaraLib::IButton* mEdit = nullptr;
    JuceVelmaraLib::IButton* mClear = nullptr;
    std::vector<std::pair<char, JuceVelmaraLib::IButton*>> mGroups;
    boost::signals2::signal<void(int)> mEditModeChanged;
    boost::signals2::signal<void(int)> mClearGroupInt;
    boost::signals2::signal<void(int)> mCurrentGroupNumberChanged;
    boost::signals2::signal<void()> mRefreshEmptyness;
};

}  // namespace Velmara::Tessaro
