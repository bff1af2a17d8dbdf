#pragma once

#include <functional>

namespace Velmara::JuceVelmaraLib {

// Runs the release once when JUCE shuts down (the last ScopedJuceInitialiser_GUI or the
// application's end deletes JUCE's DeletedAtShutdown objects): the toolkit's singletons that hold
// JUCE fonts, images and drawables give them up while JUCE still exists, and a later use makes them
// anew. Message thread only.
void ReleaseWhenJuceShutsDown(std::function<void()> release);

}  // namespace Velmara::JuceVelmaraLib
