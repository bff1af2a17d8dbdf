#pragma once

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/SmartComponent/WidgetTimer.h"
#include "jucevelmaralib/src/widgets/Tooltips/IMessageDisplay.h"

#include "basictools/log/CLog.h"

#include <map>
#include <memory>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

// A widget whose click hides the tooltip instead of showing it (a combobox, which opens its menu).
class IHidesTooltipOnClick {
public:
    virtual ~IHidesTooltipOnClick() = default;
};

// Watches the widgets registered with it and drives a tooltip display (the window's message
// manager, or a tooltip bubble): while a widget is current its tooltip is shown again every 50 ms.
// T is what a tooltip is built from: the widget itself, or its parameter binding.
template <typename T>
class TooltipManager : public ISmartComponentListener {
public:
    static constexpr int kPollMs = 50;

    explicit TooltipManager(juce::Component* display)
        : ISmartComponentListener("Tooltip_Listener"),
          mDisplay(display),
          mTimer(MakeWidgetTimer([this] { TimerCallback(); }))
    {}
    // Stops listening to every registered widget.
    ~TooltipManager() override
    {
        mTimer->Stop();
        for (auto& [widget, source] : mEntries)
            widget->RemoveListener(this);
    }

    // The first registration of a widget wins.
    void AddComponent(SmartComponent* widget, T* source)
    {
        if (mEntries.emplace(widget, source).second)
            widget->AddListener(this);
    }
    virtual void ShowTooltip(T* source) = 0;
    void HideTooltip()
    {
        mTimer->Stop();
        if (mCurrent != nullptr) {
            if (IMessageDisplay* manager = GetManager())
                manager->HideAll();
            else
                HideBubble();
        }
        mCurrent = nullptr;
    }
    // Shows the current widget's tooltip and polls again.
    void TimerCallback()
    {
        if (mCurrent != nullptr) {
            const auto found = mEntries.find(mCurrent);
            if (found != mEntries.end())
                ShowTooltip(found->second);
            else
                LOG_ERROR("gui", "Component ", mCurrent->GetName(), " not found in map, should never happen");
        }
        mTimer->Start(kPollMs);
    }

    void ComponentClicked(SmartComponent* widget, const juce::MouseEvent&) override
    {
        if (IsCombobox(widget)) {
            HideTooltip();
            if (mDisplay != nullptr) {
                mDisplay->setVisible(false);
                mDisplay->repaint();
            }
            return;
        }
        MakeCurrentWhileHovered(widget);
    }
    void ComponentDoubleClicked(SmartComponent* widget, const juce::MouseEvent&) override
    {
        MakeCurrentWhileHovered(widget);
    }
    void MouseEntered(SmartComponent* widget, const juce::MouseEvent&) override { MakeCurrent(widget); }
    void MouseExited(SmartComponent*, const juce::MouseEvent&) override { HideTooltip(); }
    void MouseDragged(SmartComponent* widget, const juce::MouseEvent&) override
    {
        if (!mTimer->IsRunning()) {
            mCurrent = widget;
            mTimer->Start(kPollMs);
        }
    }
    void ComponentDeleted(SmartComponent* widget) override
    {
        HideTooltip();
        mEntries.erase(widget);
    }

    bool IsEnabled() const { return mEnabled; }
    void SetEnabled(bool enabled) { mEnabled = enabled; }
    SmartComponent* GetCurrent() const { return mCurrent; }
    bool IsRegistered(SmartComponent* widget) const { return mEntries.contains(widget); }
    T* FindSource(SmartComponent* widget) const
    {
        const auto found = mEntries.find(widget);
        return found == mEntries.end() ? nullptr : found->second;
    }
    juce::Component* GetDisplay() const { return mDisplay.getComponent(); }
    bool IsPolling() const { return mTimer->IsRunning(); }

protected:
    // The message manager that shows, when the display is one.
    IMessageDisplay* GetManager() const
    {
        auto* display = dynamic_cast<IMessageDisplay*>(mDisplay.getComponent());
        return display != nullptr ? &display->GetShowingManager() : nullptr;
    }
    void MakeCurrent(SmartComponent* widget)
    {
        mCurrent = widget;
        TimerCallback();
    }
    void SetCurrent(SmartComponent* widget) { mCurrent = widget; }
    // A click's handlers may have taken the pointer away (a menu or a dialog opened from it) and
    // the exit may have come before this listener's turn: the widget becomes current only while
    // the pointer is still over it.
    void MakeCurrentWhileHovered(SmartComponent* widget)
    {
        if (widget->isMouseOver(true))
            MakeCurrent(widget);
    }
    // Hides a tooltip bubble display; nothing for other displays.
    virtual void HideBubble() {}
    static bool IsCombobox(SmartComponent* widget)
    {
        return dynamic_cast<IHidesTooltipOnClick*>(widget) != nullptr;
    }

private:
    bool mEnabled = true;
    std::map<SmartComponent*, T*> mEntries;
    SmartComponent* mCurrent = nullptr;
    // The message manager goes with the GUI's components, which may go before the manager.
    juce::Component::SafePointer<juce::Component> mDisplay;
    std::unique_ptr<IWidgetTimer> mTimer;
};

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
