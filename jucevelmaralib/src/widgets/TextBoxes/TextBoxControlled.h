#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextBox.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// A text box bound to one parameter: a data parameter takes the committed text as bytes, a
// discrete one ("dec" or "hex" boxes only) the committed number less the discrete offset; the
// parameter's changes are shown as text. The first commit of an edit opens a change gesture, the
// end of the edit closes it.
class TextBoxControlled : public TextBox, public DeclarativeUI::IViewControlled {
public:
    // A parameter that is neither data nor discrete, or discrete in a box that is not "dec" or
    // "hex", throws CException.
    TextBoxControlled(const std::string& name, const TextBoxAttributes& attributes, int paramId,
                      DeclarativeUI::IParameterControllerGenerator* generator);
    ~TextBoxControlled() override;

    void NotifyEditEnded(bool validated) override;
    void NotifyTextChanged() override;
    void UpdateViewFromModel(std::uint32_t paramId) override;
    bool RegisterSignalOnDemand(const std::string& name) override;
    using IViewControlled::RegisterSignalOnDemand;

    // The parameter bytes of a text, and the text of parameter bytes (see TextRules).
    std::vector<std::uint8_t> EncodeText(const std::string& text, TextDataType type);
    static std::string DecodeText(const std::vector<std::uint8_t>& data, TextDataType type)
    {
        return DecodeBoxText(data, type);
    }

private:
    IParameterController& Controller();
    void WriteCommittedText();
    std::string TextOfParameter();

    bool mGestureOpen = false;
    std::unique_ptr<boost::signals2::signal<void(const std::string&)>> mTextUpdated;
};

}  // namespace Velmara::JuceVelmaraLib
