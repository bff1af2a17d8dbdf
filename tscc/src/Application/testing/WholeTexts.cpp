/*
 * Finds texts of the GUI that are cut off, by walking the component tree and comparing what is
 * laid out with what should be shown. CutTexts starts the recursion in CollectCut, which asks
 * HasText and then ShowsWholeText about each smart component. One-line text boxes are judged by
 * their editor's width, other components by the glyphs of their text drawable.
 */
#include "tscc/src/Application/testing/WholeTexts.h"

#include "jucevelmaralib/src/graphics/TextDrawable.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextBox.h"

namespace Velmara::Tessaro::Testing {

using JuceVelmaraLib::DeclarativeUI::SmartComponent;

namespace {

// Half a pixel of rounding either side.
constexpr float kSlack = 0.5f;

void CollectCut(juce::Component& component, std::vector<std::string>& cut)
{
    // Components of other types, and those without a size or a text, add no entry, but their
    // children are still visited below.
    if (const auto* smart = dynamic_cast<const SmartComponent*>(&component);
        smart != nullptr && !smart->getBounds().isEmpty() && HasText(*smart) && !ShowsWholeText(*smart))
        cut.push_back(smart->GetName() + " \"" + smart->Text().GetDisplayText() + "\" in " +
                      std::to_string(smart->getWidth()) + " x " + std::to_string(smart->getHeight()));
    for (juce::Component* child : component.getChildren())
        CollectCut(*child, cut);
}

}  // namespace

bool HasText(const SmartComponent& component)
{
    return !component.Text().IsInvisible() && !component.Text().GetDisplayText().empty();
}

// A one-line text box shows its text in its editor, at the text drawable's font, centred: whole
// when the text is no wider than the editor.
bool EditorShowsWholeText(JuceVelmaraLib::TextBox& box)
{
    juce::TextEditor& editor = box.GetEditor();
    return box.Text().GetFont().getStringWidthFloat(editor.getText()) <=
           static_cast<float>(editor.getWidth()) + kSlack;
}

bool ShowsWholeText(const SmartComponent& component)
{
    // The editor is only read (TextBox::GetEditor has no const form).
    if (auto* box = dynamic_cast<JuceVelmaraLib::TextBox*>(const_cast<SmartComponent*>(&component));
        box != nullptr && !box->GetEditor().isMultiLine())
        return EditorShowsWholeText(*box);
    const JuceVelmaraLib::TextDrawable& text = component.Text();
    juce::GlyphArrangement glyphs = text.GetLayout();
    juce::String placed;
    for (int i = 0; i < glyphs.getNumGlyphs(); ++i)
        placed << juce::String::charToString(glyphs.getGlyph(i).getCharacter());
    // The display text is decoded from UTF-8 so that characters are compared, not bytes.
    const juce::String whole = juce::String::fromUTF8(text.GetDisplayText().c_str());
    // White space is dropped on both sides, so a line break in the layout makes no difference.
    // "Fan speed" cut to "Fan sp" leaves "Fansp" against "Fanspeed" and fails.
    if (placed.removeCharacters(" \n\t") != whole.removeCharacters(" \n\t"))
        return false;
    // A count of -1 takes in the glyphs from 0 to the end, and true includes the white space.
    const juce::Rectangle<float> box = glyphs.getBoundingBox(0, -1, true);
    const juce::Rectangle<float> layout = text.GetLayoutBounds();
    // With a layout from 10 to 110, a right edge at 110.4 passes and one at 110.6 fails.
    const bool withinTheWidth = box.getX() >= layout.getX() - kSlack &&
                                box.getRight() <= layout.getRight() + kSlack;
    // In the other fit modes the height is not checked.
    const bool withinTheHeight =
        text.GetFitMode() != JuceVelmaraLib::TextDrawable::MultiLine ||
        (box.getY() >= layout.getY() - kSlack && box.getBottom() <= layout.getBottom() + kSlack);
    return withinTheWidth && withinTheHeight;
}

std::vector<std::string> CutTexts(juce::Component& root)
{
    std::vector<std::string> cut;
    CollectCut(root, cut);
    return cut;
}

}  // namespace Velmara::Tessaro::Testing
