/*
 * Keeps twelve note buttons and optional weight sliders in step with a note mask parameter and an
 * optional scale parameter. The constructor resolves the scale names to records, and
 * UpdateAfterChildrenLoading then finds the child widgets and listens to them. User input arrives
 * through ComponentClicked and MouseDragged, is gathered in mNoteOn and mNoteWeight, and is
 * written to the parameters. Changes return through UpdateViewFromModel, which shows either a
 * built-in record or the custom notes and weights.
 */
#include "jucevelmaralib/src/widgets/smallwidgets/Scales.h"

#include "jucevelmaralib/src/widgets/Buttons/ButtonBase.h"
#include "jucevelmaralib/src/widgets/classicsliders/WidgetHelpers.h"
#include "jucevelmaralib/src/widgets/sliders/SoftBar.h"

#include "basictools/core/CException.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib {

namespace {

// One value for each combination of twelve notes: 2 to the power of 12.
constexpr int kMaskValues = 4096;
constexpr int kWeightValues = 6;
constexpr const char* kSource = "jucevelmaralib/src/widgets/Scales";

// The caller passes its own __LINE__, so the exception names the failed check and not this helper.
[[noreturn]] void Fail(const std::string& message, int line)
{
    throw CException("[Scales] : " + message, kSource, line);
}

}  // namespace

Scales::Scales(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
               const std::vector<int>& paramIds, const std::vector<std::string>& scalesToUse)
    : SmartComponent(name), IViewControlled(generator, paramIds, this), ISmartComponentListener(name)
{
    // The array has no initialiser in the class, so it is filled before anything can read it.
    mNoteOn.fill(true);
    if (ScaleDataId() == -1 || GetParamController(ScaleDataId()) == nullptr ||
        GetParamNbItems(ScaleDataId()) != kMaskValues)
        Fail("ScaleData parameter has not a valid size.", __LINE__);
    // With no scale parameter mScales stays empty, and every update is treated as custom.
    if (ScaleId() == -1)
        return;
    std::vector<std::string> names = scalesToUse;
    if (names.empty())
        for (const std::string& item : GetParamItemList(ScaleId()))
            if (item != "Custom")
                names.push_back(item);
    for (const std::string& scale : names) {
        const ScaleRow* row = FindScale(scale);
        if (row == nullptr)
            Fail("Scale " + scale + " does not exist", __LINE__);
        // The position in mScales is compared with the scale parameter's item index, so the names
        // must follow the order of its items, with the built-in ones first.
        mScales.push_back(row->record);
    }
}

Scales::~Scales() = default;

std::unique_ptr<DeclarativeUI::SmartComponent> Scales::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    DeclarativeUI::ParametersAttributes attributes;
    DeclarativeUI::ReadParametersAttributes(creation.node, attributes, creation.title, creation.shared);
    // A single "param" attribute becomes a list of one id, which gives an editor without a scale
    // parameter.
    const std::vector<int> ids = attributes.paramIds.empty() ? std::vector<int>{attributes.paramId}
                                                             : attributes.paramIds;
    const XmlNode* style = creation.shared.GetPredefinedStyleNode(&creation.node);
    return std::make_unique<Scales>(
        creation.title, attributes.builder, ids,
        creation.shared.GetStyledAttributeList(&creation.node, style, "scales-to-use", ","));
}

int Scales::ScaleDataId() const
{
    return GetParams().front().paramId;
}

int Scales::ScaleId() const
{
    // A second parameter without a controller also counts as absent, so callers may use the
    // controller whenever the id is not -1.
    return GetParams().size() > 1 && GetParams()[1].controller ? GetParams()[1].paramId : -1;
}

void Scales::UpdateAfterChildrenLoading()
{
    for (int i = 0; i < kScaleNotes; ++i) {
        const std::string childName = GetName() + "_" + kScaleNoteNames[static_cast<std::size_t>(i)];
        auto* button = dynamic_cast<ButtonBase*>(FindOwnedChild(childName));
        if (button == nullptr)
            Fail("component " + childName + " is not a button.", __LINE__);
        mNoteButtons[static_cast<std::size_t>(i)] = button;
        button->AddListener(this);
    }
    // A slider belongs to the note with the same index in this vector, hence the demand for
    // exactly twelve or none.
    CollectSoftBarDescendants(*this, mWeightSliders);
    if (!mWeightSliders.empty()) {
        if (mWeightSliders.size() != kScaleNotes)
            Fail("if using weights, 12 weight sliders must be defined", __LINE__);
        for (SoftBar* slider : mWeightSliders) {
            const int id = slider->GetMainParameterId();
            if (!slider->IsParamDiscrete(id) || slider->GetParamNbItems(id) != kWeightValues)
                Fail("weights sliders must use a discrete parameter with " + std::to_string(kWeightValues) +
                         " values",
                     __LINE__);
            slider->AddListener(this);
        }
    }
    UpdateViewFromModel(static_cast<std::uint32_t>(ScaleDataId()));
}

void Scales::ShowNotes(std::uint32_t mask)
{
    // The pointers are null before the children are loaded and after ComponentDeleted.
    for (std::size_t i = 0; i < kScaleNotes; ++i)
        if (mNoteButtons[i] != nullptr)
            mNoteButtons[i]->SetToggleState(((mask >> i) & 1u) != 0);
}

// Takes steps from 0 to 5, not the weights from 1 to 6 of a ScaleRecord; step 3 becomes the
// normalised value 0.6.
void Scales::ShowWeights(const std::array<std::uint8_t, kScaleNotes>& weights)
{
    for (std::size_t i = 0; i < mWeightSliders.size(); ++i) {
        SoftBar& slider = *mWeightSliders[i];
        const int id = slider.GetMainParameterId();
        slider.ApplyValue(static_cast<float>(weights[i]) * 0.2f, id, slider.GetRange(id), false);
    }
}

std::uint32_t Scales::NoteOnMask() const
{
    // Bit i stands for note i: C, D and E give 1 + 4 + 16 = 21.
    std::uint32_t mask = 0;
    for (std::size_t i = 0; i < kScaleNotes; ++i)
        mask |= static_cast<std::uint32_t>(mNoteOn[i]) << i;
    return mask;
}

void Scales::UpdateViewFromModel(std::uint32_t paramId)
{
    const int id = static_cast<int>(paramId);
    const int scale = ScaleId() == -1 ? -1 : GetParamController(ScaleId())->GetDiscreteIndex();
    // Items beyond the known scales are custom: with two records, indices 0 and 1 are built in and
    // index 2 is custom.
    const bool custom = scale < 0 || scale >= static_cast<int>(mScales.size());
    if (id == ScaleDataId()) {
        const auto mask = static_cast<std::uint32_t>(GetParamController(id)->GetDiscreteIndex());
        // C is the root and counts as on whatever bit 0 says, so a mask of 0 still yields C.
        for (std::size_t i = 0; i < kScaleNotes; ++i)
            mNoteOn[i] = i == 0 || ((mask >> i) & 1u) != 0;
        // While a built-in scale is selected, the mask is remembered but not displayed; just the C
        // button is lit again in case a click turned it off.
        if (custom)
            ShowNotes(NoteOnMask());
        else if (mNoteButtons[0] != nullptr)
            mNoteButtons[0]->SetToggleState(true);
    } else if (id == ScaleId()) {
        if (custom) {
            ShowNotes(NoteOnMask());
            ShowWeights(mNoteWeight);
        } else {
            const ScaleRecord& record = mScales[static_cast<std::size_t>(scale)];
            ShowNotes(record.mask);
            std::array<std::uint8_t, kScaleNotes> steps{};
            // Records count weights from 1, the sliders from 0.
            for (std::size_t i = 0; i < kScaleNotes; ++i)
                steps[i] = static_cast<std::uint8_t>(record.weights[i] - 1);
            ShowWeights(steps);
        }
    }
    repaint();
}

int Scales::NoteIndexOf(const DeclarativeUI::SmartComponent* component) const
{
    // Null needs its own test: cleared slots are null too, so searching for null would otherwise
    // report note 0. MouseDragged can pass null when its cast fails.
    const auto found = std::find(mNoteButtons.begin(), mNoteButtons.end(), component);
    return found == mNoteButtons.end() || component == nullptr
               ? -1
               : static_cast<int>(found - mNoteButtons.begin());
}

int Scales::WeightIndexOf(const DeclarativeUI::SmartComponent* component) const
{
    const auto found = std::find(mWeightSliders.begin(), mWeightSliders.end(), component);
    return found == mWeightSliders.end() ? -1 : static_cast<int>(found - mWeightSliders.begin());
}

void Scales::ReadWeight(std::size_t index)
{
    SoftBar& slider = *mWeightSliders[index];
    const float value = slider.GetParamController(slider.GetMainParameterId())->GetValue();
    const float x = slider.mReverse ? 1.0f - value : value;
    // Splits 0 to 1 into six equal bands: 0.6 gives 3.6 and so step 3, while 1.0 gives 6 and is
    // clamped to 5.
    mNoteWeight[index] = static_cast<std::uint8_t>(std::clamp(static_cast<int>(x * 6.0f), 0, 5));
}

void Scales::ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent&)
{
    const int note = NoteIndexOf(component);
    // Without a scale parameter just the clicked note is taken over, and the mask is the only
    // parameter written.
    if (note >= 0 && ScaleId() == -1) {
        mNoteOn[static_cast<std::size_t>(note)] =
            mNoteButtons[static_cast<std::size_t>(note)]->GetToggleState();
        WriteMask();
        return;
    }
    if ((note < 0 && WeightIndexOf(component) < 0) || ScaleId() == -1)
        return;
    // The states are read before the scale parameter changes, whose echo shows the custom notes.
    for (std::size_t i = 0; i < kScaleNotes; ++i)
        mNoteOn[i] = mNoteButtons[i] != nullptr && mNoteButtons[i]->GetToggleState();
    // The echo of the scale change also shows mNoteWeight, so the sliders are read first; a custom
    // scale thus starts from the weights on display.
    for (std::size_t i = 0; i < mWeightSliders.size(); ++i)
        ReadWeight(i);
    // The value 1.0 selects the last item, which has to lie beyond the built-in scales. The mask
    // follows afterwards, when its own echo already finds the custom scale selected and shows the
    // notes.
    SetParamValue(ScaleId(), mCustomScaleValue, false);
    WriteMask();
}

void Scales::MouseDragged(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e)
{
    // Dragging a slider just refreshes the stored weight; the switch to a custom scale waits for
    // ComponentClicked.
    if (const int weight = WeightIndexOf(component); weight >= 0) {
        ReadWeight(static_cast<std::size_t>(weight));
        return;
    }
    const int note = NoteIndexOf(component);
    if (note < 0 || ScaleId() != -1)
        return;
    // The button where the drag began supplies the state that is painted onto the others.
    const bool state = mNoteButtons[static_cast<std::size_t>(note)]->GetToggleState();
    // The event's position is relative to the button that was pressed, so it is converted to this
    // component's coordinates.
    const juce::Point<int> position = e.getEventRelativeTo(this).getPosition();
    // The hit may be a child inside a button, so the search climbs through the parents until it
    // meets a note button or this component.
    for (juce::Component* under = getComponentAt(position); under != nullptr && under != this;
         under = under->getParentComponent()) {
        const int other = NoteIndexOf(dynamic_cast<DeclarativeUI::SmartComponent*>(under));
        if (other < 0)
            continue;
        // Writes just on a difference, so moving about within one note does not repeat the write.
        if (other != note && mNoteButtons[static_cast<std::size_t>(other)]->GetToggleState() != state) {
            mNoteOn[static_cast<std::size_t>(other)] = state;
            WriteMask();
        }
        return;
    }
}

void Scales::WriteMask()
{
    // Normalises by the highest index, 4095, so mask 21 is sent as 21/4095.
    SetParamValue(ScaleDataId(), static_cast<float>(NoteOnMask()) / static_cast<float>(kMaskValues - 1),
                  true);
}

void Scales::ComponentDeleted(DeclarativeUI::SmartComponent*)
{
    // Drops all the pointers whichever child is deleted; the loops over notes and weights then
    // find nothing to touch.
    mNoteButtons.fill(nullptr);
    mWeightSliders.clear();
}

}  // namespace Velmara::JuceVelmaraLib
