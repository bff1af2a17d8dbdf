/*
 * Paints a composite drawable with an image between its background and border, looking the image
 * up by name in the shared image manager at every draw.
 */
#include "jucevelmaralib/src/graphics/DrawableImage.h"

#include "declarativecore/XMLUtils.h"
#include "jucevelmaralib/src/graphics/VelmaraImageManager.h"

namespace Velmara::JuceVelmaraLib {

void DrawableImage::Draw(juce::Graphics& g)
{
    Background().Fill(g, GetShapePath());
    DrawImage(g);
    DrawBorder(g);
    DrawText(g);
    Foreground().Fill(g, GetShapePath());
}

void DrawableImage::DrawImage(juce::Graphics& g) const
{
    if (mImageName.empty())
        return;
    VelmaraImageManager& images = *VelmaraImageManager::GetInstance();
    // An image that isn't loaded gets one reload; if it is still invalid, nothing is painted.
    if (!images.FindImage(mImageName).isValid())
        images.ReloadImage(mImageName);
    const juce::Image& image = images.FindImage(mImageName);
    if (!image.isValid())
        return;
    // Restores the clip region on return, so the border and text drawn next aren't cut by the
    // rounded corners.
    const juce::Graphics::ScopedSaveState saved(g);
    if (GetRoundedCorners() != 0 && GetRoundedCornersSize() > 0)
        g.reduceClipRegion(GetBackgroundShape().ToPath());
    g.drawImage(image, GetBounds(), juce::RectanglePlacement::stretchToFit, false);
}

void DrawableImage::InitFromXML(const XmlNode* node, const XmlNode* style, BasicShared& context,
                                const std::string& prefix, bool readBounds)
{
    ADrawable::InitFromXML(node, style, context, prefix, readBounds);
    const XmlAttribute* attribute = FindStyledAttribute(style, node, "bg-image");
    // An absent attribute keeps the current image, while one that resolves to empty text removes
    // it.
    if (attribute == nullptr)
        return;
    const std::string name = context.ResolveConstants(ValueOf(*attribute));
    if (name.empty()) {
        mImageName.clear();
        return;
    }
    std::string path;
    // The path found is stored, not the attribute's text; a failed search keeps the previous name.
    if (VelmaraImageManager::GetInstance()->FindImageFile(name, path, false, true))
        mImageName = path;
}

}  // namespace Velmara::JuceVelmaraLib
