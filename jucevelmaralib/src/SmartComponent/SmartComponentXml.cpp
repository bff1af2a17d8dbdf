// The attributes every widget reads from its GUI XML element, in a fixed order: geometry first
// (SmartComponentGeometry.cpp), then looks, images, mouse, tooltip, visibility, text fitting,
// popup position, look and feel, the widget's own attributes and the "graphics" drawables.
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/graphics/BaseLookAndFeel.h"

#include "basictools/xml/xml_tools.h"
#include "declarativecore/EvaluateExpression.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <array>
#include <cfloat>
#include <climits>
#include <cstdlib>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

namespace {

// Passed as the origin with the exceptions raised here, also for those thrown from the helper
// methods further down.
constexpr const char* kXmlOrigin =
    "Velmara::JuceVelmaraLib::DeclarativeUI::SmartComponent::GetSmartComponentAttribute";

// The colours a component's own look and feel starts from, taken from the one in force.
constexpr std::array<int, 28> kCopiedLookAndFeelColours = {
    0x1000700, 0x1000601, 0x1000600, 0x1000900, 0x1000800, 0x1000300, 0x1000400,
    0x1000100, 0x1000102, 0x1000103, 0x1000c00, 0x1000b00, 0x1000a00, 0x1000d00,
    0x1000e00, 0x1000281, 0x1000200, 0x1000205, 0x1000206, 0x1000207, 0x1000202,
    0x1000203, 0x1000201, 0x1000204, 0x1001b00, 0x1001c00, 0x1001c10, 0x1001700};

// The line is a parameter because __LINE__ has to be written at the call; inside this function it
// would give the same number for every failure.
[[noreturn]] void FailXml(const std::string& text, int line)
{
    throw CException(text, kXmlOrigin, line);
}

// Splits at every separator, keeping empty items ("1," is two items).
std::vector<std::string> SplitKeepingEmpty(const std::string& text, char separator)
{
    // Starts with one empty item, so there is one more item than there are separators, and the
    // callers' count checks notice a missing value: "1,,2" has three items.
    std::vector<std::string> items(1);
    for (char c : text) {
        if (c == separator)
            items.emplace_back();
        else
            items.back() += c;
    }
    return items;
}

// A whole base-10 int text with a digit or sign first; out of the int range throws out_of_range.
std::optional<int> ParseIntegerText(const std::string& text)
{
    // std::stoi skips leading white space, so this test of the first character is what rejects "
    // 5".
    if (text.empty() ||
        !(std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '-' || text[0] == '+'))
        return std::nullopt;
    try {
        std::size_t used = 0;
        const int value = std::stoi(text, &used, 10);
        // std::stoi stops at the first character it cannot use. For "12px" it reads 2 of 4
        // characters, and the text is refused.
        if (used != text.size())
            return std::nullopt;
        return value;
    } catch (const std::invalid_argument&) {
        // A lone sign passes the first test and ends here.
        return std::nullopt;
    }
}

// The reading of one element into one component; the steps keep the order of the description.
class AttributeReader {
public:
    // Keeps references to the three arguments and so must not outlive them. The style is looked up
    // once, and mStyle may be null when the element has none.
    AttributeReader(const XmlNode& element, SmartComponent& component, SShared& shared)
        : mElement(element),
          mComponent(component),
          mShared(shared),
          mStyle(shared.GetPredefinedStyleNode(&element)),
          mName(component.GetName())
    {}

    // Returns null when the attribute is not found, and callers test for that before they use the
    // result.
    const XmlAttribute* Find(std::string_view name) const
    {
        return FindStyledAttribute(mStyle, &mElement, name);
    }
    std::string Resolved(const XmlAttribute& attribute) const
    {
        return mShared.ResolveConstants(ValueOf(attribute));
    }
    // Evaluates with the constants as they are at the moment of the call, so setting or erasing
    // one changes what later expressions see.
    double Expression(std::string_view text) const
    {
        return EvaluateExpression(&mShared.numericConstants, text);
    }
    bool StyledBool(std::string_view name, bool fallback) const
    {
        return GetStyledBoolAttribute(&mElement, mStyle, name, fallback, mShared.numericConstants);
    }
    // Unlike StyledBool this passes no constants on, so attributes read this way cannot refer to
    // one.
    bool PlainBool(std::string_view name, bool fallback) const
    {
        return GetStyledPlainBoolAttribute(&mElement, mStyle, name, fallback);
    }
    // An empty result means the attribute is absent, which lets the caller leave the current
    // setting alone instead of forcing a default.
    std::optional<bool> ParsedBool(std::string_view name) const
    {
        const XmlAttribute* attribute = Find(name);
        if (!attribute)
            return std::nullopt;
        return xml_tools::ParseBool(ValueOf(*attribute), NameOf(mElement), name);
    }
    // INT_MAX as the bound means that there is no upper limit beyond the type itself.
    int Int(std::string_view name, int fallback) const
    {
        return XMLUtils::GetBoundedIntAttribute(&mElement, mStyle, name, fallback, INT_MAX,
                                                mShared.numericConstants);
    }
    float Float(std::string_view name, float fallback) const
    {
        return XMLUtils::GetBoundedFloatAttribute(&mElement, mStyle, name, fallback, FLT_MAX,
                                                  mShared.numericConstants);
    }
    std::optional<juce::Colour> Colour(std::string_view name) const
    {
        return AColour::ReadOptionalColourAttribute(&mElement, name, mStyle, mShared);
    }

    const XmlNode& mElement;
    SmartComponent& mComponent;
    SShared& mShared;
    const XmlNode* mStyle;
    const std::string mName;
};

}  // namespace

// Reads one element into the component. An error leaves through a CException part-way, with the
// attributes read so far already applied. Many steps depend on earlier ones, so keep the order
// when adding an attribute.
void SmartComponent::GetSmartComponentAttribute(const XmlNode& element, SmartComponent& component,
                                                SShared& shared, bool isRoot)
{
    AttributeReader read(element, component, shared);
    SmartComponent& c = component;
    const std::string& name = read.mName;
    ConstantTable& constants = shared.numericConstants;

    // The states have to exist before the looks are read, because the loop over mStateStyles
    // further down visits just the states added here.
    for (const std::string& state :
         shared.GetStyledAttributeList(&element, read.mStyle, "custom-states", ","))
        c.AddStateStyle(state);

    const Geometry geometry = c.ReadGeometry(element, read.mStyle, shared, isRoot);
    if (const auto save = read.ParsedBool("save-buffer-to-image"))
        c.setBufferedToImage(*save);
    if (const auto opaque = read.ParsedBool("is-opaque"))
        c.setOpaque(*opaque);
    // The size must be in place before the steps below that use it: the image margin limits
    // compare with getWidth and getHeight, and the text fitting starts from the current bounds.
    c.ApplyGeometry(geometry, shared);
    // The declared size, used below to turn pixel values into fractions and later handed to the
    // graphics drawables as PW and PH.
    const double w = geometry.w;
    const double h = geometry.h;

    // Looks of every state.
    c.ResizeDrawables();
    c.InitFromXML(&element, read.mStyle, shared, "", false);
    // The hover look is read when an attribute with this prefix is present. The component must
    // then also repaint as the mouse comes and goes, or the look would not show up in time.
    if (HasStyledAttribute(&element, read.mStyle, "hover-")) {
        c.mHoverDrawable.InitFromXML(&element, read.mStyle, shared, "hover-", false);
        c.SetRepaintsOnMouseActivity(true);
    }
    if (HasStyledAttribute(&element, read.mStyle, "disable-"))
        c.mDisabledDrawable.InitFromXML(&element, read.mStyle, shared, "disable-", false);
    // A state named muted reads its three looks from the prefixes muted-, disable-muted- and
    // hover-muted-. A look without attributes under its prefix is left as it is.
    for (auto& [state, style] : c.mStateStyles) {
        const auto initialise = [&](ADrawable& look, const std::string& prefix) {
            if (HasStyledAttribute(&element, read.mStyle, prefix))
                look.InitFromXML(&element, read.mStyle, shared, prefix, false);
        };
        initialise(style.normal, state + "-");
        initialise(style.disabled, "disable-" + state + "-");
        initialise(style.hover, "hover-" + state + "-");
    }

    const XmlAttribute* excluded = read.Find("excluded-region");
    if (excluded) {
        const std::vector<std::string> items = SplitKeepingEmpty(read.Resolved(*excluded), ',');
        if (items.size() != 4)
            FailXml("Excluded region must explicit x, y, w & h coordinates for component " + name, __LINE__);
        // Width and height are evaluated first because a centred position needs them.
        const double regionW = read.Expression(items[2]);
        const double regionH = read.Expression(items[3]);
        // "c" centres the region. For a component of 200 x 100 the text "c,10,50,20" gives x =
        // (200 - 50) / 2 = 75.
        const double regionX = items[0] == "c" ? (w - regionW) * 0.5 : read.Expression(items[0]);
        const double regionY = items[1] == "c" ? (h - regionH) * 0.5 : read.Expression(items[1]);
        // Stored as fractions of the size: the same example becomes 0.375, 0.1, 0.25 and 0.2.
        c.SetExcludedRegion({static_cast<float>(regionX / w), static_cast<float>(regionY / h),
                             static_cast<float>(regionW / w), static_cast<float>(regionH / h)});
    }
    if (read.Find("extend-painting-bounds-by")) {
        const auto items =
            shared.GetStyledAttributeList(&element, read.mStyle, "extend-painting-bounds-by", ",");
        if (items.size() != 4)
            FailXml("Extended painting bounds must explicit l, t, r & b offsets for component " + name,
                    __LINE__);
        const double l = read.Expression(items[0]);
        const double t = read.Expression(items[1]);
        const double r = read.Expression(items[2]);
        const double b = read.Expression(items[3]);
        // Also in fractions, with the component itself as 0, 0, 1, 1. For 200 x 100 and the
        // offsets 10, 5, 10, 5 the result is -0.05, -0.05, 1.1, 1.1, since the size grows by both
        // sides.
        c.SetPaintingExtension({-l / w, -t / h, 1.0 + (l + r) / w, 1.0 + (t + b) / h});
    }

    // Mouse and images.
    if (const auto alphaHitTest = read.ParsedBool("alpha-hit-test"))
        c.mAlphaHitTestOff = !*alphaHitTest;
    // Read as a plain number, without constants or expressions, and text that does not start with
    // a number gives 0. The std::string provides the terminating zero that strtof needs.
    if (const XmlAttribute* threshold = read.Find("alpha-hit-test-threshold"))
        c.mAlphaHitTestThreshold = std::strtof(std::string(ValueOf(*threshold)).c_str(), nullptr);
    // The component itself stops taking clicks. Its children still get them if
    // allow-click-on-children is set, which is looked at in this case alone.
    if (!read.StyledBool("intercept-mouse", true))
        c.setInterceptsMouseClicks(false, read.StyledBool("allow-click-on-children", false));
    // Two spellings are accepted, and hover-bg-image wins if both are given.
    const XmlAttribute* hoverImage = read.Find("hover-bg-image");
    if (!hoverImage)
        hoverImage = read.Find("bg-image-hover");
    if (hoverImage && !c.SetBackgroundImageHover(read.Resolved(*hoverImage)))
        FailXml("Can't find background image hover " + std::string(ValueOf(*hoverImage)) + " for component " +
                    name,
                __LINE__);
    c.mBgImageCorners = read.StyledBool("bg-image-corners", false);
    // A margin that reaches the component's full width is ignored and the old margin stays: at a
    // width of 50, 49.5 is taken and 50 is not.
    if (const float marginX = read.Float("bg-image-margin-x", 0.0f);
        marginX < static_cast<float>(c.getWidth()))
        c.mBgImageMarginX = marginX;
    if (const float marginY = read.Float("bg-image-margin-y", 0.0f);
        marginY < static_cast<float>(c.getHeight()))
        c.mBgImageMarginY = marginY;
    // These single colours are applied after the looks were read by prefix, so they have the last
    // word.
    if (const auto colour = read.Colour("hover-color"))
        c.mHoverDrawable.Background().SetColour(*colour);
    if (const auto colour = read.Colour("bg-disable-color"))
        c.mDisabledDrawable.Background().SetColour(*colour);
    if (const auto colour = read.Colour("text-disable-color"))
        c.mDisabledDrawable.SetTextColour(*colour);
    if (const auto colour = read.Colour("border-disable-color"))
        c.mDisabledDrawable.Border().SetColour(*colour);
    if (const auto colour = read.Colour("disable-color"))
        c.mDisabledColour = *colour;
    if (const auto image =
            GetStyledOptionalStringAttribute(shared, "disable-bg-image", &element, read.mStyle);
        image && !c.SetDisabledBackgroundImage(*image))
        FailXml("Can't find disabled background image " + *image + " for component " + name, __LINE__);
    if (const auto colour = read.Colour("opengl-overlay-color"))
        c.mOpenGLOverlayColour = *colour;
    // The attribute says the opposite of the setter: a true value disables the component.
    if (const XmlAttribute* disable = read.Find("disable"))
        c.setEnabled(!shared.ReadBoolAttribute(disable, name));
    // The current value is the fallback, so a missing attribute keeps what the widget chose
    // before. bg-image-corners above goes back to false instead.
    c.mReactToMouseWhenDisabled =
        read.StyledBool("react-to-mouse-when-disabled", c.mReactToMouseWhenDisabled);
    if (const XmlAttribute* url = read.Find("url"))
        c.SetLink(read.Resolved(*url));
    // Runs even without the attribute, in which case the angle is 0. The rotation turns about the
    // centre, so it belongs after the geometry.
    c.SetRotation(read.Float("rotate", 0.0f));

    // Tooltip.
    if (const XmlAttribute* tooltip = read.Find("tooltip"))
        c.mTooltip = read.Resolved(*tooltip);
    // A missing attribute writes the default given here, so reading an element again resets the
    // tooltip settings.
    c.mTooltipDelayMs = read.Int("tooltip-delay-ms", 350);
    c.mTooltipSettings.offsetX = read.Int("tooltip-offset-x", 1);
    c.mTooltipSettings.offsetXLeft = read.Int("tooltip-offset-x-left", 1);
    c.mTooltipSettings.offsetY = read.Int("tooltip-offset-y", 1);
    c.mTooltipSettings.onLeft = read.StyledBool("tooltip-on-left", false);
    if (const XmlAttribute* container = read.Find("tooltip-container")) {
        const std::string containerName = read.Resolved(*container);
        // The container is looked up right away, so it must already be known to shared when this
        // element is read.
        c.mTooltipSettings.container = shared.FindComponent(containerName);
        if (!c.mTooltipSettings.container)
            FailXml("The tooltip container " + containerName + " has not been found.", __LINE__);
    }

    // Visibility, clipping, hosted variants, noise.
    if (read.Find("hide") && read.Expression(ValueOf(*read.Find("hide"))) > 0)
        c.setVisible(false);
    if (read.PlainBool("clip-children", false)) {
        // Uses the attribute found earlier, since the two kinds of clipping cannot be combined.
        if (excluded)
            FailXml(name + ": excluded-region and clip-children are incompatible", __LINE__);
        c.SetClipChildren(true, read.PlainBool("clip-inside-borders", false));
    } else {
        c.SetClipChildren(false, false);
    }
    c.setBroughtToFrontOnMouseClick(read.PlainBool("bring-to-front-on-click", false));
    // The hosted attributes can just hide or disable. A false value changes nothing, so it does
    // not undo hide or disable from above.
    if (shared.hosted) {
        if (read.ParsedBool("hide-if-hosted").value_or(false))
            c.setVisible(false);
        if (read.ParsedBool("disable-if-hosted").value_or(false))
            c.setEnabled(false);
    }
    if (read.StyledBool("bg-noise", false)) {
        const XmlAttribute* texture = read.Find("bg-noise-texture");
        // Noise needs a texture. This check has to stay ahead of the next line, which dereferences
        // the attribute.
        XMLUtils::GetAttributeRequired(kXmlOrigin, __LINE__, texture, "bg-noise-texture", {});
        c.SetNoiseTexture(read.Resolved(*texture));
        c.SetBackgroundNoise(true, read.Float("bg-noise-alpha", 1.0f));
    }
    // Comes after the looks because it needs the final text, font and fit mode, and after the
    // geometry because it replaces one side of the bounds.
    c.ReadTextFitting(element, read.mStyle, shared);

    const std::string popupPosition =
        XMLUtils::GetAttributeString(shared, "popup-position", &element, read.mStyle, "");
    if (!popupPosition.empty()) {
        const std::vector<std::string> items = SplitKeepingEmpty(popupPosition, ',');
        if (items.size() != 2)
            FailXml("Poupup position must be defined as a string \"x,y\" for component " + name, __LINE__);
        // Plain integers without constants or blanks: "10,20" is accepted, while "10, 20" fails
        // because of the space in front of 20.
        const std::optional<int> x = ParseIntegerText(items[0]);
        const std::optional<int> y = ParseIntegerText(items[1]);
        if (!x || !y)
            FailXml("x and y position for popup must be integers for component " + name, __LINE__);
        c.mPopupPosition = {*x, *y};
    }

    // The element's own node replaces the one of the style as a whole; the two are not merged.
    const XmlNode* lookAndFeel = element.first_node("lookandfeel");
    if (!lookAndFeel && read.mStyle)
        lookAndFeel = read.mStyle->first_node("lookandfeel");
    if (lookAndFeel)
        c.ReadOwnLookAndFeel(*lookAndFeel, shared);
    c.ReadEffects(element, read.mStyle, shared);

    c.ReadExtraAttributes(element, read.mStyle, shared);
    // Erased after ReadExtraAttributes, whose expressions can still use them. The table is shared,
    // so the values would otherwise be seen by whatever is read next.
    constants.Erase("THIS_W");
    constants.Erase("THIS_H");

    if (const XmlNode* graphics = element.first_node("graphics")) {
        // The drawables inside "graphics" see this component's size as that of their parent.
        constants.Set("PW", w);
        constants.Set("PH", h);
        // Values still in the shared table under these names must not leak into the expressions of
        // the drawables.
        for (const char* sibling : {"PXB", "PXE", "PXC", "PYB", "PYE", "PYC", "FILL"})
            constants.Erase(sibling);
        c.ReadExtraDrawables(*graphics, shared);
    }
}

void SmartComponent::ReadTextFitting(const XmlNode& element, const XmlNode* style, SShared& shared)
{
    const ConstantTable& constants = shared.numericConstants;
    const bool fitHeight = GetStyledBoolAttribute(&element, style, "fit-height-to-text", false, constants);
    const bool fitWidth = GetStyledBoolAttribute(&element, style, "fit-width-to-text", false, constants);
    const std::string& name = GetName();
    // Wrapped in a lambda so that the padding is read just in the branches that fit the text now.
    const auto padding = [&] {
        return XMLUtils::GetBoundedIntAttribute(&element, style, "padding-for-fit-to-text", 0, INT_MAX,
                                                constants);
    };
    if (fitHeight && fitWidth)
        FailXml(name + ": fit-height-to-text and fit-width-to-text are incompatible", __LINE__);
    if (fitHeight) {
        if (Text().GetEllipsize())
            FailXml(name + ": fit-height-to-text=\"1\" is not compatible with ellipsize=\"1\"", __LINE__);
        // Set whatever the fit mode is, because SetText tests the mode again on each change. The
        // fit itself runs now for multi-line text.
        SetFitHeightToText(true);
        if (Text().GetFitMode() == TextDrawable::MultiLine) {
            // Stored before the fit, which adds it twice to the text height.
            mPaddingForFitToText = padding();
            FitHeightToText(GetText(), 0);
        }
    } else if (fitWidth) {
        if (Text().GetFitMode() == TextDrawable::MultiLine)
            FailXml(name + ": fit-width-to-text and text-multiline are incompatible", __LINE__);
        SetFitWidthToText(true);
        mPaddingForFitToText = padding();
        FitWidthToText();
    }
}

void SmartComponent::ReadEffects(const XmlNode& element, const XmlNode* style, SShared& shared)
{
    // Without a creator the element is still accepted, unless it asks for an effect: ignoring fx1
    // silently would hide the loss.
    if (!shared.effectsCreator) {
        if (FindStyledAttribute(style, &element, "fx1"))
            FailXml(GetName() + ": effects (\"fx1\") are not available in this build", __LINE__);
        return;
    }
    // An empty result leaves the component's present effects in place.
    if (auto effects = shared.effectsCreator(*this, &element, style, shared))
        SetEffects(std::move(effects));
}

void SmartComponent::ReadOwnLookAndFeel(const XmlNode& element, SShared& shared)
{
    // May refer to the look and feel this component already owns, so everything needed from it has
    // to be copied before mOwnedLookAndFeel is replaced below.
    juce::LookAndFeel& inForce = getLookAndFeel();
    auto own = std::make_unique<BaseLookAndFeel>(GetName());
    // Colours that the current look and feel does not specify become black, without asking
    // findColour for a missing one.
    for (int id : kCopiedLookAndFeelColours)
        own->setColour(id, inForce.isColourSpecified(id) ? inForce.findColour(id) : juce::Colours::black);
    // The properties exist only in BaseLookAndFeel. With another kind in force, just the colours
    // are taken over.
    if (const auto* base = dynamic_cast<const BaseLookAndFeel*>(&inForce))
        own->CopyPropertiesFrom(*base);
    // JUCE requires that a look and feel is no longer in use when it is deleted, so the old one is
    // detached before the assignment below destroys it.
    if (mOwnedLookAndFeel && &inForce == mOwnedLookAndFeel.get())
        setLookAndFeel(nullptr);
    mOwnedLookAndFeel = std::move(own);
    // Runs after the copying, so that what the XML states overrides the inherited values. The menu
    // font is scaled after that, so the scaling applies to the font the XML leaves behind.
    mOwnedLookAndFeel->InitFromXML(&element, shared);
    mOwnedLookAndFeel->ScalePopupMenuFont(GetScaleFactor());
    if (&getLookAndFeel() != mOwnedLookAndFeel.get())
        setLookAndFeel(mOwnedLookAndFeel.get());
}

// Takes the farthest right and bottom edges of the children's scale-free bounds, measured from the
// origin. Both start at 0, so without children the size becomes 0 x 0, and children that lie left
// of or above the origin cannot make it negative.
void SmartComponent::FitSizeToOwnedChildren()
{
    double right = 0.0;
    double bottom = 0.0;
    for (const OwnedChild& entry : mOwnedChildren) {
        right = std::max(right, entry.scaleFree.getRight());
        bottom = std::max(bottom, entry.scaleFree.getBottom());
    }
    // The cast cuts the fraction: right edges at 40.0 and 60.7 give a width of 60.
    SetWidth(static_cast<int>(right));
    SetHeight(static_cast<int>(bottom));
}

SmartComponent::FlexItem SmartComponent::GetFlexItem() const
{
    // The values are matched by position, so this list must follow the order of the fields in
    // FlexItem.
    return {mFlexOrder,        mFlex,           mMinWidth,        mMaxWidth,      mMinHeight,
            mMaxHeight,        mFlexMarginLeft, mFlexMarginRight, mFlexMarginTop, mFlexMarginBottom,
            mForceScaleResize, mAlignSelf};
}

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
