/*
 * Makes one tile for each catalogue entry and shows the tiles of one page at a time. Clicks change
 * mCategory and mPage, and RefreshPage turns these into a range of entries, places their tiles and
 * sets the three buttons. Category 0 is the list of categories; in another category a tile click
 * goes to the callback instead. The tiles are owned by a container in the builder's tree, so the
 * panel must be destroyed before that tree.
 */
#include "jucevelmaralib/src/debug/WidgetEditorCatalogPanel.h"

#include "jucevelmaralib/src/debug/WidgetTemplateComponent.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"

namespace Velmara::JuceVelmaraLib::Debug {

WidgetEditorCatalogPanel::WidgetEditorCatalogPanel(DeclarativeUI::UIBuilder& builder,
                                                   DeclarativeUI::SmartComponent& root,
                                                   std::filesystem::path templatesFolder, std::string guiFile,
                                                   OpenTemplate openTemplate)
    : WidgetEditorPanel(builder, root),
      mTemplatesFolder(std::move(templatesFolder)),
      mGuiFile(std::move(guiFile)),
      mOpenTemplate(std::move(openTemplate))
{}

WidgetEditorCatalogPanel::~WidgetEditorCatalogPanel()
{
    // The container stays alive after the panel, so the tiles are removed here. If the catalogue
    // was never loaded, mTiles is empty and the null container is not used.
    for (WidgetTemplateComponent* tile : mTiles)
        mContainer->DeleteOwnedChild(tile);
}

void WidgetEditorCatalogPanel::Init()
{
    WidgetEditorPanel::Init();
    mPrevious = &FindComponent<Button>("catalog-templates-previous-button");
    mNext = &FindComponent<Button>("catalog-templates-next-button");
    mBack = &FindComponent<Button>("catalog-templates-back-button");
    for (Button* button : {mPrevious, mNext, mBack})
        button->AddListener(this);
}

void WidgetEditorCatalogPanel::Show(bool visible)
{
    WidgetEditorPanel::Show(visible);
    if (!visible)
        return;
    // The container is looked up only by LoadCatalog, so a null pointer means the catalogue is not
    // loaded yet. Later shows only lay the page out again, for the container's current width.
    if (mContainer)
        RefreshPage();
    else
        LoadCatalog();
}

void WidgetEditorCatalogPanel::LoadCatalog()
{
    mCatalog = {};
    mCatalog.LoadTemplates(mTemplatesFolder);
    mContainer = &FindComponent("catalog-templates");
    // Tiles are made in entry order, so mTiles[i] belongs to entry i; RefreshPage relies on this
    // when it uses entry positions as tile indexes.
    for (const TemplateEntry& entry : mCatalog.GetEntries()) {
        auto tile = std::make_unique<WidgetTemplateComponent>(entry, mGuiFile);
        tile->AddListener(this);
        mContainer->addAndMakeVisible(*tile);
        mTiles.push_back(static_cast<WidgetTemplateComponent*>(mContainer->AddOwnedChild(std::move(tile))));
    }
    mCategory = 0;
    mPage = 0;
    RefreshPage();
}

void WidgetEditorCatalogPanel::RefreshPage()
{
    mShown = ComputeCatalogPage(mCatalog, mCategory, mPage, mContainer->getWidth());
    // Hiding all tiles first removes those of the previous page. GetShownTiles also depends on
    // these flags.
    for (WidgetTemplateComponent* tile : mTiles)
        tile->setVisible(false);
    for (std::size_t i = mShown.first; i < mShown.end && i < mTiles.size(); ++i) {
        // Rows of up to four, each tile with half the margin on every side.
        const int slot = static_cast<int>(i - mShown.first);
        const int step = mShown.tileSize + kTileMargin;
        mTiles[i]->SetTileSize(mShown.tileSize, mShown.tileSize);
        // With four tiles to a row, slot 5 goes to column 1 of row 1: one step right and one step
        // down, plus half a margin each way.
        mTiles[i]->setTopLeftPosition(slot % kTilesPerRow * step + kTileMargin / 2,
                                      slot / kTilesPerRow * step + kTileMargin / 2);
        // Follows the size and position calls so that the stored bounds are the new ones.
        DeclarativeUI::SmartComponent::StoreRelativeBoundsInParent(*mTiles[i]);
        mTiles[i]->setVisible(true);
    }
    mPrevious->setVisible(mShown.previousVisible);
    mNext->setVisible(mShown.nextVisible);
    mBack->setVisible(mShown.backVisible);
    mContainer->UpdateAfterChildrenLoading();
}

void WidgetEditorCatalogPanel::ComponentClicked(DeclarativeUI::SmartComponent* component,
                                                const juce::MouseEvent&)
{
    auto* tile = dynamic_cast<WidgetTemplateComponent*>(component);
    // Previous on the first page and next on the last one fail their conditions, fall through to
    // the last branch and change nothing.
    if (component == mPrevious && mPage > 0) {
        --mPage;
    } else if (component == mNext && mPage + 1 < mShown.pageCount) {
        ++mPage;
    } else if (component == mBack) {
        mCategory = 0;
        mPage = 0;
    } else if (tile && mCategory == 0) {
        mCategory = tile->GetEntry().openedCategory;
        mPage = 0;
    } else if (tile && mOpenTemplate) {
        mOpenTemplate(tile->GetEntry());
        return;
    } else {
        return;
    }
    RefreshPage();
}

std::vector<WidgetTemplateComponent*> WidgetEditorCatalogPanel::GetShownTiles() const
{
    std::vector<WidgetTemplateComponent*> shown;
    // Reads each tile's own visibility flag, so the page's tiles are still listed while the whole
    // panel is hidden.
    for (WidgetTemplateComponent* tile : mTiles)
        if (tile->isVisible())
            shown.push_back(tile);
    return shown;
}

}  // namespace Velmara::JuceVelmaraLib::Debug
