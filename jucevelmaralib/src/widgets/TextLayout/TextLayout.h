#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// A text node as the layout shows it: a text without a newline stays as it is; otherwise the
// leading spaces stay, each line loses its leading whitespace and the lines are joined with
// nothing between them (line breaks come from "br").
std::string NormaliseLayoutText(std::string_view text);

// Rich text (element "text-layout"): its "content" children hold texts, "font" elements
// ("style", "text-color", "font", "fontsize") that style what they enclose, "br" line breaks and
// "param" elements showing a parameter's value text, word-wrapped inside the widget. The
// drawable's font, text colour and justification are the defaults; its own text is not drawn.
// Control elements ("for", "if", ...) among the content give elements; text inside them is not
// shown.
class TextLayout : public DeclarativeUI::SmartComponent, public DeclarativeUI::IViewControlled {
public:
    // A piece of text, or a parameter shown by the index of its entry, with its own style.
    struct TextRun {
        std::variant<std::string, int> content;
        std::optional<juce::Colour> colour;
        std::optional<juce::Font> font;
        std::optional<float> fontSize;
    };

    TextLayout(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
               const std::vector<int>& paramIds, std::vector<TextRun> runs);
    ~TextLayout() override;
    // Throws CException for an unknown element or a "br"/"param" with children.
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    const std::vector<TextRun>& GetRuns() const { return mRuns; }
    const juce::TextLayout& GetLayout() const { return mLayout; }
    // The text of a run: its own, or the value text of its parameter.
    std::string GetRunText(const TextRun& run);

    void UpdateAfterChildrenLoading() override;
    void LayoutOwnedChildren() override;
    void Draw(juce::Graphics& g) override;
    void UpdateViewFromModel(std::uint32_t paramId) override;

private:
    void RebuildLayout();
    juce::AttributedString BuildString();

    std::vector<TextRun> mRuns;
    juce::TextLayout mLayout;
};

}  // namespace Velmara::JuceVelmaraLib
