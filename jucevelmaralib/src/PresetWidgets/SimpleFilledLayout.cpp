// The filter grid's layout: columns or flowing rows, paging, separators, titles and element pictures.
#include "jucevelmaralib/src/PresetWidgets/SimpleFilledComponent.h"

#include "jucevelmaralib/src/PresetWidgets/FilterGridLayout.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"

#include <algorithm>
#include <cmath>

namespace Velmara::JuceVelmaraLib {

using DeclarativeUI::SmartComponent;

// The title beside an item and its element picture.

SmartComponent* SimpleFilledComponent::GetTitle(int index) const
{
    const auto found = mTitles.find(index);
    return found == mTitles.end() ? nullptr : found->second.get();
}

// The component name carries the text, so new text makes the old name stale and the title is
// rebuilt, while unchanged text reuses the component and only refreshes its state.
// ComponentClicked relies on the " title " part of this name to tell a title from an item, so both
// must change together.
void SimpleFilledComponent::UpdateTitle(int index, const std::string& text, bool selected, bool available)
{
    const std::string titleName = GetName() + " title " + text;
    // operator[] inserts an empty pointer for an index seen for the first time, so a new title and
    // one just reset both reach the creation branch below.
    auto& title = mTitles[index];
    if (title && title->GetName() != titleName)
        title.reset();  // a stale title of an earlier name
    if (!title) {
        title = MakeTitle(index, titleName);
        addAndMakeVisible(*title);
        title->AttachToView();
    }
    // Only a title made as a button has a toggle state; a plain label fails the cast and shows the
    // selection through its text colour alone.
    if (auto* button = dynamic_cast<ButtonBase*>(title.get()))
        button->SetToggleState(selected);
    title->SetText(text);
    title->SetTextColour(selected ? juce::Colour(mAttributes.textActive) : GridTextColour());
    title->setEnabled(GetItem(index).isEnabled());
    title->setVisible(available && GetItem(index).isVisible());
    PlaceTitle(index);
}

// Builds one of two kinds: a plain label, or a toggle button that reports to the grid. The font is
// taken from the item at that index, scaled by titleFontRatio, so the item must exist and have its
// font before its title is made.
std::unique_ptr<SmartComponent> SimpleFilledComponent::MakeTitle(int index, const std::string& name)
{
    const juce::Font itemFont = GetItem(index).Text().GetFont();
    const juce::Font font = itemFont.withHeight(itemFont.getHeight() * mAttributes.titleFontRatio);
    if (!mAttributes.isTitleButton) {
        auto title = std::make_unique<SmartComponent>(name);
        // A label lets mouse clicks through to whatever lies beneath it.
        title->setInterceptsMouseClicks(false, false);
        title->SetFont(font, true);
        title->Text().SetFitMode(1);
        title->Text().SetJustification(mAttributes.titleJustification);
        return title;
    }
    auto button = std::make_unique<Button>(name, true);
    ApplyItemColours(*button);
    button->SetTextDisplay(true);  // a title shows its text where the items may show none
    button->SetFont(font, true);
    button->Text().SetJustification(mAttributes.titleJustification);
    // The hover border is the active border colour at alpha 0x99, that is 153 of 255 or 60
    // percent, so hovering looks like a weaker selection.
    if (HasItemBorder()) {
        ButtonToggleAttributes toggle = ItemStateColours();
        toggle.borderActive = juce::Colour(mAttributes.borderActive);
        toggle.borderHover = juce::Colour(mAttributes.borderActive).withAlpha(static_cast<juce::uint8>(0x99));
        button->SetToggleAttributes(toggle);
        button->SetBorder(true);
    }
    // This brings the title's clicks to ComponentClicked, which treats them like clicks on the
    // item of the same text.
    button->AddListener(this);
    return button;
}

// titleBounds are unscaled offsets from the item's top left corner, so the item needs its final
// bounds first. With an item at x 100, an offset of 10 and a scale of 1.5 the title starts at x
// 115. The 20 pixels added to a title button's text width are not scaled.
void SimpleFilledComponent::PlaceTitle(int index)
{
    SmartComponent* title = GetTitle(index);
    if (title == nullptr || !mAttributes.titleBounds)
        return;
    const auto& [x, y, w, h] = *mAttributes.titleBounds;
    const float scale = Scale();
    const EditableButton& item = GetItem(index);
    // A title button is as wide as its text asks.
    const int width = dynamic_cast<ButtonBase*>(title) != nullptr
                          ? static_cast<int>(std::ceil(title->Text().GetFont().getStringWidthFloat(
                                juce::String::fromUTF8(title->GetText().c_str())))) +
                                20
                          : static_cast<int>(w * scale);
    title->setBounds(item.getX() + static_cast<int>(x * scale), item.getY() + static_cast<int>(y * scale),
                     width, static_cast<int>(h * scale));
}

// Drops the normal and the hover entry together, so the next GetElementImage looks at the disk
// again. Without this a replaced or deleted file would keep its old lookup result.
void SimpleFilledComponent::ForgetItemImage(const std::string& name)
{
    mImageCache.erase(name);
    mImageCache.erase(name + "_hover");
}

// Returns the path of the picture for a name, or an empty string. Only hits are cached: a name
// without a file is looked up on disk at each call. A hit on the default picture is stored under
// the item's own name, so a file added later for that name is noticed only after ForgetItemImage.
std::string SimpleFilledComponent::GetElementImage(const std::string& name, bool hover, bool withDefault)
{
    const std::string key = hover ? name + "_hover" : name;
    if (const auto cached = mImageCache.find(key); cached != mImageCache.end())
        return cached->second;
    if (mAttributes.imagePath.empty())
        return {};
    // The parts are joined without adding a slash, so imagePath has to end with one. With "img/",
    // name "Bass" and type "png" the hover path is "img/hover/Bass.png".
    const std::string folder = mAttributes.imagePath + (hover ? "hover/" : "");
    std::string image;
    // The item's own file wins over the default. An empty name or a default that was not asked for
    // is an empty entry and is skipped.
    for (const std::string& file : {name, std::string(withDefault ? "default" : "")}) {
        if (file.empty())
            continue;
        const std::string path = folder + file + "." + mAttributes.imageType;
        if (juce::File(juce::String::fromUTF8(path.c_str())).existsAsFile()) {
            image = path;
            break;
        }
    }
    if (!image.empty())
        mImageCache[key] = image;
    return image;
}

// When no file is found or the item refuses it, both background pictures are cleared, so the item
// does not go on showing the picture of an earlier text.
void SimpleFilledComponent::UpdateElementImage(EditableButton& item, const std::string& text)
{
    const std::string image = GetElementImage(text, false, true);
    if (image.empty() || !item.SetImageAttributeFromPath(image, kBackgroundImage)) {
        item.ClearBackgroundImage();
        item.ClearBackgroundImageHover();
    }
}

// Shrinks an item to a part of its cell. With a cell at (200, 100), elementBounds {10, 5, 80, 80}
// and scale 0.5 the item lands at (205, 102) with size 40 by 40, as 2.5 is cut to 2. Without
// elementResize the item keeps the whole cell that LayoutGrid gave it.
void SimpleFilledComponent::PlaceElement(int index, juce::Rectangle<int> cell)
{
    if (!mAttributes.elementResize || !mAttributes.elementBounds)
        return;
    const auto& [x, y, w, h] = *mAttributes.elementBounds;
    const float scale = Scale();
    GetItem(index).setBounds(cell.getX() + static_cast<int>(x * scale),
                             cell.getY() + static_cast<int>(y * scale), static_cast<int>(w * scale),
                             static_cast<int>(h * scale));
    GetItem(index).SetRoundedCornersSize(200.0f * scale);
}

void SimpleFilledComponent::PlaceItemExtras(int index)
{
    PlaceTitle(index);
}

// Layout.

void SimpleFilledComponent::Relayout()
{
    // The resize below may lead back to LayoutOwnedChildren, which returns early while this flag
    // is set; without it a layout could start another from within.
    mInLayout = true;
    int adaptedWidth = 0;
    // LayoutFlow returns a pixel width when adaptWidth is set and a row count otherwise, so its
    // result goes to a different variable in each case and mRows becomes 1 for the single adapted
    // row.
    if (mAttributes.adaptWidth)
        adaptedWidth = LayoutFlow();
    else
        mRows = mAttributes.perRow > 0 ? LayoutGrid() : LayoutFlow();
    if (mAttributes.adaptWidth)
        mRows = 1;
    // The height depends on the row count, so the grid is resized only after the items are placed.
    // The relative bounds are stored after that, to record the new size.
    ResizeToRows(mRows, adaptedWidth);
    StoreRelativeBoundsInParent(*this);
    mReorganized();
    mInLayout = false;
}

// With adaptWidth the grid takes the width of its content and the height of one item; otherwise it
// keeps its width and only the height follows the rows. The clamps keep a negative size from
// reaching setSize.
void SimpleFilledComponent::ResizeToRows(int rows, int adaptedWidth)
{
    if (mAttributes.adaptWidth) {
        setSize(std::max(adaptedWidth, 0), std::max(ScaledItemHeight(), 0));
        return;
    }
    setSize(getWidth(), FilterGrid::GridHeight(rows, mAttributes.itemHeight, mAttributes.padding,
                                               mAttributes.bottomPadding, Scale()));
}

int SimpleFilledComponent::LayoutGrid()
{
    FilterGrid::ColumnInput input;
    input.gridWidth = getWidth();
    input.perRow = mAttributes.perRow;
    input.spacing = Spacing();
    input.itemHeight = static_cast<double>(mAttributes.itemHeight) * Scale();
    input.count = mCount;
    input.firstVisible = mFirstVisible;
    input.showAll = mShowAll;
    input.maxRows = mAttributes.maxRows;
    input.isVisible = [this](int p) { return GetItem(p).isVisible(); };
    // The edit width of the last item comes first, and only while that item is toggled on.
    // Otherwise the text decides if dynamicWidth is set: 41.2 pixels of text with a corner of 8
    // ask for 8 + 42 + 10 = 60.
    input.preferredWidth = [this](int p) {
        const EditableButton& item = GetItem(p);
        if (p == mCount - 1 && mLastItemEditWidth != 0 && item.GetToggleState())
            return mLastItemEditWidth;
        if (!mAttributes.dynamicWidth)
            return 0;
        const float corner = GetRoundedCorners() != 0 ? GetRoundedCornersSize() : 0.0f;
        return static_cast<int>(corner) +
               static_cast<int>(std::ceil(item.Text().GetFont().getStringWidthFloat(item.GetText()))) + 10;
    };
    const FilterGrid::ColumnLayout layout = FilterGrid::LayoutColumns(input);
    // The order matters: the item gets its cell, PlaceElement may shrink it, and the title is then
    // placed from the item's final position.
    for (const auto& [position, cell] : layout.placed) {
        const juce::Rectangle<int> bounds(cell.x, cell.y, cell.width, cell.height);
        GetItem(position).setBounds(bounds);
        PlaceElement(position, bounds);
        PlaceItemExtras(position);
    }
    // A first position of -1 means no paging, and visibility is then left alone. Otherwise just
    // the half-open range is shown: start 4 and end 8 show items 4 to 7.
    if (mFirstVisible != -1)
        for (int p = 0; p < mCount; ++p)
            GetItem(p).setVisible(p >= layout.start && p < layout.end);
    return layout.rows;
}

int SimpleFilledComponent::FlowWidth(int position, float corner)
{
    EditableButton& item = GetItem(position);
    const float c = GetRoundedCorners() != 0 ? corner : 0.0f;
    const juce::Font font = item.Text().GetFont();
    int width = static_cast<int>(c) + static_cast<int>(std::ceil(font.getStringWidthFloat(item.GetText()))) +
                10;
    // The additional item does not shrink below the width it has now.
    if (item.GetText() == GetAdditionalItemText())
        width = std::max(width, item.getWidth());
    width = std::max(width, 2 * item.getHeight());
    const bool lastElement = mAttributes.lastElement && position == mCount - 1;
    if (mAttributes.cross && !lastElement)
        width += static_cast<int>(30 * Scale());
    return width;
}

// Works in two passes: the first measures, with -1 for items that take no place, and the second
// applies the cells that came back.
int SimpleFilledComponent::LayoutFlow()
{
    const double h = static_cast<double>(mAttributes.itemHeight) * Scale();
    const float corner = Scale() * static_cast<float>(mAttributes.cornerSize);
    std::vector<int> widths(static_cast<std::size_t>(mCount), -1);
    for (int p = 0; p < mCount; ++p) {
        EditableButton& item = GetItem(p);
        // The height must be set before FlowWidth, which derives its minimum from it. The old
        // width is kept because FlowWidth reads it for the additional item.
        item.setSize(item.getWidth(), static_cast<int>(h));
        if (item.GetText().empty()) {
            item.setVisible(false);
            continue;
        }
        // Items hidden earlier are brought back here, except when non-matching items are to stay
        // hidden.
        if (!item.isVisible() && mAttributes.notMatching != NotMatching::Hide)
            item.setVisible(true);
        if (item.isVisible())
            widths[static_cast<std::size_t>(p)] = FlowWidth(p, corner);
    }
    const FilterGrid::FlowLayout layout =
        FilterGrid::LayoutFlow(widths, getWidth(), Spacing(), h, mAttributes.adaptWidth);
    for (int p = 0; p < mCount; ++p) {
        // An item without a cell keeps its old bounds.
        const auto& cell = layout.cells[static_cast<std::size_t>(p)];
        if (!cell)
            continue;
        EditableButton& item = GetItem(p);
        item.setBounds(cell->x, cell->y, cell->width, cell->height);
        item.SetRoundedCornersSize(corner);
        item.Border().SetThickness(Scale() * static_cast<float>(mAttributes.borderThickness));
        PlaceItemExtras(p);
    }
    return mAttributes.adaptWidth ? layout.totalWidth : layout.rows;
}

// Separator i goes above the first item of row i, counted over visible items only. With perRow 4
// the second separator needs visible item 8, so it is hidden with 8 visible items and shown with
// 9.
void SimpleFilledComponent::PositionSeparators()
{
    if (!mAttributes.separator || mAttributes.perRow <= 0)
        return;
    // PlaceElement moved the item down inside its cell by this much; taking it off again measures
    // from the top of the cell.
    const int offset = mAttributes.elementResize && mAttributes.elementBounds
                           ? static_cast<int>((*mAttributes.elementBounds)[1] * Scale())
                           : 0;
    const int thickness = std::max(1, static_cast<int>(2 * Scale()));
    std::vector<EditableButton*> visible;
    for (auto& item : mItems)
        if (item->isVisible())
            visible.push_back(item.get());
    for (std::size_t i = 1; i <= mSeparators.size(); ++i) {
        SmartComponent& separator = *mSeparators[i - 1];
        const std::size_t first = i * static_cast<std::size_t>(mAttributes.perRow);
        separator.setVisible(first < visible.size());
        if (first < visible.size())
            separator.setBounds(0, visible[first]->getY() - thickness - offset, getWidth(), thickness);
    }
}

void SimpleFilledComponent::FitItemsToHeight()
{
    const int height = ScaledItemHeight();
    for (auto& item : mItems) {
        item->setSize(height, height);
        item->LayoutOwnedChildren();
    }
}

void SimpleFilledComponent::LayoutOwnedChildren()
{
    SmartComponent::LayoutOwnedChildren();
    // Size changes before InitAfterAllGUILoaded has finished, or made by Relayout itself, start no
    // layout.
    if (!mInitialised || mInLayout)
        return;
    // Items become squares of the item height first, then Relayout sets their real bounds, and the
    // separators come last because they read the items' positions.
    FitItemsToHeight();
    Relayout();
    PositionSeparators();
}

// Only moves the first visible position and signals which direction is exhausted; LayoutGrid uses
// the position on its next run. With 10 items and 4 per row, next is disabled at position 6.
void SimpleFilledComponent::ScrollPage(bool next)
{
    if (mFirstVisible == -1 || mShowAll)
        return;
    mFirstVisible = FilterGrid::ScrollPage(mFirstVisible, mAttributes.perRow, mCount, next);
    mDisablePrevious(mFirstVisible == 0 ? 1 : 0);
    mDisableNext(mFirstVisible == mCount - mAttributes.perRow ? 1 : 0);
}

void SimpleFilledComponent::InitAfterAllGUILoaded(DeclarativeUI::SShared& shared)
{
    SmartComponent::InitAfterAllGUILoaded(shared);
    // Paging back at the start sends both disable signals once, so their receivers begin with a
    // state that fits the first page.
    ScrollPage(false);
    mInitialised = true;
}

}  // namespace Velmara::JuceVelmaraLib
