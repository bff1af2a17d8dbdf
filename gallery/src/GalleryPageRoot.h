#pragma once

namespace juce {
class Component;
}

namespace Velmara::Gallery {

// The outermost SmartComponent above the component (itself when its parent is none): the root of
// the page that shows it.
juce::Component& PageRoot(juce::Component& component);

}  // namespace Velmara::Gallery
