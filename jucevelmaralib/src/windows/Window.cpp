/*
 * Draws a window with a title bar and puts a close button in its top right corner. Options are
 * read from the XML node and its style first, because the constructor already colours and sizes
 * the button from them. Once the children are loaded, UpdateAfterChildrenLoading places the button
 * and stores the title height as a share of the window height. Draw multiplies that share by the
 * current height, so the bar grows and shrinks with the window. A click on the button comes back
 * through ComponentClicked and hides the window.
 */
#include "jucevelmaralib/src/windows/Window.h"

#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/graphics/BaseLookAndFeel.h"

#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <climits>
#include <limits>

namespace Velmara::JuceVelmaraLib {

using DeclarativeUI::SmartComponent;

namespace {

constexpr juce::juce_wchar kCloseGlyph = 0xE905;

juce::Colour Named(const char* name)
{
    return AColour::GetInstance()->GetColour(name);
}

}  // namespace

AWindowOptions::AWindowOptions()
    : titleBackgroundColour(Named("window-title-bg")),
      titleTextColour(Named("window-title-text")),
      separatorColour(Named("window-title-text-inactive"))
{}

AWindow::AWindow(const std::string& name, const AWindowOptions& options)
    : ATopLevelComponent(name, kCenterOnOpening), mOptions(options)
{
    auto button = std::make_unique<Button>(name + "_Close", false);
    const int side = CloseButtonSide();
    button->setSize(side, side);
    button->SetTextColour(mOptions.titleTextColour);
    // The default hover colour, 0x00ffffff, counts as not set, so the hover drawable is then left
    // alone. It is also left alone when the title text is fully transparent.
    if (!mOptions.titleTextColour.isTransparent() &&
        mOptions.closeButtonHoverColour != juce::Colour(0x00ffffffu))
        button->HoverDrawable().SetTextColour(mOptions.closeButtonHoverColour);
    button->SetFont(ALookAndFeel::GetInstance()->GetIconFont(), false);
    button->SetText(juce::String::charToString(kCloseGlyph).toStdString());
    button->SetFillColour(mOptions.titleBackgroundColour);
    button->setVisible(mOptions.showCloseButton);
    addChildComponent(button.get(), -1);
    button->AddListener(this);
    // The raw pointer has to be taken before the move below, which leaves the local unique_ptr
    // null. Ownership goes to the window's owned children, so mCloseButton must not be deleted
    // through this pointer.
    mCloseButton = button.get();
    AddOwnedChild(std::move(button));
    SetFillColour(Named("window-bg"));
    // The slot's argument is a hide flag: 0 shows the button and any other value hides it.
    RegisterSlot<void(int)>("CloseOrOpenCloseButton",
                            [this](int hide) { mCloseButton->setVisible(hide == 0); });
}

int AWindow::CloseButtonSide() const
{
    // A size of 0 means the side follows the title height, with a minimum of 40: a title height of
    // 60 gives 50, and one of 44 gives 40 rather than 34.
    return mOptions.closeButtonSize != 0 ? mOptions.closeButtonSize : std::max(mOptions.titleHeight - 10, 40);
}

std::unique_ptr<AWindow> AWindow::Create(XmlNode& node, const std::string& title,
                                         DeclarativeUI::SShared& shared)
{
    AWindowOptions options;
    ReadWindowOptions(node, title, shared, options);
    auto window = std::make_unique<AWindow>(title, options);
    window->InitFromNode(node, title, shared);
    return window;
}

void AWindow::ReadWindowOptions(XmlNode& node, const std::string& title, DeclarativeUI::SShared& shared,
                                AWindowOptions& options)
{
    const XmlNode* style = shared.GetPredefinedStyleNode(&node);
    const ConstantTable& numbers = shared.numericConstants;
    options.title = XMLUtils::GetRequiredStringAttribute(shared, "window-title", &node, style, title);
    options.titleHeight =
        XMLUtils::GetBoundedIntAttribute(&node, style, "title-height", options.titleHeight, INT_MAX, numbers);
    options.showCloseButton =
        GetStyledBoolAttribute(&node, style, "show-close-button", options.showCloseButton, numbers);
    // Writes the field only when a colour was read, so an absent attribute keeps the theme colour
    // set by the AWindowOptions constructor.
    const auto colour = [&](const char* name, juce::Colour& field) {
        if (const auto read = AColour::ReadOptionalColourAttribute(&node, name, style, shared))
            field = *read;
    };
    colour("title-bg-color", options.titleBackgroundColour);
    colour("title-text-color", options.titleTextColour);
    colour("close-button-hover-color", options.closeButtonHoverColour);
    colour("title-separator-color", options.separatorColour);
    options.titleTextX = XMLUtils::GetBoundedFloatAttribute(&node, style, "title-text-x", options.titleTextX,
                                                            std::numeric_limits<float>::max(), numbers);
    options.closeButtonSize = XMLUtils::GetBoundedIntAttribute(&node, style, "close-button-size",
                                                               options.closeButtonSize, INT_MAX, numbers);
}

void AWindow::UpdateAfterChildrenLoading()
{
    ATopLevelComponent::UpdateAfterChildrenLoading();
    mCloseButton->AttachToView();
    mCloseButton->setVisible(mOptions.showCloseButton);
    mCloseButton->SetAttributeValue("alpha-hit-test", AttributeValue(false));
    const int side = CloseButtonSide();
    // Centres the button vertically in the bar and reuses the gap on its right. With a title
    // height of 60 the side is 50 and the margin 5, so in a window 400 wide the button starts at x
    // = 345.
    const int margin = (mOptions.titleHeight - side) / 2;
    const juce::Rectangle<int> bounds(getWidth() - side - margin, margin, side, side);
    mCloseButton->setBounds(bounds);
    SetOwnedChildRelativeBounds(mCloseButton, bounds);
    // A bar of 30 in a window 300 high gives 0.1, which Draw turns into 60 once the window is 600
    // high. The check avoids a division by zero for a window without height.
    mTitleRatio = getHeight() > 0 ? static_cast<float>(mOptions.titleHeight) / static_cast<float>(getHeight())
                                  : 0.0f;
}

void AWindow::Draw(juce::Graphics& g)
{
    SmartComponent::Draw(g);
    float t = Border().GetThickness();
    // A border thinner than 0.1 but present is raised to 0.1; a thickness of 0 stays 0 and gives
    // no inset.
    if (t > 0.0f && t < 0.1f)
        t = 0.1f;
    const float width = static_cast<float>(getWidth());
    const float h = static_cast<float>(getHeight()) * mTitleRatio;
    g.setColour(mOptions.titleBackgroundColour);
    // The bar is inset by the border on the left, top and right, and its height is cut to whole
    // pixels: h = 30.5 and t = 1 give 29.
    g.fillRoundedRectangle(t, t, width - 2.0f * t, static_cast<float>(static_cast<int>(h - t)),
                           GetRoundedCornersSize());
    if (mOptions.separatorColour.getAlpha() != 0) {
        g.setColour(mOptions.separatorColour);
        g.fillRect(16.0f, h, width - 32.0f, 1.0f);
    }
    g.setColour(mOptions.titleTextColour);
    g.setFont(Text().GetFont());
    const int titleHeight = static_cast<int>(h);
    // A negative x, which is the default, centres the title over the full width.
    if (mOptions.titleTextX < 0.0f) {
        g.drawText(mOptions.title, 0, 0, getWidth(), titleHeight, juce::Justification::centred, false);
    } else {
        // The offset is given at scale 1: 10 at a scale factor of 1.5 starts the text at 15, and
        // the text width shrinks by the same 15.
        const int x0 = static_cast<int>(mOptions.titleTextX * GetScaleFactor());
        g.drawText(mOptions.title, x0, 0, getWidth() - x0, titleHeight, juce::Justification::centredLeft,
                   false);
    }
}

void AWindow::ComponentClicked(SmartComponent* component, const juce::MouseEvent& e)
{
    if (component == mCloseButton)
        Hide();
    else if (component == &GetTransparentPanel())
        TransparentPanelClicked();
    (void)e;
}

}  // namespace Velmara::JuceVelmaraLib
