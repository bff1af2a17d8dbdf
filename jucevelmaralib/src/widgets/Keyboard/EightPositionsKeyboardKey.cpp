/*
 * Picks, loads and draws the picture for one key part, according to its own toggle state and two
 * flags for the neighbours on its left. The keyboard first adds the picture paths in position
 * order, then sets the flags and calls UpdatePosition, which loads a picture when needed. Drawing
 * and hit testing both work from that loaded picture, so the clickable shape follows what is
 * shown.
 */
#include "jucevelmaralib/src/widgets/Keyboard/EightPositionsKeyboardKey.h"

#include "jucevelmaralib/src/graphics/VelmaraImageManager.h"
#include "jucevelmaralib/src/widgets/Keyboard/KeyPositions.h"

#include "basictools/log/CLog.h"

namespace Velmara::JuceVelmaraLib {

EightPositionsKeyboardKey::EightPositionsKeyboardKey(const std::string& name, int note,
                                                     DeclarativeUI::IParameterControllerGenerator* generator,
                                                     int paramId)
    : KeyButton(name, note, generator, paramId, "EightPositionsKeyboard",
                "Velmara::JuceVelmaraLib::EightPositionsKeyboardKey::EightPositionsKeyboardKey", 30)
{}

// Accepts 0 up to the number of paths minus one. The size is put in at each call, so a later image
// size takes effect at the next load.
std::string EightPositionsKeyboardKey::GetKeyPositionImagePath(int position) const
{
    if (position < 0 || position >= static_cast<int>(mPositionPaths.size())) {
        LOG_ERROR("internal",
                  "[EightPositionsKeyboard] Trying to access an element at an invalid position, "
                  "mPositionPaths size : ",
                  mPositionPaths.size(), " , position : ", position);
        return {};
    }
    std::string path = mPositionPaths[static_cast<std::size_t>(position)];
    if (path.empty())
        LOG_ERROR("internal", "[EightPositionsKeyboard] Position path is an empty string");
    const std::string size = VelmaraImageManager::GetInstance()->GetCurrentImageSize();
    // 8 is the length of the placeholder; the search goes on behind the inserted size.
    for (std::size_t at = path.find("__SIZE__"); at != std::string::npos;
         at = path.find("__SIZE__", at + size.size()))
        path.replace(at, 8, size);
    return path;
}

// Stores the flag alone; the picture changes at the next UpdatePosition.
void EightPositionsKeyboardKey::SetLeftPressed(bool black, bool pressed)
{
    (black ? mLeftBlackPressed : mLeftWhitePressed) = pressed;
}

int EightPositionsKeyboardKey::UpdatePosition()
{
    const int position = KeyPositionIndex(GetToggleState(), mLeftBlackPressed, mLeftWhitePressed);
    if (position != mPosition || !mPicture.isValid()) {
        mPosition = position;
        LoadPicture();
    }
    return mPosition;
}

void EightPositionsKeyboardKey::LoadPicture()
{
    // A position without a path keeps the picture loaded before.
    if (static_cast<std::size_t>(mPosition) >= mPositionPaths.size())
        return;
    mPicture = VelmaraImageManager::GetInstance()->LoadImage(GetKeyPositionImagePath(mPosition));
    repaint();
}

void EightPositionsKeyboardKey::Draw(juce::Graphics& g)
{
    // The picture is stretched to the key's bounds.
    if (mPicture.isValid())
        g.drawImage(mPicture, getLocalBounds().toFloat());
}

bool EightPositionsKeyboardKey::hitTest(int x, int y)
{
    LOG_NOTICE("gui_event", "Down  on component ", GetName());
    // Also keeps the divisions below from dividing by zero.
    if (!mPicture.isValid() || getWidth() <= 0 || getHeight() <= 0)
        return false;
    // Scales the point from key to picture pixels: x 5 on a key 20 wide is column 10 of a picture
    // 40 wide. Alpha 64 and up counts as a hit, so faint edges let the mouse through.
    const int px = x * mPicture.getWidth() / getWidth();
    const int py = y * mPicture.getHeight() / getHeight();
    return mPicture.getPixelAt(px, py).getAlpha() > 63;
}

}  // namespace Velmara::JuceVelmaraLib
