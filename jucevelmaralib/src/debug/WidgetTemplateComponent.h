#pragma once

#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/debug/TemplateCatalog.h"

#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib::Debug {

class WidgetPreviewer;

// A tile of the template catalogue: the entry's live preview under its name; lighter while the
// mouse is over it.
class WidgetTemplateComponent : public DeclarativeUI::SmartComponent,
                                public DeclarativeUI::ISmartComponentListener {
public:
    // The previews use the GUI file's constants and styles.
    WidgetTemplateComponent(TemplateEntry entry, const std::string& guiFile);
    ~WidgetTemplateComponent() override;

    const TemplateEntry& GetEntry() const { return mEntry; }
    // Sizes the tile and builds its preview again.
    void SetTileSize(int width, int height);
    void UpdatePreview();
    void MouseEntered(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& event) override;
    void MouseExited(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& event) override;
    WidgetPreviewer& GetPreviewer() { return *mPreviewer; }

private:
    void SetColours(juce::Colour background, juce::Colour fill);

    TemplateEntry mEntry;
    DeclarativeUI::SmartComponent* mTitle;
    DeclarativeUI::SmartComponent* mPreview;
    std::unique_ptr<WidgetPreviewer> mPreviewer;
};

// A channel lightened to five sevenths of its distance to 255 (alpha kept).
juce::Colour LightenForHover(juce::Colour colour);

}  // namespace Velmara::JuceVelmaraLib::Debug
