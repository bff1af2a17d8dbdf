#pragma once

#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/widgets/legacy/VelocityProfiles.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

class DeprecatedVelocityCurveEditor;
class VelmaraDialog;

// A velocity curve editor with its ".vel" presets (element "browsablevelocityeditor"). Its two
// children are required: "<name> Editor", a velocity curve editor built in compatibility mode, and
// "<name> List Button", whose click lists the factory presets (program data
// "vel_profiles/Factory") and the user's ("vel_profiles/User" in the user data folder), loads the
// one chosen, deletes a user preset whose row is pressed at its right edge, or saves the curve
// under a new name ("Save As"). "browser-text-color" and "browser-hover-color" colour the rows.
class BrowsableVelocityEditor : public DeclarativeUI::SmartComponent,
                                public DeclarativeUI::ISmartComponentListener {
public:
    BrowsableVelocityEditor(const std::string& name, VelocityProfileFolders folders);
    ~BrowsableVelocityEditor() override;

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    // Throws CException when a child is missing or of another kind.
    void UpdateAfterChildrenLoading() override;
    void ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;

    void RefreshProfileList();
    // Loads the listed preset `index` into the curve; a file that does not read leaves the curve as
    // it was (logged, no preset current).
    void LoadProfile(int index);
    // The "Save As" confirmation: writes the curve under the typed name; false, with the reason
    // shown, when it cannot.
    bool SaveVelocityCurveFile(VelmaraDialog* dialog);

    const std::vector<VelocityProfile>& GetProfiles() const { return mProfiles; }
    int GetCurrentProfileIndex() const { return mCurrentIndex; }
    const std::string& GetCurrentProfileName() const { return mCurrentName; }
    DeprecatedVelocityCurveEditor* GetCurveEditor() const { return mEditor; }

private:
    void ShowPresetMenu();
    void ShowSaveDialog();

    VelocityProfileFolders mFolders;
    DeprecatedVelocityCurveEditor* mEditor = nullptr;
    DeclarativeUI::SmartComponent* mListButton = nullptr;
    std::vector<VelocityProfile> mProfiles;
    std::string mCurrentName;
    int mCurrentIndex = -1;
    float mItemHeightFactor = 1.0f;
    juce::Colour mTextColour;
    juce::Colour mHoverColour;
};

}  // namespace Velmara::JuceVelmaraLib
