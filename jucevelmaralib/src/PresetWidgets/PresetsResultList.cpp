/*
 * Fills and draws the preset browser's result list and turns clicks, keys and drops into
 * favourites, tag changes, loads and signals. Two sequences run side by side under the same row
 * index: the display rows, reached through FindRow and GetRows, and the browser model's results,
 * which supply file paths and identities. They must stay in step, since LoadRow checks
 * availability in one and takes the path from the other. Mouse handling and drawing share the
 * measures from RowGeometry, so a mark and its click zone move together. The list registers itself
 * as the browser's view for exactly its own lifetime.
 */
#include "jucevelmaralib/src/PresetWidgets/PresetsResultList.h"

#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"
#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/graphics/AFont.h"
#include "jucevelmaralib/src/widgets/lists/ZoomableComponent.h"

#include <algorithm>
#include <cmath>

namespace Velmara::JuceVelmaraLib {

namespace PresetsResultListGlyphs {
// The byte strings are UTF-8 and must be read with fromUTF8, as DrawGlyph does. Each glyph belongs
// to one font: kUnavailable is drawn with kWarningFont, the others with kIconFont. Swapping the
// font gives a different or empty glyph.
constexpr const char* kMulti = "\xEE\xA8\xB1";        // U+EA31
constexpr const char* kUnavailable = "\xEF\x81\xB1";  // U+F071
constexpr const char* kFeatured = "\xEE\xA4\x80";     // U+E900
constexpr const char* kLiked = "\xEE\xAA\xAD";        // U+EAAD
constexpr const char* kNotLiked = "\xEE\xAA\xAC";     // U+EAAC
constexpr const char* kRecommend = "\xEE\xA8\x8D";    // U+EA0D
constexpr const char* kIconFont = "Velmara.ttf";
constexpr const char* kWarningFont = "fontawesome-webfont.ttf";
}  // namespace PresetsResultListGlyphs

// Keeps plain references, so the manager and the browser must both outlive this controller and the
// list that owns it.
PresetsResultListController::PresetsResultListController(IPresetManager& manager,
                                                         PresetBrowserController& browser)
    : mManager(manager), mBrowser(browser)
{}

// Virtual, so a subclass can put another model behind the list: the list's code here reaches the
// model through this call and not through the browser.
PresetBrowserModel& PresetsResultListController::GetModel()
{
    return mBrowser.GetModel();
}

namespace {

// One column's width and text inset as fractions, not pixels. The constructor copies them into the
// base list's columns.
struct ColumnLayout {
    float width, inset;
    int justification;
};

constexpr int kCentred = juce::Justification::centred;
constexpr int kCentredLeft = juce::Justification::centredLeft;

// The entries come in the order GetCellText expects: name, type, extra text. Three columns is also
// the fallback, since that case leaves the switch and shares the last return with values outside
// the enum.
std::vector<ColumnLayout> LayoutOf(PresetsResultList::ColumnMode mode)
{
    switch (mode) {
        case PresetsResultList::ColumnMode::nameOnly:
            return {{1.0f, 0.0f, kCentred}};
        case PresetsResultList::ColumnMode::twoColumns:
            return {{0.64f, 0.11f, kCentredLeft}, {0.5f, 0.04f, kCentredLeft}};
        case PresetsResultList::ColumnMode::threeColumns:
            break;
    }
    return {{0.36f, 0.07f, kCentredLeft}, {0.3f, 0.02f, kCentredLeft}, {0.3f, 0.02f, kCentredLeft}};
}

}  // namespace

// The controller must not be null, as it is dereferenced before the constructor ends.
PresetsResultList::PresetsResultList(const std::string& name, const ResultListAttributes& attributes,
                                     std::unique_ptr<PresetsResultListController> controller, ColumnMode mode)
    : ResultList(name, attributes, this, {}), mController(std::move(controller)), mColumnMode(mode)
{
    SetDragEnabled(true);
    // Right clicks therefore reach OnRowClicked too, which has to tell them apart by their kind.
    SetRightClickIsClick(true);
    RegisterSignal<void()>("StartDraggingPreset", &mStartDraggingPreset);
    RegisterSignal<void()>("StartDraggingPresetRestricted", &mStartDraggingPresetRestricted);
    RegisterSignal<void(int)>("StartDraggingPresetList", &mStartDraggingPresetList);
    RegisterSignal<void()>("PresetDropped", &mPresetDropped);
    RegisterSignal<void()>("OpenRecommendation", &mOpenRecommendation);
    RegisterSignal<void()>("EscapePressed", &mEscapePressed);
    RegisterSignal<void()>("CreateNewPlaylist", &mCreateNewPlaylist);
    RegisterSignal<void(const std::string&)>("NbPresetsChanged", &mPresetCountChanged);
    RegisterSlot<void()>("OpenRecommendation", [this] { OpenRecommendation(); });
    for (const ColumnLayout& layout : LayoutOf(mode)) {
        ResultListColumn& column = Columns().emplace_back();
        column.relativeWidth = layout.width;
        column.relativeInset = layout.inset;
        column.justification = layout.justification;
    }
    // Comes last, when columns and signals exist, because from here on the browser can call the
    // list.
    mController->GetBrowser().SetListView(this);
}

// Takes back the registration made in the constructor; without it the browser would keep a pointer
// to a destroyed list. The browser must still exist at this point.
PresetsResultList::~PresetsResultList()
{
    mController->GetBrowser().SetListView(nullptr);
}

// Any column other than 0 and 1 yields the extra text, and a row that isn't found yields an empty
// string, so callers need no range check of their own.
std::string PresetsResultList::GetCellText(int row, int column) const
{
    const SBrowserRow* found = FindRow(row);
    if (found == nullptr)
        return {};
    return column == 0 ? found->name : column == 1 ? found->typeText : found->extraText;
}

// The base list takes in the new rows first; the count goes out after that and describes the new
// content.
void PresetsResultList::RowsChanged()
{
    OnRowsReplaced();
    EmitPresetCount();
}

// Also sent on focus and once the GUI is loaded, so a listener connected after the last row change
// still receives a count.
void PresetsResultList::EmitPresetCount()
{
    mPresetCountChanged(PresetCountText(GetRowCount()));
}

bool PresetsResultList::IsRowLoadable(int row) const
{
    const SBrowserRow* found = FindRow(row);
    return found != nullptr && found->isAvailable;
}

// The pointer leads into the model's own results: use it at once and don't keep it across a change
// of the results. Null means the row is out of range.
const std::string* PresetsResultList::ResultPath(int row) const
{
    const auto& results = mController->GetModel().Results();
    if (row < 0 || row >= static_cast<int>(results.size()))
        return nullptr;
    return &results[static_cast<std::size_t>(row)].filePath;
}

PresetDataId PresetsResultList::GetPresetIdentity(int row) const
{
    return mController->GetModel().GetEntry(row);
}

// Rows without a path, a preset name or a bank are skipped, so fewer paths than rows can come
// back. The tags are a union: rows tagged {A, B} and {B, C} give {A, B, C}, which no longer tells
// which preset carries which tag.
std::pair<std::set<std::string>, std::vector<std::string>> PresetsResultList::GetSelectionTags(
    const std::vector<int>& rows)
{
    std::pair<std::set<std::string>, std::vector<std::string>> out;
    PresetBrowserModel& model = mController->GetModel();
    for (const int row : rows) {
        const PresetDataId preset = model.GetEntry(row);
        const std::string* path = ResultPath(row);
        if (path == nullptr || preset.name.empty() || preset.bank.empty())
            continue;
        out.second.push_back(*path);
        for (std::string& tag : model.GetPresetTags(*path))
            out.first.insert(std::move(tag));
    }
    return out;
}

// Changes the display rows only; passing the new state on is left to the listeners. The map holds
// every in-range row given, even one whose flag already had that value, and a row given twice
// appears once. Listeners are called even when the map is empty.
void PresetsResultList::SetLiked(const std::vector<int>& rows, bool liked)
{
    std::map<int, SBrowserRow> changed;
    for (const int row : rows)
        if (FindRow(row) != nullptr) {
            SBrowserRow& target = MutableRows()[static_cast<std::size_t>(row)];
            target.isLiked = liked;
            // Copied after the flag is set, so listeners see the new state.
            changed.emplace(row, target);
        }
    repaint();
    // Listeners are held under the base list's interface; those that don't implement the preset
    // one are passed over.
    for (ResultList::IListener* listener : GetListeners())
        if (auto* presets = dynamic_cast<IListener*>(listener))
            presets->OnPresetsLiked(changed);
}

// The decision rests on the united tags and on the number of usable paths, not on the number of
// rows, because GetSelectionTags may have dropped some.
void PresetsResultList::ToggleTag(const std::string& tag, const std::vector<int>& rows)
{
    const auto [tags, paths] = GetSelectionTags(rows);
    TagsController& controller = mController->GetBrowser().GetTagsController();
    switch (DecideTagChange(tags, tag, paths.size())) {
        case TagChange::add:
            controller.AddPresetsToTag(paths, tag);
            break;
        case TagChange::remove:
            controller.RemovePresetsFromTag(paths, tag);
            break;
        case TagChange::none:
            break;
    }
}

// The list always tells its listeners.
void PresetsResultList::SelectRow(int index, bool /*notify*/)
{
    SetSelection(index >= 0 && index < GetRowCount() ? std::vector<int>{index} : std::vector<int>{}, true);
}

// True means the request was handed to the manager, not that the preset has finished loading.
bool PresetsResultList::LoadRow(int row)
{
    const std::string* path = ResultPath(row);
    if (path == nullptr || !IsRowLoadable(row))
        return false;
    std::error_code error;
    // The error_code overload doesn't throw; when the path can't be checked it returns false, and
    // the preset is reported as missing. Paths are held as UTF-8, hence u8path here and in the
    // request.
    if (!std::filesystem::exists(std::filesystem::u8path(*path), error)) {
        ShowInfoMessage("Preset not found", "The preset \"" + GetCellText(row, 0) +
                                                "\" could not be loaded: its file is missing.");
        return false;
    }
    PresetLoadRequest request;
    request.path = std::filesystem::u8path(*path);
    request.instrumentId = mController->GetManager().GetProductId();
    mController->GetManager().RequestPresetLoad(request);
    return true;
}

// ---- Geometry and drawing.

struct PresetsResultList::Geometry {
    float width = 0.0f;
    float rowHeight = 0.0f;
    float pad = 0.0f;
    float inset = 0.0f;
    float nameWidth = 0.0f;
};

// The inset is the gap between the name column's left edge and its text, which is where the heart
// goes. Without columns, inset and name width stay 0.
PresetsResultList::Geometry PresetsResultList::RowGeometry() const
{
    Geometry geometry;
    geometry.width = static_cast<float>(getWidth());
    geometry.rowHeight = GetRowHeight();
    geometry.pad = geometry.width * GetAttributes().paddingX;
    const std::vector<ResultListColumn>& columns = Columns();
    if (!columns.empty()) {
        geometry.inset = static_cast<float>(columns.front().textX - columns.front().x);
        geometry.nameWidth = static_cast<float>(columns.front().width);
    }
    return geometry;
}

// The zone is half a row height wide, around the middle of the inset. With pad 10, inset 70 and
// rows 40 high, the centre is 10 + 35 = 45 and x from 36 to 54 hits. DrawMarks centres the heart
// on the same point, so change both together.
bool PresetsResultList::InHeartZone(int x) const
{
    const Geometry g = RowGeometry();
    const float centre = g.pad + g.inset / 2.0f;
    return std::abs(static_cast<float>(x) - centre) < g.rowHeight / 4.0f;
}

// Open to the right, up to the edge of the list. With width 1000, pad 10, inset 70 and rows 40
// high it begins beyond 1000 - 10 - 35 - 10 = 945.
bool PresetsResultList::InRecommendationZone(int x) const
{
    const Geometry g = RowGeometry();
    return static_cast<float>(x) > g.width - g.pad - g.inset / 2.0f - g.rowHeight / 4.0f;
}

// Keeps one row height, the side of a mark's square box, free of text: a column with 300 pixels
// for text and rows 40 high gets 260. A width of 0 stays 0.
int PresetsResultList::GetColumnTextWidth(int column) const
{
    const int width = ResultList::GetColumnTextWidth(column);
    return width > 0 ? width - static_cast<int>(GetRowHeight()) : 0;
}

// A single selected row wins; with none or several selected, the current preset's row counts. That
// is -1 in this class, which matches no row, so no recommendation mark is drawn then.
int PresetsResultList::ReferenceRow() const
{
    return GetSelection().size() == 1 ? GetSelection().front() : GetCurrentPresetRow();
}

// The base list paints first and the marks go on top of it.
void PresetsResultList::Draw(juce::Graphics& g)
{
    if (!IsLoaded())
        return;
    ResultList::Draw(g);
    const Geometry geometry = RowGeometry();
    const juce::Range<int> rows = VisibleRows();
    for (int row = std::min(rows.getStart(), GetRowCount()); row < rows.getEnd(); ++row)
        DrawMarks(g, row, geometry);
}

namespace {

void DrawGlyph(juce::Graphics& g, const char* font, float height, const char* glyph,
               juce::Rectangle<float> box, juce::Justification justification)
{
    g.setFont(AFont::GetInstance()->GetFont(font).withHeight(height));
    g.drawText(juce::String::fromUTF8(glyph), box, justification, false);
}

}  // namespace

// Boxes are squares with the row height as side. With width 1000 and rows 40 high, the boxes on
// the right start at 900 (unavailable), 940 (multi) and 960 (recommendation).
void PresetsResultList::DrawMarks(juce::Graphics& g, int row, const Geometry& geometry)
{
    namespace Glyph = PresetsResultListGlyphs;
    const SBrowserRow& data = GetRows()[static_cast<std::size_t>(row)];
    const ResultListAttributes& attributes = GetAttributes();
    const float h = geometry.rowHeight;
    const float y = static_cast<float>(row) * h;
    const float font = GetFontHeight();
    const auto& selection = GetSelection();
    const bool selected = std::find(selection.begin(), selection.end(), row) != selection.end();
    const bool hovered = row == GetHoveredRow() || row == GetHighlightedRow();
    // Selection takes precedence over hovering, and the highlighted row is coloured like the
    // hovered one.
    juce::Colour colour = selected  ? attributes.textActiveColour
                          : hovered ? attributes.textHoverColour
                                    : Text().GetTextColour();
    if (!data.isAvailable)
        colour = colour.withAlpha(static_cast<juce::uint8>(std::min(255, (colour.getAlpha() + 1) / 2)));
    g.setColour(colour);
    if (!data.name.empty() && data.isMulti)
        DrawGlyph(g, Glyph::kIconFont, 1.4f * font, Glyph::kMulti, {geometry.width - 1.5f * h, y, h, h},
                  juce::Justification::centredLeft);
    if (!data.isAvailable)
        DrawGlyph(g, Glyph::kWarningFont, 1.2f * font, Glyph::kUnavailable,
                  {geometry.width - 2.5f * h, y, h, h}, juce::Justification::centredLeft);
    if (data.isFeatured) {
        // Puts the icon's centre left of the name column's right edge by the scaled offset. With
        // pad 10, name width 360, rows 40 high, offset 40 and scale 1.5, x is 10 + 360 - 20 - 60 =
        // 290 and the centre 310. The list header places its featured button by the same sum.
        const float x = geometry.pad + geometry.nameWidth - h / 2.0f -
                        std::trunc(static_cast<float>(mFeaturedIconOffset) * GetScaleFactor());
        DrawGlyph(g, Glyph::kIconFont, 1.3f * font, Glyph::kFeatured, {x, y, h, h},
                  juce::Justification::centred);
    }
    const juce::Rectangle<float> heart(geometry.pad + geometry.inset / 2.0f - h / 2.0f, y, h, h);
    if (data.isLiked) {
        DrawGlyph(g, Glyph::kIconFont, 1.3f * font, Glyph::kLiked, heart, juce::Justification::centred);
    } else if (row == GetHoveredRow()) {
        g.setColour(attributes.textHoverColour.withAlpha(static_cast<juce::uint8>(51)));
        DrawGlyph(g, Glyph::kIconFont, 1.3f * font, Glyph::kNotLiked, heart, juce::Justification::centred);
        g.setColour(colour);
    }
    if (mRecommendationEnabled && selected && row == ReferenceRow())
        DrawGlyph(g, Glyph::kIconFont, 1.3f * font, Glyph::kRecommend, {geometry.width - h, y, h, h},
                  juce::Justification::centred);
}

// ---- Mouse and keys.

void PresetsResultList::mouseUp(const juce::MouseEvent& e)
{
    if (IsDragging()) {
        mPresetDropped();
        // The drop target's action runs after this release, once.
        if (std::function<void()> action = TakePendingDropAction())
            juce::MessageManager::callAsync(std::move(action));
        ResultList::mouseUp(e);
        return;
    }
    // For effects the menu is left out, and a right click continues below like any other click.
    if (e.mods.isRightButtonDown() &&
        !InstrumentRegistry::IsEffect(mController->GetManager().GetProductId())) {
        ShowContextMenu(e);
        return;
    }
    if (mRecommendationEnabled && InRecommendationZone(e.x)) {
        const auto& selection = GetSelection();
        // Only a row that is already selected opens the recommendation; on another row the click
        // is handled as an ordinary one.
        if (std::find(selection.begin(), selection.end(), GetRowAtY(e.y)) != selection.end())
            OpenRecommendation();
        else
            ResultList::mouseUp(e);
        return;
    }
    // The lock is set while the base handles a click on a heart, so that liking a preset leaves
    // the selection alone. The earlier state is put back afterwards, whatever became of the lock
    // in between.
    const bool locked = IsSelectionLocked();
    if (InHeartZone(e.x))
        SetSelectionLocked(true);
    ResultList::mouseUp(e);
    SetSelectionLocked(locked);
}

void PresetsResultList::OnRowClicked(int kind, int row, int x, const juce::ModifierKeys& mods)
{
    // The controller offers nothing for unavailable presets: their clicks do nothing.
    if (FindRow(row) == nullptr || !IsRowLoadable(row))
        return;
    // A right click opens the menu and never toggles the heart under it.
    if (kind != rightClick && InHeartZone(x)) {
        // The clicked row decides the new state for all targets: if it was liked, they all become
        // not liked, even where their states differed.
        SetLiked(HeartTargets(GetSelection(), row), !GetRows()[static_cast<std::size_t>(row)].isLiked);
        SetSelectionLocked(false);
        return;
    }
    ResultList::OnRowClicked(kind, row, x, mods);
}

namespace {

// 1 to 9 for the digit keys and the numeric pad's, else 0.
int DigitOf(const juce::KeyPress& key)
{
    const int code = key.getKeyCode();
    if (code >= '1' && code <= '9')
        return code - '0';
    if (code >= juce::KeyPress::numberPad1 && code <= juce::KeyPress::numberPad9)
        return code - juce::KeyPress::numberPad0;
    return 0;
}

}  // namespace

std::string PresetsResultList::CurrentTagName()
{
    return mController->GetBrowser().GetTagsController().GetSelection();
}

// Needs a selection that isn't empty, since the L branch reads its first row; keyPressed checks
// this. True means the key is used up, also for a digit beyond the last tag: 7 with three tags
// changes nothing but goes no further.
bool PresetsResultList::ToggleTagKey(const juce::KeyPress& key)
{
    const int digit = DigitOf(key);
    const std::vector<int>& selection = GetSelection();
    if (digit > 0) {
        const auto tags = mController->GetModel().GetTags(false);
        // Digits count from 1 and tags from 0, so key 1 toggles the first tag.
        if (digit <= static_cast<int>(tags.size()))
            ToggleTag(tags[static_cast<std::size_t>(digit - 1)].name, selection);
        return true;
    }
    if (key.getKeyCode() == 'L' || key.getKeyCode() == 'l') {
        // The first selected row sets the direction for the whole selection.
        if (const SBrowserRow* first = FindRow(selection.front()))
            SetLiked(selection, !first->isLiked);
        return true;
    }
    return false;
}

bool PresetsResultList::keyPressed(const juce::KeyPress& key)
{
    const juce::ModifierKeys mods = key.getModifiers();
    // A copy, so the rows stay the same while the handlers change tags and favourites.
    const std::vector<int> selection = GetSelection();
    // isCommandDown means Ctrl on Windows and Cmd on macOS. Alt is ruled out because Windows
    // reports AltGr as Ctrl+Alt, which would turn typed characters into tag changes.
    if (mods.isCommandDown() && !mods.isAltDown() && !selection.empty() && ToggleTagKey(key))
        return true;
    if (key.getKeyCode() == juce::KeyPress::deleteKey) {
        const std::string tag = CurrentTagName();
        if (tag == "Liked") {
            // The favourites are no tag file: Delete takes them off, or likes them all.
            const bool anyLiked = std::any_of(selection.begin(), selection.end(), [this](int row) {
                const SBrowserRow* found = FindRow(row);
                return found != nullptr && found->isLiked;
            });
            SetLiked(selection, !anyLiked);
            return true;
        }
        // Without a current tag, Delete has nothing to toggle and goes on to the base list.
        if (!tag.empty()) {
            ToggleTag(tag, selection);
            return true;
        }
    }
    if (key.getKeyCode() == juce::KeyPress::escapeKey && !mods.isAnyModifierKeyDown())
        mEscapePressed();
    return ResultList::keyPressed(key);
}

// The slot of the same name, a click on the mark and the signal all meet here. Listeners run
// first; then the first selected row is scrolled to the top of the view.
void PresetsResultList::OpenRecommendation()
{
    if (IsDragging())
        return;
    mOpenRecommendation();
    const std::vector<int>& selection = GetSelection();
    if (selection.empty() || mScroller == nullptr)
        return;
    const int row = selection.front();
    // Row 12 with rows 20.5 high gives y = 246; a row outside the list scrolls to the top.
    const int y = row >= 0 && row < GetRowCount() ? static_cast<int>(static_cast<float>(row) * GetRowHeight())
                                                  : 0;
    mScroller->GetViewport().setViewPosition(mScroller->GetViewport().getViewPositionX(), y);
}

// With several rows selected, the last one in the selection is read out. The title is rewritten
// only if it changed or force is set, which avoids repeated announcements; the text for an empty
// selection is always written. Notification is tied to keyboard focus.
void PresetsResultList::UpdateAccessibilityText(const std::string& prefix, bool force)
{
    const std::vector<int>& selection = GetSelection();
    const bool notify = hasKeyboardFocus(false);
    if (selection.empty()) {
        const std::string lead = prefix.empty() ? std::string() : prefix + " presets, ";
        SetAccessibilityTexts(lead + std::to_string(GetRowCount()) + " presets found", {}, {}, notify);
        return;
    }
    const SBrowserRow* last = FindRow(selection.back());
    const std::string title = GetCellText(selection.back(), 0) +
                              (last != nullptr && last->isLiked ? ", liked" : "");
    if (force || getTitle().toStdString() != title)
        SetAccessibilityTexts(title, {}, {}, notify);
}

void PresetsResultList::focusGained(FocusChangeType cause)
{
    UpdateAccessibilityText(mController->GetBrowser().GetTagsController().GetSelectedDisplayName(), false);
    // Not the base list's: it would write the title again without the tag.
    DeclarativeUI::SmartComponent::focusGained(cause);
    EmitPresetCount();
}

// The scroll container is fetched only now; until then mScroller is null and OpenRecommendation
// skips the scrolling.
void PresetsResultList::InitAfterAllGUILoaded(DeclarativeUI::SShared& shared)
{
    ResultList::InitAfterAllGUILoaded(shared);
    mScroller = GetContainer();
    PopupsHelper::Init(shared);
    EmitPresetCount();
}

}  // namespace Velmara::JuceVelmaraLib
