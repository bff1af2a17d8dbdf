/*
 * Turns the attributes of a "graduation" element into a range, steps and a look, and paints the
 * ticks and labels. Create reads the attributes once; Compute then derives mMarks from the range,
 * the steps and the current size, and the draw methods merely read mMarks. Marks are held in
 * pixels, so a change of size, scale factor, range or steps shows up after the next Compute, which
 * runs when loading ends and at each layout.
 */
#include "jucevelmaralib/src/widgets/smallwidgets/GraduationComponent.h"

#include "jucevelmaralib/src/graphics/AColour.h"

#include "basictools/core/CException.h"
#include "basictools/math/mapping/FormatFloat.h"
#include "basictools/math/mapping/MappingFactory.h"
#include "declarativecore/IParameterController.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <array>
#include <cfloat>
#include <climits>
#include <cmath>
#include <utility>

namespace Velmara::JuceVelmaraLib {

namespace {

// The names are compared as whole strings with the "style" attribute, case included; a new Style
// needs an entry here before a layout can select it.
constexpr std::array<std::pair<const char*, GraduationComponent::Style>, 4> kStyles = {{
    {"bottom-to-top", GraduationComponent::Style::BottomToTop},
    {"top-to-bottom", GraduationComponent::Style::TopToBottom},
    {"left-to-right", GraduationComponent::Style::LeftToRight},
    {"right-to-left", GraduationComponent::Style::RightToLeft},
}};

}  // namespace

GraduationComponent::GraduationComponent(const std::string& name) : SmartComponent(name)
{
    // Holds for a scale constructed directly. In one built by Create, ReadAttributes either
    // replaces this value or clears it.
    mSteps.subStep = 0.05f;
}

std::unique_ptr<DeclarativeUI::SmartComponent> GraduationComponent::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    auto scale = std::make_unique<GraduationComponent>(creation.title);
    scale->ReadAttributes(creation.node, creation.shared.GetPredefinedStyleNode(&creation.node),
                          creation.shared);
    return scale;
}

// Takes the range from one of two sources, a parameter or the mapping attributes, and throws when
// both are given. With neither, mRange keeps its default.
void GraduationComponent::ReadRange(const XmlNode& node, const XmlNode* style, DeclarativeUI::SShared& shared)
{
    const std::string param = XMLUtils::GetAttributeString(shared, "param", &node, style, "");
    if (!param.empty()) {
        const std::uint32_t id = shared.GetParamIdByName(param, GetName());
        std::unique_ptr<IParameterController> controller(
            shared.controllerGenerator->CreateParameterController(id, this, nullptr));
        // The controller lives to the end of this block and serves just to fetch the range, so the
        // scale gets no later updates through it.
        mRange = controller->GetMappedRange();
    }
    const std::string type = XMLUtils::GetAttributeString(shared, "mapping-type", &node, style, "");
    const auto min = GetStyledNumberAttribute(&node, "mapping-min", style, shared.numericConstants);
    const auto max = GetStyledNumberAttribute(&node, "mapping-max", style, shared.numericConstants);
    // One of the three attributes is enough to define an own range, the others falling back to
    // linear, 0 and 1: mapping-min="-60" alone gives a linear range from -60 to 1.
    if (!type.empty() || min || max) {
        if (!param.empty())
            VELMARA_THROW("Graduation component " + GetName() +
                          ": can't define mapping-type, mapping-min or mapping-max if param is defined.");
        mRange = MappingTools::MappedRange();
        mRange.SetMapping(MappingTools::CreatePotardMapping(type.empty() ? "linear" : type));
        mRange.mMin = static_cast<float>(min.value_or(0.0));
        mRange.mMax = static_cast<float>(max.value_or(1.0));
    }
    // Applied last so that it overrides the precision of either source, a parameter's range
    // included. A fraction is cut off: 1.9 gives 1.
    if (const auto precision =
            GetStyledNumberAttribute(&node, "mapping-precision", style, shared.numericConstants))
        mRange.mPrecision = mRange.mFinePrecision = static_cast<int>(*precision);
}

void GraduationComponent::ReadAttributes(const XmlNode& node, const XmlNode* style,
                                         DeclarativeUI::SShared& shared)
{
    const ConstantTable& constants = shared.numericConstants;
    // Hands in the member's current value as the default, so the defaults stay in the class
    // definitions and are not repeated here.
    const auto number = [&](const char* attribute, float value) {
        return static_cast<float>(
            GetBoundedNumberAttribute(&node, style, attribute, constants, value, FLT_MAX));
    };
    mPadding =
        static_cast<int>(GetBoundedNumberAttribute(&node, style, "padding", constants, mPadding, INT_MAX));
    ReadRange(node, style, shared);
    mSteps.step = number("graduation-step", mSteps.step);
    // Read without the helper above because absence has its own meaning here: it clears the
    // constructor's value, and the scale then has no sub-graduations.
    if (const auto sub = GetStyledNumberAttribute(&node, "sub-graduation-step", style, constants))
        mSteps.subStep = static_cast<float>(*sub);
    else
        mSteps.subStep.reset();
    mSteps.factor = number("factor", mSteps.factor);
    mSteps.minDistance = number("min-distance", mSteps.minDistance);
    mSteps.subMinDistance = number("sub-graduation-min-distance", mSteps.subMinDistance);
    const std::string styleText =
        XMLUtils::GetAttributeString(shared, "style", &node, style, "bottom-to-top");
    // The projection yields a character pointer, but the other side is a std::string, so the text
    // is compared and not the address.
    const auto named = std::ranges::find(kStyles, styleText, [](const auto& entry) { return entry.first; });
    if (named == kStyles.end())
        VELMARA_THROW("Graduation component " + GetName() + ": unknown style '" + styleText + "'.");
    mStyle = named->second;
    mDrawText = GetStyledBoolAttribute(&node, style, "draw-text", mDrawText, constants);
    mLineWidth = number("graduation-line-width", mLineWidth);
    mSubLineWidth = number("sub-graduation-line-width", mSubLineWidth);
    // The default is half the line width read just above, so this must come after it: a width of 6
    // gives a distance of 3.
    mLineDistance = number("graduation-line-distance", mLineWidth / 2.0f);
    mColour = AColour::ReadOptionalColourAttribute(&node, "graduation-color", style, shared);
}

void GraduationComponent::UpdateAfterChildrenLoading()
{
    // Without "graduation-color" the text colour is stored once at this point. A later change of
    // the text colour therefore reaches the labels, which ask for it at each paint, but not the
    // ticks.
    if (!mColour)
        mColour = Text().GetTextColour();
    Compute();
}

void GraduationComponent::LayoutOwnedChildren()
{
    SmartComponent::LayoutOwnedChildren();
    // Tick positions depend on the component's size, so marks kept from an earlier layout would no
    // longer span the axis.
    Compute();
}

void GraduationComponent::Compute()
{
    const float s = GetScaleFactor();
    const float extent = static_cast<float>(IsVertical() ? getHeight() : getWidth());
    // Padding and least distances are given unscaled and multiplied here, while the extent is used
    // as it is. With a height of 200, a padding of 10 and a scale factor of 2, the axis starts at
    // 20 and is 160 long.
    const float padding = static_cast<float>(mPadding) * s;
    const bool ascending = mStyle == Style::TopToBottom || mStyle == Style::LeftToRight;
    // Scales a copy: multiplying mSteps itself would apply the factor again at each layout.
    GraduationSteps steps = mSteps;
    steps.minDistance *= s;
    steps.subMinDistance *= s;
    mMarks = ComputeGraduations(mRange, steps, {padding, extent - 2.0f * padding, ascending});
}

std::string GraduationComponent::LabelOf(const Graduation& graduation) const
{
    // The value already includes the label factor, so it must not be multiplied again.
    return FormatFloat(graduation.value, mRange.mPrecision);
}

juce::Rectangle<int> GraduationComponent::GetLabelArea() const
{
    const juce::Rectangle<int> bounds = getLocalBounds();
    if (!IsVertical())
        return bounds;
    const float s = GetScaleFactor();
    // Each product is truncated separately, as DrawVertical does with the tick length, so the
    // label area starts exactly the line distance after the tick. A width of 8 and a distance of 4
    // at scale 1.5 give 12 + 6 = 18 pixels.
    const int ticks = static_cast<int>(mLineWidth * s) + static_cast<int>(mLineDistance * s);
    const juce::Justification justification(Text().GetJustification());
    if (justification.testFlags(juce::Justification::left))
        return bounds.withTrimmedLeft(ticks);
    if (justification.testFlags(juce::Justification::right))
        return bounds.withTrimmedRight(ticks);
    // With neither flag the ticks stand at both edges and the labels keep the full width between
    // and over them.
    return bounds;
}

void GraduationComponent::Draw(juce::Graphics& g)
{
    SmartComponent::Draw(g);
    if (IsVertical())
        DrawVertical(g);
    else
        DrawHorizontal(g);
}

void GraduationComponent::DrawHorizontal(juce::Graphics& g) const
{
    const juce::Font font = Text().GetFont();
    g.setFont(font);
    const juce::Justification justification(Text().GetJustification());
    for (const Graduation& graduation : mMarks.graduations) {
        // Ticks here have a fixed size of 1 by 2 pixels at the top edge; the line widths and the
        // line distance play no part in a horizontal scale.
        const int p = static_cast<int>(graduation.position);
        g.setColour(mColour.value_or(juce::Colours::white));
        g.fillRect(p, 0, 1, 2);
        if (!mDrawText)
            continue;
        const juce::String label(LabelOf(graduation));
        // Rounded up so that the box is never narrower than the text. It is centred on the tick:
        // at p = 50 a label 21 wide covers x from 40 to 60.
        const int w = static_cast<int>(std::ceil(font.getStringWidthFloat(label)));
        g.setColour(Text().GetTextColour());
        g.drawText(label, p - w / 2, 0, w, getHeight(), justification);
    }
    // The last label may have left the text colour set.
    g.setColour(mColour.value_or(juce::Colours::white));
    for (const float position : mMarks.subGraduations)
        g.fillRect(static_cast<int>(position), 0, 1, 2);
}

void GraduationComponent::DrawVertical(juce::Graphics& g) const
{
    const juce::Font font = Text().GetFont();
    g.setFont(font);
    const juce::Justification justification(Text().GetJustification());
    const float s = GetScaleFactor();
    const int length = static_cast<int>(mLineWidth * s);
    const int subLength = static_cast<int>(mSubLineWidth * s);
    // Centres the shorter tick within the length of the longer one: widths 8 and 6 at scale 1 give
    // an inset of 1.
    const int offset = static_cast<int>((mLineWidth - mSubLineWidth) / 2.0f * s);
    const bool left = justification.testFlags(juce::Justification::left);
    const bool right = justification.testFlags(juce::Justification::right);
    // Each side is drawn unless the opposite justification is set, so centred text gets a tick at
    // both edges. The inset counts inwards from whichever edge is drawn.
    const auto tick = [&](float position, int tickLength, int inset) {
        const int y = static_cast<int>(position);
        if (!right)
            g.fillRect(inset, y, tickLength, 2);
        if (!left)
            g.fillRect(getWidth() - tickLength - inset, y, tickLength, 2);
    };
    g.setColour(mColour.value_or(juce::Colours::white));
    // Sub-graduations go first, so that a graduation covers one lying on the same pixels.
    for (const float position : mMarks.subGraduations)
        tick(position, subLength, offset);
    const juce::Rectangle<int> labels = GetLabelArea();
    // The label's band is centred on the tick: 15 pixels high at position 50, it starts at 43. At
    // position 0 it would start above the component, so a padding of at least half a band keeps
    // the end labels inside.
    const int band = static_cast<int>(std::ceil(font.getHeight()));
    for (const Graduation& graduation : mMarks.graduations) {
        g.setColour(mColour.value_or(juce::Colours::white));
        tick(graduation.position, length, 0);
        if (!mDrawText)
            continue;
        g.setColour(Text().GetTextColour());
        g.drawText(juce::String(LabelOf(graduation)), labels.getX(),
                   static_cast<int>(graduation.position) - band / 2, labels.getWidth(), band, justification);
    }
}

}  // namespace Velmara::JuceVelmaraLib
