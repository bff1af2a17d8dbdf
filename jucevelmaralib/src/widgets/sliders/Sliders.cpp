/*
 * Turns a slider element into a component by finding a create function in a grid of type strings
 * (rows) and views (columns). The grid is put together from the tag and view tables, and the row
 * with the empty type is kept apart from the library's tag set. CreateSlider works out view and
 * type from the element and its style, then looks in the given tag set or, without a type, in that
 * separate row. RegisterSliderComponents puts the same path behind the factory for each view name.
 * A null create function marks a combination that is not built and is handled like an unknown
 * name.
 */
#include "jucevelmaralib/src/widgets/sliders/Sliders.h"

#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"
#include "jucevelmaralib/src/midi/BasicMidiAssignmentManager.h"
#include "jucevelmaralib/src/widgets/sliders/SliderCompositions.h"

#include "declarativecore/XMLUtils.h"
#include "declarativecore/XmlErrors.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr const char* kSlidersOrigin = "widgets/sliders/Sliders";

// The view's index in the view table; kSliderViewCount when unknown.
std::size_t FindView(std::string_view view)
{
    const auto& names = SliderViewNames();
    return static_cast<std::size_t>(std::find(names.begin(), names.end(), view) - names.begin());
}

// Expands the same view table as SliderViewNames, so an index from FindView is valid for both. The
// entries point to one array per view, and a view that is not built has an array of nulls.
const std::array<const SliderViewCreators*, kSliderViewCount>& CreatorsByView()
{
#define SLIDER_VIEW(Kind, view) &SliderCreatorsOfView<Kind>(),
    static const std::array<const SliderViewCreators*, kSliderViewCount> creators{
#include "jucevelmaralib/src/widgets/sliders/SliderViewTable.inc"
    };
#undef SLIDER_VIEW
    return creators;
}

// The table's rows with their type strings, NoFeature among them.
std::vector<SliderTagRow> AllRows()
{
    std::vector<SliderTagRow> rows;
// The create functions start as null and are filled in below.
#define SLIDER_TAG(Tag, typeString, ...) rows.push_back({typeString, {}});
#include "jucevelmaralib/src/widgets/sliders/SliderTagTable.inc"
#undef SLIDER_TAG
    // Turns the arrays per view into rows per type. This works because each view's array is in
    // tag-table order, the order in which the rows were just added.
    for (std::size_t view = 0; view < kSliderViewCount; ++view)
        for (std::size_t row = 0; row < rows.size(); ++row)
            rows[row].create[view] = (*CreatorsByView()[view])[row];
    return rows;
}

const SliderTagRow& NoFeatureRow()
{
    static const SliderTagRow row = [] {
        std::vector<SliderTagRow> rows = AllRows();
        // The tag table must contain a row with an empty type string, as the search result is
        // dereferenced unchecked. The row is returned by copy, so it outlives the local vector.
        return *std::find_if(rows.begin(), rows.end(), [](const SliderTagRow& r) { return r.type.empty(); });
    }();
    return row;
}

}  // namespace

const std::array<std::string_view, kSliderViewCount>& SliderViewNames()
{
#define SLIDER_VIEW(Kind, view) view,
    static constexpr std::array<std::string_view, kSliderViewCount> names{
#include "jucevelmaralib/src/widgets/sliders/SliderViewTable.inc"
    };
#undef SLIDER_VIEW
    return names;
}

const SliderTagSet& LibrarySliderTagSet()
{
    static const SliderTagSet tags = [] {
        SliderTagSet set;
        // Dropping the row without a type means that an empty type finds nothing in this set.
        for (SliderTagRow& row : AllRows())
            if (!row.type.empty())
                set.rows.push_back(row);
        return set;
    }();
    return tags;
}

bool IsSliderViewName(std::string_view name)
{
    // The first view of the table answers false, as an unknown name does; CreateSliderComponent
    // accepts "slider" through its own test.
    const std::size_t view = FindView(name);
    return view != 0 && view < kSliderViewCount;
}

std::unique_ptr<DeclarativeUI::SmartComponent> CreateSliderWithoutFeature(
    std::string_view view, const XmlNode* node, const std::string& title,
    DeclarativeUI::IMidiAssignmentManager* midiManager, DeclarativeUI::SShared* shared)
{
    const std::size_t index = FindView(view);
    // The index is tested first, so an unknown view never reads past the end of the row.
    if (index == kSliderViewCount || !NoFeatureRow().create[index])
        return nullptr;
    return NoFeatureRow().create[index](node, title, midiManager, shared);
}

std::unique_ptr<DeclarativeUI::SmartComponent> CreateSliderWithFeature(
    std::string_view view, std::string_view type, const SliderTagSet& tags, const XmlNode* node,
    const std::string& title, DeclarativeUI::IMidiAssignmentManager* midiManager,
    DeclarativeUI::SShared* shared)
{
    const std::size_t index = FindView(view);
    if (index == kSliderViewCount)
        return nullptr;
    // The first row with this type wins if a tag set holds duplicates.
    const auto row = std::find_if(tags.rows.begin(), tags.rows.end(),
                                  [type](const SliderTagRow& r) { return r.type == type; });
    if (row == tags.rows.end() || !row->create[index])
        return nullptr;
    return row->create[index](node, title, midiManager, shared);
}

std::unique_ptr<DeclarativeUI::SmartComponent> CreateSlider(
    const XmlNode* node, const std::string& title, DeclarativeUI::IMidiAssignmentManager* midiManager,
    DeclarativeUI::SShared* shared, const SliderTagSet& tags)
{
    const XmlNode* style = shared->GetPredefinedStyleNode(node);
    const XmlAttribute* typeAttribute = FindStyledAttribute(style, node, "type");
    std::string view(NameOf(*node));
    // The view attribute counts only on an element named "slider". With view "softknob" such an
    // element gives a softknob, while a softbar element with the same attribute stays a softbar.
    if (const XmlAttribute* viewAttribute = FindStyledAttribute(style, node, "view");
        viewAttribute && view == "slider")
        view = shared->ResolveConstants(ValueOf(*viewAttribute));
    const std::string type = typeAttribute ? shared->ResolveConstants(ValueOf(*typeAttribute))
                                           : std::string();

    std::unique_ptr<DeclarativeUI::SmartComponent> slider;
    // Type "slider" is treated like a missing type and takes the row without a feature.
    if (!type.empty() && type != "slider") {
        slider = CreateSliderWithFeature(view, type, tags, node, title, midiManager, shared);
        // Null can mean an unknown view, an unknown type or a pair that is not built, so the
        // message gives both names.
        if (!slider)
            ThrowXmlError("ISlider: slider unknown. view:'" + view + "', type='" + type + "'", kSlidersOrigin,
                          __LINE__);
    } else {
        slider = CreateSliderWithoutFeature(view, node, title, midiManager, shared);
        if (!slider)
            ThrowXmlError("ISlider: view unknown:'" + view + "'", kSlidersOrigin, __LINE__);
    }
    shared->AddUsedComponent("ISlider");
    // Type "fader" with view "softknob" is recorded as "fader_softknob"; without a type it is just
    // "softknob".
    shared->AddUsedComponent(type.empty() ? view : type + "_" + view);
    if (tags.recordsCustomFeatures)
        shared->AddUsedComponent("custom_slider_features");
    return slider;
}

bool CreateSliderComponent(std::unique_ptr<DeclarativeUI::SmartComponent>& out, const XmlNode* node,
                           const std::string& elementName, const std::string& title,
                           DeclarativeUI::IMidiAssignmentManager* midiManager, DeclarativeUI::SShared* shared,
                           const SliderTagSet& tags)
{
    // On false, out is left untouched. On true it has been assigned by CreateSlider.
    if (elementName != "slider" && !IsSliderViewName(elementName))
        return false;
    out = CreateSlider(node, title, midiManager, shared, tags);
    return true;
}

void RegisterSliderComponents(DeclarativeUI::ComponentFactory& factory, const SliderTagSet& tags)
{
    // The registered functions hold the tag set by reference, so it has to live as long as the
    // factory may call them.
    for (const std::string_view view : SliderViewNames())
        factory.Register(view, [&tags](const DeclarativeUI::ComponentCreation& creation) {
            std::unique_ptr<DeclarativeUI::SmartComponent> slider;
            CreateSliderComponent(slider, &creation.node, creation.elementName, creation.title,
                                  creation.builder.GetMidiAssignmentManager(), &creation.shared, tags);
            return slider;
        });
}

}  // namespace Velmara::JuceVelmaraLib
