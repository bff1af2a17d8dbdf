/*
 * Shows one catalogue entry as a tile with two owned children, a title and a preview area that a
 * WidgetPreviewer fills. SetTileSize sets the bounds and calls UpdatePreview, which lays out the
 * children and rebuilds the content. The tile listens to its own mouse events and switches between
 * its normal and lightened colours.
 */
#include "jucevelmaralib/src/debug/WidgetTemplateComponent.h"

#include "jucevelmaralib/src/debug/WidgetPreviewer.h"

namespace Velmara::JuceVelmaraLib::Debug {

namespace {

constexpr juce::uint32 kBackground = 0x553C3A45;
constexpr juce::uint32 kFill = 0x22FFFFFF;
constexpr juce::uint32 kOutline = 0x33CCCCCC;

juce::uint8 Lighten(juce::uint8 channel)
{
    // The cast truncates the remaining distance, so the result rounds up: 60 is 195 away from 255,
    // 139 of that is kept, giving 116. A channel of 255 stays 255.
    return static_cast<juce::uint8>(255 - static_cast<int>((255 - channel) * 0.71428573f));
}

DeclarativeUI::SmartComponent* AddChild(DeclarativeUI::SmartComponent& parent, const std::string& name)
{
    auto child = std::make_unique<DeclarativeUI::SmartComponent>(name);
    // The parent's component list does not own the child; AddOwnedChild takes the ownership.
    // Moving the unique_ptr leaves the object in place, so the returned pointer stays valid.
    parent.addAndMakeVisible(*child);
    return parent.AddOwnedChild(std::move(child));
}

}  // namespace

juce::Colour LightenForHover(juce::Colour colour)
{
    return juce::Colour(Lighten(colour.getRed()), Lighten(colour.getGreen()), Lighten(colour.getBlue()),
                        colour.getAlpha());
}

WidgetTemplateComponent::WidgetTemplateComponent(TemplateEntry entry, const std::string& guiFile)
    : SmartComponent("Widget Template Component"),
      ISmartComponentListener("Widget Template Component Listener"),
      mEntry(std::move(entry)),
      mTitle(AddChild(*this, "Widget Template Title Component")),
      mPreview(AddChild(*this, "Widget Template Preview Component"))
{
    SetColours(juce::Colour(kBackground), juce::Colour(kFill));
    Border().SetColour(juce::Colour(kOutline));
    Border().SetThickness(1.5f);
    SetBorder(true);
    SetRoundedCorners(15);
    SetRoundedCornersSize(2.0f);
    // With clicks passed through both children, the pointer over them still counts as over the
    // tile, which the hover handlers rely on.
    mPreview->setInterceptsMouseClicks(false, false);
    mTitle->setInterceptsMouseClicks(false, false);
    mTitle->Text().SetTextColour(juce::Colour(0xFFAAAAAA));
    mTitle->Text().SetCaseMode(1);
    mTitle->Text().SetFontSize(16.0f);
    mPreviewer = std::make_unique<WidgetPreviewer>(*mPreview, guiFile);
    AddListener(this);
}

WidgetTemplateComponent::~WidgetTemplateComponent()
{
    // The previewer's destructor uses *mPreview, so it has to run while that child still exists.
    mPreviewer.reset();
    RemoveListener(this);
}

void WidgetTemplateComponent::SetTileSize(int width, int height)
{
    setBounds(0, 0, width, height);
    UpdatePreview();
}

void WidgetTemplateComponent::UpdatePreview()
{
    // The preview area gets its size before the component is built into it.
    mPreview->setBounds(getLocalBounds());
    mPreviewer->Update(mEntry.texts.component, mEntry.texts.styles);
    mTitle->SetText(mEntry.name);
    // Centres the 120 wide title: a 300 wide tile puts it at x 90.
    mTitle->setBounds(getWidth() / 2 - 60, 0, 120, 30);
    // The preview was added after the title and would cover it; false leaves the keyboard focus
    // alone.
    mTitle->toFront(false);
    repaint();
}

void WidgetTemplateComponent::MouseEntered(SmartComponent* component, const juce::MouseEvent&)
{
    // Starts from the constants, so repeated calls do not lighten further. The white fill comes
    // out unchanged; only the background differs.
    if (component == this)
        SetColours(LightenForHover(juce::Colour(kBackground)), LightenForHover(juce::Colour(kFill)));
}

void WidgetTemplateComponent::MouseExited(SmartComponent* component, const juce::MouseEvent&)
{
    if (component == this)
        SetColours(juce::Colour(kBackground), juce::Colour(kFill));
}

void WidgetTemplateComponent::SetColours(juce::Colour background, juce::Colour fill)
{
    Background().SetColour(background);
    Foreground().SetColour(fill);
    repaint();
}

}  // namespace Velmara::JuceVelmaraLib::Debug
