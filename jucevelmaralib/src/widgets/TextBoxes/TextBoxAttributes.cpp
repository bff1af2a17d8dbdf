/*
 * Turns one element, with its predefined style as a second source, into a plain TextBoxAttributes
 * value. GetTextBoxAttribute looks up the style and the number constants once, then fills the
 * fields from them, partly through two helpers: one refuses the colour reserved for "not set", the
 * other gives a default for a missing number. Bad input leaves by exception, so a caller never
 * gets a half-filled value.
 */
#include "jucevelmaralib/src/widgets/TextBoxes/TextBoxAttributes.h"

#include "jucevelmaralib/src/graphics/AColour.h"

#include "basictools/core/CException.h"
#include "declarativecore/XMLUtils.h"

#include <climits>

namespace Velmara::JuceVelmaraLib {
namespace {

// TextBox starts its border colours with this same value, so an element that gave it could not be
// told from one that gave none.
constexpr juce::uint32 kUnsetAttributeColour = 0x00FFFFFF;

std::optional<juce::Colour> ReadSettableColour(const XmlNode& node, const XmlNode* style, const char* name,
                                               const std::string& elementName, BasicShared& shared)
{
    // A missing attribute stays an empty optional and passes. Only a colour that was given is
    // compared, alpha included: 00FFFFFF throws, 00000000 does not.
    const auto colour = AColour::ReadOptionalColourAttribute(&node, name, style, shared);
    if (colour && colour->getARGB() == kUnsetAttributeColour)
        VELMARA_THROW("Cannot use transparentwhite colour for attribute " + std::string(name) +
                      " on component " + elementName + " as it is the default value");
    return colour;
}

int ReadExpression(const XmlNode& node, const XmlNode* style, const char* name, int defaultValue,
                   const BasicShared& shared)
{
    // The value may be an expression ("2 + 1" gives 3); the cast drops any fraction.
    const auto value = GetStyledNumberAttribute(&node, name, style, shared.numericConstants);
    return value ? static_cast<int>(*value) : defaultValue;
}

}  // namespace

TextBoxAttributes GetTextBoxAttribute(const XmlNode& node, const std::string& elementName,
                                      BasicShared& shared)
{
    const XmlNode* style = shared.GetPredefinedStyleNode(&node);
    const ConstantTable& numbers = shared.numericConstants;
    const auto boolean = [&](const char* name, bool defaultValue) {
        return GetStyledBoolAttribute(&node, style, name, defaultValue, numbers);
    };
    TextBoxAttributes attributes;

    const std::string typeName = XMLUtils::GetAttributeString(shared, "data-type", &node, style, "string");
    const auto type = ParseTextDataType(typeName);
    if (!type)
        VELMARA_THROW(elementName + ": unknown data type '" + typeName + "'");
    attributes.dataType = *type;
    attributes.editable = boolean("editable", false);
    // On a box that is not editable the cursor attribute is not even read.
    attributes.useIBeamCursor = attributes.editable && boolean("use-ibeam-cursor", false);
    attributes.showScrollbar = boolean("show-scrollbar", false);
    attributes.scrollbarWidth = ReadExpression(node, style, "scrollbar-width", -1, shared);
    // Read without the number constants, unlike the flags that go through the lambda; "yes" fails
    // the build.
    attributes.multiline = GetStyledPlainBoolAttribute(&node, style, "multiline", false);
    // The presence of "multiline" decides here, not its value: without it,
    // "return-starts-new-line" is ignored.
    if (FindStyledAttribute(style, &node, "multiline"))
        attributes.returnStartsNewLine =
            GetStyledPlainBoolAttribute(&node, style, "return-starts-new-line", false);
    attributes.immediateTextUpdate = boolean("immediate-text-update", true);
    if (const XmlAttribute* password = FindStyledAttribute(style, &node, "password-char")) {
        const juce::String text =
            juce::String::fromUTF8(password->value(), static_cast<int>(password->value_size()));
        // sizeInBytes counts the terminator, so one UTF-16 unit makes 4 bytes. "*" passes; an
        // emoji has length 1 but needs two units, 6 bytes in all, and throws, as does an empty
        // value.
        const auto utf16 = text.toUTF16();
        if (text.length() != 1 || utf16.sizeInBytes() != 2 * sizeof(juce::CharPointer_UTF16::CharType))
            VELMARA_THROW(elementName + ": password-char: must be only one unicode character.");
        attributes.passwordChar = text[0];
    }
    attributes.maxLength = ReadExpression(node, style, "max-length", 0, shared);
    attributes.highlightColour = ReadSettableColour(node, style, "highlight-color", elementName, shared);
    attributes.highlightedTextColour =
        ReadSettableColour(node, style, "highlighted-text-color", elementName, shared);
    attributes.focusedBorderColour =
        ReadSettableColour(node, style, "focused-border-color", elementName, shared);
    attributes.emptyText = XMLUtils::GetAttributeString(shared, "empty-text", &node, style, "");
    attributes.forceEmptyText = boolean("force-empty-text", false);
    attributes.discreteOffset =
        XMLUtils::GetBoundedIntAttribute(&node, style, "discrete-offset", 0, INT_MAX, numbers);
    attributes.justifyTextEditor = boolean("justify-text-editor", false);
    attributes.hideEditorIfNotFocused = boolean("hide-editor-if-not-focused", false);
    attributes.dontEditOnSimpleClick = boolean("dont-edit-on-simple-click", false);
    attributes.fitToText = boolean("fit-to-text", false);
    // Set for every box read from an element; a TextBoxAttributes filled in by code keeps false
    // unless it sets this itself.
    attributes.looksReadAfterLayout = true;
    return attributes;
}

}  // namespace Velmara::JuceVelmaraLib
