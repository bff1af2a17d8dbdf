// The built-in signals and slots of SmartComponent, created on first request by name.

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/SmartComponent/SyntheticMouseEvent.h"

#include "basictools/log/CLog.h"
#include "jucevelmaralib/src/graphics/AColour.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string_view>
#include <utility>
#include <variant>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

namespace {

// Chooses the signature of a built-in signal: void(), void(int) or void(const std::string&).
enum class SignalArgument { none, integer, text };

// One row of the table below. The position of a row is its BuiltInSignal value, so a new signal
// needs its row at the same place as its enumerator; a shifted row would store signals under the
// wrong index.
struct BuiltInSignalEntry {
    std::string_view name;
    SignalArgument argument;
};

// Indexed by BuiltInSignal.
constexpr std::array<BuiltInSignalEntry, static_cast<std::size_t>(BuiltInSignal::count)> kBuiltInSignals{{
    {"ComponentChanged", SignalArgument::text},     {"MouseDown", SignalArgument::text},
    {"MouseDownVoid", SignalArgument::none},        {"MouseUpVoid", SignalArgument::none},
    {"MouseClick", SignalArgument::integer},        {"MouseDoubleClickVoid", SignalArgument::none},
    {"MouseHover", SignalArgument::integer},        {"IsVisible", SignalArgument::none},
    {"IsNotVisible", SignalArgument::none},         {"VisibilityChanged", SignalArgument::integer},
    {"SwitchToVisible", SignalArgument::none},      {"SwitchToNotVisible", SignalArgument::none},
    {"IsShown", SignalArgument::integer},           {"EnablementChanged", SignalArgument::integer},
    {"HeightChanged", SignalArgument::integer},     {"WidthChanged", SignalArgument::integer},
    {"ComponentDraggedY", SignalArgument::integer}, {"TextChanged", SignalArgument::text},
    {"TextChangedVoid", SignalArgument::none},      {"NewTooltipMessage", SignalArgument::text},
}};

// Creates a signal of the given signature and registers it under `name`. The registry gets a raw
// pointer and the caller becomes the owner, so the result has to be kept for as long as the
// registration is used. Returning the base class lets signals of different signatures share one
// container.
template <typename Sig>
std::unique_ptr<boost::signals2::signal_base> MakeSignal(Signals& registry, const std::string& name)
{
    auto signal = std::make_unique<boost::signals2::signal<Sig>>();
    registry.RegisterSignal<Sig>(name, signal.get());
    return signal;
}

// Compares ASCII ranges, so the result does not depend on the locale, and the bytes of multi-byte
// UTF-8 characters are never taken for capitals.
bool IsCapital(char c)
{
    return c >= 'A' && c <= 'Z';
}

// Valid only for a character that IsCapital accepts.
char Lowered(char c)
{
    return static_cast<char>(c - 'A' + 'a');
}

}  // namespace

// Builds an event at position (0, 0) with no modifiers or buttons, no clicks and no drag, with the
// component as both target and originator. Handlers that look at the button state or the click
// count see none.
juce::MouseEvent SyntheticMouseEvent(juce::Component& component)
{
    return juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), {}, juce::ModifierKeys(), 0.0f,
                            0.0f, 0.0f, 0.0f, 0.0f, &component, &component, juce::Time(), {}, juce::Time(), 0,
                            false);
}

// Turns "BorderColor" into "border-color". A run of capitals stays together as one word, and its
// last capital starts the next word if something other than a capital follows: "BGColor" gives
// "bg-color" and "TextRGB" gives "text-rgb".
std::string CamelCaseToAttributeName(std::string text)
{
    if (text.empty())
        return text;
    // Tells whether the preceding character was a capital in the input. It has to be tracked
    // separately, because the text is lowered in place and no longer shows it.
    bool previousCapital = false;
    if (IsCapital(text[0])) {
        text[0] = Lowered(text[0]);
        previousCapital = true;
    }
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (!IsCapital(text[i])) {
            previousCapital = false;
            continue;
        }
        text[i] = Lowered(text[i]);
        // For "BGColor", G is followed by the capital C and gets no dash, while C is followed by
        // 'o' and gets one. A digit counts as "lower" here too: "AB1" becomes "a-b1".
        const bool lowerFollows = i + 1 < text.size() && !IsCapital(text[i + 1]);
        if (!previousCapital || lowerFollows) {
            text.insert(i, 1, '-');
            // The insertion moved the current letter one place on. Without this step the loop
            // would meet it again, already lowered, and clear previousCapital, and "TextRGB" would
            // end up as "text-r-g-b".
            ++i;
        }
        previousCapital = true;
    }
    return text;
}

// Built-in names are tried first, so the listener is asked only about names that are not in the
// table. False means that nobody knows the name.
bool SmartComponent::RegisterSignalOnDemand(const std::string& name)
{
    for (std::size_t i = 0; i < kBuiltInSignals.size(); ++i) {
        if (kBuiltInSignals[i].name != name)
            continue;
        switch (kBuiltInSignals[i].argument) {
            case SignalArgument::none:
                // Index i equals the BuiltInSignal value, so the signal is stored where code using
                // the enum finds it. This also keeps the signal alive, as the registry was given
                // only a pointer.
                mBuiltInSignals[i] = MakeSignal<void()>(*this, name);
                break;
            case SignalArgument::integer:
                mBuiltInSignals[i] = MakeSignal<void(int)>(*this, name);
                break;
            case SignalArgument::text:
                mBuiltInSignals[i] = MakeSignal<void(const std::string&)>(*this, name);
                break;
        }
        return true;
    }
    return mOnDemandListener != nullptr && mOnDemandListener->RegisterSignalOnDemand(this, name);
}

// Tries the sources from the most specific to the most general and stops at the first that accepts
// the name. The fixed slots come before the listener, so a listener cannot replace them, but it
// can claim a "Set..." name before it is read as an attribute. Fixed slots also have to precede
// the generic ones: "SetHeight" would otherwise be looked up as the attribute "height" and skip
// the behaviour in the table.
bool SmartComponent::RegisterSlotOnDemand(const std::string& name)
{
    if (RegisterFixedSlot(name) || RegisterEffectSlot(name))
        return true;
    if (name == "TooltipDisplayOnlyParamName") {
        RegisterSlot<void(int)>(name, [this](int v) { mTooltipShowsParamNameOnly = v > 0; });
        return true;
    }
    if (mOnDemandListener != nullptr && mOnDemandListener->RegisterSlotOnDemand(this, name))
        return true;
    // "SetAttributeInt" and its relatives also start with "Set", so they are matched before the
    // generic rule. The custom state names do pass through that rule first, and reach the last
    // step only because no attribute matches them, such as "custom-state-attribute-int".
    return RegisterAttributeSlot(name) || RegisterGenericSetSlot(name) || RegisterStateStyleSlot(name);
}

// Accepts the prefix followed by an effect number counted from 1: "ActivateComponentFX_2" switches
// the effect at index 1. The component must already have its effects when the slot is requested;
// otherwise the name is refused here and goes on to the later steps.
bool SmartComponent::RegisterEffectSlot(const std::string& name)
{
    static constexpr std::string_view kPrefix = "ActivateComponentFX_";
    if (!mEffects || !name.starts_with(kPrefix))
        return false;
    const std::string_view digits = std::string_view(name).substr(kPrefix.size());
    std::size_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // Refuses an empty or overflowing number (error set), trailing characters as in "2x" (end too
    // early), and a leading zero, so each effect has exactly one slot name. Refusing zero also
    // keeps `number - 1` from wrapping around.
    if (error != std::errc() || end != digits.data() + digits.size() || digits.starts_with('0') ||
        number > mEffects->GetEffectCount())
        return false;
    RegisterSlot<void(int)>(name, [this, number](int v) {
        // Checked again on each call, because the effects may have been removed or reduced since
        // the slot was registered.
        if (mEffects && number <= mEffects->GetEffectCount())
            mEffects->SetEffectActive(number - 1, v >= 1);
        repaint();
    });
    return true;
}

// Looks the name up in a table shared by all components and registers a slot bound to this one.
// The type of the table entry decides the signature: VoidSlot gives void(), IntSlot void(int) and
// TextSlot void(const std::string&).
bool SmartComponent::RegisterFixedSlot(const std::string& name)
{
    using IntSlot = std::function<void(SmartComponent&, int)>;
    using TextSlot = std::function<void(SmartComponent&, const std::string&)>;
    using VoidSlot = std::function<void(SmartComponent&)>;
    // Wraps a colour setter as a text slot: the text is parsed, the setter applied and the
    // component repainted, so the entries below do not repaint themselves.
    const auto colourSlot = [](auto apply) {
        return TextSlot([apply](SmartComponent& c, const std::string& text) {
            apply(c, AColour::HexToColourOrTransparent(text));
            c.repaint();
        });
    };
    // An image slot: a non-empty name sets the attributes, an empty one removes them.
    const auto imageSlot = [](auto set, std::vector<const char*> attributes, bool repaints) {
        // Captured by value, since the resulting function lives in a static table long after this
        // call has returned.
        return TextSlot([set, attributes, repaints](SmartComponent& c, const std::string& name) {
            if (name.empty())
                for (const char* attribute : attributes)
                    c.ClearImageAttribute(attribute);
            else
                set(c, name);
            if (repaints)
                c.repaint();
        });
    };
    // Built once, on the first call from any component, so no entry may capture `this` or a local
    // by reference; the component arrives as an argument instead. A new entry has to be wrapped in
    // one of the three function types, as a bare lambda would not say which signature is meant.
    // Integer arguments mostly act as switches, with values above 0 meaning on. SetAlpha instead
    // scales by 255, so 51 gives 0.2.
    static const std::vector<std::pair<std::string_view, std::variant<VoidSlot, IntSlot, TextSlot>>> kSlots{
        {"SetImage", TextSlot([](SmartComponent& c, const std::string& path) {
             c.SetImageAttributeFromPath(path, "image");
         })},
        {"SetBackgroundImage",
         imageSlot([](SmartComponent& c, const std::string& n) { c.SetBackgroundImage(n); },
                   {kBackgroundImage}, true)},
        {"SetBackgroundImageHover",
         imageSlot([](SmartComponent& c, const std::string& n) { c.SetBackgroundImageHover(n); },
                   {kBackgroundImageHover}, true)},
        {"SetBackgroundAndHoverImages",
         imageSlot([](SmartComponent& c, const std::string& n) { c.SetBackgroundAndHoverImages(n); },
                   {kBackgroundImage, kBackgroundImageHover}, false)},
        {"UpdateOnColorChanged", VoidSlot([](SmartComponent& c) { c.UpdateOnColorChanged(); })},
        {"SetText", TextSlot([](SmartComponent& c, const std::string& t) { c.SetText(t); })},
        {"SetTextUpperCase", TextSlot([](SmartComponent& c, const std::string& t) {
             // Works on a copy, because the text belongs to the sender.
             std::string upper = t;
             // The lambda takes unsigned char because std::toupper is undefined for negative
             // values, which a plain char can hold for non-ASCII bytes. Each byte is converted on
             // its own, so the length stays the same.
             std::transform(upper.begin(), upper.end(), upper.begin(),
                            [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
             c.SetText(upper);
         })},
        {"SetTextColor", colourSlot([](SmartComponent& c, juce::Colour k) { c.Text().SetTextColour(k); })},
        {"SetTextDisableColor",
         colourSlot([](SmartComponent& c, juce::Colour k) { c.mDisabledDrawable.Text().SetTextColour(k); })},
        {"SetBackgroundColor",
         colourSlot([](SmartComponent& c, juce::Colour k) { c.Background().SetColour(k); })},
        {"SetBorderColor", colourSlot([](SmartComponent& c, juce::Colour k) { c.Border().SetColour(k); })},
        {"DisplayBorder", IntSlot([](SmartComponent& c, int v) {
             c.SetBorder(v > 0);
             c.repaint();
         })},
        {"SetForegroundColor",
         colourSlot([](SmartComponent& c, juce::Colour k) { c.Foreground().SetColour(k); })},
        {"OpenComponent", TextSlot([](SmartComponent& c, const std::string&) { c.Show(); })},
        {"CloseComponent", TextSlot([](SmartComponent& c, const std::string&) { c.Hide(); })},
        {"OpenComponentVoid", VoidSlot([](SmartComponent& c) { c.Show(); })},
        {"CloseComponentVoid", VoidSlot([](SmartComponent& c) { c.Hide(); })},
        {"OpenOrCloseVoid", VoidSlot([](SmartComponent& c) { c.HideIfPositive(c.isVisible() ? 1 : 0); })},
        {"OpenOrClose", IntSlot([](SmartComponent& c, int v) { c.ShowIfPositive(v); })},
        {"CloseOrOpen", IntSlot([](SmartComponent& c, int v) { c.HideIfPositive(v); })},
        {"SetHeight", IntSlot([](SmartComponent& c, int v) { c.SetHeight(v); })},
        {"SetWidth", IntSlot([](SmartComponent& c, int v) { c.SetWidth(v); })},
        {"SimulateMouseClick", VoidSlot([](SmartComponent& c) { c.SimulateMouse(true, true); })},
        {"SimulateMouseDown", VoidSlot([](SmartComponent& c) { c.SimulateMouse(true, false); })},
        {"SimulateMouseUp", VoidSlot([](SmartComponent& c) { c.SimulateMouse(false, true); })},
        {"SimulateMouseHover", IntSlot([](SmartComponent& c, int v) {
             v > 0 ? c.mouseEnter(SyntheticMouseEvent(c)) : c.mouseExit(SyntheticMouseEvent(c));
             // Stays set after the call, unlike in SimulateMouse, so the component counts as being
             // under a simulated mouse until a value of 0 or less arrives. It is set after
             // mouseEnter or mouseExit, which therefore still see the previous value.
             c.mSimulatingMouse = v > 0;
             if (c.mRepaintsOnMouseActivity)
                 c.repaint();
         })},
        {"SetEnabled", IntSlot([](SmartComponent& c, int v) { c.setEnabled(v > 0); })},
        {"SetDisabled", IntSlot([](SmartComponent& c, int v) { c.setEnabled(v <= 0); })},
        {"SetEnabledVoid", VoidSlot([](SmartComponent& c) { c.setEnabled(true); })},
        {"SetDisabledVoid", VoidSlot([](SmartComponent& c) { c.setEnabled(false); })},
        {"SetAlpha",
         IntSlot([](SmartComponent& c, int v) { c.SetAlpha(static_cast<float>(v) / 255.0f, false); })},
        {"SetInterceptMouseClick",
         IntSlot([](SmartComponent& c, int v) { c.setInterceptsMouseClicks(v > 0, v > 0); })},
        {"SetInterceptMouseClickAllowClickOnChildren",
         IntSlot([](SmartComponent& c, int v) { c.setInterceptsMouseClicks(v > 0, true); })},
        {"SetNotInterceptMouseClickAllowClickOnChildren",
         IntSlot([](SmartComponent& c, int v) { c.setInterceptsMouseClicks(v == 0, true); })},
        {"SetUnderlined", IntSlot([](SmartComponent& c, int v) {
             c.Text().SetUnderline(v > 0);
             c.repaint();
         })},
    };
    // Matches the whole name and is case sensitive. The linear search runs only when a slot is
    // requested, not when it is called.
    const auto found =
        std::find_if(kSlots.begin(), kSlots.end(), [&](const auto& e) { return e.first == name; });
    if (found == kSlots.end())
        return false;
    // The registered lambda holds its own copy of the table function and adds `this`, which is
    // where the shared entry becomes tied to one component.
    std::visit(
        [&](const auto& slot) {
            using Slot = std::decay_t<decltype(slot)>;
            if constexpr (std::is_same_v<Slot, VoidSlot>)
                RegisterSlot<void()>(name, [this, slot] { slot(*this); });
            else if constexpr (std::is_same_v<Slot, IntSlot>)
                RegisterSlot<void(int)>(name, [this, slot](int v) { slot(*this, v); });
            else
                RegisterSlot<void(const std::string&)>(
                    name, [this, slot](const std::string& t) { slot(*this, t); });
        },
        found->second);
    return true;
}

// Registers slots that receive the attribute name with each call, so one slot serves all
// attributes and the name is checked only when the slot is called. The slot name is captured for
// the error message alone.
bool SmartComponent::RegisterAttributeSlot(const std::string& name)
{
    if (name == "SetAttributeInt")
        RegisterSlot<void(const std::string&, int)>(name, [this, name](const std::string& a, int v) {
            SetAttributeFromSlot(name, a, AttributeValue(v));
        });
    else if (name == "SetAttributeDouble")
        RegisterSlot<void(const std::string&, double)>(name, [this, name](const std::string& a, double v) {
            SetAttributeFromSlot(name, a, AttributeValue(v));
        });
    else if (name == "SetAttributeStr")
        RegisterSlot<void(const std::string&, const std::string&)>(
            name, [this, name](const std::string& a, const std::string& v) {
                SetAttributeFromSlot(name, a, AttributeValue(v));
            });
    else if (name == "SetAttributeColor")
        RegisterSlot<void(const std::string&, const std::string&)>(
            name, [this, name](const std::string& a, const std::string& v) {
                // Converted here, so the setter receives a colour value and not the text that
                // SetAttributeStr would pass.
                SetAttributeFromSlot(name, a, AttributeValue(AColour::HexToColourOrTransparent(v)));
            });
    else
        return false;
    return true;
}

// Derives a slot for a single attribute from the slot name. "SetFooBar" looks for "foo-bar", and a
// trailing "RGB" is removed first, so "SetFooBarRGB" finds the same attribute. The attribute has
// to exist in the table when the slot is requested, and its kind fixes the signature.
bool SmartComponent::RegisterGenericSetSlot(const std::string& name)
{
    if (!name.starts_with("Set"))
        return false;
    std::string rest = name.substr(3);
    // The suffix is removed for every kind of attribute, but only the colour case below makes use
    // of it.
    const bool keepAlpha = rest.ends_with("RGB");
    if (keepAlpha)
        rest.resize(rest.size() - 3);
    const std::string attribute = CamelCaseToAttributeName(rest);
    const AttributeDescriptor* descriptor = GetAttributesTable().FindAttribute(attribute);
    if (descriptor == nullptr)
        return false;
    // Refused at registration, so no slot exists that would fail on each call. The caller then
    // tries the state slots, which do not know the name either.
    if ((descriptor->flags & ReadOnly) != 0) {
        LOG_ERROR("gui", "Slot ", name, ": attribute '", attribute, "' is read only in component '",
                  GetName(), "'");
        return false;
    }
    switch (descriptor->kind) {
        case AttributeKind::Double:
            RegisterSlot<void(double)>(name,
                                       [this, attribute](double v) { SetAttributeValue(attribute, v); });
            break;
        case AttributeKind::String:
            RegisterSlot<void(const std::string&)>(
                name, [this, attribute](const std::string& v) { SetAttributeValue(attribute, v); });
            break;
        case AttributeKind::Colour:
            RegisterSlot<void(const std::string&)>(name, [this, attribute, keepAlpha](const std::string& v) {
                juce::Colour colour = AColour::HexToColourOrTransparent(v);
                // The alpha is read at the time of the call, so it follows later changes. With a
                // current colour of 0x80ff0000 and a parsed 0xff00ff00, the attribute becomes
                // 0x8000ff00.
                if (keepAlpha)
                    colour = colour.withAlpha(GetAttributeValue(attribute).AsColour().getAlpha());
                SetAttributeValue(attribute, colour);
            });
            break;
        // These three kinds share the int signature, and SetAttributeValue receives the plain int
        // whichever of them it is.
        case AttributeKind::Bool:
        case AttributeKind::Int:
        case AttributeKind::UInt:
            RegisterSlot<void(int)>(name, [this, attribute](int v) { SetAttributeValue(attribute, v); });
            break;
    }
    return true;
}

// Writes to the holder passed in, which may be this component or one of its state drawables; the
// component itself serves only to name the place in the log. `row` is the name looked up in the
// holder's table, and `attribute` the name as the sender wrote it: for "hover-bg-color" on a hover
// drawable the row is "bg-color". Returns true only if the setter was called, and a read-only
// attribute is logged while an unknown one is not.
bool SmartComponent::SetWritableAttribute(AttributesHolder& holder, const std::string& row,
                                          const std::string& slot, const std::string& attribute,
                                          const AttributeValue& value) const
{
    const AttributeDescriptor* descriptor = holder.GetAttributesTable().FindAttribute(row);
    if (descriptor == nullptr)
        return false;
    if ((descriptor->flags & ReadOnly) != 0) {
        LOG_ERROR("gui", "Slot ", slot, ": attribute '", attribute, "' is read only in component ",
                  GetName());
        return false;
    }
    // Calls the setter from the table directly, which is why the read-only flag has to be tested
    // before.
    descriptor->setter(holder, value);
    return true;
}

// Here the component is the holder and the name has no prefix to strip, so row and attribute are
// the same. The result is not used, and no repaint is requested at this point.
void SmartComponent::SetAttributeFromSlot(const std::string& slot, const std::string& attribute,
                                          const AttributeValue& value)
{
    SetWritableAttribute(*this, attribute, slot, attribute, value);
}

// Like the attribute slots, with the name of a custom state as an additional first argument. State
// and attribute are both resolved at each call, so the state need not exist yet when the slot is
// registered.
bool SmartComponent::RegisterStateStyleSlot(const std::string& name)
{
    using Str = const std::string&;
    if (name == "SetCustomStateAttributeInt")
        RegisterSlot<void(Str, Str, int)>(name, [this, name](Str state, Str attribute, int v) {
            SetStateAttributeFromSlot(name, state, attribute, AttributeValue(v));
        });
    else if (name == "SetCustomStateAttributeDouble")
        RegisterSlot<void(Str, Str, double)>(name, [this, name](Str state, Str attribute, double v) {
            SetStateAttributeFromSlot(name, state, attribute, AttributeValue(v));
        });
    else if (name == "SetCustomStateAttributeStr")
        RegisterSlot<void(Str, Str, Str)>(name, [this, name](Str state, Str attribute, Str v) {
            SetStateAttributeFromSlot(name, state, attribute, AttributeValue(v));
        });
    else if (name == "SetCustomStateAttributeColor")
        RegisterSlot<void(Str, Str, Str)>(name, [this, name](Str state, Str attribute, Str v) {
            SetStateAttributeFromSlot(name, state, attribute,
                                      AttributeValue(AColour::HexToColourOrTransparent(v)));
        });
    else
        return false;
    return true;
}

// Splits an optional "hover-" or "disable-" off the attribute to choose the drawable of the state,
// then writes the rest to it. For "hover-bg-color" the prefix is "hover-" and the attribute
// written is "bg-color"; for plain "bg-color" the prefix stays empty and the whole name is used.
void SmartComponent::SetStateAttributeFromSlot(const std::string& slot, const std::string& state,
                                               const std::string& attribute, const AttributeValue& value)
{
    std::string prefix;
    // At most one of the two can match, so the order and the missing break do not matter.
    for (const char* known : {"hover-", "disable-"})
        if (attribute.starts_with(known))
            prefix = known;
    ADrawable* look = FindStateDrawable(state, prefix);
    if (look == nullptr) {
        LOG_ERROR("gui", "Slot ", slot, ": state '", state, "' not found in component ", GetName());
        return;
    }
    // Repaints only after a successful write. The drawable is changed through its own table, so
    // the component has to request the repaint itself.
    if (SetWritableAttribute(*look, attribute.substr(prefix.size()), slot, attribute, value))
        repaint();
}

// Runs the real mouse handlers with synthetic events, the press before the release when both are
// asked for.
void SmartComponent::SimulateMouse(bool down, bool up)
{
    // The earlier value is put back at the end, so a click during a simulated hover leaves the
    // hover on. Setting the flag to false instead would end it.
    const bool forced = mSimulatingMouse;
    // Set before the handlers run, so that they can tell a simulated event from a real one.
    mSimulatingMouse = true;
    if (down)
        mouseDown(SyntheticMouseEvent(*this));
    if (up)
        mouseUp(SyntheticMouseEvent(*this));
    mSimulatingMouse = forced;
}

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
