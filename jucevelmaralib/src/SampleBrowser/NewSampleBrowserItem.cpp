/*
 * Builds, lays out and colours one row of a sample list. The constructor decides from the row's
 * kind and the style which child glyphs and buttons exist, and later methods skip the ones that
 * are null. ApplyStyle computes the text area from the current size, so the row needs its bounds
 * first and a new call after a resize. ApplySelection then recolours the row without moving
 * anything. A click on the remove button is passed to the container together with the row.
 */
#include "jucevelmaralib/src/SampleBrowser/NewSampleBrowserItem.h"

#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"

#include <algorithm>
#include <filesystem>

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr const char* kRowRemoveGlyph = "\xEE\xA8\x8A";       // U+EA0A
constexpr const char* kRowFactoryBankGlyph = "\xEE\xA4\x80";  // U+E900
constexpr const char* kRowUserBankGlyph = "\xEE\xAA\x82";     // U+EA82
constexpr const char* kExpandedGlyph = "\xEE\xA9\x86";        // U+EA46
constexpr const char* kCollapsedGlyph = "\xEE\xA9\x88";       // U+EA48

std::string DisplayText(const std::string& name, bool showExtension)
{
    // "kits/kick.wav" shows as "kick.wav", or as "kick" when extensions are hidden.
    const std::filesystem::path path(name);
    return (showExtension ? path.filename() : path.stem()).string();
}

juce::Colour Colour(std::uint32_t argb)
{
    return juce::Colour(argb);
}

void PlaceGlyph(DeclarativeUI::SmartComponent* glyph, juce::Rectangle<int> bounds, float size)
{
    if (!glyph)
        return;
    glyph->setBounds(bounds);
    // The font size is divided by the component's scale: 18 at scale 1.5 becomes 12. The lower
    // limit prevents a division by zero.
    glyph->Text().SetFontSize(size / std::max(glyph->GetScaleFactor(), 0.001f));
}

}  // namespace

bool IsSoundDesignModeOn()
{
    const DeveloperModes modes = ReadDeveloperModeFiles();
    // Both flags must be set; either one alone leaves the mode off.
    return modes.soundDesignMode && modes.soundDesignFileFlag;
}

NewSampleBrowserItem::NewSampleBrowserItem(const std::string& name, Kind kind, const SampleRowStyle& style)
    : SmartComponent(name),
      ISmartComponentListener(name + "_Listener"),
      MouseEnterGroup(static_cast<juce::Component&>(*this)),
      mKind(kind)
{
    SetText(DisplayText(name, style.showExtension));
    if (!kind.explorerMode && (!kind.isFactory || kind.soundDesignMode))
        CreateRemoveButton(style.glyphFont);
    if (style.displayIcon)
        CreateGlyphs(style);
}

NewSampleBrowserItem::~NewSampleBrowserItem() = default;

void NewSampleBrowserItem::CreateRemoveButton(const juce::Font& glyphFont)
{
    mRemove = std::make_unique<Button>(GetName() + "_Remove", false);
    mRemove->SetText(kRowRemoveGlyph);
    mRemove->Text().SetFontBase(glyphFont);
    // Added without being made visible, so the button stays hidden until GroupEntered shows it.
    addChildComponent(*mRemove);
    mRemove->AddListener(this);
}

void NewSampleBrowserItem::CreateGlyphs(const SampleRowStyle& style)
{
    const bool folder = mKind.isFolder;
    if (mKind.explorerMode) {
        mExplorerIcon =
            MakeGlyph("_ExplorerIcon", folder ? style.folderIcon : style.sampleIcon, style.glyphFont);
        // Sample rows get this glyph too, with empty text. Its presence is what makes IconOffset
        // reserve space on them.
        mFolderIcon = MakeGlyph("_FolderIcon", folder ? kCollapsedGlyph : "", style.glyphFont);
        return;
    }
    const std::string bankGlyph = mKind.isFactory ? kRowFactoryBankGlyph : kRowUserBankGlyph;
    // The row type is tested first: a sample gets the sample icon whatever its bank, and the bank
    // glyph is reserved for folder rows that stand for a bank.
    mLogo = MakeGlyph("_Logo",
                      !folder           ? style.sampleIcon
                      : mKind.isBankRow ? bankGlyph
                                        : style.folderIcon,
                      style.glyphFont);
}

std::unique_ptr<DeclarativeUI::SmartComponent> NewSampleBrowserItem::MakeGlyph(const std::string& suffix,
                                                                               const std::string& glyph,
                                                                               const juce::Font& glyphFont)
{
    auto child = std::make_unique<SmartComponent>(GetName() + suffix);
    child->SetText(glyph);
    child->Text().SetFontBase(glyphFont);
    // Clicks on a glyph fall through to the row, so they count as clicks on the row itself.
    child->setInterceptsMouseClicks(false, false);
    addAndMakeVisible(*child);
    return child;
}

void NewSampleBrowserItem::SetExpanded(bool expanded)
{
    // The state is kept even without a glyph to show it. Call this for folder rows only, since it
    // would fill the empty glyph of an explorer sample row.
    mExpanded = expanded;
    if (mFolderIcon)
        mFolderIcon->SetText(expanded ? kExpandedGlyph : kCollapsedGlyph);
    repaint();
}

void NewSampleBrowserItem::LayoutOwnedChildren()
{
    SmartComponent::LayoutOwnedChildren();
    const int w = getWidth();
    const int h = getHeight();
    // In a row 200 wide and 20 high, the remove button starts at x 180 and glyphs are sized 12. An
    // explorer folder's icon moves to x 10 to make room for its arrow, sized 8.
    const float size = 0.6f * static_cast<float>(h);
    if (mRemove)
        PlaceGlyph(mRemove.get(), {w - h, 0, h, h}, size);
    PlaceGlyph(mLogo.get(), {0, 0, h, h}, size);
    PlaceGlyph(mExplorerIcon.get(), {mKind.isFolder ? h / 2 : 0, 0, h, h}, size);
    PlaceGlyph(mFolderIcon.get(), {0, 0, h, h}, 0.4f * static_cast<float>(h));
}

float NewSampleBrowserItem::IconOffset() const
{
    // At height 20 a logo takes 18 on folder rows and 8 on samples; an explorer row takes 16 or 8.
    // Rows without icons start their text at the inset alone.
    const auto h = static_cast<float>(getHeight());
    if (mLogo)
        return (mKind.isFolder ? 0.9f : 0.4f) * h;
    if (mFolderIcon)
        return (mKind.isFolder ? 0.8f : 0.4f) * h;
    return 0;
}

void NewSampleBrowserItem::ApplyStyle(const SampleRowStyle& style)
{
    Background().SetColour(Colour(style.fillColour));
    Text().SetTextColour(Colour(style.textColour));
    Text().SetFontBase(style.font);
    Text().SetFontSize(style.fontSize);
    Text().SetJustification(style.justification);
    SetBorder(style.borderThickness > 0);
    if (style.borderThickness > 0)
        Border().SetThickness(style.borderThickness);
    if (style.cornerSize > 0)
        SetRoundedCornersSize(style.cornerSize);
    for (SmartComponent* glyph : {mLogo.get(), mExplorerIcon.get(), mFolderIcon.get()})
        if (glyph)
            glyph->Text().SetTextColour(Colour(style.textColour));
    const float offset = IconOffset();
    // The button's width is reserved even while it is hidden, so the text does not shift when the
    // pointer enters.
    const float removeWidth = mRemove ? static_cast<float>(getHeight()) : 0.0f;
    // Width 200, height 20, inset 4, a folder logo and a remove button leave 200 - 4 - 18 - 20 =
    // 158 for the text, starting at x 22. A row too narrow gets 0 instead of a negative width.
    const float width =
        std::max(0.0f, static_cast<float>(getWidth() - style.textInsetX) - offset - removeWidth);
    Text().SetRelativeBounds(
        {offset + static_cast<float>(style.textInsetX), 0, width, static_cast<float>(getHeight())});
}

void NewSampleBrowserItem::ApplySelection(const SampleRowStyle& style, bool selected, bool withBorder)
{
    const juce::Colour text = Colour(selected ? style.selectedTextColour : style.textColour);
    Text().SetTextColour(text);
    // The folder arrow is left out and keeps the colour ApplyStyle gave it.
    for (SmartComponent* glyph : {mLogo.get(), mExplorerIcon.get()})
        if (glyph)
            glyph->Text().SetTextColour(text);
    if (mRemove) {
        mRemove->SetTextColourActive(text);
        mRemove->SetTextColourInactive(text.withAlpha(selected ? 0.7f : 0.1f));
    }
    // A plain row with no fill falls back to the list's background colour. A selected row with no
    // selected background gets kNone, whose alpha is zero, so nothing is painted behind it.
    const std::uint32_t fill = selected ? style.selectedBackgroundColour : style.fillColour;
    Background().SetColour(
        Colour(fill == SampleRowStyle::kNone && !selected ? style.backgroundColour : fill));
    if (withBorder)
        ApplyBorderColour(style, selected);
    repaint();
}

void NewSampleBrowserItem::ApplyBorderColour(const SampleRowStyle& style, bool selected)
{
    Border().SetColour(Colour(selected ? style.selectedBorderColour : style.borderColour));
}

void NewSampleBrowserItem::ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent&)
{
    // The list gives rows that may not be removed a null container, so their click ends here.
    if (component == mRemove.get() && mContainer)
        mContainer->OnRemoveItemClicked(*this);
}

void NewSampleBrowserItem::GroupEntered(const juce::MouseEvent&)
{
    if (mRemove)
        mRemove->setVisible(true);
    repaint();
}

void NewSampleBrowserItem::GroupExited(const juce::MouseEvent&)
{
    // The text area stays the same, as ApplyStyle set the button's width aside.
    if (mRemove)
        mRemove->setVisible(false);
    repaint();
}

}  // namespace Velmara::JuceVelmaraLib
