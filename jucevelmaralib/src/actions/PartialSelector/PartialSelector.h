#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/SmartComponent/Timer.h"
#include "jucevelmaralib/src/widgets/lists/SCList.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

class ComponentFlasher;
struct PartialStatus;

// "partialselector": a list of one item per partial ("nb-partial", default 12; the children
// "<name>_Item_<k>") showing each partial's state by colour ("partial-default-color",
// "partial-hover-color", "partial-selected-color", "partial-active-color") or, with
// "partial-img-path", by the image "<path>/<k><suffix>.png" ("partial-default-img", required then,
// "partial-selected-img", "partial-disabled-img", "partial-active-img", each defaulting to the
// default suffix). With "uses-alphas" the items keep their own colours: an item's foreground
// shows only while it is the last active one, over its background's gradient of that colour,
// and an item that is on takes its own background colour. Parameters: the last
// active partial (1-based, 0 none), one "on" flag per partial, then optionally two more groups of
// flags that enable the items. Slots "PartialSelect_LastActive" (string, index),
// "PartialSelect_UpdateItemStatus" (index, int), "PartialSelect_SendAllStatus",
// "PartialSelect_Blink" (index below the item count and 12) and "PartialSelect_BlinkActive";
// signals "PartialSelect_ItemStatus" (index, status) and "PartialSelect_LastActiveSignal"
// (index). With "flash-partial" a blinking item is flashed white. Message thread only.
class PartialSelector : public SCList, public DeclarativeUI::IViewControlled {
public:
    static constexpr int kBlinkSlots = 12;

    struct Colours {
        juce::Colour normal;
        juce::Colour hover;
        juce::Colour selected;
        juce::Colour active;
    };
    // The image folder and the suffixes of the item images by state.
    struct Images {
        std::string folder;
        std::string normal;
        std::string selected;
        std::string disabled;
        std::string active;
    };

    PartialSelector(const std::string& title, DeclarativeUI::IParameterControllerGenerator* generator,
                    const std::vector<int>& paramIds, int partialCount);
    ~PartialSelector() override;

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    void UpdateAfterChildrenLoading() override;
    void InitAfterAllGUILoaded(DeclarativeUI::SShared& shared) override;
    void UpdateViewFromModel(std::uint32_t paramId) override;
    void MouseEntered(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;
    void MouseExited(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;

    // Nothing for an index not below the partial count; -1 means none.
    void SetLastActive(int index);
    // Nothing for an index outside the items.
    void UpdateItemStatus(int index);
    void Blink(int index);
    void BlinkActive();
    void BlinkTick();

    void SetColours(const Colours& colours) { mColours = colours; }
    // Shows the states by images from now on.
    void SetImages(Images images) { mImages = std::move(images); }
    // Before the children are loaded.
    void SetUsesAlphas(bool uses) { mUsesAlphas = uses; }
    void SetFlashPartial(bool flash) { mFlashPartial = flash; }
    bool IsBlinking() const { return mBlinkTimer.isTimerRunning(); }
    ComponentFlasher* GetFlasher() const { return mFlasher.get(); }

private:
    float FlagValue(std::size_t position);
    int LastActiveIndex();
    int ItemIndexOf(const DeclarativeUI::SmartComponent* component) const;
    void Hover(DeclarativeUI::SmartComponent* component);
    void UpdateAllItems();
    void StartBlink(int periodMs);
    void CreateFlasher();
    // With uses alphas: the items' own colours, taken once they are loaded.
    void KeepItemColours();
    void ShowState(DeclarativeUI::SmartComponent& item, std::size_t index, const PartialStatus& status);
    void ShowActiveAlpha(DeclarativeUI::SmartComponent& item, std::size_t index, bool active);
    void ShowImage(DeclarativeUI::SmartComponent& item, std::size_t index, const std::string& suffix);

    std::vector<int> mParamIds;
    int mPartialCount;
    Colours mColours;
    std::optional<Images> mImages;
    bool mUsesAlphas = false;
    std::vector<juce::Colour> mItemForegrounds;
    std::vector<juce::Colour> mItemBackgrounds;
    bool mFlashPartial = false;
    bool mAnyGroup3AtOne = false;
    const DeclarativeUI::SmartComponent* mHovered = nullptr;
    std::array<int, kBlinkSlots> mBlinkMs{};
    std::unique_ptr<ComponentFlasher> mFlasher;
    Timer mBlinkTimer;
    boost::signals2::signal<void(int, int)> mItemStatus;
    boost::signals2::signal<void(int)> mLastActiveSignal;
};

}  // namespace Velmara::JuceVelmaraLib
