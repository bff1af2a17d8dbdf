// Reading a softknob element. The order of the reads matters: a default may be a value read just
// before, and the checks report the first failure in reading order.

#include "jucevelmaralib/src/widgets/sliders/SoftKnob.h"

#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/graphics/AFont.h"

#include "declarativecore/XMLUtils.h"
#include "declarativecore/XmlErrors.h"

#include <cfloat>
#include <climits>

namespace Velmara::JuceVelmaraLib {

// Bundles what an attribute read needs, so the passes below name just the attribute and the field.
// It holds pointers and references, so the string and shared state behind it must outlive it. The
// type of the field picks the Update overload and with it the parser. Update passes the field's
// current value as the default, so an absent attribute leaves the field as it was.
struct SoftKnob::ReadContext {
    const XmlNode* node;
    const XmlNode* style;
    DeclarativeUI::SShared& shared;
    const std::string& name;

    float Float(const char* attribute, float defaultValue) const
    {
        // FLT_MAX as the limit means no narrower range is applied here; a caller that needs one
        // checks the field after the read.
        return XMLUtils::GetBoundedFloatAttribute(node, style, attribute, defaultValue, FLT_MAX,
                                                  shared.numericConstants);
    }
    void Update(const std::string& attribute, float& field) const { field = Float(attribute.c_str(), field); }
    void Update(const std::string& attribute, int& field) const
    {
        // With INT_MAX as the limit, a huge count such as 2147483647 still arrives whole, and
        // ReadRing can clamp and log it.
        field =
            XMLUtils::GetBoundedIntAttribute(node, style, attribute, field, INT_MAX, shared.numericConstants);
    }
    bool Bool(const std::string& attribute, bool defaultValue) const
    {
        return GetStyledBoolAttribute(node, style, attribute, defaultValue, shared.numericConstants);
    }
    void Update(const std::string& attribute, bool& field) const { field = Bool(attribute, field); }
    juce::Colour Colour(const std::string& attribute, juce::Colour defaultValue) const
    {
        return AColour::ReadColourAttribute(node, attribute, style, defaultValue, shared);
    }
    void Update(const std::string& attribute, juce::Colour& field) const { field = Colour(attribute, field); }
    std::string Text(const char* attribute, const std::string& defaultValue) const
    {
        return XMLUtils::GetAttributeString(shared, attribute, node, style, defaultValue);
    }
    // Puts the knob's name before the text, as in "E: value of ...". Since __LINE__ is taken here,
    // the wording alone tells one failed check from another.
    [[noreturn]] void Fail(const std::string& message) const
    {
        ThrowXmlError(name + ": " + message, "widgets/sliders/SoftKnob", __LINE__);
    }
};

// Runs the three passes over one context. ReadRing must come before ReadCenter, which ends in the
// size rule and needs the ring thicknesses by then.
void SoftKnob::ReadXml(const XmlNode* node, DeclarativeUI::SShared& shared)
{
    // A named local, because the context keeps a reference to it through all three passes.
    const std::string name = GetName();
    ReadContext read{node, shared.GetPredefinedStyleNode(node), shared, name};
    ReadRing(read);
    ReadCenter(read);
    ReadCenterLook(read);
}

void SoftKnob::ReadRing(ReadContext& read)
{
    read.Update("angle", mAngle);
    // Falls back to the angle just read rather than to its own old value, so Update wouldn't do:
    // angle="2" alone gives 2 on both sides.
    mLeftAngle = read.Float("left-angle", mAngle);
    read.Update("radius", mRadius);
    mHoverRadius = read.Float("hover-radius", mRadius);
    // Unset is 0 here: the size rule derives it from the centre size.
    mRingThickness = read.Float("ring-thickness", 0.0f);
    Gradient::ReadAttributes(mRingGradient, read.node, read.style, read.shared, read.name, "ring-");
    read.Update("ring-gradient-fit", mRingGradientFit);
    read.Update("ring-rounded-corners", mRingRoundedCorners);
    read.Update("ring-discrete", mRingDiscrete);
    read.Update("ring-discrete-nb-values", mRingDiscreteNbValues);
    // The lower bound is INT_MIN, so just the upper end is limited: 2147483647 becomes 1024 and
    // one line is logged.
    mRingDiscreteNbValues = static_cast<int>(XMLUtils::ClampAttributeNumber(
        mRingDiscreteNbValues, INT_MIN, kMaxRingDiscreteValues, "ring-discrete-nb-values",
        "each value is one dot painted on every repaint"));
    read.Update("ring-discrete-values-radius", mRingDiscreteValuesRadius);
    read.Update("ring-outline-thickness", mRingOutlineThickness);
    read.Update("ring-outline-3D", mRingOutline3D);
    read.Update("ring-outline-color", mRingOutlineColour);
    read.Update("ring-hover-color", mRingHoverColour);
    // Copies the thickness before the size rule has run. If both attributes are absent, both
    // fields are 0 and the rule resolves each pair later.
    mHoverRingThickness = read.Float("hover-ring-thickness", mRingThickness);
    read.Update("inner-ring-thickness", mInnerRingThickness);
    read.Update("bipolar", mBipolar);
    read.Update("reverse-ring-drawing", mReverseRingDrawing);
    // Checked as soon as both flags are known, so this conflict is reported ahead of a bad span
    // further down.
    if (mBipolar && mReverseRingDrawing)
        read.Fail("bipolar and reverse-ring-drawing can't be used at the same time.");
    read.Update("show-span-outline", mShowSpanOutline);
    read.Update("span-glow", mSpanGlow);
    mSpanHoverGlow = read.Float("span-hover-glow", mSpanGlow);
    read.Update("value-marker-width", mValueMarkerWidth);
    read.Update("value-marker-rounded", mValueMarkerRounded);
    read.Update("background-value-span-min", mBackgroundSpanMin);
    // 0 is allowed and 1 is not. The test comes before the maximum is read, so with min="1.0" and
    // max="0" the minimum is the one reported.
    if (mBackgroundSpanMin < 0.0f || mBackgroundSpanMin >= 1.0f)
        read.Fail("value of background-value-span-min should be in [0;1[");
    read.Update("background-value-span-max", mBackgroundSpanMax);
    // The mirror of the range above: 1 is allowed and 0 is not.
    if (mBackgroundSpanMax <= 0.0f || mBackgroundSpanMax > 1.0f)
        read.Fail("value of background-value-span-max should be in ]0;1]");
    // Both ends may pass their own range and still leave no span, as with 0.5 and 0.5, hence the
    // strict comparison.
    if (mBackgroundSpanMin >= mBackgroundSpanMax)
        read.Fail("value of background-value-span-min should be strictly less than value of "
                  "background-value-span-max");
    // Exact comparison is enough, since 0 and 1 have exact float values. A minimum of 0.2 already
    // refuses the 3D outline.
    if (mRingOutline3D && (mBackgroundSpanMin != 0.0f || mBackgroundSpanMax != 1.0f))
        read.Fail("ring-outline-3D needs background-value-span-min 0 and background-value-span-max 1");
}

void SoftKnob::ReadCenter(ReadContext& read)
{
    read.Update("center-color", mCenterColour);
    read.Update("center-gradient", mCenterGradient);
    Gradient::ReadAttributes(mCenterGradientFill, read.node, read.style, read.shared, read.name, "center-");
    read.Update("center-hover-color", mCenterHoverColour);
    // Tested after the read, so a hover colour written as kNoColour counts as unset too and takes
    // the disc's plain colour.
    if (mCenterHoverColour.getARGB() == kNoColour)
        mCenterHoverColour = mCenterColour;
    read.Update("center-value-color", mCenterValueColour);
    // Both ends default to the needle colour read just above, so center-value-color alone colours
    // the whole range.
    mCenterValueMinColour = read.Colour("center-value-min-color", mCenterValueColour);
    mCenterValueMaxColour = read.Colour("center-value-max-color", mCenterValueColour);
    read.Update("center-value-thickness", mCenterValueThickness);
    read.Update("center-value-width", mCenterValueWidth);
    read.Update("center-value-start", mCenterValueStart);
    read.Update("center-text-display", mCenterTextDisplay);
    read.Update("center-text-display-value", mCenterTextDisplayValue);
    read.Update("center-text-value-unit-display", mCenterTextValueUnitDisplay);
    read.Update("center-text-value-display-mapping", mCenterTextValueDisplayMapping);
    read.Update("center-text-auto-rotate", mCenterTextAutoRotate);
    read.Update("center-text-size", mCenterTextSize);
    read.Update("center-text-color", mCenterTextColour);
    // The default is a fixed font name, not the current font, so a second read without the
    // attribute goes back to it.
    mCenterTextFont = AFont::GetInstance()->GetFont(read.Text("center-text-font", "Velmara.ttf"));
    mCenterText = read.Text("center-text", mCenterText);
    read.Update("center-value-display-as-icon", mCenterValueDisplayAsIcon);
    read.Update("center-value-icon-color", mCenterValueIconColour);
    mIconFont = AFont::GetInstance()->GetFont("Velmara.ttf");
    mCenterValueIconText = read.Text("center-value-icon-text", mCenterValueIconText);
    read.Update("center-value-icon-size", mCenterValueIconSize);
    read.Update("center-value-icon-position", mCenterValueIconPosition);
    read.Update("hittest-radius", mHitTestRadius);
    read.Update("rounded-center-value", mRoundedCenterValue);
    read.Update("center-size", mCenterSize);
    mHoverCenterSize = read.Float("hover-center-size", mCenterSize);
    // Has to follow the colour reads: center-color or center-value-color is enough to give the
    // knob a centre.
    UpdateHasCenter();
    // Comes last because it changes the sizes in place; the hover fallbacks above need the values
    // as read, with 0 still meaning unset.
    ApplySizeRule();
}

// Fills in whichever of disc size and ring thickness is 0 so that the two add up to 0.94. Both 0
// gives ring 0.4 and disc 0.54; disc 0.3 gives ring 0.64; ring 0.2 gives disc 0.74. If both are
// set they stay as they are, even when their sum is not 0.94.
void SoftKnob::ApplySizeRule()
{
    const auto bind = [](float& centre, float& ring) {
        if (centre == 0.0f) {
            // The ring must get its value first, because the disc is computed from it on the next
            // step.
            if (ring == 0.0f)
                ring = 0.4f;
            centre = 0.94f - ring;
        } else if (ring == 0.0f) {
            ring = 0.94f - centre;
        }
    };
    bind(mCenterSize, mRingThickness);
    // The hover pair is resolved on its own. With hover-center-size 0.6 and no thickness given,
    // the hover ring gets 0.34 while the resting pair keeps its own split.
    bind(mHoverCenterSize, mHoverRingThickness);
}

// Reads one outline from attributes that share a prefix; the bare prefix is the thickness itself.
// Fields default to their current values except where the last three parameters decide: whether
// the gradient is on, whether the hover colour follows the plain one, and which start colour
// applies.
void SoftKnob::ReadOutlineFamily(ReadContext& read, const std::string& prefix, OutlineFamily& family,
                                 bool gradientDefault, bool hoverFromColour,
                                 std::optional<juce::Colour> startColourDefault)
{
    family.thickness = read.Float(prefix.c_str(), family.thickness);
    read.Update(prefix + "-color", family.colour);
    // Needs the plain colour already updated, as it may serve as the default here.
    family.hoverColour =
        read.Colour(prefix + "-hover-color", hoverFromColour ? family.colour : family.hoverColour);
    family.contrast = read.Float((prefix + "-contrast").c_str(), family.contrast);
    family.gradient = read.Bool(prefix + "-gradient", gradientDefault);
    read.Update(prefix + "-gradient-follow-value", family.gradientFollowValue);
    family.gradientSize = read.Float((prefix + "-gradient-size").c_str(), family.gradientSize);
    family.gradientAngle = read.Float((prefix + "-gradient-angle").c_str(), family.gradientAngle);
    family.gradientStartColour = read.Colour(prefix + "-gradient-start-color",
                                             startColourDefault.value_or(family.gradientStartColour));
    read.Update(prefix + "-gradient-end-color", family.gradientEndColour);
}

// Turns a layer name into its constant by exact, case-sensitive match and throws on other text,
// for example "E: unknown center-position : 'middle'". It takes plain strings, so no ReadContext
// is needed to call it.
int SoftKnob::ReadCenterLayer(const std::string& text, const std::string& owner, const std::string& attribute)
{
    if (text == "under-everything")
        return kUnderEverything;
    if (text == "over-outlines")
        return kOverOutlines;
    if (text == "over-outlines-ring")
        return kOverOutlinesRing;
    ThrowXmlError(owner + ": unknown " + attribute + " : '" + text + "'", "widgets/sliders/SoftKnob",
                  __LINE__);
}

// Works like ReadCenterLayer, but the message doesn't name the attribute, so both ring shadow
// positions fail with the same wording.
int SoftKnob::ReadRingShadowPosition(const std::string& text, const std::string& owner)
{
    if (text == "all")
        return kAllArcs;
    if (text == "foreground")
        return kForegroundArcs;
    if (text == "background")
        return kBackgroundArcs;
    ThrowXmlError(owner + ": unknown ring shadow position : '" + text + "'", "widgets/sliders/SoftKnob",
                  __LINE__);
}

// A shadow is off unless its own attribute turns it on, whatever the record held before. The same
// prefix then selects its other attributes.
void SoftKnob::ReadShadowRecord(ReadContext& read, const std::string& prefix, ShadowEffect& shadow)
{
    shadow.enabled = read.Bool(prefix + "shadow", false);
    shadow.InitFromXML(read.node, read.style, read.shared, prefix);
}

void SoftKnob::ReadCenterLook(ReadContext& read)
{
    ReadOutlineFamily(read, "center-outline", mCenterOutline, true, true, std::nullopt);
    ReadOutlineFamily(read, "center-outer-outline", mCenterOuterOutline, false, false, std::nullopt);
    // Read after the outer outline, whose final gradient start colour is the default for this one.
    ReadOutlineFamily(read, "center-extra-outline", mCenterExtraOutline, false, false,
                      mCenterOuterOutline.gradientStartColour);
    read.Update("center-shadow", mCenterShadow);
    mCenterHoverShadow = read.Bool("center-hover-shadow", mCenterShadow);
    // Parses just when the attribute gives some text; otherwise the field keeps its layer, as
    // ReadCenterLayer would throw.
    const auto layer = [&](const char* attribute, int& field) {
        const std::string text = read.Text(attribute, {});
        if (!text.empty())
            field = ReadCenterLayer(text, read.name, attribute);
    };
    layer("center-shadow-position", mCenterShadowPosition);
    layer("center-position", mCenterPosition);
    read.Update("shadow-color", mShadowColour);
    read.Update("shadow-offset-x-factor", mShadowOffsetXFactor);
    read.Update("shadow-offset-y-factor", mShadowOffsetYFactor);
    read.Update("center-shadow-size", mCenterShadowSize);
    mShadowHoverColour = read.Colour("shadow-hover-color", mShadowColour);
    read.Update("border-hover-color", mBorderHoverColour);
    read.Update("hover-color-on-ring", mHoverColourOnRing);
    read.Update("max-angle-color", mMaxAngleColour);
    read.Update("bipolar-side-opacity", mBipolarSideOpacity);
    read.Update("center-noise", mCenterNoise);
    // The texture is required just when noise is on: center-noise="1" without it throws, while a
    // knob without noise ignores both texture and alpha.
    if (mCenterNoise) {
        const std::string texture = XMLUtils::GetRequiredStringAttribute(read.shared, "center-noise-texture",
                                                                         read.node, read.style, read.name);
        SetImageAttribute(texture, true, "center-noise-texture");
        read.Update("center-noise-alpha", mCenterNoiseAlpha);
    }
    read.Update("features-intercept-center", mFeaturesInterceptCenter);
    const auto shadowPosition = [&](const char* attribute, int& field) {
        const std::string text = read.Text(attribute, {});
        if (!text.empty())
            field = ReadRingShadowPosition(text, read.name);
    };
    shadowPosition("ring-inner-shadow-position", mRingInnerShadowPosition);
    shadowPosition("ring-drop-shadow-position", mRingDropShadowPosition);
    ReadShadowRecord(read, "ring-inner-", mRingInnerShadow);
    ReadShadowRecord(read, "ring-drop-", mRingDropShadow);
    ReadShadowRecord(read, "center-value-drop-", mCenterValueDropShadow);
    // Which of these is an inner shadow is fixed by its role, so the flags are set after the
    // records are read and override what reading left there.
    mCenterValueDropShadow.inner = false;
    mRingInnerShadow.inner = true;
}

}  // namespace Velmara::JuceVelmaraLib
