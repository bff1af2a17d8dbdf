// The attribute record of the filter grid family, read from the element and its predefined style.
#include "jucevelmaralib/src/PresetWidgets/FilterGridLayout.h"
#include "jucevelmaralib/src/PresetWidgets/SimpleFilledComponent.h"
#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/graphics/TextFormat.h"

#include "declarativecore/XMLUtils.h"

#include <climits>
#include <cstdlib>

namespace Velmara::JuceVelmaraLib {
namespace {

// Handed over with the line number when a required attribute is missing, to tell where it was
// asked for.
constexpr const char* kGridAttributesOrigin = "jucevelmaralib/src/PresetWidgets/SimpleFilledAttributes.cpp";

// Reads one element's attributes with the element first, then its predefined style.
class GridAttributeReader {
public:
    // The predefined style is looked up once here and reused by every read. Node and shared state
    // are held by reference, so the reader must not outlive them.
    GridAttributeReader(const XmlNode& node, DeclarativeUI::SShared& shared)
        : mNode(node), mShared(shared), mStyle(shared.GetPredefinedStyleNode(&node))
    {}

    // The default applies only when no value is found; a value of 0 counts as found. Fractions are
    // cut toward zero, so 2.9 reads as 2.
    int Expression(const char* name, int defaultValue) const
    {
        const auto value = GetStyledNumberAttribute(&mNode, name, mStyle, mShared.numericConstants);
        return value ? static_cast<int>(*value) : defaultValue;
    }
    float Real(const char* name, float defaultValue) const
    {
        const auto value = GetStyledNumberAttribute(&mNode, name, mStyle, mShared.numericConstants);
        return value ? static_cast<float>(*value) : defaultValue;
    }
    int Required(const char* name) const
    {
        const auto value = GetStyledNumberAttribute(&mNode, name, mStyle, mShared.numericConstants);
        // The return below reads the value unchecked, so the call for a missing attribute has to
        // leave by an exception.
        if (!value)
            XMLUtils::GetAttributeRequired(kGridAttributesOrigin, __LINE__, nullptr, name, "");
        return static_cast<int>(*value);
    }
    bool Flag(const char* name, bool defaultValue) const
    {
        return GetStyledBoolAttribute(&mNode, mStyle, name, defaultValue, mShared.numericConstants);
    }
    int Bounded(const char* name) const
    {
        // The accepted range starts at 0, which keeps negative corner sizes and border thicknesses
        // out of the record.
        return XMLUtils::GetBoundedIntAttribute(&mNode, mStyle, name, 0, INT_MAX, mShared.numericConstants);
    }
    juce::uint32 Colour(const char* name) const
    {
        // A missing colour becomes kUnset instead of a real colour. The component compares against
        // that value to choose a fallback, so it must not be drawn as it stands.
        const auto colour = AColour::ReadOptionalColourAttribute(&mNode, name, mStyle, mShared);
        return colour ? colour->getARGB() : SimpleFilledComponent::kUnset;
    }
    std::string Text(const char* name, const std::string& defaultText = {}) const
    {
        return XMLUtils::GetAttributeString(mShared, name, &mNode, mStyle, defaultText);
    }
    // An absent and an empty attribute both mean centred. Otherwise the element's title goes along
    // with the text to the parser.
    int Justification(const char* name) const
    {
        const std::string text = Text(name);
        return text.empty() ? juce::Justification::centred
                            : GetJustificationFromAttribute(text, Text("title"));
    }
    // No value means the attribute is absent or empty; any other text is left to ParseBounds.
    std::optional<std::array<int, 4>> Bounds(const char* name) const
    {
        const std::string text = Text(name);
        return text.empty() ? std::nullopt : FilterGrid::ParseBounds(text);
    }
    SimpleFilledComponent::NotMatching NotMatching() const
    {
        const std::string word = Text("not-matching");
        if (word == "show")
            return SimpleFilledComponent::NotMatching::Show;
        if (word == "hide")
            return SimpleFilledComponent::NotMatching::Hide;
        // Any word other than "show" and "hide", including a missing attribute, ends up as
        // Obscure.
        return SimpleFilledComponent::NotMatching::Obscure;
    }

private:
    const XmlNode& mNode;
    DeclarativeUI::SShared& mShared;
    const XmlNode* mStyle;
};

// The item height is the one attribute here without a default. A perRow or maxRows of 0 switches
// paging off, as IsPagedOut then hides nothing.
void ReadGridLayout(const GridAttributeReader& read, SimpleFilledComponent::Attributes& a)
{
    a.perRow = read.Expression("elem-by-row", 0);
    a.maxRows = read.Expression("max-rows", 0);
    a.padding = read.Expression("padding", 0);
    a.bottomPadding = read.Flag("bottom-padding", false);
    a.itemHeight = read.Required("item-h");
    a.dynamicWidth = read.Flag("dynamic-width", false);
    a.titleOutside = read.Flag("display-title-out-of-element", false);
    a.titleBounds = read.Bounds("title-bounds");
    a.titleFontRatio = read.Real("title-fontsize-ratio", 1.0f);
    a.titleJustification = read.Justification("title-justification");
    a.elementResize = read.Flag("element-resize", false);
    a.elementBounds = read.Bounds("element-bounds");
    // Separator and cross are read as numbers and not as flags: any value that is at least 1 after
    // the cut switches them on, and absent means off.
    a.separator = read.Expression("separator", 0) > 0;
    a.cross = read.Expression("cross", 0) > 0;
    a.adaptWidth = read.Flag("adapt-to-children-width", false);
}

// Each colour may come out as kUnset. The component then falls back where it has a substitute: the
// title colours to the text colours, the active border to the active text colour, and a missing
// hover background is not set at all.
void ReadGridColours(const GridAttributeReader& read, SimpleFilledComponent::Attributes& a)
{
    a.itemActive = read.Colour("item-active-color");
    a.itemBackground = read.Colour("item-bg-color");
    a.itemHover = read.Colour("item-hover-color");
    a.hoverActive = read.Colour("hover-active-color");
    a.itemDisabled = read.Colour("item-disable-color");
    a.itemBackgroundDisabled = read.Colour("item-bg-disable-color");
    a.itemBorderDisabled = read.Colour("item-border-disable-color");
    a.textActive = read.Colour("text-color-active");
    a.textHover = read.Colour("text-color-hover");
    a.borderActive = read.Colour("border-color-active");
    a.borderHover = read.Colour("border-hover-color");
    a.titleText = read.Colour("title-text-color");
    a.titleTextSelected = read.Colour("title-text-selected-color");
    a.separatorColour = read.Colour("separator-color");
    a.cornerSize = read.Bounded("item-rounded-corners-size");
    a.borderThickness = read.Bounded("item-border-thickness");
}

void ReadGridItems(const GridAttributeReader& read, SimpleFilledComponent::Attributes& a)
{
    a.defaultSelected = read.Text("default-selected");
    a.notMatching = read.NotMatching();
    a.commandSelection = read.Flag("multiple-selection-using-command", true);
    // The text is converted with atoi, so a text that does not start with a number gives 0 and
    // "12ab" gives 12.
    a.ellipsisLength = std::atoi(read.Text("nb-char-before-ellipsize", "0").c_str());
    a.imageOn = read.Text("item-bg-img-on");
    a.imageOff = read.Text("item-bg-img-off");
    // The two hover images may stay empty; SetupItem then uses the plain on and off images for
    // hovering too.
    a.imageOnHover = read.Text("item-bg-img-on-hover");
    a.imageOffHover = read.Text("item-bg-img-off-hover");
    a.imageDisabled = read.Text("item-bg-img-disable");
    a.lastElement = read.Expression("last-element", 0) > 0;
    a.lastElementName = read.Text("last-element-name");
    a.imagePath = read.Text("image-path");
    a.imageType = read.Text("image-type", "png");
    // The component uses this as the opacity of hover borders that it derives from the active
    // border colour.
    a.highlightAlpha = read.Real("highlight-alpha", 0.6f);
    a.previewPanel = read.Flag("preview-panel", false);
    a.closeOnClick = read.Flag("close-on-click", true);
    a.isTitleButton = read.Flag("is-title-button", false);
}

}  // namespace

// The three helpers fill separate fields and share one reader, so their order is free. A new
// attribute needs its read in one of them, or the field keeps the value the record starts with.
SimpleFilledComponent::Attributes SimpleFilledComponent::ReadAttributes(const XmlNode& node,
                                                                        DeclarativeUI::SShared& shared)
{
    const GridAttributeReader read(node, shared);
    Attributes attributes;
    ReadGridLayout(read, attributes);
    ReadGridColours(read, attributes);
    ReadGridItems(read, attributes);
    return attributes;
}

}  // namespace Velmara::JuceVelmaraLib
