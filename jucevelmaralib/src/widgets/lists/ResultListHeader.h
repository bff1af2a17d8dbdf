#pragma once

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/widgets/lists/ResultListTypes.h"

#include <set>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// The column header of a result list: a title, and per column k (from 1) its title or the
// children "<name> Sort Button <k>", "<name> Sel Button <k>" (a choice of titles) and
// "<name> Header Component <k>"; a click on a sort button sorts by that column, again flips the order.
class ResultListHeader : public DeclarativeUI::SmartComponent, public DeclarativeUI::ISmartComponentListener {
public:
    class IListener {
    public:
        virtual ~IListener() = default;
        virtual void OnColumnTitleChanged(int column, int titleIndex, bool userChoice) = 0;
        virtual void OnSortChanged(int column, int selectedTitle, bool ascending) = 0;
    };
    static constexpr const char* kAscendingGlyph = "\xEF\x83\x98";   // U+F0D8
    static constexpr const char* kDescendingGlyph = "\xEF\x83\x97";  // U+F0D7

    ResultListHeader(const std::string& name, const ResultListAttributes& attributes);
    ~ResultListHeader() override;

    void AddListener(IListener* listener) { mListeners.insert(listener); }
    void RemoveListener(IListener* listener) { mListeners.erase(listener); }
    std::vector<ResultListColumn>& Columns() { return mColumns; }
    void SetTitle(const std::string& title) { mTitle = title; }
    void SetSubtitle(const std::string& subtitle) { mSubtitle = subtitle; }
    int GetSortColumn() const { return mSortColumn; }

    // Colours the columns' buttons: the sort column in the header's text colour, the others grey.
    void SetSortColumn(int column);
    void SelectColumnTitle(int column, int title);
    // The column's titles as a menu (the selected one ticked) through the shared presenter; the
    // choice applied.
    void ShowTitleMenu(int column);
    // The title chosen from the title button's menu (1-based menu id; 0 = dismissed).
    void ApplyTitleChoice(int column, int menuId);

    void UpdateAfterChildrenLoading() override;
    void InitAfterAllGUILoaded(DeclarativeUI::SShared& shared) override;
    void Draw(juce::Graphics& g) override;
    void LayoutOwnedChildren() override;

    void ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;
    void MouseEntered(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;
    void MouseExited(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;

protected:
    const std::set<IListener*>& GetListeners() const { return mListeners; }

private:
    juce::Colour ColumnColour(int column) const;
    void SortBy(int column);
    juce::Font FontOf(const std::string& name, float size) const;

    std::set<IListener*> mListeners;
    bool mReady = false;
    std::string mTitle;
    std::string mSubtitle;
    ResultListAttributes mAttributes;
    int mDesignWidth = 0;
    int mSortColumn = 0;
    std::vector<ResultListColumn> mColumns;
};

}  // namespace Velmara::JuceVelmaraLib
