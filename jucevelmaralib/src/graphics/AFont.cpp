/*
 * Resolves a font name to a JUCE font and keeps the result. GetFont tries the cache first, then
 * uses the name as a typeface name or has LoadFont read a file, and stores the font and its alias
 * only after success. GetFontAlias uses the stored aliases to turn a font back into the name it
 * was requested by.
 */
#include "jucevelmaralib/src/graphics/AFont.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"
#include "basictools/xml/xml_tools.h"
#include "jucevelmaralib/src/graphics/JuceShutdownRelease.h"
#include "jucevelmaralib/src/graphics/ResourcePath.h"

#include <string>

namespace Velmara::JuceVelmaraLib {
namespace {

constexpr const char* kFontOrigin = "Velmara::JuceVelmaraLib::AFont::LoadFont";

}  // namespace

AFont::AFont()
{
    // The cached fonts hold JUCE typefaces, so the instance is registered for destruction at
    // JUCE's shutdown.
    ReleaseWhenJuceShutsDown([] { DestroyInstance(); });
}

juce::Font AFont::GetFont(const std::string& name)
{
    if (const auto cached = mFonts.find(name); cached != mFonts.end())
        return cached->second;
    juce::Font font;
    // The order of the tests decides the source: a file wins over an installed family of the same
    // name, and the families are not listed for it.
    if (IsJuceDefaultName(name) || (!IsFontFile(name) && IsInstalledFamily(name))) {
        font.setTypefaceName(juce::String(name));
    } else {
        // Also logged for a file that then loads normally, so this line alone does not mean
        // failure.
        LOG_INFO("gui", "Font ", name, " not available on the system");
        const juce::Typeface::Ptr typeface = LoadFont(name);
        if (typeface == nullptr) {
            LOG_ERROR("gui", "Font ", name, " could not be loaded.");
            // The default font is returned without being cached, so the next request tries to load
            // the file again.
            return juce::Font();
        }
        font = juce::Font(typeface);
    }
    // try_emplace keeps the first name when two requested names lead to the same typeface name.
    mAliases.try_emplace(font.getTypefaceName().toStdString(), name);
    mFonts.emplace(name, font);
    return font;
}

bool AFont::IsJuceDefaultName(const std::string& name)
{
    const juce::String typefaceName(name);
    return typefaceName == juce::Font::getDefaultSansSerifFontName() ||
           typefaceName == juce::Font::getDefaultSerifFontName() ||
           typefaceName == juce::Font::getDefaultMonospacedFontName();
}

bool AFont::IsFontFile(const std::string& name)
{
    std::string folder;
    return ResourcePath::Find("fonts/" + name, folder, false, true);
}

bool AFont::IsInstalledFamily(const std::string& name)
{
    // Listed once and then kept, so a family installed later is not noticed by this instance.
    if (!mInstalledFamilies)
        mInstalledFamilies = juce::Font::findAllTypefaceNames();
    return mInstalledFamilies->contains(juce::String(name));
}

juce::Typeface::Ptr AFont::LoadFont(const std::string& name)
{
    const std::string relative = "fonts/" + name;
    std::string folder;
    if (!ResourcePath::Find(relative, folder, true))
        throw CException("Font " + name + " not existing on folder fonts/", kFontOrigin, 125);
    const std::string path = folder + relative;
    // Must precede the read, so that a path in the wrong case is reported even where the file
    // system would open it.
    Check(path);
    // Read in one piece: a sanitized build reading a font character by character takes a tenth of
    // a second.
    const std::string bytes = xml_tools::ReadFileContent(path);
    // An empty file is treated like one that can't be read.
    if (bytes.empty())
        throw CException("Failed to open file " + path, kFontOrigin, 131);
    return juce::Typeface::createSystemTypefaceFor(bytes.data(), bytes.size());
}

std::string AFont::GetFontAlias(const juce::Font& font) const
{
    // A typeface that GetFont never stored has no alias and is reported by its own name.
    const std::string typefaceName = font.getTypefaceName().toStdString();
    const auto alias = mAliases.find(typefaceName);
    return alias != mAliases.end() ? alias->second : typefaceName;
}

}  // namespace Velmara::JuceVelmaraLib
