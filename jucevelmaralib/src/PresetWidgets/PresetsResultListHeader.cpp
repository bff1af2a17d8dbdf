/*
 * Builds the title row above the preset results and links its favourites, featured and random
 * buttons to the list's filters. Creation reads the attributes, picks the column titles and builds
 * the header; the buttons are looked up by name once the children are loaded, and are placed again
 * on each layout. Clicks and calls from code both end in the same listener methods, told apart by
 * a last argument of 1 or 0. Until the buttons are found their pointers are null, which the
 * methods that use them allow for.
 */
#include "jucevelmaralib/src/PresetWidgets/PresetsResultListHeader.h"

#include "basictools/core/CException.h"
#include "declarativecore/XMLUtils.h"
#include "jucevelmaralib/src/PresetWidgets/PresetResultRows.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonBase.h"

#include <climits>
#include <cmath>

namespace Velmara::JuceVelmaraLib {

namespace PresetsResultListHeaderColumns {

// Width and inset are fractions like those of the result list. The title counts only when Add gets
// no list of titles.
struct Layout {
    const char* title;
    float width, inset;
    int justification;
};

constexpr int kLeft = juce::Justification::centredLeft;
constexpr int kRight = juce::Justification::centredRight;

// A column can hold several titles to switch between; an empty list falls back to the layout's
// single one.
void Add(std::vector<ResultListColumn>& columns, const Layout& layout, std::vector<std::string> titles)
{
    ResultListColumn& column = columns.emplace_back();
    column.relativeWidth = layout.width;
    column.relativeInset = layout.inset;
    column.justification = layout.justification;
    column.SetTitles(titles.empty() ? std::vector<std::string>{layout.title} : std::move(titles));
}

// Keeps the first titles up to the mode's numeric value: value 1 leaves DESIGNER and BANK. The
// order of the strings must therefore follow the enum's values, and a value above 2 would add
// empty titles.
std::vector<std::string> ExtraTitles(PresetsResultListHeader::Mode mode)
{
    std::vector<std::string> titles{"DESIGNER", "BANK", "INSTRUMENT"};
    titles.resize(static_cast<std::size_t>(mode) + 1);
    return titles;
}

// The mode matters only with three columns. The empty title of the third is never shown, because
// ExtraTitles returns at least one entry.
void Fill(std::vector<ResultListColumn>& columns, bool twoColumns, PresetsResultListHeader::Mode mode)
{
    if (twoColumns) {
        Add(columns, {"NAME", 0.61f, 0.07f, kLeft}, {});
        Add(columns, {"TYPE", 0.42f, 0.08f, kRight}, {});
        return;
    }
    Add(columns, {"NAME", 0.36f, 0.067f, kLeft}, {});
    Add(columns, {"TYPE", 0.3f, 0.021f, kLeft}, {});
    Add(columns, {"", 0.3f, 0.046f, kLeft}, ExtraTitles(mode));
}

// A null pointer or a component that isn't a ButtonBase counts as off, so callers needn't check
// first.
bool ToggleStateOf(const DeclarativeUI::SmartComponent* component)
{
    const auto* button = dynamic_cast<const ButtonBase*>(component);
    return button != nullptr && button->GetToggleState();
}

}  // namespace PresetsResultListHeaderColumns

namespace {

// Works on its own copy, so the caller's attributes keep their title setting.
ResultListAttributes WithoutTitleLine(ResultListAttributes attributes)
{
    attributes.displayTitle = false;
    return attributes;
}

}  // namespace

PresetsResultListHeader::PresetsResultListHeader(const std::string& name,
                                                 const ResultListAttributes& attributes, bool twoColumns,
                                                 Mode mode)
    : ResultListHeader(name, WithoutTitleLine(attributes)), mPaddingX(attributes.paddingX)
{
    RegisterSignal<void(const std::string&)>("NumSelectedText", &mCountChanged);
    RegisterSignal<void(const std::string&)>("NumSelectedShowResultsText", &mShowResultsChanged);
    PresetsResultListHeaderColumns::Fill(Columns(), twoColumns, mode);
}

// Undoes the AddListener of RequireButton, so the buttons can't call a destroyed header. A pointer
// is null if the children were never loaded.
PresetsResultListHeader::~PresetsResultListHeader()
{
    for (DeclarativeUI::SmartComponent* button : {mFavoritesButton, mFeaturedButton})
        if (button != nullptr)
            button->RemoveListener(this);
}

std::unique_ptr<DeclarativeUI::SmartComponent> PresetBrowserResultListHeader::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    ResultListAttributes attributes;
    SetResultListAttributes(creation.node, attributes, creation.shared, creation.title);
    const XmlNode* style = creation.shared.GetPredefinedStyleNode(&creation.node);
    const ConstantTable& numbers = creation.shared.numericConstants;
    const bool twoColumns =
        GetStyledBoolAttribute(&creation.node, style, "display-only-two-columns", false, numbers);
    const bool banks = GetStyledBoolAttribute(&creation.node, style, "show-banks", true, numbers);
    const bool instruments =
        GetStyledBoolAttribute(&creation.node, style, "show-instruments", false, numbers);
    // Titles build on one another: INSTRUMENT comes third, after BANK, so it can't be shown
    // without it.
    if (instruments && !banks)
        VELMARA_THROW(R"([PresetsResultListHeader] show-instruments="1" requires show-banks="1")");
    // With neither attribute set, banks are on and instruments off, which gives the titles
    // DESIGNER and BANK.
    const Mode mode = instruments ? Mode::instruments : banks ? Mode::banks : Mode::designers;
    auto header =
        std::make_unique<PresetBrowserResultListHeader>(creation.title, attributes, twoColumns, mode);
    header->SetFeaturedIconOffset(
        XMLUtils::GetBoundedIntAttribute(&creation.node, style, "featured-icon-middle-offset-x",
                                         kDefaultFeaturedIconOffset, INT_MAX, numbers));
    return header;
}

// The child's name is the header's own name plus the suffix: a header named "List" needs "List
// Favorites Button". A missing button throws and stops the build, so the returned reference is
// always valid.
DeclarativeUI::SmartComponent& PresetsResultListHeader::RequireButton(const std::string& suffix)
{
    DeclarativeUI::SmartComponent* button = FindOwnedChild(GetName() + suffix, true, 1);
    if (button == nullptr)
        VELMARA_THROW("PRL component is missing : PRL Header" + suffix);
    button->AddListener(this);
    return *button;
}

void PresetsResultListHeader::UpdateAfterChildrenLoading()
{
    ResultListHeader::UpdateAfterChildrenLoading();
    mFavoritesButton = &RequireButton(" Favorites Button");
    mFeaturedButton = &RequireButton(" Featured Button");
    PlaceButtons();
    // Optional, unlike the two above: if it is missing the pointer is null and
    // SetRandomButtonState does nothing.
    mRandomButton = FindOwnedChild(GetName() + " Random", true, 1);
}

void PresetsResultListHeader::LayoutOwnedChildren()
{
    ResultListHeader::LayoutOwnedChildren();
    // Has to follow the base layout, because it reads the name column's geometry and sets the
    // buttons' final left edges.
    PlaceButtons();
}

// Can run before the children are loaded, hence the null checks. Only x changes; each button keeps
// its y.
void PresetsResultListHeader::PlaceButtons()
{
    const std::vector<ResultListColumn>& columns = Columns();
    if (columns.empty() || mFavoritesButton == nullptr || mFeaturedButton == nullptr)
        return;
    const ResultListColumn& name = columns.front();
    const int pad = static_cast<int>(static_cast<float>(getWidth()) * mPaddingX);
    const int offset = static_cast<int>(GetScaleFactor() * static_cast<float>(mFeaturedIconOffset));
    // With pad 20, name width 360, button width 30, scale 1.5 and offset 40, x is 20 + 360 - 15 -
    // 60 = 305. The centre is 320, where the list's featured icons lie given the same measures.
    mFeaturedButton->setTopLeftPosition(pad + name.width - mFeaturedButton->getWidth() / 2 - offset,
                                        mFeaturedButton->getY());
    // Centres the button over the hearts, in the middle of the name's inset: inset 68, pad 20 and
    // width 30 give 34 + 20 - 15 = 39.
    mFavoritesButton->setTopLeftPosition((name.textX - name.x) / 2 + pad - mFavoritesButton->getWidth() / 2,
                                         mFavoritesButton->getY());
}

// Listeners are stored under the base header's interface, so those that don't implement the preset
// one are skipped.
template <typename Notify>
void PresetsResultListHeader::NotifyPresetListeners(Notify notify)
{
    for (ResultListHeader::IListener* listener : GetListeners())
        if (auto* presets = dynamic_cast<IListener*>(listener))
            notify(*presets);
}

void PresetsResultListHeader::ComponentClicked(DeclarativeUI::SmartComponent* component,
                                               const juce::MouseEvent& e)
{
    const bool on = PresetsResultListHeaderColumns::ToggleStateOf(component);
    // The null test is needed because a null component would otherwise equal a button pointer that
    // isn't set yet. Listeners get the button's state as it stands when the click arrives.
    if (component != nullptr && component == mFavoritesButton)
        NotifyPresetListeners([on](IListener& listener) { listener.OnFavoritesFilterToggled(on, 1); });
    else if (component != nullptr && component == mFeaturedButton)
        NotifyPresetListeners([on](IListener& listener) { listener.OnFeaturedFilterToggled(on, 1); });
    else
        ResultListHeader::ComponentClicked(component, e);
}

namespace {

// Does nothing for null or for a component that isn't a ButtonBase.
void SwitchButton(DeclarativeUI::SmartComponent* component, bool on)
{
    if (auto* button = dynamic_cast<ButtonBase*>(component))
        button->SetToggleState(on);
}

}  // namespace

// Listeners are told even if the button is missing or already in that state; the 0 marks a change
// from code rather than a click.
void PresetsResultListHeader::SetFavoritesFilter(bool on)
{
    SwitchButton(mFavoritesButton, on);
    NotifyPresetListeners([on](IListener& listener) { listener.OnFavoritesFilterToggled(on, 0); });
}

void PresetsResultListHeader::SetFeaturedFilter(bool on)
{
    SwitchButton(mFeaturedButton, on);
    NotifyPresetListeners([on](IListener& listener) { listener.OnFeaturedFilterToggled(on, 0); });
}

// Sets the look only and, unlike the two filters, tells no listener.
void PresetsResultListHeader::SetRandomButtonState(bool on)
{
    SwitchButton(mRandomButton, on);
}

bool PresetsResultListHeader::IsFeaturedOn() const
{
    return PresetsResultListHeaderColumns::ToggleStateOf(mFeaturedButton);
}

// Both signals go out on every call, even when the numbers are unchanged.
void PresetsResultListHeader::SetCounts(int selected, int results)
{
    mCountText = SelectionCountText(selected, results);
    mCountChanged(mCountText);
    mShowResultsChanged(ShowResultsText(results));
    repaint();
}

// Returns the first two columns to their first title. An extraTitle of -1 leaves the third column
// as it is, and with two columns the value is ignored.
void PresetsResultListHeader::ResetSort(int extraTitle)
{
    std::vector<ResultListColumn>& columns = Columns();
    for (std::size_t column = 0; column < std::min<std::size_t>(2, columns.size()); ++column)
        SelectColumnTitle(static_cast<int>(column), 0);
    if (extraTitle != -1 && columns.size() > 2) {
        SelectColumnTitle(2, extraTitle);
        // Listeners hear only of the third column's title here; the first two are reset without
        // this call.
        for (ResultListHeader::IListener* listener : GetListeners())
            listener->OnColumnTitleChanged(2, extraTitle, false);
    }
    // Comes last, so sorting by name starts once the titles are settled.
    SetSortColumn(0);
}

}  // namespace Velmara::JuceVelmaraLib
