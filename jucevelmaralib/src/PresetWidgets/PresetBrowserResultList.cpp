/*
 * Builds the browser's result list from its GUI element and finds the row of the loaded preset in
 * it. Creation reads the attributes and checks the preset manager and its database controller
 * before the list exists, then sets the options that depend on the manager and the GUI's
 * constants. Later calls reach the model through the list's own controller.
 */
#include "declarativecore/XMLUtils.h"
#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/PresetWidgets/PresetBrowserAccess.h"
#include "jucevelmaralib/src/PresetWidgets/PresetsResultList.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"

#include <climits>

namespace Velmara::JuceVelmaraLib {

namespace PresetBrowserResultListXml {

PresetsResultList::ColumnMode ReadColumnMode(const XmlNode& node, const XmlNode* style,
                                             const ConstantTable& numbers)
{
    // The first attribute wins: with both set to true the list shows names only.
    if (GetStyledBoolAttribute(&node, style, "display-only-preset-name", false, numbers))
        return PresetsResultList::ColumnMode::nameOnly;
    if (GetStyledBoolAttribute(&node, style, "display-only-two-columns", false, numbers))
        return PresetsResultList::ColumnMode::twoColumns;
    return PresetsResultList::ColumnMode::threeColumns;
}

// Playlists are on unless the GUI defines "IS_USING_PLAYLISTS" as something other than 1.
bool UsesPlaylists(const DeclarativeUI::SShared& shared)
{
    constexpr const char* kName = "IS_USING_PLAYLISTS";
    // A number takes precedence over a text of the same name. The number 2 turns playlists off; a
    // text must be exactly "1", so "01" turns them off too.
    if (const auto number = shared.numericConstants.Find(kName); number != shared.numericConstants.end())
        return number->second == 1.0;
    if (const auto text = shared.stringConstants.find(kName); text != shared.stringConstants.end())
        return text->second == "1";
    return true;
}

}  // namespace PresetBrowserResultListXml

std::unique_ptr<DeclarativeUI::SmartComponent> PresetBrowserResultList::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    namespace Xml = PresetBrowserResultListXml;
    ResultListAttributes attributes;
    SetResultListAttributes(creation.node, attributes, creation.shared, creation.title);
    const XmlNode* style = creation.shared.GetPredefinedStyleNode(&creation.node);
    const ConstantTable& numbers = creation.shared.numericConstants;
    const ColumnMode mode = Xml::ReadColumnMode(creation.node, style, numbers);
    IPresetManager& manager = RequirePresetBrowser(creation.builder);
    auto* browser = dynamic_cast<PresetBrowserController*>(manager.GetPresetBrowserController());
    // RequirePresetBrowser has ruled out a missing controller; this rejects one of another class.
    if (browser == nullptr)
        throw std::runtime_error(kNoPresetBrowserController);
    auto list = std::make_unique<PresetBrowserResultList>(
        creation.title, attributes, std::make_unique<PresetsResultListController>(manager, *browser), mode);
    list->SetRecommendationEnabled(manager.HasPresetRecommendations());
    list->SetFeaturedIconOffset(
        XMLUtils::GetBoundedIntAttribute(&creation.node, style, "featured-icon-middle-offset-x",
                                         kDefaultFeaturedIconOffset, INT_MAX, numbers));
    list->SetPlaylistsEnabled(Xml::UsesPlaylists(creation.shared));
    return list;
}

// Gives -1 when recommendations are off, the path has no key, or the preset is not among the
// results.
int PresetBrowserResultList::GetCurrentPresetRow() const
{
    PresetsResultListController& controller = GetController();
    if (!IsRecommendationEnabled())
        return -1;
    PresetBrowserModel& model = controller.GetModel();
    // The path comes from the manager, so the row follows the preset loaded there and not the
    // list's selection.
    const int key = model.GetPresetKeyFromPath(controller.GetManager().GetCurrentPresetPath());
    const auto& results = model.Results();
    for (std::size_t i = 0; i < results.size(); ++i)
        if (key != 0 && results[i].key == key)
            return static_cast<int>(i);
    return -1;
}

void PresetBrowserResultList::ShowAndFocus()
{
    // Visibility comes first, because JUCE gives the keyboard only to a component that is showing.
    setVisible(true);
    grabKeyboardFocus();
}

}  // namespace Velmara::JuceVelmaraLib
