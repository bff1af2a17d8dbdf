#pragma once

#include "jucevelmaralib/src/PresetDatabase/TagsController.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"

#include <string>

namespace Velmara::JuceVelmaraLib {

// One row of the tag list: a toggle button with the tag's display name, its coloured dot (filled
// while the tag is the selection, outlined otherwise) and, in edit mode, its show-in-menu switch.
// Made by TagsListComponent, no element of its own.
class TagDetailComponent : public Button {
public:
    static constexpr juce::uint32 kSwitchOffColour = 0xFFC4C4C4;

    // What the list's layout gives the row.
    struct Look {
        bool selected = false;
        int iconX = 0;
        juce::Colour switchColour{0u};
        float margin = 0.0f;
        bool showSwitch = false;
    };

    // The accessibility title is the display name, the description the one given.
    TagDetailComponent(const std::string& name, TagsController::TagEntry entry,
                       const std::string& description);

    const TagsController::TagEntry& GetEntry() const { return mEntry; }
    const Look& GetLook() const { return mLook; }
    void SetLook(const Look& look);
    void SetShownInMenu(bool shown);

    // The button's look, then the dot and the switch.
    void Draw(juce::Graphics& g) override;

private:
    // The tag's colour; the text colour for a tag without one or with a malformed one.
    juce::Colour TagColour() const;
    void DrawDot(juce::Graphics& g) const;
    void DrawSwitch(juce::Graphics& g) const;

    TagsController::TagEntry mEntry;
    Look mLook;
};

}  // namespace Velmara::JuceVelmaraLib
