#pragma once

#include "jucevelmaralib/src/graphics/ADrawable.h"

#include <string>

namespace Velmara::JuceVelmaraLib {

// A composite drawable that also paints a named image of the image manager, stretched over its
// bounds and clipped to its rounded background.
class DrawableImage : public ADrawable {
public:
    using ADrawable::ADrawable;

    // Background, image, border, text, foreground.
    void Draw(juce::Graphics& g) override;
    // The composite's attributes and "bg-image", a name found through the image folders.
    void InitFromXML(const XmlNode* node, const XmlNode* style, BasicShared& context,
                     const std::string& prefix, bool readBounds) override;

    void DrawImage(juce::Graphics& g) const;
    const std::string& GetImageName() const { return mImageName; }
    void SetImageName(std::string name) { mImageName = std::move(name); }

private:
    std::string mImageName;
};

}  // namespace Velmara::JuceVelmaraLib
