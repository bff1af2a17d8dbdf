// The classic slider's element: its reader and its creator.

#include "jucevelmaralib/src/Utils/TextChecks.h"
#include "jucevelmaralib/src/widgets/classicsliders/ClassicSlider.h"
#include "jucevelmaralib/src/widgets/classicsliders/FrameCount.h"

#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/widgets/Tooltips/ParamTooltipRegistration.h"
#include "jucevelmaralib/src/widgets/sliders/MappingAttributes.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"
#include "declarativecore/XMLUtils.h"

#include <array>
#include <cmath>
#include <cstdlib>

namespace Velmara::JuceVelmaraLib {

namespace {

using xml_tools::ValueOf;

// ReadStyle returns the index of the matching name as the style, so this order has to agree with
// the values of the Slider style constants.
constexpr std::array<const char*, 9> kStyleNames = {
    "kRotaryKnob",    "kVerticalFader",         "kVerticalBar",   "kVerticalFaderAndBar", "kHorizontalFader",
    "kHorizontalBar", "kHorizontalFaderAndBar", "kDraggableText", "kDraggableIcon"};

// A missing attribute selects the knob silently, while an unknown name does so with a warning. The
// comparison is exact, including upper and lower case.
int ReadStyle(const XmlAttribute* attribute)
{
    if (!attribute)
        return Slider::kRotaryKnob;
    const std::string_view text = ValueOf(*attribute);
    for (std::size_t i = 0; i < kStyleNames.size(); ++i)
        if (text == kStyleNames[i])
            return static_cast<int>(i);
    LOG_WARNING("description", "unknown style :", text, ", set it to default value kRotaryKnob");
    return Slider::kRotaryKnob;
}

// A missing attribute and an empty one both give an empty string, which most callers below take as
// a reason to keep the default.
std::string AttributeText(const XmlNode* node, const XmlNode* style, std::string_view name)
{
    const XmlAttribute* attribute = FindStyledAttribute(style, node, name);
    return attribute ? std::string(ValueOf(*attribute)) : std::string();
}

// "image-nb" wins over the number in the file name; without either only a knob fails.
int ReadImageNb(const XmlNode* node, const XmlNode* style, DeclarativeUI::SShared& shared,
                const std::string& image, int sliderStyle)
{
    if (const XmlAttribute* count = FindStyledAttribute(style, node, "image-nb")) {
        const std::string text(ValueOf(*count));
        // Text that is not an integer is first resolved as a constant. std::stoi throws if the
        // result still does not begin with a number.
        return std::stoi(IsInteger(text) ? text : shared.ResolveConstants(text));
    }
    if (const std::optional<int> fromName = FrameCountFromFileName(image))
        return *fromName;
    if (sliderStyle == Slider::kRotaryKnob)
        XMLUtils::GetAttributeRequired("widgets/classicsliders/ClassicSlider", __LINE__, nullptr, "image-nb",
                                       {});
    // Zero frames is what DrawFaderCursor treats as a single cursor image to be moved, as opposed
    // to a strip.
    return 0;
}

}  // namespace

const std::string& Slider::DefaultMappingName()
{
    // A static local lets the function return a reference that stays valid after the call.
    static const std::string name = "linear";
    return name;
}

// Collects the slider's settings from the element and its predefined style. Settings without an
// attribute mostly keep the default that SliderAttribute gives them, so that struct is the place
// to look for defaults.
SliderAttribute Slider::ReadSliderAttributes(const XmlNode* node, DeclarativeUI::SShared& shared)
{
    const XmlNode* style = shared.GetPredefinedStyleNode(node);
    const ConstantTable& constants = shared.numericConstants;
    SliderAttribute out;
    // Read before the image, because ReadImageNb needs the style to decide whether a missing frame
    // count is an error.
    out.style = ReadStyle(FindStyledAttribute(style, node, "style"));
    if (const std::string text = AttributeText(node, style, "inner-width"); !text.empty())
        out.innerWidth = static_cast<float>(std::atof(text.c_str()));
    if (const std::string text = AttributeText(node, style, "shift-px"); !text.empty())
        out.shiftPx = static_cast<int>(std::atof(text.c_str()));
    out.styleReverse = GetStyledPlainBoolAttribute(node, style, "style-reverse", out.styleReverse);
    out.circular = GetStyledPlainBoolAttribute(node, style, "circular", out.circular);
    out.fineTune = GetStyledPlainBoolAttribute(node, style, "fine-tune", out.fineTune);
    out.followMouse = GetStyledPlainBoolAttribute(node, style, "follow-mouse", out.followMouse);
    out.unboundedDrag = GetStyledPlainBoolAttribute(node, style, "unbounded-drag", out.unboundedDrag);
    if (FindStyledAttribute(style, node, "image")) {
        out.image = shared.ResolveConstants(AttributeText(node, style, "image"));
        out.imageNb = ReadImageNb(node, style, shared, out.image, out.style);
    }
    out.showGhost = GetStyledBoolAttribute(node, style, "show-ghost", out.showGhost, constants);
    out.mappedRange = ReadMappingAttributes(node, style, DefaultMappingName());
    if (const std::string text = AttributeText(node, style, "mapping-precision"); !text.empty())
        out.precision = std::atoi(text.c_str());
    if (const std::string text = AttributeText(node, style, "mapping-precision-finetune"); !text.empty())
        out.finePrecision = std::atoi(text.c_str());
    // Reads a number with the help of the constants table and converts it to the type of the
    // target field. Integer fields drop the fraction, so 2.9 is stored as 2; a missing attribute
    // leaves the field unchanged.
    const auto readExpression = [&](const char* name, auto& value) {
        if (const std::optional<double> read = GetStyledNumberAttribute(node, name, style, constants))
            value = static_cast<std::remove_reference_t<decltype(value)>>(
                std::is_integral_v<std::remove_reference_t<decltype(value)>> ? std::trunc(*read) : *read);
    };
    readExpression("automatic-reset-ms", out.automaticResetMs);
    readExpression("fader-cursor-size", out.faderCursorSize);
    readExpression("discrete-value-offset", out.discreteValueOffset);
    readExpression("origin", out.origin);
    // An absent attribute reaches atoi as an empty string and gives 0. Cropping stays off when
    // both ends are 0.
    out.croppingMin = std::atoi(AttributeText(node, style, "cropping-min").c_str());
    out.croppingMax = std::atoi(AttributeText(node, style, "cropping-max").c_str());
    return out;
}

std::unique_ptr<Slider> Slider::Create(const XmlNode* node, const std::string& title,
                                       DeclarativeUI::IMidiAssignmentManager* midiManager,
                                       DeclarativeUI::SShared* shared)
{
    DeclarativeUI::ParametersAttributes parameters;
    SliderAttribute attributes;
    // Both structs start at their defaults and go to Construct first; InitFromElement then works
    // with what they hold.
    auto slider = Construct<Slider>(node, title, *shared, parameters, attributes);
    slider->InitFromElement(*node, shared->GetPredefinedStyleNode(node), attributes, parameters, midiManager,
                            *shared, "slider", true);
    return slider;
}

// An empty path means no image and is accepted. With fewer than two frames the path is loaded as a
// single image, otherwise as a strip. A failed load throws, which ends the creation of the slider;
// the word in what serves just to name the widget in the message.
void Slider::LoadImage(const std::string& path, const std::string& what)
{
    if (path.empty())
        return;
    if (mImageNb < 2) {
        if (!SetImageAttribute(path, true, "image"))
            throw CException("Can't find image " + path + " for " + what + " " + GetName(),
                             "Velmara::JuceVelmaraLib::Slider::Create", __LINE__);
    } else if (!SetImageAttributeFromPath(path, "image")) {
        throw CException("Can't find image strip " + path + " for " + what + " " + GetName(),
                         "Velmara::JuceVelmaraLib::Slider::Create", __LINE__);
    }
}

// The order matters: FitSizeToImage needs the image that LoadImage has set, and the parameters are
// bound once the slider has its final starting size.
void Slider::InitFromElement(const XmlNode& node, const XmlNode* style, const SliderAttribute& attributes,
                             const DeclarativeUI::ParametersAttributes& parameters,
                             DeclarativeUI::IMidiAssignmentManager* midiManager,
                             DeclarativeUI::SShared& shared, const std::string& what,
                             bool readEditorAttributes)
{
    LoadImage(attributes.image, what);
    if (readEditorAttributes) {
        const XmlAttribute* bg = FindStyledAttribute(style, &node, "focused-bg-color");
        const XmlAttribute* border = FindStyledAttribute(style, &node, "focused-border-color");
        // The two focus colours work as a pair. If one is missing, the other is ignored and both
        // fields keep their previous values.
        if (bg && border) {
            mFocusedBgColour = AColour::ColourFromXmlAttribute(bg, shared).getARGB();
            mFocusedBorderColour = AColour::ColourFromXmlAttribute(border, shared).getARGB();
        }
        // The presence of the attribute is what counts; its text is not read.
        mTypeValue = FindStyledAttribute(style, &node, "type-value") != nullptr;
    }
    FitSizeToImage("image");
    Bind(node, parameters, midiManager, shared);
}

// Ties the slider to its parameters, the MIDI assignment manager and the parameter tooltip. It
// uses GetName, so the name has to be in place by the time this runs.
void Slider::Bind(const XmlNode& node, const DeclarativeUI::ParametersAttributes& parameters,
                  DeclarativeUI::IMidiAssignmentManager* midiManager, DeclarativeUI::SShared& shared)
{
    InitFromAttributes(GetName(), node, shared, parameters, true);
    InitMidiAssignables(midiManager, this);
    DeclarativeUI::RegisterParamTooltip(*this, *this, parameters, shared);
}

}  // namespace Velmara::JuceVelmaraLib
