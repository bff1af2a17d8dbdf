#pragma once

#include "jucevelmaralib/src/Tutorials/Editor/TELookAndFeel.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdint>
#include <string>

namespace Velmara::JuceVelmaraLib::TutoEditor {

class TutoEditorController;

// One row of the editor's step list ("Step <n>"): its position, its title (the first 50
// characters, line feeds removed) and "Remove". A click selects the step, "Remove" removes it.
class TutoStepItem : public juce::ToggleButton, public juce::Button::Listener {
public:
    TutoStepItem(TutoEditorController& controller, int position, const std::string& title,
                 std::int32_t stepId, bool selected);
    ~TutoStepItem() override;

    // The title as the row shows it.
    static std::string ShownTitle(const std::string& title);

    const juce::Label& GetTitleLabel() const { return mTitle; }
    juce::TextButton& GetRemoveButton() { return mRemove; }
    bool IsSelected() const { return mSelected; }
    std::int32_t GetStepId() const { return mStepId; }

    void paint(juce::Graphics& g) override;
    void resized() override;
    void mouseEnter(const juce::MouseEvent& e) override;
    void mouseExit(const juce::MouseEvent& e) override;
    void buttonClicked(juce::Button* button) override;

private:
    TELookAndFeel mLook;
    TutoEditorController& mController;
    juce::Label mPosition;
    juce::Label mTitle;
    juce::TextButton mRemove{"Remove"};
    std::int32_t mStepId = 0;
    bool mHovered = false;
    bool mSelected = false;
};

}  // namespace Velmara::JuceVelmaraLib::TutoEditor
