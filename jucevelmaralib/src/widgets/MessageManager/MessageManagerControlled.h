#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/SmartComponent/WidgetTimer.h"
#include "jucevelmaralib/src/widgets/MessageManager/MessageManager.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

// A message manager that asks the audio engine for a description of the parameter under the
// mouse: it writes the hovered parameter's identifier into its parameter of index 0 every 20 ms
// and shows the text the engine answers in its data parameter of index 1. A text that ends with
// '@' is not shown alone; it is merged into the next tooltip list or description.
class MessageManagerControlled : public MessageManager, public IViewControlled {
public:
    static constexpr const char* kWaitingForEngine = "waitingforengine";
    static constexpr int kPollMs = 20;

    MessageManagerControlled(const std::string& name, IParameterControllerGenerator* generator,
                             const std::vector<int>& paramIds);
    ~MessageManagerControlled() override;

    bool IsControlled() const override { return true; }
    // Starts (a new parameter) or ends (null) the description of a hovered control.
    void SetHoveredControl(IViewControlled* control) override;
    void ShowTooltips(const std::vector<TooltipItem>& items, SmartComponent* container) override;
    void ShowText(const std::string& text) override;
    void UpdateViewFromModel(std::uint32_t paramId) override;

    const std::string& GetStatus() const { return mStatus; }
    const std::string& GetValueText() const { return mValueText; }
    int GetHoveredParamId() const { return mHoveredId; }
    bool IsPolling() const { return mPoll->IsRunning(); }

private:
    void Poll();
    // The engine's answer for the hovered parameter, as a popup item with the given text.
    TooltipItem MakeItem(const std::string& text) const;
    SmartComponent* HoveredTooltipContainer() const;
    std::string HoveredValueText() const;
    bool StatusIsPending() const;

    IViewControlled* mHovered = nullptr;
    std::string mDisplayName;
    std::string mStatus;
    std::string mValueText;
    std::string mParamName;
    int mHoveredId = -1;
    std::unique_ptr<IWidgetTimer> mPoll;
};

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
