#pragma once

// Test support of the image slider kinds: a resources folder for generated images and strips,
// a fresh image manager, sliders made by the factory and painted into images.

#include "jucevelmaralib/src/widgets/sliders/Sliders.h"
#include "jucevelmaralib/src/widgets/sliders/testing/SliderTestSupport.h"

#include "jucevelmaralib/src/graphics/AFont.h"
#include "jucevelmaralib/src/graphics/VelmaraImageManager.h"
#include "jucevelmaralib/src/imagefiles/testing/ImageBytes.h"

#include "basictools/system/Resources.h"
#include "basictools/testing/TestEnvironment.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib::Testing {

// An image of the size filled with one colour.
inline juce::Image FilledImage(int width, int height, juce::Colour colour)
{
    juce::Image image(juce::Image::ARGB, width, height, true);
    image.clear(image.getBounds(), colour);
    return image;
}

inline std::string PngBytes(const juce::Image& image)
{
    juce::MemoryOutputStream stream;
    juce::PNGImageFormat().writeImageToStream(image, stream);
    return std::string(static_cast<const char*>(stream.getData()), stream.getDataSize());
}

class ImageSliderTest : public SliderTest {
protected:
    ImageSliderTest()
    {
        Resources::GetInstance()->AddNewResourcesPath(folder.Path().string() + "/");
        VelmaraImageManager::DestroyInstance();
    }
    ~ImageSliderTest() override
    {
        made.reset();
        VelmaraImageManager::DestroyInstance();
        AFont::DestroyInstance();  // the typefaces the knobs loaded
    }

    void WriteImage(const std::string& name, const juce::Image& image)
    {
        folder.WriteFile(name, PngBytes(image));
    }

    // "<base>.png" (its first frame as a plain image) and the strip "<base>.astr" of the frames,
    // which all have the first frame's size.
    void WriteStrip(const std::string& base, const std::vector<juce::Image>& frames)
    {
        std::vector<std::string> encoded;
        for (const juce::Image& frame : frames)
            encoded.push_back(PngBytes(frame));
        const auto width = static_cast<std::uint32_t>(frames.front().getWidth());
        const auto height = static_cast<std::uint32_t>(frames.front().getHeight());
        folder.WriteFile(base + ".astr", ImageFiles::ImageBytes::BuildStrip(encoded, width, height));
        WriteImage(base + ".png", frames.front());
    }

    // A strip of `count` frames of one size, frame i (1-based) filled with the colour of `colourOf`.
    void WriteStrip(const std::string& base, int count, int width, int height,
                    const std::function<juce::Colour(int)>& colourOf)
    {
        std::vector<juce::Image> frames;
        for (int i = 1; i <= count; ++i)
            frames.push_back(FilledImage(width, height, colourOf(i)));
        WriteStrip(base, frames);
    }

    // The slider the factory makes of the element placed at (0, 0) with the size, with the common
    // attributes read and finished as the builder does (a size of 0 keeps what the slider took
    // from its image).
    template <typename Kind>
    Kind& Make(const std::string& element, int w = 0, int h = 0)
    {
        std::string placed = element;
        std::string geometry = R"( x="0" y="0")";
        if (w > 0 && h > 0)
            geometry += " w=\"" + std::to_string(w) + "\" h=\"" + std::to_string(h) + "\"";
        placed.insert(placed.find_first_of(" /"), geometry);
        XmlNode& node = Element(placed);
        made = CreateSlider(&node, "E", nullptr, &shared, LibrarySliderTagSet());
        auto& slider = dynamic_cast<Kind&>(*made);
        DeclarativeUI::SmartComponent::GetSmartComponentAttribute(node, slider, shared);
        slider.setVisible(true);
        slider.UpdateAfterChildrenLoading();
        return slider;
    }

    // The component as it paints itself, on a transparent image of its size.
    static juce::Image Render(juce::Component& component)
    {
        juce::Image image(juce::Image::ARGB, component.getWidth(), component.getHeight(), true);
        juce::Graphics g(image);
        component.paintEntireComponent(g, false);
        return image;
    }

    ::Velmara::Testing::TempFolder folder;
    std::unique_ptr<DeclarativeUI::SmartComponent> made;
};

}  // namespace Velmara::JuceVelmaraLib::Testing
