#pragma once

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/SmartComponent/WidgetTimer.h"
#include "jucevelmaralib/src/graphics/opengl/OpenGLRenderedSmartComponent.h"
#include "jucevelmaralib/src/widgets/Tooltips/TooltipItem.h"

#include <climits>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// The popup in which the message manager shows tooltips next to the hovered widget: a speech
// bubble with a text, or a template component of the GUI whose "<template>_param_name" and
// "<template>_param_value" children receive the parameter's name and value. With the developer
// tooltip mode (the marker file "tooltipmode.txt") the texts also carry the parameter's internal
// name and normalised value. Drawn as one OpenGL texture in an OpenGL view, in software elsewhere.
class TooltipComponent : public OpenGLRenderedSmartComponent {
public:
    static constexpr int kUnset = INT_MAX;

    explicit TooltipComponent(const std::string& name);
    ~TooltipComponent() override;

    // Null: no template. A template is found once and kept.
    void SetTemplate(DeclarativeUI::SmartComponent* templateComponent);
    // Shows the first highlighted item, else the first; nothing for an empty list.
    void SetEntries(const std::vector<TooltipItem>& items);
    // The source's tooltip placement: offsets (already scaled), explicit point, left side.
    void SetTooltipSource(DeclarativeUI::SmartComponent* source, float offsetXLeft, float offsetX,
                          float offsetY, int pointX, int pointY, bool onLeft);
    void UpdatePosition();
    void Draw(juce::Graphics& g) override;

    // The delay before the popup shows; the message manager looks at it.
    DeclarativeUI::IWidgetTimer& GetDelayTimer() { return *mDelayTimer; }
    const std::string& GetShownText() const { return mText; }
    // Empty when the shown item has no rich text.
    const juce::AttributedString& GetShownAttributedText() const { return mAttributed; }
    bool IsOnLeft() const { return mOnLeft; }
    bool IsTooltipMode() const { return mTooltipMode; }
    void SetDefaultTextColour(juce::Colour colour) { mDefaultTextColour = colour; }

private:
    struct Template {
        DeclarativeUI::SmartComponent* component;
        DeclarativeUI::SmartComponent* name;
        DeclarativeUI::SmartComponent* value;
    };

    juce::Colour mDefaultTextColour{0xFF000000};
    float mHeight = 0.0f;
    float mArrowSize = 0.0f;
    std::string mText;
    juce::AttributedString mAttributed;
    DeclarativeUI::SmartComponent* mSource = nullptr;
    int mPointX = kUnset;
    int mPointY = kUnset;
    bool mOnLeft = false;
    bool mSourceOnLeft = false;
    bool mNewSource = true;
    float mOffsetXLeft = 0.0f;
    float mOffsetX = 0.0f;
    float mOffsetY = 0.0f;
    bool mTooltipMode;
    juce::TextLayout mLayout;
    std::map<std::string, Template> mTemplates;
    Template* mCurrentTemplate = nullptr;
    std::unique_ptr<DeclarativeUI::IWidgetTimer> mDelayTimer;
};

}  // namespace Velmara::JuceVelmaraLib
