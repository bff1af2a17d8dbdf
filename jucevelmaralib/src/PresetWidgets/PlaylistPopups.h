#pragma once

#include <functional>
#include <string>

namespace Velmara::JuceVelmaraLib {

class PopupsHelper;

// The name dialogs of the playlist widgets, over the text-input popup of their PopupsHelper.
namespace PlaylistPopups {

inline constexpr const char* kRenameGlyph = "\xEE\xA7\xBE";  // U+E9FE
inline constexpr const char* kNewGlyph = "\xEE\xAC\xAB";     // U+EB2B
inline constexpr int kNameLength = 32;

// An edit that answers false with the reason in error.
using Edit = std::function<bool(const std::string& name, std::string& error)>;

// Opens the popup titled `title` with the initial name and the glyph, limited to kNameLength name
// characters. The confirmed name goes to the edit; a failure shows "Error" with its reason. The
// popup closes in both cases unless keepOpenOnFailure. False when the helper has no such popup.
bool AskForName(PopupsHelper& popups, const std::string& title, const std::string& initial, const char* glyph,
                Edit edit, bool keepOpenOnFailure = false);

}  // namespace PlaylistPopups

}  // namespace Velmara::JuceVelmaraLib
