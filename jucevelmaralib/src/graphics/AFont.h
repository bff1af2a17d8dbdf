#pragma once

#include "basictools/core/CSingleton.h"
#include "jucevelmaralib/src/graphics/CaseChecker.h"

#include <juce_graphics/juce_graphics.h>

#include <map>
#include <optional>
#include <string>
#include <unordered_map>

namespace Velmara::JuceVelmaraLib {

// Fonts by name: one of JUCE's "<Sans-Serif>", "<Serif>", "<Monospaced>", a file of the "fonts/"
// resource folder (loaded once), else an installed family; the installed families are listed (every
// installed font file opened) only for a name that is neither. Remembers under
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
    static bool IsJuceDefaultName(const std::string& name);
    static bool IsFontFile(const std::string& name);
    bool IsInstalledFamily(const std::string& name);

    std::map<std::string, juce::Font> mFonts;
    std::optional<juce::StringArray> mInstalledFamilies;
    std::unordered_map<std::string, std::string> mAliases;
};

}  // namespace Velmara::JuceVelmaraLib
