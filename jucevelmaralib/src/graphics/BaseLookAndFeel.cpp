/*
 * Keeps the colours, numbers, strings and fonts of a JUCE look and feel and lets XML change them.
 * The constructor seeds the known attribute names and default colours; InitFromXML then walks the
 * child nodes and follows xmlfile nodes into further files through LoadXmlFile. A callback decides
 * where a colour goes: BaseLookAndFeel sets its own JUCE colour ids, while ALookAndFeel stores it
 * in the shared AColour and refreshes its ids afterwards. Fonts come from the shared AFont, and
 * ALookAndFeel destroys both shared objects in its destructor.
 */
#include "jucevelmaralib/src/graphics/BaseLookAndFeel.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"
#include "basictools/xml/xml_tools.h"
#include "declarativecore/ParsedXmlFile.h"
#include "declarativecore/XMLUtils.h"
#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/graphics/AFont.h"
#include "jucevelmaralib/src/graphics/JuceShutdownRelease.h"
#include "jucevelmaralib/src/graphics/ResourcePath.h"

#include <cstdlib>
#include <utility>
#include <vector>

namespace Velmara::JuceVelmaraLib {
namespace {

constexpr const char* kLookAndFeelOrigin = "jucevelmaralib/src/graphics/BaseLookAndFeel";

// The named colours the look-and-feel file may set, and the JUCE colour ids each one sets.
const std::vector<std::pair<std::string, std::vector<int>>>& ColourIdTable()
{
    // One name may stand for several ids: combobox-text colours the text, the button and the arrow
    // together. A name added here becomes valid for BaseLookAndFeel's colour nodes, and
    // ALookAndFeel will also ask AColour for it on each InitFromXML.
    static const std::vector<std::pair<std::string, std::vector<int>>> table = {
        {"popupmenu-bg", {juce::PopupMenu::backgroundColourId}},
        {"popupmenu-text", {juce::PopupMenu::textColourId}},
        {"popupmenu-active-bg", {juce::PopupMenu::highlightedBackgroundColourId}},
        {"popupmenu-active-text", {juce::PopupMenu::highlightedTextColourId}},
        {"popupmenu-header-color", {juce::PopupMenu::headerTextColourId}},
        {"popupmenu-separator-color", {BaseLookAndFeel::kSeparatorColourId}},
        {"scrollbar-bg", {juce::ScrollBar::backgroundColourId}},
        {"scrollbar-thumb", {juce::ScrollBar::thumbColourId}},
        {"combobox-bg", {juce::ComboBox::backgroundColourId}},
        {"combobox-text",
         {juce::ComboBox::textColourId, juce::ComboBox::buttonColourId, juce::ComboBox::arrowColourId}},
    };
    return table;
}

void SetUpCloseButtonImage(juce::DrawableText& image, const juce::Font& iconFont, juce::Colour colour)
{
    image.setFont(iconFont.withHeight(60.0f), true);
    image.setBoundingBox(juce::Parallelogram<float>(juce::Rectangle<float>(0, 0, 60, 60)));
    image.setText(juce::String::charToString(static_cast<juce::juce_wchar>(0xE905)));
    image.setColour(colour);
}

std::string RequiredValue(const XmlNode& entry, const char* name)
{
    const XmlAttribute* attribute = entry.first_attribute(name);
    XMLUtils::GetAttributeRequired(kLookAndFeelOrigin, __LINE__, attribute, name, NameOf(entry));
    return std::string(ValueOf(*attribute));
}

}  // namespace

// The names seeded here are the complete set that constants and string nodes may change, since
// InitFromXML looks them up and throws for others. A new attribute therefore needs an entry in one
// of these maps before a file can set it.
BaseLookAndFeel::BaseLookAndFeel(std::string name)
    : mNumbers{{"combo-roundedcorner", 5.0f},
               {"combo-two-triangles", 0.0f},
               {"combo-txt-padding", 2.0f},
               {"scrollbar-roundedcorner", 0.0f},
               {"scrollbar-thumbindent", 2.0f},
               {"popupmenu-item-height", 32.0f},
               {"popupmenu-rounded-corner-size", 0.0f}},
      mStrings{{"popupmenu-font", "Inter-Regular.ttf"},
               {"popupmenu-tick-icon", ""},
               {"popupmenu-submenu-icon", ""}},
      mPopupMenuFont(juce::Font()),
      mName(std::move(name))
{
    const juce::Font icons = GetIconFont();
    SetUpCloseButtonImage(mCloseButtonImages[0], icons, juce::Colour(0xffffffffu));
    SetUpCloseButtonImage(mCloseButtonImages[1], icons, juce::Colour(0xffc4c4c4u));
    SetUpCloseButtonImage(mCloseButtonImages[2], icons, juce::Colour(0xff9f9f9fu));
    setUsingNativeAlertWindows(true);
    ApplyDefaultColours();
}

// The AColour values are read once into JUCE's ids, so a later change in AColour reaches this
// object only when the ids are set again, as ALookAndFeel::InitFromXML does.
void BaseLookAndFeel::ApplyDefaultColours()
{
    const AColour& named = *AColour::GetInstance();
    const std::pair<int, const char*> namedColours[] = {
        {juce::PopupMenu::backgroundColourId, "popupmenu-bg"},
        {juce::PopupMenu::headerTextColourId, "popupmenu-header-color"},
        {juce::PopupMenu::textColourId, "popupmenu-text"},
        {juce::PopupMenu::highlightedBackgroundColourId, "popupmenu-active-bg"},
        {juce::PopupMenu::highlightedTextColourId, "popupmenu-active-text"},
        {kSeparatorColourId, "popupmenu-separator-color"},
        {juce::ScrollBar::backgroundColourId, "scrollbar-bg"},
        {juce::ScrollBar::thumbColourId, "scrollbar-thumb"},
    };
    for (const auto& [id, name] : namedColours)
        setColour(id, named.GetColour(name));
    // Values are ARGB with alpha in the top byte, so 0x00000000 makes the combo box outline and
    // the slider's text box outline fully transparent instead of black.
    const std::pair<int, juce::uint32> fixedColours[] = {
        {juce::TextButton::buttonColourId, 0xff111111},
        {juce::TextButton::textColourOffId, 0xffffffff},
        {juce::TextButton::textColourOnId, 0xff99b9e7},
        {juce::ComboBox::outlineColourId, 0x00000000},
        {juce::Label::textColourId, 0xffd3d3d3},
        {juce::TextEditor::backgroundColourId, 0xff000000},
        {juce::TextEditor::outlineColourId, 0xff808080},
        {juce::TextEditor::focusedOutlineColourId, 0xffd3d3d3},
        {juce::TextEditor::shadowColourId, 0xff555555},
        {juce::TextEditor::highlightColourId, 0xffffffff},
        {juce::TextEditor::highlightedTextColourId, 0xff000000},
        {juce::TextEditor::textColourId, 0xffffffff},
        {juce::CaretComponent::caretColourId, 0xffffffff},
        {juce::TooltipWindow::backgroundColourId, 0xff103d6a},
        {juce::TooltipWindow::textColourId, 0xffd3d3d3},
        {juce::TooltipWindow::outlineColourId, 0xff9ae6ff},
        {juce::Slider::textBoxOutlineColourId, 0x00000000},
    };
    for (const auto& [id, argb] : fixedColours)
        setColour(id, juce::Colour(argb));
}

void BaseLookAndFeel::InitFromXML(const XmlNode* node, BasicShared& context)
{
    // Colours set this way stay with this object, and AColour isn't changed. The return inside the
    // loop leaves only the callback, so the walk over the nodes goes on; a name missing from the
    // table ends it with an exception.
    InitFromXML(node, context, [this](const std::string& name, juce::Colour colour) {
        for (const auto& [colourName, ids] : ColourIdTable())
            if (colourName == name) {
                for (const int id : ids)
                    setColour(id, colour);
                return;
            }
        throw CException(
            "Colour " + name + " is not a part of the colors available for look'n'feel customization.",
            kLookAndFeelOrigin, __LINE__);
    });
}

void BaseLookAndFeel::InitFromXML(const XmlNode* node, BasicShared& context, const ColourCallback& onColour)
{
    if (node == nullptr)
        return;
    // Nodes take effect one by one in document order, so for a repeated name the last value stays.
    // When a node throws, the changes made by those before it remain.
    for (const XmlNode* entry = node->first_node(); entry != nullptr; entry = entry->next_sibling()) {
        const std::string_view kind = NameOf(*entry);
        if (kind == "xmlfile") {
            LoadXmlFile(entry, context, onColour);
        } else if (kind == "user_togglebutton") {
            mJuceToggleDrawing = false;
        } else if (kind == "colour") {
            const std::string name = RequiredValue(*entry, "name");
            const XmlAttribute* value = entry->first_attribute("value");
            XMLUtils::GetAttributeRequired(kLookAndFeelOrigin, __LINE__, value, "value", kind);
            onColour(name, AColour::ColourFromXmlAttribute(value, context));
        } else if (kind == "constants") {
            const std::string name = RequiredValue(*entry, "name");
            const std::string value = RequiredValue(*entry, "value");
            const auto found = mNumbers.find(name);
            if (found == mNumbers.end())
                throw CException("Attribute " + name + " not initialized on lookandfeel CTOR",
                                 kLookAndFeelOrigin, __LINE__);
            // atof reads a leading number and ignores the rest: "12px" gives 12, and text without
            // a number gives 0 and no error. Constants aren't resolved in this value, unlike in
            // the string branch below.
            found->second = static_cast<float>(std::atof(value.c_str()));
        } else if (kind == "string") {
            const std::string name = RequiredValue(*entry, "name");
            const std::string value = RequiredValue(*entry, "value");
            const auto found = mStrings.find(name);
            if (found == mStrings.end())
                throw CException("Attribute " + name + " not initialized on lookandfeel <string>",
                                 kLookAndFeelOrigin, __LINE__);
            found->second = context.ResolveConstants(value);
        } else {
            throw CException("[XML] Invalid Node in LookAndFeel: " + std::string(kind), kLookAndFeelOrigin,
                             __LINE__);
        }
    }
}

void BaseLookAndFeel::LoadXmlFile(const XmlNode* node, BasicShared& context, const ColourCallback& onColour)
{
    const std::string name = context.ResolveConstants(RequiredValue(*node, "filename"));
    std::string folder;
    const bool found = ResourcePath::Find(name, folder, true);
    const std::string path = found ? folder + ResourcePath::Normalise(name) : std::string();
    LOG_INFO("gui", "Read xmlfilecomponent ", path);
    // A file that isn't found is only logged, with an empty path, and the look and feel keeps its
    // current values.
    if (!found)
        return;
    // link stays in scope until the function ends, so it is still held while the nested
    // InitFromXML runs and may meet further xmlfile nodes.
    const DeclarativeUI::IncludeChain::Link link = context.includeChain.Enter(path);
    const DeclarativeUI::ParsedXmlFile file(DeclarativeUI::ParsedXmlFile::kDefaultNodes, path,
                                            xml_tools::ReadFileContent(path));
    const XmlNode* root = file.GetRoot();
    if (root == nullptr || NameOf(*root) != "rootnode")
        root = nullptr;
    xml_tools::RequireNode(root, kLookAndFeelOrigin, __LINE__, "rootnode", "rootnode in file " + path);
    const ColourCallback callback = onColour;
    InitFromXML(root->first_node("lookandfeel"), context, callback);
}

// Only a CException leads to the fallback; other exceptions pass through. The constructor depends
// on this when it fetches the icon font: a CException from AFont is logged and construction goes
// on.
juce::Font BaseLookAndFeel::FontFromFile(const std::string& file, juce::Font fallback)
{
    try {
        return AFont::GetInstance()->GetFont(file);
    } catch (const CException& error) {
        LOG_ERROR("description", error.what());
        return fallback;
    }
}

juce::Font BaseLookAndFeel::GetFontAwesomeFont()
{
    return FontFromFile("fontawesome-webfont.ttf", juce::Font(15.0f));
}

juce::Font BaseLookAndFeel::GetIconFont()
{
    return FontFromFile("Velmara.ttf", juce::Font(15.0f));
}

juce::Font BaseLookAndFeel::GetPopupMenuFontFromAttributes()
{
    const float height = GetNumber("popupmenu-item-height");
    return FontFromFile(GetString("popupmenu-font"), juce::Font().withHeight(height)).withHeight(height);
}

void BaseLookAndFeel::ScalePopupMenuFont(float scale)
{
    // Starts from the attributes each time and not from the current popup font, so scales don't
    // build up: with the default height of 32, a scale of 1.5 gives 48 however often it is called.
    const juce::Font font = GetPopupMenuFontFromAttributes();
    SetPopupMenuFont(font.withHeight(font.getHeight() * scale));
}

void ScaleDefaultPopupMenuFont(float scale)
{
    // The pointer form of dynamic_cast gives null when the default look and feel is of another
    // class, and then nothing is scaled.
    if (auto* lookAndFeel = dynamic_cast<BaseLookAndFeel*>(&juce::LookAndFeel::getDefaultLookAndFeel()))
        lookAndFeel->ScalePopupMenuFont(scale);
}

ALookAndFeel::ALookAndFeel() : BaseLookAndFeel("")
{
    ReleaseWhenJuceShutsDown([] { DestroyInstance(); });
}

ALookAndFeel::~ALookAndFeel()
{
    AColour::DestroyInstance();
    AFont::DestroyInstance();
}

void ALookAndFeel::InitFromXML(const XmlNode* node, BasicShared& context)
{
    AColour& named = *AColour::GetInstance();
    // Names go to AColour without a check against ColourIdTable, so this callback doesn't itself
    // refuse a name that has no JUCE id, unlike the one in the base class.
    BaseLookAndFeel::InitFromXML(node, context, [&named](const std::string& name, juce::Colour colour) {
        named.SetColour(name, colour);
    });
    // Runs over the whole table, so ids whose names the XML left out are refreshed too, even for a
    // null node. An exception in the walk above skips this step, leaving new colours in AColour
    // and the old ones in the ids.
    for (const auto& [name, ids] : ColourIdTable())
        for (const int id : ids)
            setColour(id, named.GetColour(name));
}

void BaseLookAndFeel::CopyPropertiesFrom(const BaseLookAndFeel& other)
{
    // Colours, the close button images, the name and the popup menu font object stay untouched.
    // The font's file name and height do come across, but the font itself changes only after a
    // call such as ScalePopupMenuFont.
    mNumbers = other.mNumbers;
    mStrings = other.mStrings;
    mJuceToggleDrawing = other.mJuceToggleDrawing;
}

}  // namespace Velmara::JuceVelmaraLib
