#pragma once

#include "jucevelmaralib/src/widgets/TextBoxes/TextRules.h"

#include "declarativecore/BasicShared.h"

#include <juce_graphics/juce_graphics.h>

#include <optional>
#include <string>

namespace Velmara::JuceVelmaraLib {

// The settings of a text box read from its element (and its predefined style).
struct TextBoxAttributes {
    TextDataType dataType = TextDataType::String;
    bool editable = false;
    bool useIBeamCursor = false;
    bool showScrollbar = false;
    int scrollbarWidth = -1;  // -1: the editor's own thickness
    bool multiline = false;
    bool returnStartsNewLine = false;
    bool immediateTextUpdate = true;
    juce::juce_wchar passwordChar = 0;
    int maxLength = 0;  // 0: no limit
    std::optional<juce::Colour> highlightColour;
    std::optional<juce::Colour> highlightedTextColour;
    std::optional<juce::Colour> focusedBorderColour;
    std::string emptyText;
    bool forceEmptyText = false;
    int discreteOffset = 0;
    bool justifyTextEditor = false;
    bool hideEditorIfNotFocused = false;
    bool dontEditOnSimpleClick = false;
    bool fitToText = false;
    // Built from an element, whose text looks (font and size) are read after the box's first
    // layout: the editor takes the text's font, and its indent from it, once they are read.
    bool looksReadAfterLayout = false;
};

// Reads the attributes; an unknown "data-type", a "password-char" of more than one character, an
// unset colour given to a colour attribute or a bad number throws CException.
TextBoxAttributes GetTextBoxAttribute(const XmlNode& node, const std::string& elementName,
                                      BasicShared& shared);

}  // namespace Velmara::JuceVelmaraLib
