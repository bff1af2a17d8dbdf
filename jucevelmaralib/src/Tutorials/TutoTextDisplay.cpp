/*
 * Turns the content items of a tutorial step into a vertical stack of child components. Rebuild
 * deletes the old children and makes one per item, and AddTextBlock or AddPicture places each and
 * returns the y for the next. A change of size comes in through LayoutOwnedChildren and rebuilds
 * the whole stack.
 */
#include "jucevelmaralib/src/Tutorials/TutoTextDisplay.h"

#include "jucevelmaralib/src/Tutorials/TutoTextLayout.h"

#include "declarativecore/TextTranslation.h"

namespace Velmara::JuceVelmaraLib {

TutoTextDisplay::TutoTextDisplay(const std::string& name) : SmartComponent(name) {}

TutoTextDisplay::~TutoTextDisplay() = default;

std::unique_ptr<DeclarativeUI::SmartComponent> TutoTextDisplay::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    auto display = std::make_unique<TutoTextDisplay>(creation.title);
    display->mFormats = ReadTutoTextFormats(creation, false);
    return display;
}

void TutoTextDisplay::LayoutOwnedChildren()
{
    Rebuild();
}

void TutoTextDisplay::Rebuild()
{
    // Returning before the deletion is what keeps the previous step on display when the items are
    // empty.
    if (mItems.empty() || mRebuilding)
        return;
    DeleteOwnedChildren();
    const float scale = GetScaleFactor();
    int y = 0;
    for (std::size_t index = 0; index < mItems.size(); ++index) {
        const TutoContentItem& item = mItems[index];
        const std::string style(TutoTextStyleName(static_cast<int>(item.kind)));
        auto block =
            std::make_unique<SmartComponent>("TutoTextDisplay_" + style + "_" + std::to_string(index));
        y = item.kind == TutoContentKind::Image ? AddPicture(*block, item, y)
                                                : AddTextBlock(*block, item, y, scale);
        block->setVisible(true);
        // Must come before the move below, which leaves block null.
        addChildComponent(*block);
        AddOwnedChild(std::move(block));
    }
    // SetHeight can lead back here through LayoutOwnedChildren.
    mRebuilding = true;
    SetHeight(y);
    mRebuilding = false;
}

int TutoTextDisplay::AddTextBlock(SmartComponent& block, const TutoContentItem& item, int y, float scale)
{
    // The item's kind doubles as the index of its format.
    const TutoTextFormat& format = mFormats[static_cast<std::size_t>(item.kind)];
    const int width = getWidth();
    // A "Tr{key}" text shows, and is measured, in the chosen language.
    const std::string text = TranslateIfKey(item.text);
    ApplyTutoTextFormat(block, text, format, scale, juce::Justification::horizontallyJustified);
    // Measured in the font the text layer draws with.
    const int height = static_cast<int>(MeasureTutoText(
        text, block.Text().GetFont(), static_cast<float>(width), juce::Justification::horizontallyJustified));
    block.setBounds(0, y, width, height);
    return y + static_cast<int>(scale * format.textY) + height;
}

int TutoTextDisplay::AddPicture(SmartComponent& block, const TutoContentItem& item, int y)
{
    const int width = getWidth();
    int imageWidth = 0;
    int imageHeight = 0;
    int height = 0;
    // A failed load or a width of 0 leaves the height at 0 and avoids the division. Otherwise a
    // 400 x 100 picture in a display 200 wide gets 100 * (200 / 400) = 50.
    if (block.SetBackgroundImage("bitmap/tutorials/" + item.text) &&
        block.GetImageSizeFromAttribute(kBackgroundImage, imageWidth, imageHeight) && imageWidth > 0)
        height = static_cast<int>(imageHeight * (static_cast<double>(width) / imageWidth));
    block.setBounds(0, y, width, height);
    // Unlike text, a picture adds no gap below itself.
    return y + height;
}

}  // namespace Velmara::JuceVelmaraLib
