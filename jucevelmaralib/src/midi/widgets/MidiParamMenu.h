#pragma once

#include <string>
#include <vector>

namespace juce {
class Component;
}

namespace Velmara::JuceVelmaraLib {

namespace DeclarativeUI {
class IParameterControllerGenerator;
}

// One parameter the MIDI learn menus offer: its id and its text (prefix text, then display name).
struct MidiParamItem {
    int paramId = -1;
    std::string text;
};

// The MIDI-assignable parameters among the ids, in their order; an id the generator makes no
// controller for is left out.
std::vector<MidiParamItem> ListAssignableParams(const std::vector<int>& ids,
                                                DeclarativeUI::IParameterControllerGenerator& generator);

// Shows the items as a menu attached to the target (may be null) and answers the chosen parameter
// id; -1 when dismissed or when there is nothing to offer. Message thread only.
int ChooseMidiParam(const std::vector<MidiParamItem>& items, juce::Component* target);

}  // namespace Velmara::JuceVelmaraLib
