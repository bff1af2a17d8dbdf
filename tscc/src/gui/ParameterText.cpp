/*
 * Keeps a component's text equal to what mFormat makes of the controller's current value. Bind
 * shows the first text, and later changes reach Show through UpdateViewFromModel. mShown holds the
 * last text set, which serves both to skip needless repaints and to answer the controller.
 */
#include "tscc/src/gui/ParameterText.h"

#include "basictools/log/CLog.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"

namespace Velmara::Tessaro {

std::unique_ptr<ParameterText> ParameterText::Bind(JuceVelmaraLib::DeclarativeUI::UIBuilder& builder,
                                                   JuceVelmaraLib::DeclarativeUI::SmartComponent& target,
                                                   std::uint32_t paramId, Format format)
{
    std::unique_ptr<ParameterText> binding(new ParameterText(target, std::move(format)));
    binding->mController.reset(builder.CreateParameterController(paramId, &target, binding.get()));
    if (!binding->mController)
        return nullptr;
    // Show dereferences mController, so it has to follow the null check.
    binding->Show();
    return binding;
}

ParameterText::ParameterText(JuceVelmaraLib::DeclarativeUI::SmartComponent& target, Format format)
    : mTarget(target), mFormat(std::move(format))
{}

ParameterText::~ParameterText()
{
    *mAlive = false;
}

void ParameterText::UpdateViewFromModel(std::uint32_t)
{
    if (juce::MessageManager::existsAndIsCurrentThread()) {
        Show();
        return;
    }
    // The value is read when the callback runs, so several queued changes show the latest one and
    // the repeats end early in Show.
    juce::MessageManager::callAsync([this, alive = mAlive] {
        if (*alive)
            Show();
    });
}

void ParameterText::GetParamValueAsString(std::string& text, int)
{
    // The controller asks this for the text of a value it cannot name itself: the text shown.
    text = mShown;
}

void ParameterText::Show()
{
    std::string text = mFormat(*mController);
    // An equal text is still set when the component's own text is empty, for instance after
    // something else cleared it.
    if (text == mShown && !mTarget.GetText().empty())
        return;
    mShown = std::move(text);
    LOG_INFO("gui", mTarget.GetName(), " shows ", mShown);
    mTarget.SetText(mShown);
    mTarget.repaint();
}

}  // namespace Velmara::Tessaro
