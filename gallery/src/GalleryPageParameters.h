#pragma once

#include <cstddef>

namespace Velmara::JuceVelmaraLib {
class IPresetManager;
namespace DeclarativeUI {
class UIBuilder;
}
}  // namespace Velmara::JuceVelmaraLib

namespace juce {
class Component;
}

namespace Velmara::Gallery {

class ParameterHost;

// A page holding a MIDI assignment list ("midiassignmentresultlist"), the tutorial editor
// ("gallery-tuto-editor") or a tutorial runner lends its own parameters (the host's specs from
// `first` on but the runners' host parameters: host ids, spec names as keys, normalised values) to
// the gallery's preset manager (the builder's) while it is shown, so that the list's "Midi Assign
// From List" offers them, the editor saves them as a step's preset and a runner asks before a
// tutorial overrides them: a change of one of them marks the current preset modified.
// LendPageParameters once the page is built (other pages are left alone), TakeBackPageParameters
// before the host goes (the manager is left without parameters).
void LendPageParameters(juce::Component& page, JuceVelmaraLib::DeclarativeUI::UIBuilder& builder,
                        ParameterHost& host, std::size_t first);
void TakeBackPageParameters(JuceVelmaraLib::IPresetManager& presets, const ParameterHost& host);

}  // namespace Velmara::Gallery
