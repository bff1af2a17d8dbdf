/*
 * Edits per-voice spreads for several parameters through one row of sliders, with a selector that
 * decides which parameter the row stands for. The constructor checks the parameter list, and the
 * children are built later, once loading is done. Values live in the parameters: the sliders are
 * refreshed from the selected one and written back to it as a whole list of floats. Export and
 * import bypass the sliders and work on all dispersed parameters.
 */
#include "jucevelmaralib/src/widgets/smallwidgets/DispersionPanel.h"

#include "jucevelmaralib/src/widgets/smallwidgets/DispersionFile.h"
#include "jucevelmaralib/src/widgets/smallwidgets/DispersionSlider.h"

#include "jucevelmaralib/src/graphics/opengl/Led.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"
#include "jucevelmaralib/src/widgets/comboboxes/Combobox.h"

#include "basictools/core/CException.h"
#include "basictools/files/AtomicFile.h"
#include "basictools/log/CLog.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <climits>
#include <cstring>
#include <fstream>
#include <sstream>

namespace Velmara::JuceVelmaraLib {
namespace {

constexpr juce::uint32 kWhite = 0xffffffff;
constexpr juce::uint32 kBlack = 0xff000000;

std::string DocumentsFolder()
{
    return juce::File::getSpecialLocation(juce::File::userDocumentsDirectory).getFullPathName().toStdString();
}

std::optional<std::string> ReadWholeFile(const std::string& path)
{
    // Binary mode leaves line endings as they are; ParseDispersionFile strips a "\r" itself.
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    if (!file || !(text << file.rdbuf()))
        return std::nullopt;
    return text.str();
}

}  // namespace

DispersionPanel::DispersionPanel(const std::string& name, unsigned nbVoices,
                                 DeclarativeUI::IParameterControllerGenerator* generator,
                                 const std::vector<int>& paramIds)
    : SmartComponent(name),
      IViewControlled(generator, paramIds, this),
      ISmartComponentListener(name + "_Listener"),
      mGenerator(generator),
      mParamIds(paramIds),
      mNbVoices(nbVoices)
{
    // An id without a controller still gets an empty name, so mParamNames and mParamIds keep
    // matching positions. CheckLayout searches these names and so has to come after the loop.
    for (int id : mParamIds)
        mParamNames.push_back(GetParamController(id) != nullptr ? GetParamName(id) : std::string());
    CheckLayout();
}

DispersionPanel::~DispersionPanel() = default;

// Fixes the meaning of positions in mParamIds for the rest of the class: the dispersed parameters
// are read from 1 to mNbValues, and voice leds, if present, follow them. It throws from the
// constructor, so a panel with any other count never exists.
void DispersionPanel::CheckLayout()
{
    const auto found = std::find(mParamNames.begin(), mParamNames.end(), kSelectionName);
    if (found == mParamNames.end() || !IsParamDiscrete(mParamIds[found - mParamNames.begin()]))
        VELMARA_THROW(
            std::string("[DispersionPanel] Dispersion panel must define a discrete parameter named ") +
            kSelectionName);
    mSelectionIndex = static_cast<int>(found - mParamNames.begin());
    mNbValues = GetParamNbItems(mParamIds[static_cast<std::size_t>(mSelectionIndex)]);
    const std::size_t count = mParamIds.size();
    const std::size_t plain = static_cast<std::size_t>(mNbValues) + 1;
    // With three selectable values and four voices, the list must hold 4 parameters, or 8 with the
    // leds.
    if (count != plain && count != plain + mNbVoices)
        VELMARA_THROW(
            std::string("[DispersionPanel] Dispersion panel must define as many parameter as the number of "
                        "discrete value of ") +
            kSelectionName + " + 1. It can also defines nb-voices extra parameters for voice led feedbacks");
    // With zero voices both allowed counts are the same, so the count alone could not tell that
    // there are no leds.
    mHasVoiceLeds = mNbVoices > 0 && count == plain + mNbVoices;
}

std::unique_ptr<DeclarativeUI::SmartComponent> DispersionPanel::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    DeclarativeUI::ParametersAttributes attributes;
    DeclarativeUI::ReadParametersAttributes(creation.node, attributes, creation.title, creation.shared);
    // A single id is turned into a list of one, so the constructor handles just one form.
    const std::vector<int> ids = attributes.paramIds.empty() ? std::vector<int>{attributes.paramId}
                                                             : attributes.paramIds;
    const int voices = XMLUtils::GetRequiredBoundedAttribute(
        &creation.node, creation.shared.GetPredefinedStyleNode(&creation.node), "nb-voices", INT_MAX,
        creation.shared.numericConstants, creation.title);
    // Must precede the cast to unsigned, where -1 would become a huge voice count.
    if (voices < 0)
        VELMARA_THROW(creation.title + ": attribute nb-voices must not be negative");
    return std::make_unique<DispersionPanel>(creation.title, static_cast<unsigned>(voices),
                                             attributes.builder, ids);
}

// Ownership moves to the panel in the last step, so everything that uses child comes before it.
// The pointer returned is for access only and must not be deleted.
template <typename Child>
Child* DispersionPanel::AddChild(std::unique_ptr<Child> child, juce::Rectangle<int> bounds)
{
    child->setBounds(bounds);
    child->SetScaleProvider(GetScaleProvider());
    addAndMakeVisible(*child);
    return static_cast<Child*>(AddOwnedChild(std::move(child)));
}

void DispersionPanel::UpdateAfterChildrenLoading()
{
    BuildSelector();
    BuildButtons();
    BuildVoices();
    // Comes last because it fills the sliders, which BuildVoices has just created. The id passed
    // does not matter, as UpdateViewFromModel looks up the selection itself.
    UpdateViewFromModel(static_cast<std::uint32_t>(mParamIds[static_cast<std::size_t>(mSelectionIndex)]));
}

void DispersionPanel::BuildSelector()
{
    const int selectionId = mParamIds[static_cast<std::size_t>(mSelectionIndex)];
    // The box is bound to the selection parameter itself, so a choice reaches the panel through
    // the model and no pointer to the box is kept.
    auto box = std::make_unique<Combobox>(GetName() + "_ParameterSelection", mGenerator,
                                          std::vector<int>{selectionId});
    box->Text().SetFontSize(30.0f);
    box->Text().SetTextColour(juce::Colour(kWhite));
    AddChild(std::move(box), {0, 0, 300, 75});
}

Button* DispersionPanel::AddButton(const std::string& suffix, const std::string& caption, int x)
{
    auto button = std::make_unique<Button>(GetName() + suffix, false);
    // Both states carry the same caption, so the text does not change when the button does.
    button->SetTextActive(caption);
    button->SetTextInactive(caption);
    button->Background().SetColour(juce::Colour(kBlack));
    button->Text().SetTextColour(juce::Colour(kWhite));
    button->Text().SetFontSize(30.0f);
    // Clicks arrive in ComponentClicked, which tells the buttons apart by the pointers returned
    // here.
    button->AddListener(this);
    return AddChild(std::move(button), {x, 120, 100, 70});
}

void DispersionPanel::BuildButtons()
{
    mResetButton = AddButton("_ResetButton", "RST", 0);
    mExportButton = AddButton("_ExportButton", "EXP", 100);
    mImportButton = AddButton("_ImportButton", "IMP", 200);
}

void DispersionPanel::BuildVoices()
{
    // Voice i gets a column at 320 + 90 * i, so voice 2 starts at 500, with its led under its
    // slider. The sliders are stored in voice order, and reading and writing the float list rely
    // on that.
    for (unsigned i = 0; i < mNbVoices; ++i) {
        const int x = 320 + 90 * static_cast<int>(i);
        auto slider = std::make_unique<DispersionSlider>("Dispersion_Voice_" + std::to_string(i), this);
        slider->Background().SetColour(juce::Colour(kBlack));
        slider->setMouseCursor(juce::MouseCursor::UpDownResizeCursor);
        slider->SetBorder(true);
        slider->Text().SetTextColour(juce::Colour(kWhite));
        slider->Text().SetFontSize(25.0f);
        mSliders.push_back(AddChild(std::move(slider), {x, 0, 70, 100}));
        if (!mHasVoiceLeds)
            continue;
        // Skips the selection and the dispersed parameters: with three values, the led of voice 0
        // is at position 4.
        const int ledId = mParamIds[static_cast<std::size_t>(mNbValues) + 1 + i];
        auto led = std::make_unique<Led>(GetName() + "_VoiceLed_" + std::to_string(i), mGenerator, ledId);
        led->Background().SetColour(juce::Colour(kBlack));
        led->Foreground().SetColour(juce::Colour(0xffff0000));
        AddChild(std::move(led), {x, 120, 70, 70});
    }
}

int DispersionPanel::GetSelectedParamId()
{
    // The selector shows the values in their own order, so its index is the parameter's; read from
    // the parameter, it is right even when the panel hears of a change before the selector.
    IParameterController* selection =
        GetParamController(mParamIds[static_cast<std::size_t>(mSelectionIndex)]);
    if (selection == nullptr)
        return -1;
    // Discrete index 0 stands for position 1. An index outside the dispersed range gives -1, on
    // which both refreshing and writing do nothing.
    const int position = selection->GetDiscreteIndex() + 1;
    if (position < 1 || position > mNbValues)
        return -1;
    return mParamIds[static_cast<std::size_t>(position)];
}

// Reads the parameter's raw bytes as floats, the counterpart of WriteFloats. A missing controller
// or null data gives an empty list, and bytes left over after the last whole float are dropped.
std::vector<float> DispersionPanel::ReadVoices(int paramId)
{
    IParameterController* controller = GetParamController(paramId);
    if (controller == nullptr)
        return {};
    const IParameterController::RawValue raw = controller->GetRawValue();
    std::vector<float> values(raw.data != nullptr ? raw.size / sizeof(float) : 0);
    // Copying bytes needs no float alignment from the source; the guard avoids a copy from a null
    // pointer.
    if (!values.empty())
        std::memcpy(values.data(), raw.data, values.size() * sizeof(float));
    return values;
}

// Sends the floats as raw bytes in a text record. The length is in bytes, 16 for four voices, and
// has to be given because 0.0 is itself four zero bytes and would end a C string. The record
// points into values, which must stay alive during the call.
void DispersionPanel::WriteFloats(int paramId, const std::vector<float>& values)
{
    ParameterValueRecord record;
    record.isText = true;
    record.text = reinterpret_cast<const char*>(values.data());
    record.textLength = values.size() * sizeof(float);
    SetParamValueWithSource(paramId, record, true);
}

// Whichever parameter changed, the selected one is read again, so a new selection and a new value
// take the same path.
void DispersionPanel::UpdateViewFromModel(std::uint32_t)
{
    const int selected = GetSelectedParamId();
    if (selected == -1)
        return;
    const std::vector<float> values = ReadVoices(selected);
    // While this is set WriteVoices returns early. Otherwise a write set off by the first slider
    // would store the other sliders' old values into the newly selected parameter.
    mUpdating = true;
    // Stops at the shorter of the two lists; sliders without a value keep what they show.
    for (std::size_t i = 0; i < values.size() && i < mSliders.size(); ++i)
        mSliders[i]->SetValue(values[i]);
    mUpdating = false;
}

void DispersionPanel::WriteVoices()
{
    const int selected = GetSelectedParamId();
    if (mUpdating || selected == -1)
        return;
    // The parameter holds the voices as one list, so a change to one slider means writing them
    // all.
    std::vector<float> values;
    for (DispersionSlider* slider : mSliders)
        values.push_back(slider->GetValue());
    WriteFloats(selected, values);
}

void DispersionPanel::ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent&)
{
    if (component == mResetButton) {
        // mUpdating stays false here, unlike in a refresh, so WriteVoices is not held back and
        // zeros can reach the selected parameter. The other dispersed parameters are left alone.
        for (DispersionSlider* slider : mSliders)
            slider->SetValue(0.0f);
    } else if (component == mExportButton) {
        Export();
    } else if (component == mImportButton) {
        Import();
    }
}

std::vector<std::string> DispersionPanel::DispersedNames() const
{
    // Entry n belongs to mParamIds[n + 1]. CheckLayout guarantees that the range exists, and led
    // names stay out, so an import cannot write to a led parameter unless it shares a dispersed
    // name.
    return {mParamNames.begin() + 1, mParamNames.begin() + 1 + mNbValues};
}

std::optional<std::string> DispersionPanel::ChooseFile(FileChooserRequest::Mode mode,
                                                       const std::string& title)
{
    IFileChooserPresenter& presenter = mPresenter != nullptr ? *mPresenter : mNativePresenter;
    const auto chosen = presenter.Choose({mode, title, DocumentsFolder(), "*"});
    // A cancelled dialog and an empty choice look the same to the callers, which then quietly
    // stop.
    if (!chosen || chosen->empty())
        return std::nullopt;
    return chosen->front();
}

void DispersionPanel::Export()
{
    const auto path = ChooseFile(FileChooserRequest::Mode::save, "Export");
    if (!path)
        return;
    std::vector<DispersionLine> lines;
    // Reads from the parameters rather than the sliders, since the sliders show the selected one
    // only.
    for (int k = 1; k <= mNbValues; ++k)
        lines.push_back(
            {mParamNames[static_cast<std::size_t>(k)], ReadVoices(mParamIds[static_cast<std::size_t>(k)])});
    if (!WriteFileAtomicallyClearingStale(*path, FormatDispersionFile(lines)))
        ShowError("The dispersions could not be written to " + *path);
}

void DispersionPanel::Import()
{
    const auto path = ChooseFile(FileChooserRequest::Mode::file, "Import");
    if (!path)
        return;
    const auto text = ReadWholeFile(*path);
    if (!text) {
        ShowError("The dispersions could not be read from " + *path);
        return;
    }
    const std::vector<std::string> names = DispersedNames();
    const DispersionImport import = ParseDispersionFile(*text, names, mNbVoices);
    // Refused lines are only logged; the accepted ones are still applied.
    for (const std::string& refused : import.refused)
        LOG_WARNING("GUI", GetName(), ": skipped dispersion line ", refused);
    for (const DispersionLine& line : import.lines) {
        // Always found, as the parser accepts only lines that name an entry of names. The + 1
        // steps over the first position, and when a name occurs on two lines the later one is
        // written last and wins.
        const auto found = std::find(names.begin(), names.end(), line.name);
        WriteFloats(mParamIds[static_cast<std::size_t>(found - names.begin()) + 1], line.values);
    }
}

void DispersionPanel::ShowError(const std::string& message)
{
    LOG_ERROR("GUI", GetName(), ": ", message);
    // A handler, when set, replaces the message box; the log entry is made either way. The box is
    // asynchronous, so the caller goes on without waiting for it to be closed.
    if (mShowError) {
        mShowError(message);
        return;
    }
    juce::AlertWindow::showMessageBoxAsync(juce::MessageBoxIconType::WarningIcon, "Dispersion",
                                           juce::String::fromUTF8(message.c_str()));
}

}  // namespace Velmara::JuceVelmaraLib
