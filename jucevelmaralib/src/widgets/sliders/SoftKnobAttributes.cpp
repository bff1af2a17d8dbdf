// The "softknob" attribute table: the slider's entries followed by the knob's, each reaching one
// field; a changed value is stored and the knob repaints.

#include "jucevelmaralib/src/widgets/sliders/SoftKnob.h"

#include "jucevelmaralib/src/Utils/AttributeValueAs.h"
#include "jucevelmaralib/src/graphics/PaintSettings.h"

#include <functional>

namespace Velmara::JuceVelmaraLib {

namespace {

// Adds the entries of one field type; `after` runs when a setter changed the field.
class KnobTableBuilder {
public:
    using Table = AttributesHolder::AttributeTable;

    // The table is held by reference and has to outlive the builder. The callback is copied into
    // the setters, so it may outlive the builder itself.
    KnobTableBuilder(Table& table, std::function<void(SoftKnob&)> after)
        : mTable(table), mAfter(std::move(after))
    {}

    // Registers one attribute of type T. The same locate function serves the getter and the
    // setter, so both reach the same field, and the default is stored in the descriptor without
    // being written to the knob here.
    template <typename T>
    KnobTableBuilder& Add(const std::string& name, T defaultValue, std::function<T&(SoftKnob&)> locate)
    {
        AttributesHolder::AttributeDescriptor descriptor;
        descriptor.defaultValue = AttributeValue(defaultValue);
        // The kind comes from the wrapped default, so the T given by the caller also decides which
        // kind the attribute has.
        descriptor.kind = descriptor.defaultValue.Kind();
        // locate takes a mutable knob, hence the const_cast; the getter itself only reads through
        // the reference. A holder that is not a SoftKnob makes the reference dynamic_cast throw
        // std::bad_cast.
        descriptor.getter = [locate](const AttributesHolder& holder) {
            return AttributeValue(locate(const_cast<SoftKnob&>(dynamic_cast<const SoftKnob&>(holder))));
        };
        // The callback is captured as a copy because the setter is stored in the table and runs
        // long after this builder is gone.
        descriptor.setter = [locate, after = mAfter](AttributesHolder& holder, const AttributeValue& value) {
            auto& knob = dynamic_cast<SoftKnob&>(holder);
            // The value is converted before the field is touched, so a conversion that throws
            // leaves the knob as it was.
            T converted = AttributeValueAs<T>(value);
            T& field = locate(knob);
            // Writing the value a field already holds ends here, which spares the knob the work of
            // the callback.
            if (field == converted)
                return;
            field = std::move(converted);
            after(knob);
        };
        mTable.AddAttribute(name, std::move(descriptor));
        return *this;
    }

    // An integer field whose written form `parse` reads.
    KnobTableBuilder& AddParsed(const std::string& name, int defaultValue,
                                std::function<int&(SoftKnob&)> locate,
                                std::function<int(const std::string&, const std::string&)> parse)
    {
        // The plain int entry is registered first to get its getter and setter, then stored again
        // under the same name with the parser added. This relies on the second AddAttribute taking
        // the place of the first.
        Add<int>(name, defaultValue, std::move(locate));
        // auto makes a copy, so the parser is added to a separate descriptor and the table changes
        // only through AddAttribute below.
        auto descriptor = *mTable.FindAttribute(name);
        descriptor.parser = [parse](const std::string& text, const std::string& owner) {
            return AttributeValue(parse(text, owner));
        };
        mTable.AddAttribute(name, std::move(descriptor));
        return *this;
    }

private:
    Table& mTable;
    std::function<void(SoftKnob&)> mAfter;
};

}  // namespace

// The table is built on the first call and then shared by all softknobs, since it is a static
// local. Its accessors must therefore work on the holder passed to them and not on the knob that
// happened to build it.
const AttributesHolder::AttributeTable& SoftKnob::GetAttributesTable() const
{
    static const AttributeTable table = [this] {
        AttributeTable built(ISlider::GetAttributesTable(), std::string(kViewName));
        KnobTableBuilder add(built, [](SoftKnob& knob) { knob.AfterSetting(); });
        using K = SoftKnob;
        // Colours with this default count as not set; the drawing code then derives a colour,
        // falls back to another one or skips the element.
        const juce::Colour none(kNoColour);
// The lambda spells out its reference return type, as a plain lambda would return a copy of the
// field and the setter could not write to it.
#define KNOB_FIELD(Type, name, defaultValue, member)                                                         \
    add.Add<Type>(name, defaultValue, [](K& k) -> Type& { return k.member; })
        // Radians clockwise from the top to the end of the sweep; the default is about 153
        // degrees.
        KNOB_FIELD(float, "angle", 2.6703539f, mAngle);
        // Sizes such as this one are proportions: the radius is a share of half the smaller side,
        // and the ring thickness a share of the resulting knob radius.
        KNOB_FIELD(float, "radius", 1.0f, mRadius);
        KNOB_FIELD(float, "ring-thickness", 0.4f, mRingThickness);
        KNOB_FIELD(bool, "ring-rounded-corners", false, mRingRoundedCorners);
        KNOB_FIELD(bool, "ring-discrete", false, mRingDiscrete);
        // Zero takes the number of dots from the painted parameter's item count.
        KNOB_FIELD(int, "ring-discrete-nb-values", 0, mRingDiscreteNbValues);
        KNOB_FIELD(float, "ring-discrete-values-radius", 10.0f, mRingDiscreteValuesRadius);
        KNOB_FIELD(float, "ring-outline-thickness", 0.0f, mRingOutlineThickness);
        KNOB_FIELD(bool, "ring-outline-3D", false, mRingOutline3D);
        KNOB_FIELD(juce::Colour, "ring-outline-color", juce::Colour(0xFF808080), mRingOutlineColour);
        KNOB_FIELD(float, "inner-ring-thickness", 0.133f, mInnerRingThickness);
        KNOB_FIELD(bool, "show-span-outline", false, mShowSpanOutline);
        KNOB_FIELD(float, "span-glow", 0.0f, mSpanGlow);
        KNOB_FIELD(float, "span-hover-glow", 0.0f, mSpanHoverGlow);
        // Measured in values, not pixels: 0.03 around a value of 0.5 covers 0.485 to 0.515.
        KNOB_FIELD(float, "value-marker-width", 0.03f, mValueMarkerWidth);
        KNOB_FIELD(bool, "value-marker-rounded", false, mValueMarkerRounded);
        KNOB_FIELD(bool, "bipolar", false, mBipolar);
        KNOB_FIELD(float, "center-size", 0.0f, mCenterSize);
        KNOB_FIELD(juce::Colour, "center-color", none, mCenterColour);
        KNOB_FIELD(juce::Colour, "center-hover-color", none, mCenterHoverColour);
        KNOB_FIELD(juce::Colour, "center-value-color", none, mCenterValueColour);
        KNOB_FIELD(juce::Colour, "center-value-min-color", none, mCenterValueMinColour);
        KNOB_FIELD(bool, "center-gradient", false, mCenterGradient);
        KNOB_FIELD(juce::Colour, "center-value-max-color", none, mCenterValueMaxColour);
        KNOB_FIELD(float, "center-value-thickness", 0.2f, mCenterValueThickness);
        // The length of the needle as a share of its reach; its stroke width comes from
        // center-value-thickness.
        KNOB_FIELD(float, "center-value-width", 0.6f, mCenterValueWidth);
        KNOB_FIELD(float, "center-value-start", 0.0f, mCenterValueStart);
        KNOB_FIELD(bool, "center-value-display-as-icon", false, mCenterValueDisplayAsIcon);
        KNOB_FIELD(std::string, "center-value-icon-text", DefaultIconText(), mCenterValueIconText);
        KNOB_FIELD(juce::Colour, "center-value-icon-color", none, mCenterValueIconColour);
        KNOB_FIELD(float, "center-value-icon-position", 1.0f, mCenterValueIconPosition);
        KNOB_FIELD(bool, "center-text-display", false, mCenterTextDisplay);
        KNOB_FIELD(bool, "center-text-display-value", false, mCenterTextDisplayValue);
        KNOB_FIELD(bool, "center-text-value-unit-display", false, mCenterTextValueUnitDisplay);
        KNOB_FIELD(bool, "center-text-value-display-mapping", true, mCenterTextValueDisplayMapping);
        KNOB_FIELD(bool, "center-text-auto-rotate", false, mCenterTextAutoRotate);
        KNOB_FIELD(std::string, "center-text", std::string(), mCenterText);
        // A negative size makes the text as high as the knob is wide.
        KNOB_FIELD(float, "center-text-size", 20.0f, mCenterTextSize);
        KNOB_FIELD(juce::Colour, "center-text-color", juce::Colour(0xFFFFFFFF), mCenterTextColour);
        KNOB_FIELD(bool, "rounded-center-value", false, mRoundedCenterValue);
        KNOB_FIELD(bool, "center-shadow", false, mCenterShadow);
        KNOB_FIELD(bool, "center-hover-shadow", false, mCenterHoverShadow);
        // Binds the attribute name as the third argument of ReadCenterLayer, giving the
        // two-argument form AddParsed wants. The captured pointer stays valid because the callers
        // pass string literals.
        const auto layer = [](const char* attribute) {
            return [attribute](const std::string& text, const std::string& owner) {
                return ReadCenterLayer(text, owner, attribute);
            };
        };
        add.AddParsed(
            "center-shadow-position", kUnderEverything, [](K& k) -> int& { return k.mCenterShadowPosition; },
            layer("center-shadow-position"));
        add.AddParsed(
            "center-position", kOverOutlinesRing, [](K& k) -> int& { return k.mCenterPosition; },
            layer("center-position"));
        // Adds the same ten entries for one outline, with p as the name of the thickness and the
        // prefix of the others.
        const auto family = [&](const std::string& p, OutlineFamily K::*member, bool gradientDefault) {
            // The two member pointers are captured by value, since the resulting accessor is kept
            // in the table after this lambda has returned. The generic parameter lets one helper
            // serve float, bool and colour fields.
            const auto of = [member](auto field) {
                return [ member, field ](K & k) -> auto&
                {
                    return (k.*member).*field;
                };
            };
            add.Add<float>(p, 0.0f, of(&OutlineFamily::thickness))
                .Add<float>(p + "-contrast", 0.1f, of(&OutlineFamily::contrast))
                .Add<bool>(p + "-gradient", gradientDefault, of(&OutlineFamily::gradient))
                .Add<bool>(p + "-gradient-follow-value", false, of(&OutlineFamily::gradientFollowValue))
                .Add<float>(p + "-gradient-size", 1.0f, of(&OutlineFamily::gradientSize))
                .Add<float>(p + "-gradient-angle", 0.0f, of(&OutlineFamily::gradientAngle))
                .Add<juce::Colour>(p + "-gradient-start-color", none, of(&OutlineFamily::gradientStartColour))
                .Add<juce::Colour>(p + "-gradient-end-color", none, of(&OutlineFamily::gradientEndColour))
                .Add<juce::Colour>(p + "-color", none, of(&OutlineFamily::colour))
                .Add<juce::Colour>(p + "-hover-color", none, of(&OutlineFamily::hoverColour));
        };
        // This outline is shaded by default, so its plain and hover colours take effect once the
        // gradient is turned off.
        family("center-outline", &K::mCenterOutline, true);
        family("center-outer-outline", &K::mCenterOuterOutline, false);
        family("center-extra-outline", &K::mCenterExtraOutline, false);
        KNOB_FIELD(juce::Colour, "border-hover-color", none, mBorderHoverColour);
        KNOB_FIELD(bool, "hover-color-on-ring", true, mHoverColourOnRing);
        KNOB_FIELD(juce::Colour, "max-angle-color", none, mMaxAngleColour);
        KNOB_FIELD(float, "bipolar-side-opacity", 1.0f, mBipolarSideOpacity);
        KNOB_FIELD(juce::Colour, "shadow-color", juce::Colour(0x90000000), mShadowColour);
        KNOB_FIELD(float, "shadow-offset-x-factor", 4.0f, mShadowOffsetXFactor);
        KNOB_FIELD(float, "shadow-offset-y-factor", 4.0f, mShadowOffsetYFactor);
        KNOB_FIELD(juce::Colour, "shadow-hover-color", juce::Colour(0x90000000), mShadowHoverColour);
#undef KNOB_FIELD
        add.AddParsed(
            "ring-inner-shadow-position", kAllArcs, [](K& k) -> int& { return k.mRingInnerShadowPosition; },
            &ReadRingShadowPosition);
        add.AddParsed(
            "ring-drop-shadow-position", kAllArcs, [](K& k) -> int& { return k.mRingDropShadowPosition; },
            &ReadRingShadowPosition);
        // The gradient entries bypass the builder and its callback, so the writable accessor asks
        // for the repaint itself. It may do so before the caller writes, because JUCE paints later
        // from the message loop.
        AddGradientAttributesOf(
            built, "ring-",
            [](const AttributesHolder& holder) -> const Gradient& {
                return dynamic_cast<const K&>(holder).mRingGradient;
            },
            [](AttributesHolder& holder) -> Gradient& {
                auto& knob = dynamic_cast<K&>(holder);
                knob.repaint();
                return knob.mRingGradient;
            });
        return built;
    }();
    return table;
}

}  // namespace Velmara::JuceVelmaraLib
