#pragma once

#include "jucevelmaralib/src/SmartComponent/IAccessibilityLayer.h"
#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"

#include <functional>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// A named group of widgets in focus order, with nested layers visited after its own widgets. Tab
// goes on in the parent after the last widget (or cycles inside with keep-focus while a widget
// shows) and wraps to the first widget of the tree at the end of the root.
class AccessibilityLayer : public DeclarativeUI::ISmartComponentListener,
                           public DeclarativeUI::IAccessibilityLayer {
public:
    using Widget = DeclarativeUI::SmartComponent;
    // Finds the widget a key press names as a shortcut; null when none.
    using ShortcutLookup = std::function<Widget*(const juce::KeyPress&)>;
    // Whether a widget shows on screen (the toolkit's test unless replaced).
    using ShowingTest = std::function<bool(const Widget&)>;

    AccessibilityLayer(std::string name, bool keepFocus, int orderIndex, std::string parentName,
                       ShortcutLookup shortcuts, ShowingTest isShowing);
    ~AccessibilityLayer() override;
    AccessibilityLayer(const AccessibilityLayer&) = delete;
    AccessibilityLayer& operator=(const AccessibilityLayer&) = delete;

    // Inserts at `index` (0 to the widget count); false for no widget or an index out of range.
    // Throws CException for a widget already in the layer.
    bool AddComponent(Widget* widget, int index);
    // The next widget in that direction; null when none.
    Widget* GetNextComponent(bool forward);
    std::vector<Widget*> GetComponents() const { return mWidgets; }
    std::vector<AccessibilityLayer*> GetChildLayers() const { return mChildren; }
    // Adds a child in order of its order index.
    void AddChildLayer(AccessibilityLayer& child);
    AccessibilityLayer* GetParentLayer() const { return mParent; }
    const std::string& GetName() const { return GetListenerName(); }
    const std::string& GetParentName() const { return mParentName; }
    int GetOrderIndex() const { return mOrderIndex; }

    // IAccessibilityLayer
    Widget* NextMember(Widget& member, bool forward) override;
    Widget* FirstMemberOfTree() override;
    void FocusGained(Widget& member) override;
    Widget* MemberForShortcut(const juce::KeyPress& key) override;

    // ISmartComponentListener
    void FocusGained(Widget* widget) override;
    void ComponentDeleted(Widget* widget) override;

private:
    // The first (last) widget of this layer's tree in Tab order.
    Widget* EdgeOfTree(bool forward);
    Widget* EnterChild(AccessibilityLayer& child, bool forward);
    bool HasShowingWidget() const;
    int IndexOf(const Widget* widget) const;
    void MakeCurrentUpwards();

    bool mKeepFocus = false;
    int mOrderIndex = 0;
    std::string mParentName;
    ShortcutLookup mShortcuts;
    ShowingTest mIsShowing;
    std::vector<Widget*> mWidgets;
    std::vector<AccessibilityLayer*> mChildren;
    AccessibilityLayer* mParent = nullptr;
    int mCurrentChild = 0;
    int mCurrentWidget = 0;
    bool mEnterAtEnd = false;
    bool mEnterChildAtEnd = false;
};

}  // namespace Velmara::JuceVelmaraLib
