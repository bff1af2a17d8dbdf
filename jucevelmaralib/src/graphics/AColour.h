#pragma once

#include "basictools/core/CSingleton.h"
#include "declarativecore/BasicShared.h"

#include <juce_graphics/juce_graphics.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Velmara::JuceVelmaraLib {

// The theme's named colours (menus, combo boxes, scroll bars, windows) and the colour-string
// grammar of every colour attribute. The grammar's names are the build context's colour
// constants, not this registry.
class AColour : public CSingleton<AColour> {
public:
    AColour();

    // The registered colour; an unknown name logs and gives opaque red.
    juce::Colour GetColour(const std::string& name) const;
    // Replaces the colour of an existing name; an unknown name throws and changes nothing.
    void SetColour(const std::string& name, juce::Colour colour);

    // Colour texts: "NAME", "{NAME}", "${NAME}", "NAME/alpha%", "mix(A,B,amount)", JUCE colour
    // names, "RRGGBB", "AARRGGBB" (with "#" or "0x"). Every error throws CException.
    static juce::Colour ParseColourString(BasicShared& context, std::string_view text);
    static std::optional<juce::Colour> FindColourConstant(const BasicShared& context, std::string_view text);
    static std::optional<juce::Colour> TryParseHexColour(std::string_view text);
    static juce::Colour ParseHexColour(std::string_view text);
    // The whole text as one hexadecimal number taken as 32-bit ARGB. Throws std::invalid_argument
    // ("invalid stoul argument") or std::out_of_range ("stoul argument out of range", also for a
    // value above 32 bits).
    static juce::Colour HexToColour(const std::string& text);
    // HexToColour, or transparent white (0x00ffffff) when it fails.
    static juce::Colour HexToColourOrTransparent(const std::string& text);

    // XML readers; the attribute is looked up on the node, then on its style node.
    static juce::Colour ColourFromXmlAttribute(const XmlAttribute* attribute, BasicShared& context);
    static juce::Colour ReadRequiredColourAttribute(const XmlNode* node, std::string_view name,
                                                    const XmlNode* style, BasicShared& context);
    static juce::Colour ReadColourAttribute(const XmlNode* node, std::string_view name, const XmlNode* style,
                                            juce::Colour defaultColour, BasicShared& context);
    static juce::Colour ReadPrefixedColourAttribute(const XmlNode* node, std::string_view name,
                                                    std::string_view prefix, const XmlNode* style,
                                                    juce::Colour defaultColour, BasicShared& context);
    static std::optional<juce::Colour> ReadOptionalColourAttribute(const XmlNode* node, std::string_view name,
                                                                   const XmlNode* style,
                                                                   BasicShared& context);
    static std::optional<juce::Colour> ReadOptionalPrefixedColourAttribute(const XmlNode* node,
                                                                           std::string_view name,
                                                                           std::string_view prefix,
                                                                           const XmlNode* style,
                                                                           BasicShared& context);

    // Installs the grammar as the build context's colour parser (colour constants, <with color>).
    static void InstallColourParser(BasicShared& context);

private:
    std::map<std::string, juce::Colour> mColours;
};

}  // namespace Velmara::JuceVelmaraLib
