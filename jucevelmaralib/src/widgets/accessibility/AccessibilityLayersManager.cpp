/*
 * Turns accessibilitylayer XML into linked AccessibilityLayer objects and a table from printed key
 * presses to widgets. ReadLayerNode comes first, called for a top-level element and recursively
 * for nested ones; it merges declarations by name into mDescriptions and applies widget texts and
 * shortcuts as it reads. BuildLayers then makes the layers from the descriptions, fills them and
 * links them. The registration installs a factory hook that creates a manager whose widget lookup
 * goes through the builder.
 */
#include "jucevelmaralib/src/widgets/accessibility/AccessibilityLayersManager.h"

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"

#include "basictools/core/CException.h"
#include "declarativecore/XMLUtils.h"

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr const char* kManager = "[AccessibilityLayersManager] ";

}  // namespace

AccessibilityLayersManager::AccessibilityLayersManager(FindWidget findWidget,
                                                       AccessibilityLayer::ShowingTest isShowing)
    : mFindWidget(std::move(findWidget)), mIsShowing(std::move(isShowing))
{
    // JUCE reports a component as showing only when it is visible inside a window on the desktop,
    // so a caller without such a window has to pass its own test.
    if (!mIsShowing)
        mIsShowing = [](const Widget& widget) { return widget.isShowing(); };
}

// The layers go first: they stop listening to their widgets.
AccessibilityLayersManager::~AccessibilityLayersManager() = default;

void AccessibilityLayersManager::ReadLayerNode(const XmlNode& element, const std::string& name,
                                               DeclarativeUI::SShared& shared, const std::string& parentName,
                                               int orderIndex)
{
    Description description{
        parentName,
        orderIndex,
        GetStyledBoolAttribute(&element, nullptr, "keep-focus", false, shared.numericConstants),
        {}};
    // Counts nested layers only, so widgets between them leave no gaps: two nested layers get 0
    // and 1.
    int nextChildIndex = 0;
    for (const XmlNode* child = element.first_node(); child != nullptr; child = child->next_sibling()) {
        if (child->type() != rapidxml::node_element)
            continue;
        const std::string elementName(child->name(), child->name_size());
        if (elementName != "smartcomponent" && elementName != "accessibilitylayer")
            throw CException(std::string(kManager) + "Unknown node " + elementName + " ",
                             "AccessibilityLayersManager::ReadLayerNode", __LINE__);
        const std::string title =
            shared.ResolveConstants(GetRequiredStyledStringAttribute(child, "title", nullptr, elementName));
        if (elementName == "smartcomponent") {
            description.widgets.push_back(title);
            ReadWidget(*child, title, shared);
        } else {
            ReadLayerNode(*child, title, shared, name, nextChildIndex++);
        }
    }
    // The first declaration of a name is stored whole, later ones only in part. An empty L2 nested
    // second in Main Layer, followed by a top-level L2 with widget d, ends with parent Main Layer,
    // order index 1 and widget d.
    const auto [found, inserted] = mDescriptions.try_emplace(name, description);
    if (inserted)
        return;
    Description& existing = found->second;
    // A later top-level declaration replaces the widget list and can switch keep-focus on but not
    // off. A later nested one sets just the place in the tree; its widget list is not kept.
    if (parentName.empty()) {
        existing.widgets = description.widgets;
        existing.keepFocus = existing.keepFocus || description.keepFocus;
    } else {
        existing.parentName = parentName;
        existing.orderIndex = orderIndex;
    }
}

// Runs during reading, so texts and shortcuts also take effect for a layer that BuildLayers leaves
// out.
void AccessibilityLayersManager::ReadWidget(const XmlNode& child, const std::string& title,
                                            DeclarativeUI::SShared& shared)
{
    Widget* widget = mFindWidget(title);
    // Not an error yet: BuildLayers looks the name up again and throws if the widget is still
    // unknown.
    if (widget == nullptr)
        return;
    const auto text = [&](const char* attribute) {
        return shared.ResolveConstants(GetStyledStringAttribute(&child, attribute, nullptr, ""));
    };
    std::string help = text("help");
    if (const std::string shortcutText = text("shortcut"); !shortcutText.empty()) {
        // Shortcut "Ctrl+Shift+S" with help "Saves" becomes "Shortcut: Ctrl+Shift+S . Saves".
        help = "Shortcut: " + shortcutText + " . " + help;
        ShortcutEntry entry{widget, {}};
        ParseShortcut(entry.shortcut, shortcutText);
        // The key follows the written order of the modifiers, while a press is looked up in the
        // order PrintShortcut uses. A shortcut written "Shift+Ctrl+K" is therefore not found by a
        // press that prints as "Ctrl+Shift+k".
        if (!mShortcuts.try_emplace(ShortcutKey(shortcutText), entry).second)
            throw CException(std::string(kManager) + "The shortcut " + shortcutText + " is already used ",
                             "AccessibilityLayersManager::ReadLayerNode", __LINE__);
    }
    widget->SetAccessibilityTexts(text("name"), text("description"), help, false);
}

// Creating, filling and linking are separate passes because the map is sorted by name and a child
// can come before its parent, as Inner does before Main Layer.
void AccessibilityLayersManager::BuildLayers()
{
    for (const auto& [name, description] : mDescriptions) {
        // A top-level layer that is not the root and is nested nowhere is dropped without an
        // error.
        if (description.parentName.empty() && name != kRootName)
            continue;
        auto layer = std::make_unique<AccessibilityLayer>(
            name, description.keepFocus, description.orderIndex, description.parentName,
            [this](const juce::KeyPress& key) { return FindShortcut(key); }, mIsShowing);
        // Names are unique in mDescriptions, so this fails only when BuildLayers has already run
        // on this manager.
        if (!mLayers.try_emplace(name, std::move(layer)).second)
            throw CException(
                std::string(kManager) + "The name " + name + " is already taken by an other layer ",
                "AccessibilityLayersManager::BuildLayers", __LINE__);
    }
    for (const auto& [name, layer] : mLayers) {
        const Description& description = mDescriptions.at(name);
        for (const std::string& widgetName : description.widgets) {
            Widget* widget = mFindWidget(widgetName);
            if (widget == nullptr)
                throw CException("[AccessibilityLayer] The component " + widgetName +
                                     ", child of the accessibility layer " + name + " has not been found.",
                                 "AccessibilityLayersManager::BuildLayers", __LINE__);
            // The current count as index appends, so the focus order is the declared order.
            // AddComponent throws when a title is listed twice.
            layer->AddComponent(widget, static_cast<int>(layer->GetComponents().size()));
        }
        // mRoot stays null when Main Layer is not declared or was nested in another layer.
        if (description.parentName.empty() && name == kRootName)
            mRoot = layer.get();
    }
    // A layer whose parent was dropped above finds no parent here and stays the root of its own
    // tree.
    for (const auto& [name, layer] : mLayers)
        if (AccessibilityLayer* parent = GetLayer(layer->GetParentName()))
            parent->AddChildLayer(*layer);
}

AccessibilityLayer* AccessibilityLayersManager::GetLayer(const std::string& name) const
{
    const auto found = mLayers.find(name);
    return found == mLayers.end() ? nullptr : found->second.get();
}

AccessibilityLayersManager::Widget* AccessibilityLayersManager::FindShortcut(const juce::KeyPress& key) const
{
    // The mask 7 keeps Shift (1), Ctrl (2) and Alt (4) and drops other flags, such as pressed
    // mouse buttons, that are no part of a shortcut. Ctrl+Shift gives 3.
    const auto found = mShortcuts.find(PrintShortcut(key.getKeyCode(), key.getModifiers().getRawFlags() & 7));
    return found == mShortcuts.end() ? nullptr : found->second.widget;
}

void RegisterAccessibilityComponents(DeclarativeUI::ComponentFactory& factory)
{
    // The builder is captured by reference and has to outlive the manager. Its root is asked for
    // at each lookup, so it may be set after the manager is made.
    factory.GetSharedServiceHooks().makeAccessibilityLayers = [](DeclarativeUI::UIBuilder& builder) {
        return std::make_unique<AccessibilityLayersManager>(
            [&builder](const std::string& name) -> DeclarativeUI::SmartComponent* {
                DeclarativeUI::SmartComponent* root = builder.GetRoot();
                if (root != nullptr && name == root->GetName())
                    return root;
                return builder.FindComponent(name);
            });
    };
}

}  // namespace Velmara::JuceVelmaraLib
