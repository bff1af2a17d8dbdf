#pragma once

#include "gallery/src/GalleryPage.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <string>
#include <vector>

namespace Velmara::Gallery {

// Three drop-downs under the page list: the size step, the skin and the language of the pages.
class GalleryLookBar : public juce::Component {
public:
    GalleryLookBar();

    // Shows the look; the skins are the choices of the skin list (empty skin: the first).
    void Show(const PageLook& look, const std::vector<std::string>& skins);
    // Told with the look the user chose.
    std::function<void(const PageLook&)> onLookChosen;

    void resized() override;

    static constexpr int kHeight = 3 * 30 + 8;

private:
    void Chosen();

    juce::ComboBox mSize;
    juce::ComboBox mSkin;
    juce::ComboBox mLanguage;
};

}  // namespace Velmara::Gallery
