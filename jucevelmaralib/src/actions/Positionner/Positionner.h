#pragma once

#include "jucevelmaralib/src/DeclarativeUI/BindingOwner.h"
#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/DeclarativeUI/SignalSlotRegistries.h"
#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

namespace DeclarativeUI {
struct ActionCreation;
}

// One positioned component of a layout: its left and top edges as fractions of the parent's size
// at build time, and whether the layout shows it.
struct PositionnerEntry {
    std::string componentName;
    DeclarativeUI::SmartComponent* component = nullptr;  // not owned
    float relativeX = 0.0f;
    float relativeY = 0.0f;
    bool visible = true;
};

struct PositionnerLayout {
    std::string name;
    std::vector<PositionnerEntry> entries;
};

// The action "positionner": named "layout" children place and show or hide components relative to
// the size of the "parent" component; the "layouts" list orders them by index. Each "component"
// child has "name", "x" or "center-x", "y" or "center-y" (expressions over the constants, where
// "PW"/"PH" are the parent's size) and "hide". Slot "UseLayout" (int), made on demand. With "param"
// the action is a PositionnerControlled. Message thread only.
class Positionner : public DeclarativeUI::ISmartComponentListener, public DeclarativeUI::Slots {
public:
    // Configuration faults (unknown components, duplicate names, an item without its layout, a
    // parameter of the wrong kind) throw CException.
    static std::unique_ptr<Positionner> Create(const DeclarativeUI::ActionCreation& creation);

    Positionner(const std::string& title, std::vector<PositionnerLayout> layouts,
                std::vector<std::string> items, DeclarativeUI::SmartComponent* parent);

    // Applies the layout the item list names at that index: each entry's component is shown or
    // hidden, then moved to its fractions of its own parent's size (truncated), keeping its size.
    // An index outside the list changes nothing.
    void UseLayout(int index);
    std::size_t GetItemCount() const { return mItems.size(); }

    // The parent is forgotten; a deleted component of a layout is left out from then on.
    void ComponentDeleted(DeclarativeUI::SmartComponent* component) override;
    bool RegisterSlotOnDemand(const std::string& name) override;

protected:
    DeclarativeUI::SmartComponent* Parent() const { return mParent; }

private:
    static void Place(DeclarativeUI::SmartComponent& component, const PositionnerEntry& entry);

    std::vector<PositionnerLayout> mLayouts;
    std::vector<std::string> mItems;
    DeclarativeUI::SmartComponent* mParent;
};

// A positionner whose layout is the item index of a discrete parameter with one item per entry of
// the list; it applies it when the parameter changes, when the parent is resized and once the
// interface is built.
class PositionnerControlled : public Positionner,
                              public DeclarativeUI::Signals,
                              private BindingOwner,
                              public DeclarativeUI::IViewControlled {
public:
    PositionnerControlled(const std::string& title, std::vector<PositionnerLayout> layouts,
                          std::vector<std::string> items, DeclarativeUI::SmartComponent* parent,
                          DeclarativeUI::IParameterControllerGenerator* generator,
                          const std::vector<int>& paramIds);

    void UpdateViewFromModel(std::uint32_t paramId) override;
    void Resized(DeclarativeUI::SmartComponent* component) override;
    void onAllGUILoaded() override;
    // Only the names of the parameter binding.
    bool RegisterSlotOnDemand(const std::string& name) override;
    bool RegisterSignalOnDemand(const std::string& name) override;

private:
    void ApplyParameter();
};

}  // namespace Velmara::JuceVelmaraLib
