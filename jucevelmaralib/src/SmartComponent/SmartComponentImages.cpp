// The image attributes of SmartComponent: names of the image manager's images.

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"

#include "jucevelmaralib/src/graphics/VelmaraImageManager.h"

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

namespace {

// The instance is fetched on each call and not kept, so a manager that was destroyed and created
// again between two calls is picked up.
VelmaraImageManager& Images()
{
    return *VelmaraImageManager::GetInstance();
}

}  // namespace

// Stores the path that the manager found, not the name given: "red.png" ends up as a full path
// ending in red.png. An empty or unknown name returns false and leaves the earlier entry as it
// was.
bool SmartComponent::SetImageAttribute(const std::string& imageName, bool warn, const std::string& attribute)
{
    if (imageName.empty())
        return false;
    // The marker is stored without a lookup. The entry then exists, but the readers below treat it
    // like an empty name and give no image.
    if (imageName == kNoImage) {
        mImageAttributes[attribute] = imageName;
        return true;
    }
    std::string path;
    if (!Images().FindImageFile(imageName, path, false, warn))
        return false;
    mImageAttributes[attribute] = path;
    return true;
}

bool SmartComponent::SetImageAttributeFromPath(const std::string& path, const std::string& attribute)
{
    if (path.empty())
        return false;
    Images().ReloadImage(path);
    if (!Images().FindImage(path).isValid())
        return false;
    mImageAttributes[attribute] = path;
    return true;
}

// Stores the name without looking it up, so a wrong one shows only when the attribute is read.
// GetImageFromAttribute loads such an image on first use.
void SmartComponent::SetImageAttributeName(const std::string& attribute, const std::string& imageName)
{
    mImageAttributes[attribute] = imageName;
}

void SmartComponent::ClearImageAttribute(const std::string& attribute)
{
    mImageAttributes.erase(attribute);
}

bool SmartComponent::SetBackgroundImage(const std::string& imageName)
{
    return SetImageAttribute(imageName, true, kBackgroundImage);
}

bool SmartComponent::SetBackgroundImageHover(const std::string& imageName)
{
    return SetImageAttribute(imageName, true, kBackgroundImageHover);
}

bool SmartComponent::SetDisabledBackgroundImage(const std::string& imageName)
{
    return SetImageAttribute(imageName, true, kDisabledBackgroundImage);
}

bool SmartComponent::SetNoiseTexture(const std::string& imageName)
{
    return SetImageAttribute(imageName, true, kNoiseTexture);
}

// The && stops at the first failure, so a name that cannot be found changes neither attribute.
bool SmartComponent::SetBackgroundAndHoverImages(const std::string& imageName)
{
    return SetBackgroundImage(imageName) && SetBackgroundImageHover(imageName);
}

std::string SmartComponent::GetImageAttributeName(const std::string& attribute) const
{
    const auto found = mImageAttributes.find(attribute);
    return found == mImageAttributes.end() ? std::string() : found->second;
}

juce::Image SmartComponent::GetImageFromAttribute(const std::string& attribute) const
{
    const std::string name = GetImageAttributeName(attribute);
    if (name.empty() || name == kNoImage)
        return {};
    // An entry may name an image that is not loaded yet, so a miss triggers one load. The second
    // lookup returns whatever came of it, which may still be an invalid image.
    if (!Images().FindImage(name).isValid())
        Images().ReloadImage(name);
    return Images().FindImage(name);
}

juce::Image SmartComponent::GetImageVariantFromAttribute(const std::string& attribute, int index) const
{
    const std::string name = GetImageAttributeName(attribute);
    if (name.empty() || name == kNoImage)
        return {};
    return Images().GetImageFromStrip(name, index);
}

bool SmartComponent::GetImageSizeFromAttribute(const std::string& attribute, int& width, int& height) const
{
    const std::string name = GetImageAttributeName(attribute);
    if (name.empty() || name == kNoImage)
        return false;
    return Images().GetImageSize(Images().ResolvePath(name), width, height, true);
}

bool SmartComponent::GetStripFrameSizeFromAttribute(int index, int& width, int& height,
                                                    const std::string& attribute) const
{
    const std::string name = GetImageAttributeName(attribute);
    if (name.empty() || name == kNoImage)
        return false;
    return Images().GetStripFrameSize(name, index, width, height);
}

// Replaces only a dimension below 1. With an 8 x 6 image, a component of 0 x 40 becomes 8 x 40;
// without a usable image the size stays.
void SmartComponent::FitSizeToImage(const std::string& attribute)
{
    int width = 0;
    int height = 0;
    if (!GetImageSizeFromAttribute(attribute, width, height))
        return;
    SetSize(getWidth() < 1 ? width : getWidth(), getHeight() < 1 ? height : getHeight());
}

// Disabled wins over hover, but only if it has an image: a disabled component without one can
// still show its hover image. The plain attribute is returned even when it has no entry.
std::string SmartComponent::GetBackgroundImageAttribute() const
{
    if (IsDisabled() && HasImageAttribute(kDisabledBackgroundImage))
        return kDisabledBackgroundImage;
    if (IsHovered() && HasImageAttribute(kBackgroundImageHover))
        return kBackgroundImageHover;
    return kBackgroundImage;
}

void SmartComponent::SetBackgroundNoise(bool on, float alpha)
{
    mNoise = on;
    mNoiseAlpha = alpha;
    repaint();
}

void SmartComponent::DrawBackgroundImage(juce::Graphics& g, const ADrawable& look)
{
    const float scale = GetScaleFactor();
    const float marginX = scale * mBgImageMarginX;
    const float marginY = scale * mBgImageMarginY;
    // Each side is inset by twice the scaled margin. With width 40, margin 2 and scale 1.5,
    // marginX is 3, so the area starts at 6 and is 40 - 12 = 28 wide. The max keeps large margins
    // from giving a negative size.
    const juce::Rectangle<float> area(2.0f * marginX, 2.0f * marginY,
                                      std::max(static_cast<float>(getWidth()) - 4.0f * marginX, 0.0f),
                                      std::max(static_cast<float>(getHeight()) - 4.0f * marginY, 0.0f));
    const std::string attribute = GetBackgroundImageAttribute();
    const std::string name = GetImageAttributeName(attribute);
    // An SVG name ends here even if no drawable is found; it never reaches the bitmap code below.
    if (VelmaraImageManager::IsSvgName(name)) {
        if (juce::Drawable* svg = Images().GetDrawable(name)) {
            const juce::Colour tint = look.Text().GetTextColour();
            // The recolouring changes the manager's drawable itself, so it is reversed after
            // drawing. Otherwise the next paint would find no black to replace.
            svg->replaceColour(juce::Colours::black, tint);
            svg->drawWithin(g, area, juce::RectanglePlacement::centred, 1.0f);
            svg->replaceColour(tint, juce::Colours::black);
        }
        return;
    }
    const juce::Image image = GetImageFromAttribute(attribute);
    if (!image.isValid())
        return;
    // Restores the clip region on return, so the rounded corners do not cut what is painted
    // afterwards.
    const juce::Graphics::ScopedSaveState saved(g);
    if (mBgImageCorners && look.GetRoundedCorners() != 0 && look.GetRoundedCornersSize() > 0.0f)
        g.reduceClipRegion(look.GetShapePath().ToPath());
    g.drawImage(image, area, juce::RectanglePlacement::stretchToFit);
}

void SmartComponent::DrawNoise(juce::Graphics& g, const ADrawable& look) const
{
    if (!mNoise)
        return;
    const juce::Image noise = GetImageFromAttribute(kNoiseTexture);
    if (!noise.isValid())
        return;
    const juce::Graphics::ScopedSaveState saved(g);
    if (look.GetRoundedCorners() != 0 && look.GetRoundedCornersSize() > 0.0f)
        g.reduceClipRegion(look.GetShapePath().ToPath());
    // Tiles start at the component's origin and cover its full bounds; the background image
    // margins do not apply here.
    g.setTiledImageFill(noise, 0, 0, mNoiseAlpha);
    g.fillRect(getLocalBounds());
}

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
