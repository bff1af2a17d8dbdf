#pragma once

#include "basictools/core/CSingleton.h"
#include "jucevelmaralib/src/graphics/CaseChecker.h"

#include <juce_graphics/juce_graphics.h>

#include <map>
#include <string>
#include <unordered_map>

namespace Velmara::JuceVelmaraLib {

// Fonts by name: an installed family (or one of JUCE's "<Sans-Serif>", "<Serif>",
// "<Monospaced>"), else a file of the "fonts/" resource folder, loaded once. Remembers under
// which name each typeface was first asked for, so a font attribute reads back as written.
class AFont : public CSingleton<AFont>, public CaseChecker {
public:
    AFont();

    // Throws CException when the name is neither installed nor a file in "fonts/".
    juce::Font GetFont(const std::string& name);
    // Reads "fonts/" + name; throws CException when it is missing or unreadable.
    juce::Typeface::Ptr LoadFont(const std::string& name);
    std::string GetFontAlias(const juce::Font& font) const;

private:
    std::map<std::string, juce::Font> mFonts;
    juce::StringArray mSystemTypefaceNames;
    std::unordered_map<std::string, std::string> mAliases;
};

}  // namespace Velmara::JuceVelmaraLib
