/*
 * Holds string constants and no logic: one shared spelling for each widget, attribute, signal,
 * suffix and setting name. The views point at string literals, which live as long as the program,
 * so a view can be stored or passed by value without an owner. Comparison of string_view values is
 * byte by byte and case-sensitive, so a changed capital, hyphen or underscore here makes a
 * different name.
 */
#pragma once

#include <string_view>

// Names under which the application's own widgets appear in the GUI XML files.
namespace Velmara::Tessaro::UiNames {

// The space and the capitals belong to the name, unlike the hyphenated element names below.
inline constexpr std::string_view kViewComponent = "View Component";

// Elements.
inline constexpr std::string_view kTessaroToolbar = "tessaro-toolbar";
inline constexpr std::string_view kSlsToolbar = "sls-toolbar";
inline constexpr std::string_view kTsVuMeter = "tsvumeter";

// Attributes.
inline constexpr std::string_view kPopupItemHeight = "popup-item-height";  // "tessaro-toolbar"
inline constexpr std::string_view kKey = "key";                            // "param_linker"
inline constexpr std::string_view kSignalColor = "signal-color";
inline constexpr std::string_view kLoadColor = "load-color";
// Ends in the whole of "load-color", so only a comparison of complete names tells the two
// attributes apart.
inline constexpr std::string_view kLowLoadColor = "low-load-color";
inline constexpr std::string_view kGlowSize = "glow-size";
inline constexpr std::string_view kMixer = "mixer";
inline constexpr std::string_view kUpdateParams = "update-params";
inline constexpr std::string_view kFilteredNotifier = "filtered-notifier";

// Slider view names of the application's own slider kinds.
inline constexpr std::string_view kTsFader = "tsfader";
inline constexpr std::string_view kLimitedKnob = "limited-knob";

// Signals and slots.
inline constexpr std::string_view kOpenShortcuts = "OpenShortcuts";
inline constexpr std::string_view kOpenAbout = "OpenAbout";
inline constexpr std::string_view kClosePreferences = "ClosePreferences";
inline constexpr std::string_view kShowOrHideSaveDropdown = "ShowOrHideSaveDropdown";
inline constexpr std::string_view kShowOrHideLoadDropdown = "ShowOrHideLoadDropdown";
inline constexpr std::string_view kEditModeChanged = "EditModeChanged";
inline constexpr std::string_view kClearGroupInt = "ClearGroupInt";
inline constexpr std::string_view kCurrentGroupNumberChanged = "CurrentGroupNumberChanged";
// The spelling is part of the name: a respelling on one side only would break the match.
inline constexpr std::string_view kRefreshEmptyness = "RefreshEmptyness";
inline constexpr std::string_view kEnable = "Enable";
inline constexpr std::string_view kHide = "Hide";
inline constexpr std::string_view kCopyMix = "CopyMix";

// Child-name suffixes of the channel-group editing panel.
inline constexpr std::string_view kClearSuffix = "_Clear";
// The underscore belongs to the suffix, so it is appended directly: a base name "G1" gives
// "G1_Edit".
inline constexpr std::string_view kEditSuffix = "_Edit";
inline constexpr std::string_view kGroupSuffix = "_Group";

// Settings of the tutorials, and the key prefix of the preset-folder scan.
inline constexpr std::string_view kStartTutoOnLaunch = "StartTutoOnLaunch";
inline constexpr std::string_view kStartNewsTuto = "StartNewsTuto";
inline constexpr std::string_view kUpdateCounter = "UpdateCounter";

// Attribute names of the look and feel's shadow and noise effects.
inline constexpr std::string_view kDropPrefix = "drop-";
// Starts the three "inner-shadow" names but not the "dual-inner-shadow" ones, which start with
// "dual-".
inline constexpr std::string_view kInnerPrefix = "inner-";
inline constexpr std::string_view kDropShadow = "drop-shadow";
inline constexpr std::string_view kDropShadowAllowApproximation = "drop-shadow-allow-approximation";
inline constexpr std::string_view kInnerShadow = "inner-shadow";
inline constexpr std::string_view kInnerShadowOverChildren = "inner-shadow-over-children";
inline constexpr std::string_view kInnerShadowAllowApproximation = "inner-shadow-allow-approximation";
// Contains "inner-shadow" from its sixth character on, so a search anywhere in a name would
// confuse the two effects.
inline constexpr std::string_view kDualInnerShadow = "dual-inner-shadow";
inline constexpr std::string_view kDualInnerShadowOverChildren = "dual-inner-shadow-over-children";
inline constexpr std::string_view kDualInnerShadowAllowApproximation =
    "dual-inner-shadow-allow-approximation";
inline constexpr std::string_view kUseCache = "use-cache";
inline constexpr std::string_view kOn = "on";
// Also the beginning of the two names that follow, so a prefix test does not single it out.
inline constexpr std::string_view kCenterNoise = "center-noise";
inline constexpr std::string_view kCenterNoiseTexture = "center-noise-texture";
inline constexpr std::string_view kCenterNoiseAlpha = "center-noise-alpha";

}  // namespace Velmara::Tessaro::UiNames
