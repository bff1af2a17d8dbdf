/*
 * Builds a list whose rows are clones of one hidden template child. Create reads the attributes,
 * UpdateAfterChildrenLoading finds the template and makes the first rows, and the slots "Resize",
 * "EmplaceBack" and "DeleteBack" change their number later. Rows come and go only at the end, so a
 * row's index stays fixed and serves as the prefix of its component names. Whenever rows are
 * added, removed or resized, AdaptSizeToRows fits the list's height to them; mRows holds plain
 * pointers to rows owned as children.
 */
#include "jucevelmaralib/src/widgets/lists/DynaList.h"

#include "declarativecore/ControlNodes.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"
#include "jucevelmaralib/src/DeclarativeUI/SignalConnector.h"
#include "jucevelmaralib/src/SmartComponent/MouseGroups.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"
#include "jucevelmaralib/src/widgets/lists/Spinner.h"
#include "jucevelmaralib/src/windows/StatusBar.h"

#include <algorithm>
#include <climits>

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr const char* kSource = "jucevelmaralib/src/widgets/DynaList";

// Flex values of a single column: direction column, "space-around" along it, stretched across.
constexpr int kColumnDirection = 2;
constexpr int kSpaceAround = 4;
constexpr int kStretch = 0;

// The names are kept as they stand in the template; Connect puts the row's prefix before them.
DynaListConnection ReadConnection(const XmlNode& connect, const BasicShared& shared, const std::string& list)
{
    const auto required = [&](const char* attribute) {
        return XMLUtils::GetRequiredStringAttribute(shared, attribute, &connect, nullptr, list);
    };
    return {required("src"), required("signal"), required("dest"), required("slot")};
}

}  // namespace

DynaList::DynaList(const std::string& name, DynaListAttributes attributes)
    : Flex(name), mAttributes(std::move(attributes))
{
    // A grid leaves the Flex attributes alone, because AdaptSizeToRows places its rows itself.
    if (mAttributes.display != DynaListAttributes::vertical)
        return;
    SetAttributeValue("direction", AttributeValue(kColumnDirection));
    SetAttributeValue("vertical-align", AttributeValue(kStretch));
    SetAttributeValue("align-items", AttributeValue(kStretch));
    SetAttributeValue("horizontal-align", AttributeValue(kSpaceAround));
    SetFullWidthItems(true);
}

DynaList::~DynaList() = default;

std::unique_ptr<DeclarativeUI::SmartComponent> DynaList::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    XmlNode& node = creation.node;
    DeclarativeUI::SShared& shared = creation.shared;
    const XmlNode* style = shared.GetPredefinedStyleNode(&node);
    const std::string& name = creation.title;
    DynaListAttributes attributes;
    // Anything other than "grid", including a missing attribute, gives a vertical list.
    if (XMLUtils::GetAttributeString(shared, "display", &node, style, "vertical") == "grid")
        attributes.display = DynaListAttributes::grid;
    // Stored unscaled; the scale factor is applied at each layout, so a later change of scale is
    // picked up.
    attributes.padding =
        XMLUtils::GetBoundedIntAttribute(&node, style, "padding", 0, INT_MAX, shared.numericConstants);
    attributes.templateName =
        XMLUtils::GetRequiredStringAttribute(shared, "template-comp", &node, style, name);
    attributes.initialCount = XMLUtils::GetBoundedUnsignedAttribute(&node, style, "initial-nb-elem", 0,
                                                                    UINT32_MAX, shared.numericConstants);
    if (XmlNode* signals = node.first_node("signals"))
        DeclarativeUI::ProcessChildNodes(
            *signals, shared, "connect",
            [&](XmlNode* connect) {
                attributes.connections.push_back(ReadConnection(*connect, shared, name));
            },
            DeclarativeUI::kNoControlNodeFlags);
    return std::make_unique<DynaList>(name, std::move(attributes));
}

// A slot is registered only when it is asked for by name; names not known here go on to Flex.
bool DynaList::RegisterSlotOnDemand(const std::string& name)
{
    if (name == "Resize") {
        // A negative count means no rows (it would otherwise wrap to a huge unsigned count).
        RegisterSlot<void(int)>(name,
                                [this](int count) { Resize(static_cast<unsigned>(std::max(count, 0))); });
        return true;
    }
    if (name == "EmplaceBack") {
        RegisterSlot<void()>(name, [this] { EmplaceBack(); });
        return true;
    }
    if (name == "DeleteBack") {
        RegisterSlot<void()>(name, [this] { DeleteBack(1); });
        return true;
    }
    return Flex::RegisterSlotOnDemand(name);
}

void DynaList::UpdateAfterChildrenLoading()
{
    // Takes the first direct child of that name and does not search deeper. This has to run once
    // the children exist, and before it EmplaceBack does nothing.
    for (std::size_t i = 0; i < GetOwnedChildCount() && mTemplate == nullptr; ++i)
        if (GetOwnedChildAt(i)->GetName() == mAttributes.templateName)
            mTemplate = GetOwnedChildAt(i);
    if (mTemplate == nullptr)
        throw CException(GetName() + ": can't find template_comp '" + mAttributes.templateName +
                             "'. Must be a direct child of " + GetName() + ".",
                         kSource, __LINE__);
    // The template stays a child as the source of later clones, but it is not in mRows and so
    // takes no part in the height.
    mTemplate->setVisible(false);
    Resize(mAttributes.initialCount);
}

// With 3 rows, a count of 5 appends rows 3 and 4, and a count of 1 deletes two from the back. The
// attributes go to new rows only; existing rows keep theirs.
void DynaList::Resize(unsigned count, const std::vector<DynaListRowAttribute>& attributes)
{
    const std::size_t rows = mRows.size();
    if (count < rows) {
        DeleteBack(static_cast<unsigned>(rows - count));
        return;
    }
    mRows.reserve(count);
    for (std::size_t i = rows; i < count; ++i)
        EmplaceBack(attributes);
}

void DynaList::EmplaceBack(const std::vector<DynaListRowAttribute>& attributes)
{
    if (mTemplate == nullptr)
        return;
    // The index becomes the name prefix: in the third row a template "row" with a child "label"
    // turns into "2row" and "2label".
    const auto index = static_cast<int>(mRows.size());
    const std::string prefix = std::to_string(index);
    std::unique_ptr<SmartComponent> clone = CloneComponent(*mTemplate, prefix);
    for (const DynaListRowAttribute& assignment : attributes) {
        // An empty child name addresses the row itself.
        SmartComponent* target = assignment.child.empty() ? clone.get() : FindInRow(*clone, assignment.child);
        if (target != nullptr)
            target->SetAttributeValue(assignment.attribute, assignment.value);
    }
    clone->setVisible(true);
    addAndMakeVisible(*clone);
    // Taken before the move below, which hands ownership to the list and leaves `clone` null.
    SmartComponent* row = clone.get();
    mRows.push_back(row);
    // From here on a size change of the row arrives in Resized, which finds the row because it is
    // already in mRows.
    row->AddListener(this);
    AddOwnedChild(std::move(clone));
    row->UpdateAfterChildrenLoading();
    row->SetRepaintHandler(this);
    Connect(*row, prefix);
    // Earlier rows have not moved, so a grid needs placing only from the new row on.
    AdaptSizeToRows(index);
}

void DynaList::Connect(SmartComponent& row, const std::string& prefix)
{
    for (const DynaListConnection& connection : mAttributes.connections) {
        // For row 2 a source "button" is looked up as "2button". The search stays inside this row,
        // so a connection cannot link two rows.
        const std::string sourceName = prefix + connection.source;
        const std::string destinationName = prefix + connection.destination;
        SmartComponent* source = FindInRow(row, sourceName);
        if (source == nullptr)
            throw CException(GetName() + ": can't find signal src " + sourceName, kSource, __LINE__);
        SmartComponent* destination = FindInRow(row, destinationName);
        if (destination == nullptr)
            throw CException(GetName() + ": can't find signal dest " + destinationName, kSource, __LINE__);
        DeclarativeUI::SignalConnector(source, destination).Connect(connection.signal, connection.slot);
    }
}

// Searches depth first, beginning with the row itself; the first match wins and null means there
// is none.
DeclarativeUI::SmartComponent* DynaList::FindInRow(SmartComponent& row, const std::string& name)
{
    if (row.GetName() == name)
        return &row;
    for (std::size_t i = 0; i < row.GetOwnedChildCount(); ++i)
        if (SmartComponent* found = FindInRow(*row.GetOwnedChildAt(i), name))
            return found;
    return nullptr;
}

void DynaList::DeleteBack(unsigned count)
{
    // A count larger than the number of rows just empties the list.
    for (unsigned i = 0; i < count && !mRows.empty(); ++i) {
        SmartComponent* row = mRows.back();
        // Removed from mRows first, so no dangling pointer is left there while the component is
        // being destroyed.
        mRows.pop_back();
        DeleteOwnedChild(row);
    }
    // Passes the index of the last remaining row: 3 rows left give 2, which is enough to find the
    // new height. No rows left give 0, which selects the empty-list case.
    AdaptSizeToRows(std::max(static_cast<int>(mRows.size()), 1) - 1);
}

// A clone turns at its source's speed and keeps its spinning setting.
std::unique_ptr<DeclarativeUI::SmartComponent> DynaList::CloneSpinner(const Spinner& source,
                                                                      const std::string& name)
{
    auto clone = std::make_unique<Spinner>(source.GetPeriod(), name);
    clone->SetSpinning(source.IsSpinning());
    return clone;
}

std::unique_ptr<DeclarativeUI::SmartComponent> DynaList::CreateCustomClone(const SmartComponent& /*source*/,
                                                                           const std::string& /*name*/)
{
    // Null makes NewOfSameKind fall back to a plain SmartComponent.
    return nullptr;
}

// The casts also match derived types, so the order matters: a type derived from Button is cloned
// as a Button and never reaches CreateCustomClone. A new kind derived from one of these must be
// tested before its base.
std::unique_ptr<DeclarativeUI::SmartComponent> DynaList::NewOfSameKind(const SmartComponent& source,
                                                                       const std::string& name)
{
    if (const auto* button = dynamic_cast<const Button*>(&source))
        return std::make_unique<Button>(name, button->IsToggleable());
    if (dynamic_cast<const ProgressBar*>(&source) != nullptr)
        return std::make_unique<ProgressBar>(name);
    if (const auto* spinner = dynamic_cast<const Spinner*>(&source))
        return CloneSpinner(*spinner, name);
    if (dynamic_cast<const DeclarativeUI::SmartComponentMouseGroup*>(&source) != nullptr)
        return std::make_unique<DeclarativeUI::SmartComponentMouseGroup>(name);
    if (dynamic_cast<const Flex*>(&source) != nullptr)
        return std::make_unique<Flex>(name);
    if (auto custom = CreateCustomClone(source, name))
        return custom;
    return std::make_unique<SmartComponent>(name);
}

// Copies the component and, recursively, its children, with the prefix on every name. The children
// are fully set up here, but the returned component is not: EmplaceBack calls
// UpdateAfterChildrenLoading and sets the repaint handler for the row itself.
std::unique_ptr<DeclarativeUI::SmartComponent> DynaList::CloneComponent(SmartComponent& source,
                                                                        const std::string& prefix)
{
    std::unique_ptr<SmartComponent> clone = NewOfSameKind(source, prefix + source.GetName());
    clone->setBounds(source.getBounds());
    clone->CopyLookFrom(source);
    for (std::size_t i = 0; i < source.GetOwnedChildCount(); ++i) {
        std::unique_ptr<SmartComponent> child = CloneComponent(*source.GetOwnedChildAt(i), prefix);
        SmartComponent* added = child.get();
        // Unlike addAndMakeVisible, this leaves the child's visibility as it is.
        clone->addChildComponent(*added);
        clone->AddOwnedChild(std::move(child));
        added->UpdateAfterChildrenLoading();
        added->SetRepaintHandler(this);
    }
    // Done after the loop, so that the Flex is initialised with its children in place.
    if (auto* flex = dynamic_cast<Flex*>(clone.get())) {
        DeclarativeUI::SShared fresh;
        flex->InitAfterAllGUILoaded(fresh);
    }
    return clone;
}

// Places the rows from index `first` on and fits the list's height to them. Only the grid makes
// use of `first`, leaving earlier rows where they are; the vertical list adds up its rows from the
// start every time.
void DynaList::AdaptSizeToRows(int first)
{
    const int pad = static_cast<int>(GetScaleFactor() * static_cast<float>(mAttributes.padding));
    const auto count = static_cast<int>(mRows.size());
    // An empty list is one padding high. This comes before the range check below, which would
    // return without resizing because 0 >= 0.
    if (first == 0 && count == 0) {
        setSize(getWidth(), pad);
        return;
    }
    if (mBusy || first >= count || first < 0)
        return;
    // Moving rows and resizing the list can lead back here, for example through Resized. While the
    // flag is set such calls return at once, which prevents endless recursion.
    mBusy = true;
    if (mAttributes.display == DynaListAttributes::vertical) {
        // With a padding of 4 and visible rows 20 and 30 high this gives 4 + 24 + 34 = 62. Hidden
        // rows add neither height nor padding.
        int height = pad;
        for (SmartComponent* row : mRows)
            if (row->isVisible())
                height += row->getHeight() + pad;
        setBounds(getX(), getY(), getWidth(), std::max(height, 1));
        UpdateLayout();
    } else {
        // Columns advance by the template's width, whatever the width of the single row.
        const int cell = mTemplate->getWidth();
        int x = pad;
        int y = pad;
        if (first > 0) {
            // Continues right after the row before `first`, as if the loop had just placed it.
            const SmartComponent& previous = *mRows[static_cast<std::size_t>(first - 1)];
            x = previous.getX() + cell + pad;
            y = previous.getY();
        }
        int previousBottom = first > 0 ? mRows[static_cast<std::size_t>(first - 1)]->getBottom() : pad;
        for (int i = first; i < count; ++i) {
            SmartComponent& row = *mRows[static_cast<std::size_t>(i)];
            if (!row.isVisible())
                continue;
            // In a list 100 wide with cells of 40 and a padding of 5, rows go to x = 5 and 50; the
            // next would start at 95 and end at 135, so it wraps to x = 5. Row 0 never wraps, so a
            // list narrower than one cell still starts at the top.
            if (x + cell > getWidth() && i != 0) {
                x = pad;
                y = previousBottom + pad;
            }
            // A row already in place is not moved, so it sends no needless move notification.
            if (row.getPosition() != juce::Point<int>(x, y))
                row.setTopLeftPosition(x, y);
            x = row.getX() + cell + pad;
            previousBottom = row.getBottom();
        }
        setBounds(getX(), getY(), getWidth(), std::max(mRows.back()->getBottom() + pad, 1));
    }
    mBusy = false;
}

void DynaList::LayoutOwnedChildren()
{
    AdaptSizeToRows(0);
    // Comes last because the step before it may have changed the list's height.
    ResizeDrawables();
}

void DynaList::InitAfterAllGUILoaded(DeclarativeUI::SShared& shared)
{
    // A grid skips the Flex initialisation, as its rows are placed here and not by the Flex
    // layout.
    if (mAttributes.display == DynaListAttributes::grid)
        AdaptSizeToRows(0);
    else
        Flex::InitAfterAllGUILoaded(shared);
}

void DynaList::Resized(SmartComponent* component)
{
    // Size changes that happen during the list's own layout are ignored, since that pass already
    // takes them into account.
    if (mBusy)
        return;
    const auto found = std::find(mRows.begin(), mRows.end(), component);
    // In a grid a row's new size can shift only the rows after it, so placing starts at that row.
    // A component that is not a row is ignored.
    if (found != mRows.end())
        AdaptSizeToRows(static_cast<int>(found - mRows.begin()));
}

}  // namespace Velmara::JuceVelmaraLib
