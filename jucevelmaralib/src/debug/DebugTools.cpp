/*
 * Gives the debug tools' buttons and titles one common look, with named colours taken from the
 * shared AColour instance, and attaches them to the parent they are shown in.
 */
#include "jucevelmaralib/src/debug/DebugTools.h"

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"

namespace Velmara::JuceVelmaraLib::Debug {

namespace {
// JUCE reads this as ARGB, so the leading FF makes the colour opaque.
constexpr juce::uint32 kToggledOnColour = 0xFF00BCFA;
}

// The listener and the parent are linked but own nothing: the caller must keep the returned
// pointer, as dropping it deletes the button. A listener that goes first has to remove itself, as
// LogLevelEditor does in its destructor.
std::unique_ptr<Button> CreateDebugToolButton(DeclarativeUI::SmartComponent& parent,
                                              DeclarativeUI::ISmartComponentListener& listener,
                                              const std::string& name, const std::string& text,
                                              bool toggleable)
{
    auto button = std::make_unique<Button>(name, toggleable);
    const AColour& colours = *AColour::GetInstance();
    button->SetBackgroundColourInactive(colours.GetColour("popupmenu-bg"));
    button->SetBackgroundColourActive(juce::Colour(kToggledOnColour));
    button->SetTextColourInactive(colours.GetColour("popupmenu-text"));
    button->SetTextColourActive(colours.GetColour("popupmenu-text"));
    button->SetText(text);
    button->AddListener(&listener);
    parent.addAndMakeVisible(*button);
    return button;
}

// The title stays the caller's, usually a member next to the parent's other children.
void SetDebugToolTitle(DeclarativeUI::SmartComponent& title, DeclarativeUI::SmartComponent& parent,
                       const std::string& text)
{
    title.Text().SetTextColour(AColour::GetInstance()->GetColour("popupmenu-text"));
    title.Text().SetJustification(juce::Justification::left);
    title.Text().SetFontSize(16.0f);
    title.SetText(text);
    parent.addAndMakeVisible(title);
}

}  // namespace Velmara::JuceVelmaraLib::Debug
