/*
 * Brings messages about preset files to the screen by two routes: window and text components are
 * looked up by title and changed directly, while the error popup is requested by setting two
 * parameters.
 */
#include "tscc/src/gui/PresetFilePresenter.h"

#include "localization/src/RuntimeTextTranslation.h"
#include "tscc/src/Controller/core/TessaroController.h"
#include "tscc/src/gui/TessaroView.h"

namespace Velmara::Tessaro {

namespace {

using JuceVelmaraLib::DeclarativeUI::SmartComponent;

// Null when neither GUI has the title; callers then skip that component.
SmartComponent* FindComponent(const TessaroView& view, const std::string& title)
{
    SmartComponent* found = view.FindDeviceComponent(title);
    return found ? found : view.FindBaseComponent(title);
}

}  // namespace

void PresetFilePresenter::HideImportConfigWindow()
{
    mView.ShowImportWindow(false);
}

void PresetFilePresenter::ShowImportError(const std::string& message, const std::string& subMessage)
{
    // Each component is looked up on its own, so a GUI lacking one text still opens the window.
    // The texts are set before the window shows.
    if (SmartComponent* text = FindComponent(mView, "Import Error Message"))
        text->SetText(TranslateText(message));
    if (SmartComponent* text = FindComponent(mView, "Import Error SubMessage"))
        text->SetText(TranslateText(subMessage));
    if (SmartComponent* window = FindComponent(mView, "Import Error Window"))
        window->Show();
}

void PresetFilePresenter::ShowErrorPopup(const std::string& text)
{
    USBParameterSet& parameters = mController.Parameters();
    // The message goes first, so that whatever reacts to the flag finds the new text.
    mController.SetParameterInGuiThread(parameters.GetParam(std::string("BASE_ErrorPopupMessage")).mId,
                                        "  " + TranslateText(text), true, 0.0f);
    mController.SetParameterInGuiThread(parameters.GetParam(std::string("BASE_ShowErrorPopup")).mId, "", true,
                                        1.0f);
}

}  // namespace Velmara::Tessaro
