#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {
class SmartComponent;
class UIBuilder;
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI

namespace Velmara::JuceVelmaraLib::Debug {

// Builds a component that exists only as XML text, centred, inside a preview component, with the
// constants, styles and look of a GUI file; shows a message instead when nothing can be built.
class WidgetPreviewer {
public:
    // The preview component is not owned; an empty GUI file leaves every preview unavailable.
    WidgetPreviewer(DeclarativeUI::SmartComponent& preview, std::string guiFile);
    ~WidgetPreviewer();

    void SetGuiFile(std::string guiFile) { mGuiFile = std::move(guiFile); }
    // Deletes the preview and shows the text ("No widget to show" when empty).
    void ShowMessage(const std::string& text);
    void ClearPreview();
    // Builds the component with its styles, its "${NAME}" references to the variables replaced (the
    // loop values where a "for" loop made it); an empty text changes nothing. A failed build shows
    // "Preview not available", an error its message.
    using Variables = std::map<std::string, std::string>;
    void Update(const std::string& componentText, const std::vector<std::string>& styleTexts,
                const Variables& variables = {});
    bool HasPreview() const;

private:
    void Build(const std::string& componentText, const std::vector<std::string>& styleTexts,
               const Variables& variables);

    DeclarativeUI::SmartComponent& mPreview;
    std::string mGuiFile;
    std::unique_ptr<DeclarativeUI::UIBuilder> mBuilder;
};

}  // namespace Velmara::JuceVelmaraLib::Debug
