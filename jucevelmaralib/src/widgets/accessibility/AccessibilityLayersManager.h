#pragma once

#include "jucevelmaralib/src/widgets/accessibility/AccessibilityLayer.h"
#include "jucevelmaralib/src/widgets/accessibility/Shortcut.h"

#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/UIBuilder/IAccessibilityLayers.h"

#include "declarativecore/SShared.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// The accessibility layers of one build: descriptions recorded while the "accessibilitylayer"
// elements are read, the layer tree built once the GUI is loaded, and the shortcut table.
class AccessibilityLayersManager : public DeclarativeUI::IAccessibilityLayers {
public:
    static constexpr const char* kRootName = "Main Layer";
    using Widget = DeclarativeUI::SmartComponent;
    // The builder's widget of a name (or its root under the root's name); null when unknown.
    using FindWidget = std::function<Widget*(const std::string&)>;

    // Without a showing test the toolkit's is used.
    explicit AccessibilityLayersManager(FindWidget findWidget,
                                        AccessibilityLayer::ShowingTest isShowing = {});
    ~AccessibilityLayersManager() override;

    // Records the layer (merged with an earlier declaration of the same name), gives its known
    // widgets their accessibility texts and registers their shortcuts. Throws CException.
    void ReadLayerNode(const XmlNode& element, const std::string& name, DeclarativeUI::SShared& shared,
                       const std::string& parentName = {}, int orderIndex = 0);
    void ReadTopLevelLayer(const XmlNode& element, const std::string& title,
                           DeclarativeUI::SShared& shared) override
    {
        ReadLayerNode(element, title, shared);
    }
    // Builds the layers that are the root or have a parent, and links them. Throws CException.
    void BuildLayers() override;

    AccessibilityLayer* GetLayer(const std::string& name) const;
    AccessibilityLayer* GetRoot() const { return mRoot; }
    // The widget whose shortcut the key press prints as; null when none.
    Widget* FindShortcut(const juce::KeyPress& key) const;

private:
    struct Description {
        std::string parentName;
        int orderIndex = 0;
        bool keepFocus = false;
        std::vector<std::string> widgets;
    };
    struct ShortcutEntry {
        Widget* widget = nullptr;
        Shortcut shortcut;
    };

    void ReadWidget(const XmlNode& child, const std::string& title, DeclarativeUI::SShared& shared);

    FindWidget mFindWidget;
    AccessibilityLayer::ShowingTest mIsShowing;
    std::map<std::string, Description> mDescriptions;
    std::map<std::string, std::unique_ptr<AccessibilityLayer>> mLayers;
    AccessibilityLayer* mRoot = nullptr;
    std::unordered_map<std::string, ShortcutEntry> mShortcuts;
};

// Makes the builders' accessibility layers: the builder's widgets by name, its root under the root's
// name.
void RegisterAccessibilityComponents(DeclarativeUI::ComponentFactory& factory);

}  // namespace Velmara::JuceVelmaraLib
