#pragma once

#include "tscc/src/Controller/core/TessaroPresetFileManager.h"

namespace Velmara::Tessaro {

class TessaroController;
class TessaroView;

// Shows the device preset files' messages in the built GUI: the device GUI's (else the base GUI's)
// "Import Config Window" and "Import Error Window" with its two texts, and the application's error
// popup through its parameters. GUI thread.
class PresetFilePresenter : public IPresetFilePresenter {
public:
    PresetFilePresenter(TessaroView& view, TessaroController& controller)
        : mView(view), mController(controller)
    {}

    void HideImportConfigWindow() override;
    void ShowImportError(const std::string& message, const std::string& subMessage) override;
    void ShowErrorPopup(const std::string& text) override;

private:
    TessaroView& mView;
    TessaroController& mController;
};

}  // namespace Velmara::Tessaro
