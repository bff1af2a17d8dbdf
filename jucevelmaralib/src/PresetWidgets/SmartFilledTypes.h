#pragma once

#include "jucevelmaralib/src/PresetWidgets/SmartFilledComponent.h"

#include <juce_graphics/juce_graphics.h>

#include <map>
#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib {

// The type filter of the preset browser (element "smartfilledtypes", the grid's attributes, normally
// with "display-title-out-of-element" and "title-bounds"): a filter grid of preset types, each type
// carrying below its title a grid of its subtypes (flowing rows, padding 6, items 40 high, all shrunk
// down to half until the rows fit the type's cell) bound to the subtype category (its active
// filters include the subtypes picked). Tab moves between types, the arrow keys into the current
// type's subtypes.
class SmartFilledTypes : public SmartFilledComponent {
public:
    static constexpr int kSubgridWidth = 750;
    // The factor each try shrinks the subtypes by while their rows pass the room below the type's
    // title, and the smallest they take.
    static constexpr float kSubtypeFitStep = 0.9f, kSmallestSubtypeFit = 0.5f;

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    SmartFilledTypes(const std::string& name, Attributes attributes);

    // The grouped category whose group of each type the subtype grids show; not owned.
    void SetSubtypeSet(FilterSet* subtypes);
    // The subtype grid of the type, or null.
    SmartFilledComponent* GetSubtypeGrid(const std::string& type) const;
    int GetCurrentType() const { return mCurrentType; }

    // The types, then the subtype grids join the subtype set's views in its groups' order.
    void SetNames(const std::vector<std::string>& names, bool trackChanges, bool resetChanges) override;
    void DecorateItem(EditableButton& item, const std::string& type, bool selected, bool available) override;
    void PlaceItemExtras(int index) override;
    bool keyPressed(const juce::KeyPress& key) override;
    void FocusGained(DeclarativeUI::SmartComponent* component) override;
    // The type's title looks hovered with it; the subtype grids of the types that gain and lose the
    // highlight lose theirs.
    void HighlightItem(int index) override;

private:
    static Attributes SubtypeAttributes(Attributes attributes);
    SmartFilledComponent& SubtypeGridOf(const std::string& type);
    void FillSubtypes(SmartFilledComponent& grid, const std::string& type);
    // A subtype grid's scale: the type grid's, shrunk by the fit.
    struct FitScale : IScaleProvider {
        explicit FitScale(const SmartComponent& owner) : owner(owner) {}
        float GetScaleFactor() const override;
        IOpenGLRenderContext* GetOpenGLRenderContext() const override;
        const SmartComponent& owner;
        float fit = 1.0f;
    };
    // The grid placed in the room, shrunk until its subtypes fit it.
    void FitSubtypes(SmartFilledComponent& grid, juce::Rectangle<int> room);
    // The lowest bottom edge of the grid's shown subtypes; 0 without any.
    static int SubtypesBottom(const SmartFilledComponent& grid);
    void MoveTypeFocus(bool backward);
    void HighlightType(int index, bool on);
    // The subtype set keeps one view per group, in its groups' order (its active filters read them
    // so): the grids join it only when every group has its grid, else they read the set and fill
    // themselves.
    void RegisterGroupViews();

    Attributes mSubtypeAttributes;
    FilterSet* mSubtypes = nullptr;
    // Declared before the grids, which use them until they go.
    std::map<const SmartFilledComponent*, std::unique_ptr<FitScale>> mSubtypeScales;
    std::map<std::string, std::unique_ptr<SmartFilledComponent>> mSubtypeGrids;
    int mCurrentType = 0;
};

}  // namespace Velmara::JuceVelmaraLib
