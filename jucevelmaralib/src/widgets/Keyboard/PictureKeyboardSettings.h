#pragma once

#include "jucevelmaralib/src/widgets/Keyboard/KeyPictures.h"

#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

#include <string>

namespace Velmara::JuceVelmaraLib {

// What the picture keyboards read alike: "img-path", "midi-first" and "nb-keys" (required),
// "scale-keys-pos-x" (1) and "transparency" (on above 0), and the first key's parameter "param".
struct PictureKeyboardSettings {
    std::string imagePath;
    KeyRange range;
    bool transparency = false;
    int firstParamId = -1;
    DeclarativeUI::IParameterControllerGenerator* generator = nullptr;
};

PictureKeyboardSettings ReadPictureKeyboardSettings(const DeclarativeUI::ComponentCreation& creation);

}  // namespace Velmara::JuceVelmaraLib
