/*
 * Creates, places and shows the sound-design window and keeps its only owning pointer. Both ways
 * of opening end in the overload that takes a maker, which measures the display before it touches
 * the window already open.
 */
#include "jucevelmaralib/src/sounddesign/SoundDesignWindowOpener.h"

#include "jucevelmaralib/src/sounddesign/SoundDesignerWindow.h"

namespace Velmara::JuceVelmaraLib::SoundDesignManager {

SoundDesignWindowOpener::SoundDesignWindowOpener() = default;
SoundDesignWindowOpener::~SoundDesignWindowOpener() = default;

bool SoundDesignWindowOpener::Open(IPresetManager* presetManager, bool notOnTop)
{
    return Open([presetManager, notOnTop](float width, float height) {
        return std::make_unique<SoundDesignerWindow>(presetManager, notOnTop, width, height);
    });
}

bool SoundDesignWindowOpener::Open(const WindowMaker& make)
{
    const juce::Displays::Display* main = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay();
    if (main == nullptr)
        return false;
    const int w = main->userArea.getWidth();
    const int h = main->userArea.getHeight();
    mWindow.reset();
    mWindow = make(static_cast<float>(w), static_cast<float>(h));
    if (!mWindow)
        return false;
    mWindow->Init();
    mWindow->SetOnClose([this] { mWindow.reset(); });
    // Integer arithmetic: a 1600 by 900 area gives x = 800 - 300 = 500, y = 450 - 393 = 57, width
    // 600 and height 787.
    mWindow->setBounds(w / 2 - 3 * w / 16, h / 2 - 7 * h / 16, 3 * w / 8, 7 * h / 8);
    mWindow->setUsingNativeTitleBar(true);
    mWindow->setVisible(true);
    return true;
}

void SoundDesignWindowOpener::Close()
{
    mWindow.reset();
}

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager
