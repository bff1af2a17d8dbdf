#pragma once

#include "jucevelmaralib/src/widgets/legacy/VelocityProfiles.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// The look of the preset rows: their height, the hover background and the text colours.
struct VelocityMenuLook {
    int itemHeight = 52;
    int itemWidth = 200;
    juce::Colour hover;
    juce::Colour text;
    juce::Colour highlightText;
};

// The menu of one click on the presets button: "Velocity Curve Presets", a row per preset (the
// loaded one ticked; a user preset's row deletes it when pressed in its right 7 %), a separator and
// "Save As". Shown through PresentMenu; a deletion reopens it without the row. Message thread only.
class VelocityCurvePopupMenu {
public:
    VelocityCurvePopupMenu(std::vector<VelocityProfile> profiles, int ticked, VelocityMenuLook look);

    // Shows the menu until it ends without a deletion; answers the preset chosen, or the save id,
    // or 0 when dismissed.
    int Run(juce::Component& target);
    int GetSaveId() const { return static_cast<int>(mProfiles.size()) + 1; }
    // The preset of menu id `id` (1-based).
    const VelocityProfile& GetProfile(int id) const { return mProfiles.at(static_cast<std::size_t>(id - 1)); }

    // The delete icon of a row was pressed.
    void RequestDelete() { mDeleteRequested = true; }
    // Deletes the user preset of menu id `id`; its row goes only when its file did.
    void DeleteUserCurve(int id);

private:
    void Build(juce::PopupMenu& menu) const;

    std::vector<VelocityProfile> mProfiles;
    int mTicked;
    VelocityMenuLook mLook;
    bool mDeleteRequested = false;
};

}  // namespace Velmara::JuceVelmaraLib
