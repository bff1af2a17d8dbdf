#pragma once

#include "jucevelmaralib/src/widgets/Keyboard/SoftKeyboard.h"

namespace Velmara::JuceVelmaraLib {

// The older form of "soft-keyboard", chosen by "white-pressed": its two key templates are made
// from the pictures "white-pressed", "white-released", "black-pressed" and "black-released", the
// white keys as wide as the row allows less "white-margin", the black ones in the pictures'
// proportions.
class SoftKeyboardWithImages : public SoftKeyboard {
public:
    using SoftKeyboard::SoftKeyboard;

    void ReadExtraAttributes(const XmlNode& node, const XmlNode* style,
                             DeclarativeUI::SShared& shared) override;
    // Makes the templates (once), then builds the keys from them.
    void UpdateAfterChildrenLoading() override;

private:
    void MakeTemplate(const std::string& suffix, const char* released, const char* pressed, int width,
                      int height);

    int mWhiteMargin = 0;
    bool mTemplatesMade = false;
};

}  // namespace Velmara::JuceVelmaraLib
