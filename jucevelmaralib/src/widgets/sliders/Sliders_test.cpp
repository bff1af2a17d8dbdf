/*
 * Tests slider creation from an XML element through the factory functions, up to the finished
 * widget or the reported error. The fixture turns on use recording, so a test can check both the
 * class that was made and the names left in the shared state; failed creations must leave none. A
 * mixin with a throwing reader is added to a copy of the library's tag set to check cleanup when a
 * reader fails. Other tests cover constants, styles, tooltips and registration of the view names.
 */
#include "jucevelmaralib/src/widgets/sliders/Sliders.h"

#include "jucevelmaralib/src/widgets/sliders/SliderCompositions.h"
#include "jucevelmaralib/src/widgets/sliders/testing/SliderTestSupport.h"

#include "jucevelmaralib/src/widgets/Tooltips/TextTooltipManager.h"
#include "jucevelmaralib/src/widgets/Tooltips/testing/FakeMessageDisplay.h"

#include "declarativecore/XmlErrors.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::Test::ErrorOf;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A mixin whose reader throws and whose parts are counted.
class ThrowingReader : public SliderFeature {
public:
    // Construction and destruction are counted separately, so a test can tell a mixin that was
    // never made from one that was made and then cleaned up. With copying deleted, no uncounted
    // copy can upset the balance.
    ThrowingReader() { ++constructed; }
    ~ThrowingReader() { ++destroyed; }
    ThrowingReader(const ThrowingReader&) = delete;
    ThrowingReader& operator=(const ThrowingReader&) = delete;
    void ReadXml(const XmlNode*, const std::string& title, DeclarativeUI::SShared&,
                 const DeclarativeUI::ParametersAttributes&)
    {
        // Throws for whatever element it is given, with the title in the text, so the test can see
        // that the title reached the mixin's reader.
        ThrowXmlError("(" + title + ") ThrowingReader: \"secondary\" missing", "test", 1);
    }

    // Shared by all instances and not reset on their own; a test that reads them sets both to zero
    // first.
    static inline int constructed = 0;
    static inline int destroyed = 0;
};

// The type string that selects the throwing mixin once its row is in a tag set.
struct ThrowingTag {
    static constexpr std::string_view kTypeName = "throwing";
};

}  // namespace

// Without this the mixin counts as not built and its row would hold null create functions. The
// unnamed namespace is closed around the two specializations because they must stand in the
// namespace that encloses the primary templates.
template <>
inline constexpr bool kSliderPartBuilt<ThrowingReader> = true;

// Takes the featureless traits as they are and switches on just the reader, so the composition
// calls ReadXml and needs nothing else from the mixin.
template <>
struct SliderFeatureTraits<ThrowingReader> : SliderFeatureTraits<WithNoFeature> {
    static constexpr bool reader = true;
};

namespace {

using Featureless = SliderComposer<ISlider, NoFeature, WithNoFeature>;

class SliderFactory : public Testing::SliderTest {
protected:
    // The tests read shared.usedComponents; with recording off it stays empty, as
    // RecordOffKeepsNothing checks.
    SliderFactory() { shared.recordUsedComponents = true; }

    // Calls CreateSlider directly, without the element name check of CreateSliderComponent. No
    // MIDI manager is passed, and "title" is the name that later shows up in error texts.
    std::unique_ptr<DeclarativeUI::SmartComponent> Create(const std::string& element,
                                                          const SliderTagSet& tags = LibrarySliderTagSet())
    {
        return CreateSlider(&Element(element), "title", nullptr, &shared, tags);
    }
    std::string CreateError(const std::string& element, const SliderTagSet& tags = LibrarySliderTagSet())
    {
        return ErrorOf([&] { Create(element, tags); });
    }
};

TEST_F(SliderFactory, PlainSliderElementMakesTheFeaturelessSlider)
{
    const auto slider = Create(R"(<slider param="p"/>)");
    auto* composed = dynamic_cast<Featureless*>(slider.get());
    ASSERT_NE(composed, nullptr);
    EXPECT_EQ(composed->GetViewType(), "slider");
    EXPECT_EQ(composed->GetFeatureType(), "");
    EXPECT_EQ(composed->GetAttributeValue("type").AsString(), "");
    // A slider without a type leaves the bare view name; a named type is appended to it, as in
    // "slider_slider" in the next test.
    EXPECT_THAT(shared.usedComponents, ElementsAre("ISlider", "slider"));
}

TEST_F(SliderFactory, SliderTypeOrEmptyTypeIsTheFeaturelessSlider)
{
    // Two spellings of the same class: an empty type and the type "slider" both give the
    // featureless composition, though they are recorded under different names.
    for (const char* element : {R"(<slider param="p" type=""/>)", R"(<slider param="p" type="slider"/>)"}) {
        const auto slider = Create(element);
        EXPECT_NE(dynamic_cast<Featureless*>(slider.get()), nullptr);
    }
    // Two sliders were made but "ISlider" is listed once, so a repeated name is not recorded
    // again.
    EXPECT_THAT(shared.usedComponents, ElementsAre("ISlider", "slider", "slider_slider"));
}

TEST_F(SliderFactory, UnknownViewsAndTypesAreReported)
{
    // The match is exact, so "Fader" fails where "fader" works. An unknown view alone is reported
    // as a view error, while an unknown view with a type is reported as an unknown pair of view
    // and type.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<slider param="p" type="Fader"/>)", "ISlider: slider unknown. view:'slider', type='Fader'"},
        {R"(<slider param="p" type="tsfader"/>)", "ISlider: slider unknown. view:'slider', type='tsfader'"},
        {R"(<slider param="p" type="randomfaderandtooltip"/>)",
         "ISlider: slider unknown. view:'slider', type='randomfaderandtooltip'"},
        {R"(<slider param="p" view="knob"/>)", "ISlider: view unknown:'knob'"},
        {R"(<slider param="p" view=""/>)", "ISlider: view unknown:''"},
        {R"(<slider param="p" view="knob" type="fader"/>)",
         "ISlider: slider unknown. view:'knob', type='fader'"}};
    for (const auto& [element, error] : cases)
        EXPECT_EQ(CreateError(element), error) << element;
    // None of the failed attempts may count as a use, so recording has to come after the class was
    // found.
    EXPECT_THAT(shared.usedComponents, IsEmpty());
}

TEST_F(SliderFactory, FaderAndMagneticRowsComposeTheBuiltKinds)
{
    const char* const views[] = {"slider", "softbar"};
    const char* const types[] = {"fader", "magnetic", "magneticfader"};
    for (const char* view : views) {
        for (const char* type : types) {
            // The one element text serves all three types: it carries both a fader size and a
            // zone, whichever of them a type reads.
            const auto slider = Create(std::string(R"(<slider param="p" fader-size="10" view=")") + view +
                                       R"(" type=")" + type + R"("><zone val-to="1"/></slider>)");
            auto* composed = dynamic_cast<ISlider*>(slider.get());
            ASSERT_NE(composed, nullptr) << view << " " << type;
            EXPECT_EQ(composed->GetViewType(), view);
            EXPECT_EQ(composed->GetFeatureType(), type);
            EXPECT_EQ(composed->GetAttributeValue("type").AsString(), type);
        }
    }
    // Here the view is the element name instead of a "view" attribute, the other way of choosing
    // it.
    const auto fader =
        Create(R"(<softbar param="p" type="magneticfader" fader-size="10"><zone val-to="1"/></softbar>)");
    EXPECT_FLOAT_EQ(dynamic_cast<ISlider&>(*fader).GetAttributeValue("fader-size").ToFloat(), 10.0f)
        << "the fader's entries follow the kind's table";
}

TEST_F(SliderFactory, ViewAndTypeConstantsAreResolved)
{
    // The error text shows the resolved "knob" in both places, which proves that the constant was
    // replaced before the lookup.
    shared.stringConstants["KIND"] = "knob";
    EXPECT_EQ(CreateError(R"(<slider param="p" view="${KIND}" type="${KIND}"/>)"),
              "ISlider: slider unknown. view:'knob', type='knob'");
}

TEST_F(SliderFactory, TypeFromTheStyleUnlessTheElementHasOne)
{
    // A type that does not exist is used on purpose: the error naming it shows that the style was
    // consulted. With type="slider" on the element the same style does no harm, so the element's
    // own type wins.
    shared.styles["Typed"].node = &Element(R"(<style type="nosuchtype"/>)");
    EXPECT_EQ(CreateError(R"(<slider param="p" predefined-style="Typed"/>)"),
              "ISlider: slider unknown. view:'slider', type='nosuchtype'");
    EXPECT_NE(Create(R"(<slider param="p" predefined-style="Typed" type="slider"/>)"), nullptr);
}

TEST_F(SliderFactory, MainParameterComesFirst)
{
    // The element's own parameter and its two multiple_params children give three entries, and
    // their order in the list is what counts.
    const auto slider = Create(R"(<slider param="p"><multiple_params title="a" param="a"/>
                                  <multiple_params title="b" param="b"/></slider>)");
    auto* composed = dynamic_cast<ISlider*>(slider.get());
    ASSERT_NE(composed, nullptr);
    std::vector<int> ids;
    for (const auto& entry : composed->GetParams())
        ids.push_back(entry.paramId);
    EXPECT_THAT(ids, ElementsAre(1, 2, 3));
}

TEST_F(SliderFactory, ElementWithoutParameterIsRefused)
{
    EXPECT_EQ(CreateError("<slider/>"), "title: a slider needs a main parameter (\"param\")");
    // The text "NO_PARAM" counts as no parameter at all and gives the same error as a missing
    // attribute.
    EXPECT_EQ(CreateError(R"(<slider param="NO_PARAM"/>)"),
              "title: a slider needs a main parameter (\"param\")");
    EXPECT_THAT(shared.usedComponents, IsEmpty());
}

TEST_F(SliderFactory, ThrowingReaderLeavesNoWidget)
{
    // The library's set is returned by const reference and shared, so the extra row goes into a
    // copy.
    SliderTagSet tags = LibrarySliderTagSet();
    tags.rows.push_back(MakeSliderTagRow<ThrowingTag, ThrowingReader>());
    ThrowingReader::constructed = ThrowingReader::destroyed = 0;
    std::unique_ptr<DeclarativeUI::SmartComponent> out;
    const std::string error = ErrorOf([&] {
        // Goes through CreateSliderComponent, because the test also checks that its output pointer
        // stays null when the reader throws.
        CreateSliderComponent(out, &Element(R"(<slider param="p" type="throwing"/>)"), "slider", "title",
                              nullptr, &shared, tags);
    });
    EXPECT_EQ(error, "(title) ThrowingReader: \"secondary\" missing");
    EXPECT_EQ(out, nullptr);
    // One construction and one destruction mean that the half-read slider was destroyed while the
    // exception passed through.
    EXPECT_EQ(ThrowingReader::constructed, 1);
    EXPECT_EQ(ThrowingReader::destroyed, 1);
    EXPECT_THAT(shared.usedComponents, IsEmpty());
}

TEST_F(SliderFactory, ApplicationCreatorRecordsCustomFeatures)
{
    // Starts from the library's rows, so the extra recorded name comes from the flag alone.
    SliderTagSet tags = LibrarySliderTagSet();
    tags.recordsCustomFeatures = true;
    Create(R"(<slider param="p"/>)", tags);
    EXPECT_THAT(shared.usedComponents, ElementsAre("ISlider", "custom_slider_features", "slider"));
}

TEST_F(SliderFactory, SlidersAskingForAParameterTooltipRegisterWithTheManager)
{
    struct Case {
        const char* element;
        bool registered;
        bool popup;
        bool description;
    };
    // Popup and description default to on. Turning off param-tooltip prevents the registration but
    // leaves both flags at their defaults, as the last case shows.
    const Case cases[] = {
        {R"(<slider param="p"/>)", true, true, true},
        {R"(<slider param="p" param-tooltip-popup="0" param-tooltip-desc="0"/>)", true, false, false},
        {R"(<slider param="p" param-tooltip="0"/>)", false, true, true},
    };
    Testing::FakeMessageDisplay display;
    DeclarativeUI::ParamTooltipManager manager(&display);
    shared.paramTooltipManager = &manager;
    for (const Case& c : cases) {
        // The slider is destroyed at the end of each pass, before the manager it registered with
        // goes out of scope.
        const auto slider = Create(c.element);
        auto& view = dynamic_cast<ISlider&>(*slider);
        EXPECT_EQ(manager.FindSource(slider.get()), c.registered ? &view : nullptr) << c.element;
        EXPECT_EQ(view.GetTooltipFlags().popup, c.popup) << c.element;
        EXPECT_EQ(view.GetTooltipFlags().description, c.description) << c.element;
    }
    // The manager is local while shared belongs to the fixture, so the pointer is cleared. The
    // creation that follows also shows that a slider can be made with no manager.
    shared.paramTooltipManager = nullptr;
    EXPECT_NE(Create(R"(<slider param="p"/>)"), nullptr);
}

TEST_F(SliderFactory, RecordOffKeepsNothing)
{
    shared.recordUsedComponents = false;
    Create(R"(<slider param="p"/>)");
    EXPECT_THAT(shared.usedComponents, IsEmpty());
}

TEST_F(SliderFactory, ComponentStepTakesOnlyViewNames)
{
    std::unique_ptr<DeclarativeUI::SmartComponent> out;
    // The name argument decides, not the element: a different case, a longer name and an unknown
    // view are all declined, and the output stays null.
    for (const char* name : {"Slider", "slider2", "knob"})
        EXPECT_FALSE(CreateSliderComponent(out, &Element("<x param=\"p\"/>"), name, "title", nullptr, &shared,
                                           LibrarySliderTagSet()))
            << name;
    EXPECT_EQ(out, nullptr);
    EXPECT_TRUE(CreateSliderComponent(out, &Element(R"(<slider param="p"/>)"), "slider", "t", nullptr,
                                      &shared, LibrarySliderTagSet()));
    EXPECT_NE(out, nullptr);
    EXPECT_TRUE(IsSliderViewName("curveslopeslider"));
    // "slider" is accepted by the component step above yet is not a view name for this check,
    // which covers the other eight.
    EXPECT_FALSE(IsSliderViewName("slider"));
}

TEST_F(SliderFactory, RegistersEveryViewName)
{
    DeclarativeUI::ComponentFactory factory;
    RegisterSliderComponents(factory);
    // Walks the same list of names that the lookup uses, so a view added there is checked here as
    // well.
    for (const std::string_view view : SliderViewNames())
        EXPECT_NE(factory.Find(view), nullptr) << view;
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
