/*
 * Keeps a step pattern in step with three places: the child toggle buttons, the data parameter and
 * the discrete length parameter. A click updates the stored pattern and may write the block, while
 * a model change comes in through UpdateViewFromModel and is read back into the buttons or the
 * length. Writes can call back into the same object, so mPattern is updated before a write and
 * compared before a length is taken over. The constructor validates both parameters, and the
 * buttons are gathered later, once the children are loaded.
 */
#include "jucevelmaralib/src/widgets/SmallEditors/RhythmicPatternEditor.h"

#include "jucevelmaralib/src/widgets/Buttons/Button.h"
#include "jucevelmaralib/src/widgets/SmallEditors/PointEditorParts.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"

#include <algorithm>
#include <stdexcept>

namespace Velmara::JuceVelmaraLib {

namespace {

// Roles are positions in the list of titles that Create passes, so these numbers must follow the
// order "pattern", "length".
constexpr std::size_t kPatternRole = 0;
constexpr std::size_t kLengthRole = 1;

}  // namespace

RhythmicPatternEditor::RhythmicPatternEditor(const std::string& name,
                                             DeclarativeUI::IParameterControllerGenerator* generator,
                                             const DeclarativeUI::ParamList& params)
    : SmartComponent(name),
      IViewControlledWithParamList(generator, this, params, 2),
      ISmartComponentListener(name + "_Listener")
{
    // Runs after the base classes have taken the parameter list, since it looks up their bound
    // controllers. A throw here means the editor is never created.
    CheckParameters();
}

std::unique_ptr<DeclarativeUI::SmartComponent> RhythmicPatternEditor::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    DeclarativeUI::ParametersAttributes attributes;
    DeclarativeUI::ReadParametersAttributes(creation.node, attributes, creation.title, creation.shared);
    return std::make_unique<RhythmicPatternEditor>(
        creation.title, attributes.builder, DeclarativeUI::MakeParamList(attributes, {"pattern", "length"}));
}

void RhythmicPatternEditor::CheckParameters()
{
    const std::string prefix = "[RhythmicPatternEditor] " + GetName();
    const auto fail = [&](const std::string& reason) {
        throw CException(prefix + reason, "RhythmicPatternEditor::CheckParameters", __LINE__);
    };
    IParameterController* pattern = FindBoundController(GetRoleParamId(kPatternRole));
    if (pattern == nullptr || !pattern->IsRawData())
        fail(": needs to have a data parameter");
    IParameterController* length = FindBoundController(GetRoleParamId(kLengthRole));
    if (length == nullptr || !length->IsDiscrete())
        fail(": needs to have a discrete parameter for the pattern length");
    // Lengths are kept in item order, so a position in mAllowedLengths doubles as the parameter's
    // discrete index. ReadPattern and ReadLength both depend on that.
    for (const std::string& item : length->GetItemList()) {
        try {
            mAllowedLengths.push_back(static_cast<std::uint8_t>(std::stoi(item)));
        } catch (const std::invalid_argument&) {
            fail(": the length parameter must have integer discrete values");
        } catch (const std::out_of_range&) {
            throw CException("stoi argument out of range", "RhythmicPatternEditor::CheckParameters",
                             __LINE__);
        }
    }
}

void RhythmicPatternEditor::UpdateAfterChildrenLoading()
{
    // The order found here becomes the step numbering: the first button is step 0.
    CollectButtons(*this);
    for (Button* button : mButtons)
        button->AddListener(this);
}

void RhythmicPatternEditor::CollectButtons(DeclarativeUI::SmartComponent& parent)
{
    // Walks depth first, so buttons nested in other children are found too and take their numbers
    // in tree order. A button comes before anything it contains.
    for (std::size_t i = 0; i < parent.GetOwnedChildCount(); ++i) {
        DeclarativeUI::SmartComponent* child = parent.GetOwnedChildAt(i);
        if (auto* button = dynamic_cast<Button*>(child))
            mButtons.push_back(button);
        CollectButtons(*child);
    }
}

void RhythmicPatternEditor::ComponentClicked(DeclarativeUI::SmartComponent* component,
                                             const juce::MouseEvent&)
{
    const auto found = std::find(mButtons.begin(), mButtons.end(), component);
    if (found == mButtons.end())
        return;
    const auto step = static_cast<std::size_t>(found - mButtons.begin());
    // A row may have more buttons than the pattern has steps; the surplus ones have nothing to
    // store, and writing for them would run past the array.
    if (step >= mPattern.steps.size())
        return;
    // Takes the button's state as it is now, so the button must have toggled before its listeners
    // are told.
    mPattern.steps[step] = (*found)->GetToggleState() ? 1 : 0;
    // A step past the length stays in mPattern and goes out with the next write: with length 8, a
    // click on step 10 writes nothing, then a click on step 2 writes both.
    if (step < mPattern.length)
        WritePattern();
}

void RhythmicPatternEditor::WritePattern()
{
    const std::array<std::uint8_t, 17> block = EncodePattern(mPattern);
    // The writer is notified as well, so ReadPattern can run before this call returns; mPattern
    // must already hold the new state.
    WriteBlock(*this, GetRoleParamId(kPatternRole), block);
}

void RhythmicPatternEditor::UpdateViewFromModel(std::uint32_t paramId)
{
    const int id = static_cast<int>(paramId);
    if (id == GetRoleParamId(kPatternRole))
        ReadPattern();
    else if (id == GetRoleParamId(kLengthRole))
        ReadLength();
}

void RhythmicPatternEditor::ReadPattern()
{
    const std::span<const std::uint8_t> block = BoundBlock(*this, GetRoleParamId(kPatternRole));
    const std::optional<RhythmicPattern> decoded = DecodePattern(block);
    if (!decoded) {
        // An empty block just means there is no data yet and is not logged. In both cases the
        // parameters are left alone, so a malformed block is not overwritten by merely being read.
        if (!block.empty())
            LOG_ERROR("gui", "[RhythmicPatternEditor] ", GetName(), ": a pattern block of ", block.size(),
                      " bytes; the pattern is cleared");
        mPattern = {};
        for (Button* button : mButtons)
            button->SetToggleState(false);
        return;
    }
    mPattern = *decoded;
    for (std::size_t i = 0; i < std::min(block.size(), mButtons.size()); ++i)
        mButtons[i]->SetToggleState(mPattern.steps[i] == 1);
    const auto at = std::find(mAllowedLengths.begin(), mAllowedLengths.end(), mPattern.length);
    // A length that is not on offer selects the last item. With 4, 8 and 16 a stored 12 sets the
    // parameter to 1.0, and ReadLength then takes 16 and writes the block again with its steps
    // kept.
    if (at == mAllowedLengths.end())
        SetParamValue(GetRoleParamId(kLengthRole), 1.0f, true);
    else
        SetParamDiscreteIndex(GetRoleParamId(kLengthRole), static_cast<int>(at - mAllowedLengths.begin()),
                              true);
}

void RhythmicPatternEditor::ReadLength()
{
    IParameterController* length = FindBoundController(GetRoleParamId(kLengthRole));
    const int index = length == nullptr ? -1 : length->GetDiscreteIndex();
    // An unbound parameter gives -1 and ends here, as does an index outside the list.
    if (index < 0 || index >= static_cast<int>(mAllowedLengths.size()))
        return;
    const std::uint8_t n = mAllowedLengths[static_cast<std::size_t>(index)];
    // Ends the loop between the two parameters: when ReadPattern sets the length it has just
    // decoded, the notification finds the same number and writes nothing.
    if (n == mPattern.length)
        return;
    // Set before the write, so that the ReadPattern it triggers decodes this same length.
    mPattern.length = n;
    WritePattern();
    for (std::size_t i = 0; i < mButtons.size(); ++i)
        mButtons[i]->setEnabled(i < n);
}

}  // namespace Velmara::JuceVelmaraLib
