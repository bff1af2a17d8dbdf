#pragma once

#include "gallery/src/GalleryChrome.h"
#include "gallery/src/GalleryPage.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <string>
#include <vector>

namespace Velmara::Gallery {

// Three drop-downs under the page list (the size step, the skin and the language of the pages) and
// the line that says how the pages are drawn.
class GalleryLookBar : public juce::Component {
public:
    GalleryLookBar();

    // Shows the look; the skins are the choices of the skin list (empty skin: the first).
    void Show(const PageLook& look, const std::vector<std::string>& skins);
    // Told with the look the user chose.
    std::function<void(const PageLook&)> onLookChosen;
    // "Drawn through OpenGL", or "Drawn in software" with the reason in brackets, when there is one.
    void ShowDrawing(bool openGL, const std::string& reason);
    // Paints the drop-downs and the drawing line in the chrome's colours.
    void SetChrome(const GalleryChrome& chrome);
    juce::String GetDrawingText() const { return mDrawing.getText(); }
    // The skin the skin list shows.
    juce::String GetSkinText() const { return mSkin.getText(); }
    // The drop-downs, for tests that choose in them.
    juce::ComboBox& GetSizeBox() { return mSize; }
    juce::ComboBox& GetSkinBox() { return mSkin; }
    juce::ComboBox& GetLanguageBox() { return mLanguage; }

    void resized() override;

    static constexpr int kHeight = 4 * 30 + 8;

private:
    void Chosen();

    juce::ComboBox mSize;
    juce::ComboBox mSkin;
    juce::ComboBox mLanguage;
    juce::Label mDrawing;
};

}  // namespace Velmara::Gallery
