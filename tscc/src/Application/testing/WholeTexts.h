#pragma once

// Test support: whether the texts of the GUI show whole in their boxes.

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <string>
#include <vector>

namespace Velmara::Tessaro::Testing {

// The component shows a text: a visible, non-empty one.
bool HasText(const JuceVelmaraLib::DeclarativeUI::SmartComponent& component);
// The component's text drawable lays out its whole text inside the box it lays it out in: the
// characters it places are those of the text (a cut or an ellipsis leaves some out), and their box
// lies within the layout box (a multi-line text within its height as well). A one-line text box
// shows its text centred in its editor: the text's width against the editor's.
bool ShowsWholeText(const JuceVelmaraLib::DeclarativeUI::SmartComponent& component);
// The components under the root, shown or not, but laid out (an edit box opened at a click has no
// size until then), whose text does not show whole, each as
// "<title> \"<text>\" in <width> x <height>".
std::vector<std::string> CutTexts(juce::Component& root);

}  // namespace Velmara::Tessaro::Testing
