/*
 * Holds the decisions about tips as functions on plain values, with no access to components or
 * parameters and no state kept between calls. IsTipActive is the base on which the display, shown
 * and edit-button tests build. The menu functions work as a pair: one lists the items with their
 * ids, the other turns a chosen id into new switches, which the caller must store itself.
 */
#include "jucevelmaralib/src/PresetWidgets/HighlightRules.h"

#include "basictools/core/CException.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Velmara::JuceVelmaraLib::HighlightRules {

namespace {

// Being noreturn, it can end the parse functions without a return value after it.
[[noreturn]] void ThrowUnknownMethod(const std::string& container, const std::string& text)
{
    VELMARA_THROW(container + ": highlight-method unknown: " + text);
}

int OrDefault(int value, int fallback)
{
    return value == -1 ? fallback : value;
}

}  // namespace

TipRegion RegionFromBytes(const void* bytes, std::uint32_t size)
{
    TipRegion region;
    if (bytes == nullptr || size != kRegionBytes)
        return region;
    std::array<float, 2> values{};
    // Copying avoids any alignment demand on the caller's bytes. Start comes first and then end,
    // in the machine's byte order, just as RegionToBytes writes them.
    std::memcpy(values.data(), bytes, kRegionBytes);
    return {values[0], values[1]};
}

std::array<char, kRegionBytes> RegionToBytes(TipRegion region)
{
    std::array<char, kRegionBytes> bytes{};
    const std::array<float, 2> values{region.start, region.end};
    std::memcpy(bytes.data(), values.data(), kRegionBytes);
    return bytes;
}

Method ParseMethod(const std::string& container, const std::string& text)
{
    if (text.empty() || text == "knob")
        return Method::knob;
    if (text == "border")
        return Method::border;
    if (text == "none")
        return Method::none;
    ThrowUnknownMethod(container, text);
}

LabelMethod ParseLabelMethod(const std::string& container, const std::string& text)
{
    if (text.empty() || text == "text-colour")
        return LabelMethod::textColour;
    if (text == "toggle")
        return LabelMethod::toggle;
    if (text == "open-close")
        return LabelMethod::openClose;
    ThrowUnknownMethod(container, text);
}

std::string DefaultTargetName(std::string containerName)
{
    constexpr std::string_view kSuffix = " bg";
    // Each search resumes at the last cut: "Osc bg 1 bg" becomes "Osc 1 bg" and then "Osc 1". The
    // match need not be at the end of the name.
    for (auto at = containerName.find(kSuffix); at != std::string::npos; at = containerName.find(kSuffix, at))
        containerName.erase(at, kSuffix.size());
    return containerName;
}

std::string DefaultLabelName(const std::string& targetName)
{
    return targetName + " Text";
}

bool IsTipActive(const Switches& s)
{
    // With hoverOnly, on 1 and hover 0 are inactive while edit is 0, but active once edit is 1. A
    // value of exactly 0.5 counts as off.
    if (s.hoverOnly && s.edit <= 0.5f)
        return s.hover > 0.5f;
    return s.hover > 0.5f || s.on > 0.5f;
}

bool IsTipDisplayed(const Switches& s, bool hasTip)
{
    return hasTip && IsTipActive(s);
}

bool IsTipShown(const Switches& s, bool hasTip)
{
    // Hover is compared with 0 here, not with 0.5: at hover 0.3 with tips off, a tip counts as
    // shown although IsTipActive is false.
    return hasTip && ((IsTipActive(s) && s.edit > 0.5f) || s.hover != 0.0f);
}

bool IsEditButtonVisible(const Switches& s, bool hasTip, bool hovered)
{
    return IsTipActive(s) && s.edit > 0.5f && (hasTip || hovered);
}

bool ShowsHighlightedBackground(const Switches& s, bool hasTip)
{
    return s.hover > 0.0f && hasTip;
}

Bounds ResolveEditButtonBounds(Bounds requested)
{
    // Each field falls back on its own: (-1, 10, -1, -1) gives (6, 10, 24, 34). Other negative
    // values pass through.
    return {OrDefault(requested.x, 6), OrDefault(requested.y, 6), OrDefault(requested.w, 24),
            OrDefault(requested.h, 34)};
}

std::uint32_t HalveAlpha(std::uint32_t argb)
{
    // Halves round away from zero: alpha 255 gives 127.5 and so 128, and alpha 1 stays 1. The
    // colour bits are untouched.
    const auto alpha = static_cast<std::uint32_t>(std::lround((argb >> 24) * 0.5));
    return (std::min<std::uint32_t>(alpha, 255) << 24) | (argb & 0x00FFFFFFu);
}

bool IsInside(int x, int y, int width, int height, int inset)
{
    // The right and bottom limits are exclusive: width 10 with inset 2 accepts x from 2 to 7. An
    // inset of half the width or more accepts nothing.
    return x >= inset && y >= inset && x < width - inset && y < height - inset;
}

std::vector<MenuItem> BuildTipsMenu(const Switches& s)
{
    return {
        {MenuItem::Kind::header, 0, "Sound Design Tips", false},
        {MenuItem::Kind::item, MenuIds::kShowTips, "Show Tips", s.on > 0.5f},
        {MenuItem::Kind::item, MenuIds::kEditTips, "(Advanced) Edit Tips", s.edit > 0.5f},
        {MenuItem::Kind::separator, 0, {}, false},
        {MenuItem::Kind::item, MenuIds::kRemoveAll, "Remove All", false},
    };
}

Switches ApplyMenuChoice(int choice, Switches s)
{
    if (choice == MenuIds::kShowTips) {
        // Edit is left alone, so hiding the tips during editing gives on 0 with edit still 1.
        s.on = s.on > 0.5f ? 0.0f : 1.0f;
    } else if (choice == MenuIds::kEditTips) {
        const bool editing = s.edit > 0.5f;
        s.edit = editing ? 0.0f : 1.0f;
        // Entering edit mode forces the tips on, because the edit button needs an active tip;
        // leaving it does not turn them off.
        if (!editing)
            s.on = 1.0f;
    }
    return s;
}

}  // namespace Velmara::JuceVelmaraLib::HighlightRules
