#pragma once

#include <string>

namespace Velmara::JuceVelmaraLib {

// The translation of a run-time translation key ("Tr{" key "}"); any other text unchanged.
std::string TranslateIfKey(std::string text);

}  // namespace Velmara::JuceVelmaraLib
