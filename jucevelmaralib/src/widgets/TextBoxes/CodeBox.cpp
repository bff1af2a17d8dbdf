/*
 * Splits code into coloured runs and inserts them one after another into the inherited editor,
 * each taking the text colour set just before it. The whole code is then stored as the component's
 * own text.
 */
#include "jucevelmaralib/src/widgets/TextBoxes/CodeBox.h"

namespace Velmara::JuceVelmaraLib {

CodeBox::CodeBox(const std::string& name, const TextBoxAttributes& attributes) : TextBox(name, attributes) {}

// `start` marks the first character not yet put into a run, `i` the one being looked at. For
// <a="b"> the runs are <, a, =, "b" and >.
std::vector<CodeBox::Run> CodeBox::SplitCode(const std::string& code) const
{
    std::vector<Run> runs;
    const auto append = [&runs](std::string text, juce::uint32 colour) {
        if (!text.empty())
            runs.push_back({std::move(text), colour});
    };
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < code.size()) {
        if (code[i] == '"') {
            append(code.substr(start, i - start), kPlainColour);
            const std::size_t close = code.find('"', i + 1);
            const std::size_t end = close == std::string::npos ? code.size() : close + 1;
            append(code.substr(i, end - i), kQuotedColour);
            // Jumping past the quoted text keeps delimiters inside quotes from being split off.
            i = start = end;
        } else if (mDelimiters.contains(code[i])) {
            append(code.substr(start, i - start), kPlainColour);
            append(std::string(1, code[i]), kDelimiterColour);
            start = ++i;
        } else {
            ++i;
        }
    }
    append(code.substr(start), kPlainColour);
    return runs;
}

void CodeBox::SetCode(const std::string& code)
{
    juce::TextEditor& editor = GetEditor();
    // The rules of the data type apply to typing only: the code goes in whole.
    juce::TextEditor::InputFilter* typingRule = editor.getInputFilter();
    // The filter is passed without ownership, so taking it out does not delete it and the same one
    // can go back in below.
    editor.setInputFilter(nullptr, false);
    editor.setText({}, false);  // also clears the undo history
    for (const Run& run : SplitCode(code)) {
        editor.moveCaretToEnd(false);
        editor.setColour(juce::TextEditor::textColourId, juce::Colour(run.colour));
        editor.insertTextAtCaret(juce::String::fromUTF8(run.text.c_str()));
    }
    editor.setInputFilter(typingRule, false);
    Text().SetText(code);
    // Without this, text typed later would take the colour of the last run.
    editor.setColour(juce::TextEditor::textColourId, juce::Colour(kPlainColour));
}

}  // namespace Velmara::JuceVelmaraLib
