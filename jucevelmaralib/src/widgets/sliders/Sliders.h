#pragma once

#include "jucevelmaralib/src/DeclarativeUI/MidiAssignable.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

#include "declarativecore/SShared.h"

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The slider factory: the view and type tables and the creators that turn a slider element into
// the composed slider class its view and type name.
namespace Velmara::JuceVelmaraLib {

inline constexpr std::size_t kSliderViewCount = 9;

using SliderCreateFunction = std::unique_ptr<DeclarativeUI::SmartComponent> (*)(
    const XmlNode* node, const std::string& title, DeclarativeUI::IMidiAssignmentManager* midiManager,
    DeclarativeUI::SShared* shared);

// One feature tag: its type string and the create function of its composition with each view's
// kind, in view order (null while the kind or a mixin is not built).
struct SliderTagRow {
    std::string_view type;
    std::array<SliderCreateFunction, kSliderViewCount> create{};
};

// The typed tags a creator accepts, in lookup order.
struct SliderTagSet {
    std::vector<SliderTagRow> rows;
    // The application's creator also records "custom_slider_features" for every slider.
    bool recordsCustomFeatures = false;
};

// The view strings in lookup order.
const std::array<std::string_view, kSliderViewCount>& SliderViewNames();
// The library's typed tags (every row of the tag table but NoFeature).
const SliderTagSet& LibrarySliderTagSet();

// True for the eight view names other than "slider" (exact comparison).
bool IsSliderViewName(std::string_view name);
// The NoFeature slider of the view's kind; null for an unknown view.
std::unique_ptr<DeclarativeUI::SmartComponent> CreateSliderWithoutFeature(
    std::string_view view, const XmlNode* node, const std::string& title,
    DeclarativeUI::IMidiAssignmentManager* midiManager, DeclarativeUI::SShared* shared);
// The slider of the view's kind and the type's tag; null for an unknown view or type.
std::unique_ptr<DeclarativeUI::SmartComponent> CreateSliderWithFeature(
    std::string_view view, std::string_view type, const SliderTagSet& tags, const XmlNode* node,
    const std::string& title, DeclarativeUI::IMidiAssignmentManager* midiManager,
    DeclarativeUI::SShared* shared);
// The slider element creator: the view (the element name, or "view" on a "slider" element) and
// the type pick the class; never null, an unknown pair throws CException. Records the use.
std::unique_ptr<DeclarativeUI::SmartComponent> CreateSlider(
    const XmlNode* node, const std::string& title, DeclarativeUI::IMidiAssignmentManager* midiManager,
    DeclarativeUI::SShared* shared, const SliderTagSet& tags);
// The builder's slider step: false (out untouched) unless the element name is "slider" or another
// view name; else the created slider is stored in out.
bool CreateSliderComponent(std::unique_ptr<DeclarativeUI::SmartComponent>& out, const XmlNode* node,
                           const std::string& elementName, const std::string& title,
                           DeclarativeUI::IMidiAssignmentManager* midiManager, DeclarativeUI::SShared* shared,
                           const SliderTagSet& tags);

// Adds the nine view names, created with the tag set (the library's unless given; the set must
// outlive the factory).
void RegisterSliderComponents(DeclarativeUI::ComponentFactory& factory,
                              const SliderTagSet& tags = LibrarySliderTagSet());

}  // namespace Velmara::JuceVelmaraLib
