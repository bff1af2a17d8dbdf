/*
 * Reads the button's icon attributes into text drawables linked by parent, then chooses, places
 * and draws one of them per paint. SetAttributes has to run before drawing, since it ties the
 * icons to the button's caption and repaint handler. BeforeFeatureDraw then matches the chosen
 * icon's colour to the caption and lays both out, and DrawFeature paints it. Both ask CurrentIcon
 * for the drawable, so they agree only while the button's state stays the same between the two
 * calls.
 */
#include "jucevelmaralib/src/widgets/Buttons/features/WithIcon.h"

#include "jucevelmaralib/src/graphics/DrawableOutline.h"
#include "jucevelmaralib/src/widgets/Buttons/IButton.h"

#include "declarativecore/XMLUtils.h"

#include <algorithm>
#include <cfloat>

namespace Velmara::JuceVelmaraLib {

namespace {

// Same order as WithIcon::Icon, because the enum value indexes both this table and mIcons.
constexpr std::array<const char*, 6> kPrefixes{"icon-",        "icon-hover-",        "icon-disable-",
                                               "icon-active-", "icon-hover-active-", "icon-disable-active-"};

// The state styles named by the node's (or its style's) "icon-<style>-..." attributes.
std::vector<std::string> StyledIconStates(const XmlNode& node, const XmlNode* style, IButton& button)
{
    std::vector<std::string> states;
    for (const XmlNode* source : {&node, style}) {
        if (source == nullptr)
            continue;
        for (const XmlAttribute* attribute = source->first_attribute(); attribute != nullptr;
             attribute = attribute->next_attribute()) {
            const std::string name(attribute->name(), attribute->name_size());
            if (!name.starts_with("icon-"))
                continue;
            // The search starts behind the five characters of "icon-": "icon-checked-text" gives
            // end 12 and the state "checked", while "icon-checked" has no second dash and is
            // passed over.
            const std::size_t end = name.find('-', 5);
            if (end == std::string::npos)
                continue;
            const std::string state = name.substr(5, end - 5);
            // Other attributes such as "icon-auto-position" parse as a state too ("auto"), so a
            // name counts only if the button has a drawable for it. The search in states drops
            // repeats, as one state can have several attributes on both the node and the style.
            if (button.FindStateDrawable(state, "") != nullptr &&
                std::find(states.begin(), states.end(), state) == states.end())
                states.push_back(state);
        }
    }
    return states;
}

}  // namespace

IconPlacement PlaceIconAndCaption(juce::Point<float> area, juce::Point<float> caption,
                                  juce::Point<float> icon, float padding, int side)
{
    const float w = area.x;
    const float h = area.y;
    const bool horizontal = side == SideLeft || side == SideRight;
    // With side left, a 100 wide area, a 40 wide caption, a 10 wide icon and padding 10, length is
    // 60 and o is 20: the icon starts at 20 and the caption spans 40 to 80. A block longer than
    // the area gets o = 0, and the caption is cut to the room left rather than the icon.
    const float length = (horizontal ? caption.x + icon.x : caption.y + icon.y) + padding;
    const float o = std::max(0.0f, ((horizontal ? w : h) - length) / 2.0f);
    switch (side) {
        case SideTop:
            return {{0, o, w, icon.y},
                    {0, icon.y + o + padding, w, std::min(h - (icon.y + o + padding), caption.y)}};
        case SideBottom:
            return {{0, h - o - icon.y, w, icon.y}, {0, o, w, std::min(h - 2 * o - icon.y, caption.y)}};
        case SideLeft:
            return {{o, 0, icon.x, h},
                    {icon.x + o + padding, 0, std::min(w - (icon.x + o + padding), caption.x), h}};
        // Handles the right side, where the caption comes first: with the numbers above it spans
        // 20 to 60 and the icon starts at 70.
        default:
            return {{w - o - icon.x, 0, icon.x, h}, {o, 0, std::min(w - 2 * o - icon.x, caption.x), h}};
    }
}

WithIcon::WithIcon()
{
    for (std::size_t i = 0; i < mIcons.size(); ++i)
        mIcons[i].SetName(kPrefixes[i]);
    // The links form a tree: the two active variants hang under the active icon, which hangs under
    // the normal one like hover and disable.
    for (const Icon icon : {hover, disable, active})
        mIcons[icon].SetParent(&mIcons[normal]);
    for (const Icon icon : {hoverActive, disableActive})
        mIcons[icon].SetParent(&mIcons[active]);
}

TextDrawable& WithIcon::StateIcon(const std::string& style)
{
    // Name and parent are set only when the entry is new. Map nodes don't move, so a returned
    // reference stays valid when icons for further states are added.
    auto [found, made] = mStateIcons.try_emplace(style);
    if (made) {
        found->second.SetName("icon-" + style + "-");
        found->second.SetParent(&mIcons[normal]);
    }
    return found->second;
}

void WithIcon::SetAttributes(const XmlNode& node, const XmlNode* style, DeclarativeUI::SShared& shared)
{
    IButton& button = GetButton();
    // The normal icon is the root of the other icons, so this puts the caption at the end of every
    // icon's parent chain.
    mIcons[normal].SetParent(&button.Text());
    mIcons[normal].SetRepaintHandler(&button);
    for (const Icon icon : {normal, disable, active, disableActive})
        mIcons[icon].InitFromXML(&node, style, shared, kPrefixes[icon], true);
    if (HasStyledAttribute(&node, style, "icon-hover-")) {
        for (const Icon icon : {hover, hoverActive})
            mIcons[icon].InitFromXML(&node, style, shared, kPrefixes[icon], true);
        // Set once and not cleared by a later call that finds no hover attributes.
        mHoverIconsRead = true;
    }
    for (const std::string& state : StyledIconStates(node, style, button))
        StateIcon(state).InitFromXML(&node, style, shared, "icon-" + state + "-", true);

    const ConstantTable& constants = shared.numericConstants;
    mLinkedTextColours =
        GetStyledBoolAttribute(&node, style, "icon-linked-text-colors", mLinkedTextColours, constants);
    const std::string side =
        shared.ResolveConstants(GetStyledStringAttribute(&node, "icon-auto-position", style, ""));
    // An empty value keeps the current side, which is the member's default on the first call.
    if (!side.empty()) {
        mAutoPosition = GetSidesFromAttribute(side, button.GetName(), 1);
        if (mAutoPosition == AllSides)
            throw CException(
                "[WithIcon] Cannot use '1' as a valid icon-auto-position. Must either be 't', 'b', 'l' or "
                "'r'.",
                "Velmara::JuceVelmaraLib::WithIcon::SetAttributes", __LINE__);
    }
    mAutoPositionPadding = XMLUtils::GetBoundedFloatAttribute(&node, style, "icon-auto-position-padding",
                                                              mAutoPositionPadding, FLT_MAX, constants);
}

TextDrawable& WithIcon::CurrentIcon()
{
    IButton& button = GetButton();
    const bool on = button.GetToggleState();
    // The order of the tests is the priority: disabled beats hovered, and hovered beats a state
    // style.
    if (button.IsDisabled())
        return mIcons[on ? disableActive : disable];
    if (button.IsHovered())
        return mIcons[on ? hoverActive : hover];
    // A state style's icon is the same whether the button is toggled on or off. StateIcon creates
    // it here if no attribute named that state, with the normal icon as its parent.
    if (!button.GetCurrentState().empty() &&
        button.FindStateDrawable(button.GetCurrentState(), "") != nullptr)
        return StateIcon(button.GetCurrentState());
    return mIcons[on ? active : normal];
}

void WithIcon::BeforeFeatureDraw()
{
    IButton& button = GetButton();
    TextDrawable& icon = CurrentIcon();
    TextDrawable& caption = button.FindStateStyle().Text();
    // The comparison matters because this runs before a draw: asking for a repaint without a
    // colour change would make each paint request another one.
    if (mLinkedTextColours && icon.GetTextColour() != caption.GetTextColour()) {
        icon.SetTextColour(caption.GetTextColour());
        if (IDrawable::RepaintHandler* handler = icon.GetRepaintHandler())
            handler->RepaintDrawable(icon);
    }
    if (mAutoPosition == 0)
        return;
    const juce::Rectangle<float> whole = button.getLocalBounds().toFloat();
    // Both drawables get the whole button back before they are measured, so the text sizes don't
    // start from the bounds placed on the previous pass.
    caption.SetRelativeBounds(whole);
    icon.SetRelativeBounds(whole);
    const juce::Rectangle<float> captionText = caption.GetTextBounds(caption.GetDisplayText(), true);
    const juce::Rectangle<float> iconText = icon.GetTextBounds(icon.GetDisplayText(), true);
    // The padding grows with the button's scale, so 10 at a scale of 1.5 becomes 15, and a
    // negative padding counts as 0.
    const IconPlacement placed = PlaceIconAndCaption(
        {whole.getWidth(), whole.getHeight()}, {captionText.getWidth(), captionText.getHeight()},
        {iconText.getWidth(), iconText.getHeight()},
        std::max(0.0f, mAutoPositionPadding * button.GetScaleFactor()), mAutoPosition);
    caption.SetRelativeBounds(placed.caption);
    icon.SetRelativeBounds(placed.icon);
}

void WithIcon::DrawFeature(juce::Graphics& g)
{
    CurrentIcon().Draw(g);
}

}  // namespace Velmara::JuceVelmaraLib
