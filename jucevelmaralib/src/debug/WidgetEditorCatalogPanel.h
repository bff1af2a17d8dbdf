#pragma once

#include "jucevelmaralib/src/debug/TemplateCatalog.h"
#include "jucevelmaralib/src/debug/WidgetEditorPanel.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {
class Button;
}

namespace Velmara::JuceVelmaraLib::Debug {

class WidgetTemplateComponent;

// The template catalogue: the category tiles, or one category's template tiles, eight to a page.
// The catalogue is loaded the first time the panel shows. A template tile's click hands its texts
// to `openTemplate`.
class WidgetEditorCatalogPanel : public WidgetEditorPanel {
public:
    using OpenTemplate = std::function<void(const TemplateEntry&)>;

    // The templates folder holds the categories; the previews use the GUI file.
    WidgetEditorCatalogPanel(DeclarativeUI::UIBuilder& builder, DeclarativeUI::SmartComponent& root,
                             std::filesystem::path templatesFolder, std::string guiFile,
                             OpenTemplate openTemplate);
    ~WidgetEditorCatalogPanel() override;

    void Init() override;
    void Show(bool visible) override;
    void ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& event) override;
    void LoadCatalog();
    void RefreshPage();

    int GetCategory() const { return mCategory; }
    int GetPage() const { return mPage; }
    const CatalogPage& GetShownPage() const { return mShown; }
    // The tiles shown now, in order.
    std::vector<WidgetTemplateComponent*> GetShownTiles() const;

private:
    std::filesystem::path mTemplatesFolder;
    std::string mGuiFile;
    OpenTemplate mOpenTemplate;
    TemplateCatalog mCatalog;
    DeclarativeUI::SmartComponent* mContainer = nullptr;
    Button* mPrevious = nullptr;
    Button* mNext = nullptr;
    Button* mBack = nullptr;
    std::vector<WidgetTemplateComponent*> mTiles;
    CatalogPage mShown;
    int mCategory = 0;
    int mPage = 0;
};

}  // namespace Velmara::JuceVelmaraLib::Debug
