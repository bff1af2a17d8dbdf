#pragma once

#include "jucevelmaralib/src/widgets/Keyboard/KeyButton.h"

#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// One key (or its lower part) of an eight-position keyboard: it draws the picture of its position,
// which follows its own state and its left neighbours'. Its hit test is the picture's alpha. A
// discrete parameter throws CException.
class EightPositionsKeyboardKey : public KeyButton {
public:
    EightPositionsKeyboardKey(const std::string& name, int note,
                              DeclarativeUI::IParameterControllerGenerator* generator, int paramId);

    void AddPositionPath(const std::string& path) { mPositionPaths.push_back(path); }
    std::size_t GetPositionCount() const { return mPositionPaths.size(); }
    // The path of the position's picture, the size folder put in; empty (logged) past the list.
    std::string GetKeyPositionImagePath(int position) const;
    void SetLeftPressed(bool black, bool pressed);
    // The position of the key's state; the picture is reloaded when it changed or is missing.
    int UpdatePosition();
    int GetPosition() const { return mPosition; }
    const juce::Image& GetPicture() const { return mPicture; }

    void Draw(juce::Graphics& g) override;
    bool hitTest(int x, int y) override;

private:
    void LoadPicture();

    int mPosition = 0;
    bool mLeftWhitePressed = false;
    bool mLeftBlackPressed = false;
    std::vector<std::string> mPositionPaths;
    juce::Image mPicture;
};

}  // namespace Velmara::JuceVelmaraLib
