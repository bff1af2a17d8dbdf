/*
 * Implements one row of a bank or sample list: a text with an optional logo on the left and an
 * optional remove button on the right. The constructor decides which glyphs exist, the layout
 * places them, and ApplyStyle then fits the text between them, so it needs the row's final size.
 * Hovering shows the remove button and takes the keyboard focus, and a click on the button is
 * passed to the container, which does the removing.
 */
#include "jucevelmaralib/src/SampleBrowser/SampleBrowserItem.h"

#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/graphics/AFont.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr const char* kGlyphFont = "Velmara.ttf";
constexpr const char* kRemoveGlyph = "\xEE\xA8\x8A";  // U+EA0A
constexpr const char* kLogoGlyph = "\xEE\xA4\x80";    // U+E900

juce::Font GlyphFont()
{
    return CSingleton<AFont>::GetInstance()->GetFont(kGlyphFont);
}

}  // namespace

bool SampleBrowserItem::InSoundDesignMode()
{
    // Both flags are needed, and they are read again on every call.
    const DeveloperModes modes = ReadDeveloperModeFiles();
    return modes.soundDesignMode && modes.soundDesignFileFlag;
}

SampleBrowserItem::SampleBrowserItem(const std::string& name, bool fixed, bool withLogo,
                                     SampleBrowserItemStyle& style, bool defaultRow)
    : SmartComponent(name),
      ISmartComponentListener(name),
      MouseEnterGroup(static_cast<juce::Component&>(*this)),
      mFixed(fixed),
      mDefaultRow(defaultRow)
{
    Text().SetEllipsize(true);
    SetText(ShownText(name, style.showExtension));
    // Fixed rows can be removed only in sound-design mode; other rows always get the button. It
    // starts hidden until the mouse enters.
    if (!fixed || style.soundDesignMode) {
        auto button = std::make_unique<Button>(name + "_Remove", false);
        mRemoveButton = button.get();
        AddGlyphChild(std::move(button), kRemoveGlyph, false);
        mRemoveButton->AddListener(this);
    }
    if (fixed && withLogo)
        mLogo = AddGlyphChild(std::make_unique<SmartComponent>(name + "_Logo"), kLogoGlyph, true);
    // The true also delivers the mouse events of child components, so moving onto the remove
    // button is still seen by the row's group.
    addMouseListener(&GetMouseListener(), true);
}

SampleBrowserItem::~SampleBrowserItem()
{
    removeMouseListener(&GetMouseListener());
}

std::string SampleBrowserItem::ShownText(const std::string& name, bool showExtension)
{
    // Directories are dropped in both cases, and the stem loses only the last extension:
    // "Drums/Kick.01.wav" shows as "Kick.01".
    const std::filesystem::path path(name);
    return showExtension ? path.filename().string() : path.stem().string();
}

DeclarativeUI::SmartComponent* SampleBrowserItem::AddGlyphChild(std::unique_ptr<SmartComponent> child,
                                                                const char* glyph, bool visible)
{
    child->SetText(glyph);
    child->SetFont(GlyphFont(), false);
    child->setVisible(visible);
    // addChildComponent leaves the visibility as set above, where addAndMakeVisible would show the
    // remove button at once. Ownership passes to the row in the next step.
    addChildComponent(child.get());
    return AddOwnedChild(std::move(child));
}

void SampleBrowserItem::LayoutOwnedChildren()
{
    SmartComponent::LayoutOwnedChildren();
    const int w = getWidth();
    const int h = getHeight();
    for (SmartComponent* glyph : {static_cast<SmartComponent*>(mRemoveButton), mLogo}) {
        if (!glyph)
            continue;
        // Both glyphs are squares as high as the row. In a row of 200 by 20 the remove button
        // starts at x 180, the logo at 0, and the glyph font is 12 high.
        const juce::Rectangle<int> area = glyph == mRemoveButton ? juce::Rectangle<int>(w - h, 0, h, h)
                                                                 : juce::Rectangle<int>(0, 0, h, h);
        glyph->setBounds(area);
        SetOwnedChildRelativeBounds(glyph, area);
        glyph->SetFont(GlyphFont().withHeight(0.6f * static_cast<float>(h)), true);
    }
}

void SampleBrowserItem::ApplyStyle(const SampleBrowserItemStyle& style)
{
    SetTextColour(style.textColour);
    SetFont(style.font, false);
    Text().SetJustification(style.justification);
    // Transparent white means that the style sets no background, so the present one is kept.
    // Likewise a border thickness or corner size of zero leaves that feature untouched.
    if (style.backgroundColour != juce::Colour(0x00FFFFFFu))
        Background().SetColour(style.backgroundColour);
    if (style.borderThickness > 0.0f) {
        Border().SetThickness(style.borderThickness);
        SetBorder(true);
    }
    if (style.cornerSize > 0.0f) {
        SetRoundedCorners(15);
        SetRoundedCornersSize(style.cornerSize);
    }
    ColourGlyphs(style.textColour, 0.1f);
    Border().SetColour(style.borderColour);
    // In a row of 200 by 24 with textX 5 and both glyphs, the logo takes 21 (21.6 truncated) and
    // the button 24, so the text starts at 26 and is 150 wide. The button's width is 24 only once
    // the layout has run.
    const int logoWidth = mLogo ? static_cast<int>(std::trunc(0.9 * getHeight())) : 0;
    const int removeWidth = mRemoveButton ? mRemoveButton->getWidth() : 0;
    const juce::Rectangle<float> area = Text().GetBounds();
    // The width is held at zero or more for rows too narrow for their glyphs.
    Text().SetRelativeBounds(
        area.withX(static_cast<float>(style.textX + logoWidth))
            .withWidth(static_cast<float>(std::max(0, getWidth() - style.textX - logoWidth - removeWidth))));
}

void SampleBrowserItem::ApplySelectionColours(juce::Colour text, juce::Colour border)
{
    SetTextColour(text);
    // The idle remove glyph is drawn at 0.7 alpha here, against 0.1 in ApplyStyle, so it stands
    // out more.
    ColourGlyphs(text, 0.7f);
    Border().SetColour(border);
    repaint();
}

void SampleBrowserItem::ColourGlyphs(juce::Colour text, float removeOffAlpha)
{
    if (mLogo)
        mLogo->SetTextColour(text);
    if (mRemoveButton) {
        mRemoveButton->SetTextColour(text);
        mRemoveButton->SetTextColourActive(text);
        mRemoveButton->SetTextColourInactive(text.withAlpha(removeOffAlpha));
    }
}

void SampleBrowserItem::TakeFocus(DeclarativeUI::SmartComponent& component, bool& savedWantsFocus)
{
    // Leaving early when the focus is already held protects the saved flag: a second call would
    // otherwise store the true set below, and focusLost could no longer restore the original
    // value.
    if (component.hasKeyboardFocus(false) || !component.isShowing())
        return;
    savedWantsFocus = component.getWantsKeyboardFocus();
    component.setWantsKeyboardFocus(true);
    component.grabKeyboardFocus();
}

void SampleBrowserItem::focusLost(FocusChangeType cause)
{
    SmartComponent::focusLost(cause);
    // Undoes the change made by TakeFocus, so the row accepts focus only as it did before the
    // hover.
    setWantsKeyboardFocus(mSavedWantsFocus);
}

void SampleBrowserItem::GroupEntered(const juce::MouseEvent&)
{
    if (mRemoveButton)
        mRemoveButton->setVisible(true);
    SetCurrentState("hover");
    repaint();
    TakeFocus(*this, mSavedWantsFocus);
}

void SampleBrowserItem::GroupExited(const juce::MouseEvent&)
{
    if (mRemoveButton)
        mRemoveButton->setVisible(false);
    // The focus is not given up here; it stays until another component takes it.
    SetCurrentState("");
    repaint();
}

void SampleBrowserItem::ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent&)
{
    if (component == mRemoveButton && mContainer)
        mContainer->OnRemoveItemClicked(this);
}

void SampleBrowserItem::ComponentDeleted(DeclarativeUI::SmartComponent* component)
{
    // Clears the pointer so that the null checks in layout, styling and hovering hold once the
    // button is gone.
    if (component == mRemoveButton)
        mRemoveButton = nullptr;
}

}  // namespace Velmara::JuceVelmaraLib
