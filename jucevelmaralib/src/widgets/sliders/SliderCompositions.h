#pragma once

// The composition classes of the tag table crossed with the views. Each view's compositions are
// instantiated in their own file (compositions/), which is also the library's precompiled header.

#include "jucevelmaralib/src/widgets/sliders/SliderComposer.h"
#include "jucevelmaralib/src/widgets/sliders/SliderPartsBuilt.h"
#include "jucevelmaralib/src/widgets/sliders/Sliders.h"

#include <array>
#include <memory>
#include <string_view>

namespace Velmara::JuceVelmaraLib {

// The feature tags: empty types that carry their type string.
#define SLIDER_TAG(Tag, typeString, ...)                                                                     \
    struct Tag {                                                                                             \
        static constexpr std::string_view kTypeName = typeString;                                            \
    };
#include "jucevelmaralib/src/widgets/sliders/SliderTagTable.inc"
#undef SLIDER_TAG

#define SLIDER_TAG(Tag, ...) +1
inline constexpr std::size_t kSliderTagCount = 0
#include "jucevelmaralib/src/widgets/sliders/SliderTagTable.inc"
    ;
#undef SLIDER_TAG

// Every composition of the table is instantiated once, in its kind's file of compositions/; a file
// that names one (the factory's table, a test) uses that instantiation instead of making its own.
#define SLIDER_TAG(Tag, typeString, ...)                                                                     \
    extern template class SliderComposer<ISlider, Tag, __VA_ARGS__>;                                         \
    extern template class SliderComposer<SoftBar, Tag, __VA_ARGS__>;                                         \
    extern template class SliderComposer<SoftKnob, Tag, __VA_ARGS__>;                                        \
    extern template class SliderComposer<SoftImageKnob, Tag, __VA_ARGS__>;                                   \
    extern template class SliderComposer<SlidingKnob, Tag, __VA_ARGS__>;                                     \
    extern template class SliderComposer<ImageSlider, Tag, __VA_ARGS__>;                                     \
    extern template class SliderComposer<TextSlider, Tag, __VA_ARGS__>;                                      \
    extern template class SliderComposer<ImageTextSlider, Tag, __VA_ARGS__>;                                 \
    extern template class SliderComposer<CurveSlopeSlider, Tag, __VA_ARGS__>;
#include "jucevelmaralib/src/widgets/sliders/SliderTagTable.inc"
#undef SLIDER_TAG

// The create function of one composition; null while the kind or a mixin is not built, so that
// the class is never named.
template <typename Kind, typename Tag, typename... Mixins>
constexpr SliderCreateFunction SliderCreatorOf()
{
    if constexpr (kSliderPartsBuilt<Kind, Mixins...>) {
        return &SliderComposer<Kind, Tag, Mixins...>::Create;
    } else {
        return nullptr;
    }
}

using SliderViewCreators = std::array<SliderCreateFunction, kSliderTagCount>;

// The create functions of one built kind, in tag-table order, defined in the kind's own file of
// compositions/ ("<Kind>Compositions.cpp", which a new kind adds).
template <typename Kind>
const SliderViewCreators& SliderCreatorsOfKind();

#define SLIDER_VIEW(Kind, view)                                                                              \
    template <>                                                                                              \
    const SliderViewCreators& SliderCreatorsOfKind<Kind>();
#include "jucevelmaralib/src/widgets/sliders/SliderViewTable.inc"
#undef SLIDER_VIEW

// The create functions of a kind; all null while the kind is not built.
template <typename Kind>
const SliderViewCreators& SliderCreatorsOfView()
{
    if constexpr (kSliderPartBuilt<Kind>) {
        return SliderCreatorsOfKind<Kind>();
    } else {
        static constexpr SliderViewCreators none{};
        return none;
    }
}

// An application row: the tag's compositions with every view's kind.
template <typename Tag, typename... Mixins>
SliderTagRow MakeSliderTagRow()
{
    return {
        Tag::kTypeName,
        {SliderCreatorOf<ISlider, Tag, Mixins...>(), SliderCreatorOf<SoftBar, Tag, Mixins...>(),
         SliderCreatorOf<SoftKnob, Tag, Mixins...>(), SliderCreatorOf<SoftImageKnob, Tag, Mixins...>(),
         SliderCreatorOf<SlidingKnob, Tag, Mixins...>(), SliderCreatorOf<ImageSlider, Tag, Mixins...>(),
         SliderCreatorOf<TextSlider, Tag, Mixins...>(), SliderCreatorOf<ImageTextSlider, Tag, Mixins...>(),
         SliderCreatorOf<CurveSlopeSlider, Tag, Mixins...>()}};
}

}  // namespace Velmara::JuceVelmaraLib
