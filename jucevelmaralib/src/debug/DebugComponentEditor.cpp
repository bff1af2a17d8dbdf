/*
 * Keeps the link between a debug tool and the component it edits, and turns the text of its rows
 * into numbers. Each change of the edited component ends in UpdateFromComponent, which the derived
 * tool supplies to refill its rows. The listener registration has to match the edited pointer,
 * because the destructor unregisters through it.
 */
#include "jucevelmaralib/src/debug/DebugComponentEditor.h"

#include "basictools/math/ArithmeticExpression.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Velmara::JuceVelmaraLib::Debug {

DebugComponentEditor::DebugComponentEditor(const std::string& name)
    : ISmartComponentListener(name), SmartComponent(name)
{}

DebugComponentEditor::~DebugComponentEditor()
{
    if (mEdited)
        mEdited->RemoveListener(this);
}

void DebugComponentEditor::SetEditedComponent(DeclarativeUI::SmartComponent* component)
{
    if (mEdited && !component)
        mEdited->RemoveListener(this);
    mEdited = component;
    if (mEdited)
        mEdited->AddListener(this);
    UpdateFromComponent();
}

void DebugComponentEditor::ForgetEditedComponent()
{
    // Cleared before the refresh, so that the derived tool finds no component to read, and the
    // destructor later has nothing to unregister from.
    mEdited = nullptr;
    UpdateFromComponent();
}

void DebugComponentEditor::ComponentDeleted(DeclarativeUI::SmartComponent* component)
{
    if (component != nullptr && component == mEdited)
        ForgetEditedComponent();
}

ComponentAttributeEditor* DebugComponentEditor::FindAttributeEditor(const std::string& name) const
{
    const auto found =
        std::find_if(mRows.begin(), mRows.end(), [&](const auto& row) { return row->GetName() == name; });
    return found == mRows.end() ? nullptr : found->get();
}

void DebugComponentEditor::SetAttributeText(const std::string& name, const std::string& text)
{
    if (ComponentAttributeEditor* row = FindAttributeEditor(name))
        row->SetEntryText(text);
}

int DebugComponentEditor::GetAttributeValue(const std::string& name) const
{
    const ComponentAttributeEditor* row = FindAttributeEditor(name);
    const std::string text = row ? row->GetEntryText() : std::string();
    if (text.empty())
        return 0;
    // The resolver knows no names, so an expression can use numbers only: "12+3" gives 15.
    const double value = ArithmeticExpression(text).Evaluate([](std::string_view) { return std::nullopt; });
    // NaN has to be caught before the clamp, which would let it through to an undefined
    // conversion.
    if (std::isnan(value))
        return 0;
    // Out-of-range values stop at the int limits instead of overflowing the conversion.
    return static_cast<int>(
        std::clamp(value, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max())));
}

ComponentAttributeEditor& DebugComponentEditor::AddRow(const std::string& name)
{
    // Rows are held by pointer, so the reference returned stays valid when the vector grows.
    mRows.push_back(std::make_unique<ComponentAttributeEditor>(name));
    addAndMakeVisible(*mRows.back());
    return *mRows.back();
}

void DebugComponentEditor::LayoutTitleAndRows(DeclarativeUI::SmartComponent& title)
{
    title.setBounds(25, 0, getWidth(), 50);
    int y = 50;
    for (const auto& row : mRows) {
        // A row not yet sized has width 0 and gets 350; a wider one keeps its width. Three rows
        // land at y 50, 90 and 130.
        row->setBounds(50, y, std::max(row->getWidth(), 350), 40);
        y += row->getHeight();
    }
    repaint();
}

}  // namespace Velmara::JuceVelmaraLib::Debug
