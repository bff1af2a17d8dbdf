/*
 * Adds a picture to each grid item whose value has an image path in the filter set. Decorating an
 * item lowers its text, then creates, reuses or drops the picture, which is kept in a map under
 * the item's address. The pictures are children of the grid, not of the items, so they have to be
 * placed again whenever the grid places its items.
 */
#include "jucevelmaralib/src/PresetWidgets/SmartFilledWithImage.h"

#include "jucevelmaralib/src/PresetDatabase/FilterSet.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

#include "declarativecore/XMLUtils.h"

namespace Velmara::JuceVelmaraLib {

using DeclarativeUI::SmartComponent;

std::unique_ptr<SmartComponent> SmartFilledWithImage::Create(const DeclarativeUI::ComponentCreation& creation)
{
    return std::make_unique<SmartFilledWithImage>(
        creation.title, ReadAttributes(creation.node, creation.shared), ReadMargins(creation));
}

SmartFilledWithImage::ImageMargins SmartFilledWithImage::ReadMargins(
    const DeclarativeUI::ComponentCreation& creation)
{
    const XmlNode* style = creation.shared.GetPredefinedStyleNode(&creation.node);
    // Looks the number up with the element and its predefined style; a fraction is cut off, so
    // 12.7 becomes 12.
    const auto read = [&](const char* name, int defaultValue) {
        const auto value =
            GetStyledNumberAttribute(&creation.node, name, style, creation.shared.numericConstants);
        return value ? static_cast<int>(*value) : defaultValue;
    };
    return {read("image-horizontal-padding", 15), read("image-top-padding", 15), read("image-corner", 0)};
}

SmartFilledWithImage::SmartFilledWithImage(const std::string& name, Attributes attributes,
                                           ImageMargins margins)
    : SmartFilledComponent(name, std::move(attributes)), mMargins(margins)
{
    // Arrow keys are switched off to match the hint below, which tells the user to move with Tab.
    SetArrowNavigation(false);
    SetItemHint(", use tab to navigate through.");
}

SmartComponent* SmartFilledWithImage::GetImage(int index) const
{
    const auto found = mImages.find(&GetItem(index));
    return found == mImages.end() ? nullptr : found->second.get();
}

void SmartFilledWithImage::DecorateItem(EditableButton& item, const std::string& name, bool, bool available)
{
    juce::Rectangle<float> textArea = item.Text().GetBounds();
    // setY moves the text area without resizing it: in an item 160 high the text starts at 60,
    // leaving the space above for the picture.
    textArea.setY(0.375f * static_cast<float>(item.getHeight()));
    item.Text().SetAbsoluteBounds(textArea);
    item.Text().SetFitMode(1);
    const std::string imageName = GetName() + " image " + name;
    const std::string path = GetFilterSet() != nullptr ? GetFilterSet()->ImagePath(name) : std::string();
    // Without a filter set or an image path the old picture is destroyed, so an item that now
    // shows another value does not keep it.
    if (path.empty()) {
        mImages.erase(&item);
        return;
    }
    SmartComponent& image = ImageOf(item, imageName);
    image.SetImageAttributeFromPath(path, kBackgroundImage);
    // Must follow ImageOf, which makes a new picture visible whatever the item's state.
    image.setVisible(available && item.isVisible());
}

SmartComponent& SmartFilledWithImage::ImageOf(EditableButton& item, const std::string& imageName)
{
    auto& image = mImages[&item];
    // The name holds the filter value, so the picture is reused while the item keeps its value and
    // replaced when the value changes.
    if (image && image->GetName() == imageName)
        return *image;
    image = std::make_unique<SmartComponent>(imageName);
    // The picture lies over the item as its sibling, so clicks have to pass through it to reach
    // the item.
    image->setInterceptsMouseClicks(false, false);
    image->setEnabled(item.isEnabled());
    if (mMargins.corner > 0) {
        image->SetRoundedCorners(15);
        image->SetRoundedCornersSize(static_cast<float>(mMargins.corner) * GetScaleFactor());
    }
    addAndMakeVisible(*image);
    image->AttachToView();
    PlaceImage(item, *image);
    return *image;
}

void SmartFilledWithImage::PlaceImage(EditableButton& item, SmartComponent& image)
{
    const float scale = GetScaleFactor();
    // The picture is square and sized from the item's width alone. With margins of 15 and a scale
    // of 1, an item 150 wide gets a picture of 120 by 120, set 15 in from the left and 15 down.
    const int side = item.getWidth() -
                     static_cast<int>(2.0f * static_cast<float>(mMargins.horizontal) * scale);
    image.setBounds(item.getX() + static_cast<int>(static_cast<float>(mMargins.horizontal) * scale),
                    item.getY() + static_cast<int>(static_cast<float>(mMargins.top) * scale), side, side);
}

void SmartFilledWithImage::PlaceItemExtras(int index)
{
    // The base goes first; the picture is then placed from the item's current bounds.
    SmartFilledComponent::PlaceItemExtras(index);
    if (SmartComponent* image = GetImage(index))
        PlaceImage(GetItem(index), *image);
}

}  // namespace Velmara::JuceVelmaraLib
