/*
 * Ties a text box to one parameter, which holds either raw data or a discrete index. A commit
 * travels from NotifyTextChanged through WriteCommittedText to the controller; a change of the
 * parameter comes back through UpdateViewFromModel, which sets the text layer and editor directly
 * instead of committing again. The change gesture opened by a commit stays open across further
 * ones until NotifyEditEnded closes it.
 */
#include "jucevelmaralib/src/widgets/TextBoxes/TextBoxControlled.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

namespace Velmara::JuceVelmaraLib {

TextBoxControlled::TextBoxControlled(const std::string& name, const TextBoxAttributes& attributes,
                                     int paramId, DeclarativeUI::IParameterControllerGenerator* generator)
    : TextBox(name, attributes), IViewControlled(generator, {paramId}, this)
{
    IParameterController* controller = GetParamController(-1);
    if (!controller || (!controller->IsRawData() && !controller->IsDiscrete()))
        VELMARA_THROW(name + ": TextBox parameter must be data or discrete.");
    // A discrete parameter is written as an index, so its text has to parse as a number.
    if (!controller->IsRawData() && !IsNumberType(attributes.dataType))
        VELMARA_THROW(name +
                      ": TextBox with discrete param must have data-type=\"dec\" or data-type=\"hex\".");
    // Gives the box its first text. During construction virtual calls such as DisplayTextOf stop
    // at this class, so an override further down does not take part yet.
    UpdateViewFromModel(static_cast<std::uint32_t>(paramId));
}

TextBoxControlled::~TextBoxControlled() = default;

IParameterController& TextBoxControlled::Controller()
{
    // Dereferenced unchecked because the constructor throws when there is no controller.
    return *GetParamController(-1);
}

std::vector<std::uint8_t> TextBoxControlled::EncodeText(const std::string& text, TextDataType type)
{
    if (!IsNumberType(type))
        return {text.begin(), text.end()};
    // A number that does not parse gives no bytes, which WriteCommittedText then pads with zeros.
    const auto number = ParseLoggedBoxNumber(text, type, "EncodeText");
    return number ? NumberBytes(*number) : std::vector<std::uint8_t>();
}

void TextBoxControlled::NotifyTextChanged()
{
    TextBox::NotifyTextChanged();
    Guarded("parameter write", [this] {
        // Opened once per edit: later keystrokes write inside the same gesture. With mCommitGuard
        // off the value is written without opening one.
        if (!mGestureOpen && mCommitGuard) {
            Controller().BeginChangeGesture();
            mGestureOpen = true;
        }
        WriteCommittedText();
    });
}

void TextBoxControlled::WriteCommittedText()
{
    IParameterController& controller = Controller();
    const std::string& text = GetCommittedText();
    if (controller.IsRawData()) {
        std::vector<std::uint8_t> bytes = EncodeText(text, GetDataType());
        // The data keeps the parameter's own size: "AB" becomes 41 42 00 00 in four bytes and 41
        // in one.
        bytes.resize(static_cast<std::size_t>(std::max(controller.GetDataSize(), 0)), 0);
        controller.SetRawValue(bytes.data(), static_cast<std::uint32_t>(bytes.size()), true);
        return;
    }
    // Such text is not written; the parameter's current text is put back. Nine characters at most
    // also keep strtoll far from overflow.
    if (text.empty() || text.size() > 9) {
        UpdateViewFromModel(static_cast<std::uint32_t>(GetParamIdFromIdx(0)));
        return;
    }
    const int count = controller.GetNbItems();
    long long index = std::strtoll(text.c_str(), nullptr, GetDataType() == TextDataType::Hex ? 16 : 10);
    index -= GetDiscreteOffset();
    bool clamped = false;
    // With 16 items and offset 1, "20" gives 19, then 15, and "0" gives -1, then 0. The lower
    // bound comes second so that a count of 0, which yields -1 here, still ends at 0.
    if (index >= count) {
        index = count - 1;
        clamped = true;
    }
    if (index < 0) {
        index = 0;
        clamped = true;
    }
    SetAllParamsValue(count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 0.0f, clamped);
}

void TextBoxControlled::NotifyEditEnded(bool validated)
{
    // Listeners hear the end of the edit while the gesture is still open.
    TextBox::NotifyEditEnded(validated);
    if (mGestureOpen) {
        Controller().EndChangeGesture();
        mGestureOpen = false;
    }
}

std::string TextBoxControlled::TextOfParameter()
{
    IParameterController& controller = Controller();
    if (controller.IsRawData()) {
        if (!IsNumberType(GetDataType()))
            return controller.GetValueAsString();
        const IParameterController::RawValue raw = controller.GetRawValue();
        // Null data becomes an empty range, whatever size is reported with it.
        return DecodeText({raw.data, raw.data + (raw.data ? raw.size : 0)}, GetDataType());
    }
    const int count = controller.GetNbItems();
    // The value is scaled by the count and truncated: of 16 items, index 5 is stored as 5 / 15 and
    // read as 5.33, so 5; a value of 1 gives 16 and is clamped to 15. Without items the clamp is
    // skipped, as its upper bound would lie below its lower one.
    const int index =
        count <= 0
            ? 0
            : std::clamp(static_cast<int>(static_cast<float>(count) * controller.GetValue()), 0, count - 1);
    // Widened before adding, since the offset may be as large as INT_MAX.
    const long long shown = static_cast<long long>(index) + GetDiscreteOffset();
    return GetDataType() == TextDataType::Hex ? "0x" + juce::String::toHexString(shown).toStdString()
                                              : std::to_string(shown);
}

void TextBoxControlled::UpdateViewFromModel(std::uint32_t)
{
    Guarded("parameter update", [this] {
        std::string text = TextOfParameter();
        if (text.empty() && mForceEmptyText && !IsEditing())
            text = GetEmptyText();
        // When the box's own write comes back as the same text, the editor is left alone.
        if (text != GetCommittedText()) {
            Text().SetText(text);
            if (Text().GetEllipsize())
                mFullText = text;
            const std::string shown = IsEditing() ? GetCommittedText() : DisplayTextOf(GetCommittedText());
            SetEditorText(shown);
            if (mHideEditorIfNotFocused && !IsEditing()) {
                // Outside an edit just one of the two shows: the editor for an empty text, else
                // the text layer.
                GetEditor().setVisible(text.empty());
                SetTextDisplay(!text.empty());
            }
            repaint();
        }
        // Emitted on every update, even when the text stayed the same; null until the signal is
        // asked for by name.
        if (mTextUpdated)
            (*mTextUpdated)(DisplayTextOf(GetCommittedText()));
    });
}

bool TextBoxControlled::RegisterSignalOnDemand(const std::string& name)
{
    if (name != "TextUpdated")
        return TextBox::RegisterSignalOnDemand(name);
    mTextUpdated = std::make_unique<boost::signals2::signal<void(const std::string&)>>();
    RegisterSignal(name, mTextUpdated.get());
    return true;
}

}  // namespace Velmara::JuceVelmaraLib
