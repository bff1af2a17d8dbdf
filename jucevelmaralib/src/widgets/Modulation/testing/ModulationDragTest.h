/*
 * Lets drag tests run against real parameter cells: the editor double reads and writes amounts in
 * the model, and its public fields record what the widgets under test asked of it. A drag enters
 * through BeginSourceDrag, which may write a provisional amount; EndSourceDrag takes that amount
 * back, while DropSource leaves it in place. The fixture fills the model with empty cells and
 * registers the double with the factory, and its string helpers supply the page markup that tests
 * build.
 */
#pragma once

// Test support of modulation drag and drop: a source editor double over a matrix held in the
// parameter model (amount cell base + destination * nb-src + source, sidechain cells from
// sidechain-base), and a fixture that builds a page of sources and destinations with it.

#include "jucevelmaralib/src/ModulationQuickEdit/QuickEditComponents.h"
#include "jucevelmaralib/src/ModulationQuickEdit/testing/FakeDragSource.h"
#include "jucevelmaralib/src/widgets/Modulation/ISourceEditorDrag.h"
#include "jucevelmaralib/src/widgets/Modulation/ModulationWidgetComponents.h"

#include "jucevelmaralib/src/SmartComponent/testing/ManualWidgetClock.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/widgets/Tooltips/testing/ModelBuilderTest.h"
#include "jucevelmaralib/src/widgets/sliders/Sliders.h"

#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib::Testing {

// The editor's part of the drag in the plain form: the provisional modulation is made on entry
// when the cell has none, undone on leaving, kept on drop.
class FakeSourceEditor : public IModulationEditor, public ISourceEditorDrag, public ISidechainEditor {
public:
    // A cell holding exactly this value counts as empty. The comparisons are exact, which works
    // because 0.5, 0.625 and 0.75 all have exact float forms, and the two distinct amounts let a
    // test tell a source drop from a sidechain drop.
    static constexpr float kNoModulation = 0.5f;
    static constexpr float kDragAmount = 0.625f;
    static constexpr float kSidechainAmount = 0.75f;

    // The model is kept by reference and must outlive the editor. With the default bases, 100 and
    // 200, the two cell ranges stay apart up to 100 cells; a larger matrix needs another
    // sidechain-base.
    FakeSourceEditor(const DeclarativeUI::ComponentCreation& creation, ParameterModel& model)
        : IModulationEditor(creation.title, creation.node,
                            creation.shared.GetPredefinedStyleNode(&creation.node), creation.shared),
          mModel(model)
    {
        const ConstantTable& constants = creation.shared.numericConstants;
        mBase = XMLUtils::GetBoundedIntAttribute(&creation.node, nullptr, "base", 100, 100000, constants);
        mSidechainBase = XMLUtils::GetBoundedIntAttribute(&creation.node, nullptr, "sidechain-base", 200,
                                                          100000, constants);
        mSubsystem = GetStyledBoolAttribute(&creation.node, nullptr, "subsystem", false, constants);
    }

    // With base 100 and four sources, source 1 on destination 2 is 100 + 2 * 4 + 1 = 109, and its
    // sidechain cell is 209. The source must stay below nbSrc: 4 on destination 0 would give 104,
    // the cell of source 0 on destination 1.
    int Cell(std::uint8_t source, std::uint32_t destination) const
    {
        return mBase + static_cast<int>(destination * nbSrc + source);
    }
    int SidechainCell(std::uint8_t source, std::uint32_t destination) const
    {
        return mSidechainBase + static_cast<int>(destination * nbSrc + source);
    }
    // The id must already be in the model, so a page that sets its own base needs its cells added
    // first.
    float Value(int id) const { return mModel.parameters.at(id).value; }
    // BeginSourceDrag and HasSidechainOn receive no destination and act on this one, so the
    // current index has to be set before they are called.
    std::uint32_t Destination() const { return static_cast<std::uint32_t>(GetCurrentIndex()); }

    void Refresh() override
    {
        ++refreshes;
        setVisible(true);
    }
    IModulationEditor& GetEditor() override { return *this; }
    bool IsSubsystemEditor() const override { return mSubsystem; }
    // Several widgets may register for one index, hence a list for each. The pointers are not
    // owned and may be read only while the page's components exist.
    void RegisterDestination(std::uint32_t index, ModulationDragDest& destination) override
    {
        registry[index].push_back(&destination);
    }
    // Writes only into an empty cell, and then remembers it. A cell already at 0.75 keeps its
    // amount and is not recorded, so leaving the editor later does not wipe a modulation that was
    // there before the drag.
    void BeginSourceDrag(IModulationEditor::OwnerComp& owner, std::uint8_t source) override
    {
        SetOwner(&owner);
        dragInProgress = true;
        draggedSource = source;
        if (Value(Cell(source, Destination())) == kNoModulation) {
            mModel.Set(Cell(source, Destination()), kDragAmount);
            provisional = Cell(source, Destination());
        }
        Refresh();
    }
    // Leaving the editor does not end the drag: dragInProgress stays as it is until DropSource or
    // SetSourceDragInProgress changes it.
    void EndSourceDrag(bool intoEditor) override
    {
        if (provisional)
            mModel.Set(*provisional, kNoModulation);
        provisional.reset();
        keepLayout = intoEditor;
        // Refresh makes the editor visible, so Hide has to come after it.
        Refresh();
        if (!intoEditor)
            Hide();
    }
    // Forgetting the provisional cell without writing to it is what keeps the amount: a later
    // EndSourceDrag finds nothing to undo.
    void DropSource() override
    {
        dragInProgress = false;
        keepLayout = false;
        provisional.reset();
        Refresh();
    }
    bool AreKnobListsConsistent() const override { return consistent; }

    bool HasSidechainOn(std::uint8_t source) const override
    {
        return Value(SidechainCell(source, Destination())) != kNoModulation;
    }
    // The returned id is the one UnassignSidechain takes to empty the cell again.
    std::optional<int> AssignSidechain(std::uint8_t source, std::uint32_t destination,
                                       std::uint8_t sidechain) override
    {
        sidechainSource = sidechain;
        mModel.Set(SidechainCell(source, destination), kSidechainAmount);
        return SidechainCell(source, destination);
    }
    void UnassignSidechain(int paramId) override { mModel.Set(paramId, kNoModulation); }
    std::optional<int> GetProvisionalSidechain() const override { return mProvisionalSidechain; }
    void SetProvisionalSidechain(std::optional<int> paramId) override { mProvisionalSidechain = paramId; }
    void SetSourceDragInProgress(bool inProgress) override { dragInProgress = inProgress; }
    void EndSidechainDrag() override { ++sidechainDragEnds; }
    std::optional<juce::Colour> GetSourceColour(std::uint8_t source) const override
    {
        const auto found = colours.find(source);
        return found == colours.end() ? std::nullopt : std::optional<juce::Colour>(found->second);
    }

    bool consistent = true;
    bool dragInProgress = false;
    bool keepLayout = false;
    std::optional<int> provisional;
    std::uint8_t draggedSource = 0;
    std::uint8_t sidechainSource = 0;
    int refreshes = 0;
    int sidechainDragEnds = 0;
    std::map<std::uint8_t, juce::Colour> colours;
    std::map<std::uint32_t, std::vector<ModulationDragDest*>> registry;

private:
    ParameterModel& mModel;
    int mBase = 100;
    int mSidechainBase = 200;
    bool mSubsystem = false;
    std::optional<int> mProvisionalSidechain;
};

// Builds pages with the modulation widgets, the sliders and the editor double ("fake-source-editor":
// "nb-src", "nb-dest", "base", "sidechain-base", "subsystem"), over a 4 x 3 matrix with no modulation.
class ModulationDragTest : public ModelBuilderTest {
protected:
    static constexpr int kSources = 4;
    static constexpr int kDestinations = 3;

    // Creates cells 100 to 111 and 200 to 211, which match the editor's default bases. The
    // registration lambda is only stored here; it captures the fixture and hands its model to each
    // editor made.
    ModulationDragTest()
    {
        for (int cell = 0; cell < kSources * kDestinations; ++cell) {
            model.Add(100 + cell, 0, FakeSourceEditor::kNoModulation);
            model.Add(200 + cell, 0, FakeSourceEditor::kNoModulation);
        }
        registerMore = [this](DeclarativeUI::ComponentFactory& factory) {
            RegisterSliderComponents(factory);
            RegisterQuickEditComponents(factory);
            factory.Register("fake-source-editor", [this](const DeclarativeUI::ComponentCreation& creation) {
                return std::make_unique<FakeSourceEditor>(creation, model);
            });
        };
    }
    // Runs before the members of this class are destroyed, so the components go while the clock
    // still exists.
    ~ModulationDragTest() override { DestroyComponents(); }
    void RegisterElements(ModelBuilder& builder) override
    {
        RegisterModulationWidgetComponents(builder.GetFactory());
    }

    FakeSourceEditor& Editor(const std::string& name = "Src Editor") { return Built<FakeSourceEditor>(name); }
    // A modulation display slider over main parameter `main` with amount parameter `amount`.
    static std::string Slider(const std::string& title, int main, int amount, int x = 0)
    {
        return "<slider title=\"" + title + "\" param=\"" + std::to_string(main) +
               "\" type=\"modulation\" x=\"" + std::to_string(x) +
               "\" y=\"0\" w=\"20\" h=\"40\"><multiple_params title=\"mod-amount\" param=\"" +
               std::to_string(amount) + "\"/></slider>";
    }
    // The extra attributes follow the fixed ones, and XML forbids repeating an attribute: a test
    // can add base or subsystem but cannot override nb-src or the position. The editor starts at y
    // 150, clear of the sliders, which end at y 40.
    static std::string SourceEditor(const std::string& attributes = "")
    {
        return R"(<fake-source-editor title="Src Editor" nb-src="4" nb-dest="3" x="0" y="150" w="100" h="40" )" +
               attributes + "/>";
    }

    DeclarativeUI::Testing::ManualWidgetClock clock;
};

}  // namespace Velmara::JuceVelmaraLib::Testing
