/*
 * Draws a result list's column titles and turns clicks on its child buttons into changes of sort
 * column, direction or title. The columns must be filled in through Columns() before
 * UpdateAfterChildrenLoading, which looks up their buttons by name, listens to them and makes the
 * font sizes relative to the width. From then on ComponentClicked leads either to SortBy or,
 * through ShowTitleMenu, to ApplyTitleChoice; both tell the listeners and recolour the columns
 * with SetSortColumn. The list's rows are not touched here, so sorting them is up to a listener.
 */
#include "jucevelmaralib/src/widgets/lists/ResultListHeader.h"

#include "jucevelmaralib/src/graphics/AFont.h"
#include "jucevelmaralib/src/graphics/MenuPresenter.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"

namespace Velmara::JuceVelmaraLib {

ResultListHeader::ResultListHeader(const std::string& name, const ResultListAttributes& attributes)
    : SmartComponent(name), ISmartComponentListener(name + "_Listener"), mAttributes(attributes)
{
    // The slots write into this header's own copy of the attributes, so a list built from the same
    // attributes keeps its colours.
    RegisterColourSlot(*this, "SetTitleColor", mAttributes.titleColour);
    RegisterColourSlot(*this, "SetTextActiveColor", mAttributes.textActiveColour);
}

ResultListHeader::~ResultListHeader() = default;

void ResultListHeader::UpdateAfterChildrenLoading()
{
    // Turns pixel sizes into fractions of the present width, which FontOf multiplies by the width
    // again: 12 at a width of 300 becomes 0.04 and gives 24 pixels at 600. It must run once, with
    // the width already set, since a second run would divide the fractions again.
    if (getWidth() > 0) {
        mAttributes.fontSize /= static_cast<float>(getWidth());
        mAttributes.fontSizeTitle /= static_cast<float>(getWidth());
    }
    for (std::size_t k = 0; k < mColumns.size(); ++k) {
        ResultListColumn& column = mColumns[k];
        const std::string number = std::to_string(k + 1);
        // The names count from 1, so column 0 looks for "Sort Button 1". A child that is missing
        // or is not a Button leaves the pointer null, and the rest of the code treats the column
        // as having no such part.
        column.sortButton =
            dynamic_cast<Button*>(FindOwnedChild(GetName() + " Sort Button " + number, true, 1));
        column.titleButton =
            dynamic_cast<Button*>(FindOwnedChild(GetName() + " Sel Button " + number, true, 1));
        column.headerComponent = FindOwnedChild(GetName() + " Header Component " + number, true, 1);
        // The casts give the three pointers one type for the loop; a null pointer stays null
        // through them and is skipped.
        for (SmartComponent* part :
             {static_cast<SmartComponent*>(column.sortButton),
              static_cast<SmartComponent*>(column.titleButton), column.headerComponent})
            if (part != nullptr)
                part->AddListener(this);
    }
    // Gives the parts their first colours and hides the other columns' sort buttons where there is
    // a header component. Without columns it does nothing.
    SetSortColumn(0);
    mReady = true;
}

void ResultListHeader::InitAfterAllGUILoaded(DeclarativeUI::SShared& /*shared*/)
{
    mDesignWidth = getWidth();
}

juce::Colour ResultListHeader::ColumnColour(int column) const
{
    return column == mSortColumn ? Text().GetTextColour() : mAttributes.textGreyColour;
}

void ResultListHeader::SetSortColumn(int column)
{
    // An index outside the columns leaves the present sort column and its colours as they are.
    if (column < 0 || column >= static_cast<int>(mColumns.size()))
        return;
    mSortColumn = column;
    for (std::size_t k = 0; k < mColumns.size(); ++k) {
        const ResultListColumn& c = mColumns[k];
        const juce::Colour colour = ColumnColour(static_cast<int>(k));
        for (SmartComponent* part : {static_cast<SmartComponent*>(c.sortButton),
                                     static_cast<SmartComponent*>(c.titleButton), c.headerComponent})
            if (part != nullptr) {
                part->Text().SetTextColour(colour);
                part->repaint();
            }
        // With a header component the sort button is just the mark of the sort column, so it is
        // hidden elsewhere; the component still takes the click that sorts. Without one the button
        // stays visible, as nothing else could be clicked to sort.
        if (c.headerComponent != nullptr && c.sortButton != nullptr)
            c.sortButton->setVisible(static_cast<int>(k) == column);
    }
    repaint();
}

void ResultListHeader::SelectColumnTitle(int column, int title)
{
    // A column out of range throws here, while a title out of range is ignored below. Nothing is
    // repainted or reported; ApplyTitleChoice does both for a choice from the menu.
    ResultListColumn& c = mColumns.at(static_cast<std::size_t>(column));
    if (title < 0 || title >= static_cast<int>(c.titles.size()))
        return;
    c.selectedTitle = title;
    c.title = c.titles[static_cast<std::size_t>(title)];
}

void ResultListHeader::SortBy(int column)
{
    ResultListColumn& c = mColumns[static_cast<std::size_t>(column)];
    // Another column keeps the direction it last had, so going back to one that was left
    // descending sorts descending again.
    if (column == mSortColumn)
        c.ascending = !c.ascending;
    if (c.sortButton != nullptr)
        c.sortButton->SetText(c.ascending ? kAscendingGlyph : kDescendingGlyph);
    // The listeners hear of the sort before mSortColumn changes, so GetSortColumn still gives the
    // previous column inside OnSortChanged. A listener must not remove itself during the call, as
    // that would erase the set element the loop stands on.
    for (IListener* listener : mListeners)
        listener->OnSortChanged(column, c.selectedTitle, c.ascending);
    SetSortColumn(column);
}

void ResultListHeader::ApplyTitleChoice(int column, int menuId)
{
    if (menuId <= 0)
        return;
    // Menu ids are one above the title index: id 2 selects titles[1].
    SelectColumnTitle(column, menuId - 1);
    for (IListener* listener : mListeners)
        listener->OnColumnTitleChanged(column, menuId - 1, true);
    // Choosing a title also makes its column the sort column, in the direction it already has. If
    // it was the sort column before, OnColumnTitleChanged is the one call the listeners get, so
    // they must re-sort on that too. Here the sort column is set before OnSortChanged, unlike in
    // SortBy.
    if (column != mSortColumn) {
        SetSortColumn(column);
        const ResultListColumn& c = mColumns[static_cast<std::size_t>(column)];
        for (IListener* listener : mListeners)
            listener->OnSortChanged(column, c.selectedTitle, c.ascending);
    }
    repaint();
}

void ResultListHeader::ComponentClicked(SmartComponent* component, const juce::MouseEvent& /*e*/)
{
    for (std::size_t k = 0; k < mColumns.size(); ++k) {
        const ResultListColumn& c = mColumns[k];
        const int column = static_cast<int>(k);
        if (component == c.sortButton || component == c.headerComponent) {
            SortBy(column);
            return;
        }
        // With one title or none there is nothing to choose, so the click opens no menu.
        if (component == c.titleButton && c.titles.size() > 1) {
            ShowTitleMenu(column);
            return;
        }
    }
}

void ResultListHeader::ShowTitleMenu(int column)
{
    const ResultListColumn& c = mColumns[static_cast<std::size_t>(column)];
    juce::PopupMenu menu;
    // Ids start at 1 because a JUCE menu returns 0 when it is dismissed.
    for (std::size_t i = 0; i < c.titles.size(); ++i)
        menu.addItem(static_cast<int>(i) + 1, juce::String::fromUTF8(c.titles[i].c_str()), true,
                     static_cast<int>(i) == c.selectedTitle);
    ApplyTitleChoice(column,
                     PresentMenu(menu, juce::PopupMenu::Options().withTargetComponent(c.titleButton)));
}

void ResultListHeader::MouseEntered(SmartComponent* component, const juce::MouseEvent& /*e*/)
{
    // Hovering lends the header component the sort column's colour; MouseExited puts back the
    // colour that fits the sort column at that moment, which a click may have changed meanwhile.
    for (const ResultListColumn& c : mColumns)
        if (component != nullptr && component == c.headerComponent)
            component->Text().SetTextColour(Text().GetTextColour());
}

void ResultListHeader::MouseExited(SmartComponent* component, const juce::MouseEvent& /*e*/)
{
    for (std::size_t k = 0; k < mColumns.size(); ++k)
        if (component != nullptr && component == mColumns[k].headerComponent)
            component->Text().SetTextColour(ColumnColour(static_cast<int>(k)));
}

void ResultListHeader::LayoutOwnedChildren()
{
    SmartComponent::LayoutOwnedChildren();
    // The padding is a fraction of the width and is taken off on both sides, so the columns share
    // what is left between.
    const int pad = static_cast<int>(static_cast<float>(getWidth()) * mAttributes.paddingX);
    ScaleColumns(mColumns, getWidth() - 2 * pad, pad);
}

juce::Font ResultListHeader::FontOf(const std::string& name, float size) const
{
    return AFont::GetInstance()->GetFont(name).withHeight(size * static_cast<float>(getWidth()));
}

void ResultListHeader::Draw(juce::Graphics& g)
{
    SmartComponent::Draw(g);
    // Before UpdateAfterChildrenLoading the font sizes are still in pixels, and FontOf would
    // multiply them by the width.
    if (!mReady)
        return;
    const int pad = static_cast<int>(static_cast<float>(getWidth()) * mAttributes.paddingX);
    if (mAttributes.displayTitle && !mTitle.empty()) {
        g.setColour(mAttributes.titleColour);
        g.setFont(FontOf(mAttributes.fontTitle, mAttributes.fontSizeTitle));
        g.drawText(juce::String::fromUTF8(mTitle.c_str()), pad, 0, getWidth() - pad, getHeight(),
                   juce::Justification::centredLeft);
    }
    if (!mSubtitle.empty()) {
        g.setColour(mAttributes.textActiveColour);
        g.setFont(FontOf(mAttributes.font, mAttributes.fontSize));
        // The subtitle starts at a quarter of the width and may use the rest: at 300 pixels it
        // starts at 75 and has 225.
        g.drawText(juce::String::fromUTF8(mSubtitle.c_str()), getWidth() / 4, 0, getWidth() - getWidth() / 4,
                   getHeight(), juce::Justification::centredLeft);
    }
    g.setFont(FontOf(mAttributes.font, mAttributes.fontSize));
    for (std::size_t k = 0; k < mColumns.size(); ++k) {
        ResultListColumn& c = mColumns[k];
        // A header component shows the title itself. Handing it over at each draw lets a title set
        // by SelectColumnTitle appear with the next repaint.
        if (c.headerComponent != nullptr) {
            c.headerComponent->SetText(c.title);
            continue;
        }
        // Drawn titles use the header colour when not sorted by, whereas ColumnColour gives
        // buttons and components the grey. The last argument of drawText shortens a title too long
        // for its column with an ellipsis.
        g.setColour(static_cast<int>(k) == mSortColumn ? Text().GetTextColour() : mAttributes.headerColour);
        g.drawText(juce::String::fromUTF8(c.title.c_str()), c.textX, 0, c.textWidth, getHeight(),
                   juce::Justification(c.justification), true);
    }
}

}  // namespace Velmara::JuceVelmaraLib
