#pragma once

// Test support: the window tests of the control center on a TSLoft whose program data has a file
// damaged, with the X server's pointer and screen, and the errors the program logged and shows.

#include "basictools/testing/TestEnvironment.h"
#include "jucevelmaralib/src/RealPointer/testing/ServerPointer.h"
#include "jucevelmaralib/src/dialogs/MessagePopup.h"
#include "jucevelmaralib/src/graphics/opengl/testing/ScreenPixels.h"
#include "tscc/src/Application/testing/ApplicationHarness.h"
#include "tscc/src/Application/testing/ChangedProgramData.h"
#include "tscc/src/gui/TessaroView.h"

#include <filesystem>
#include <string>

namespace Velmara::Tessaro::Testing {

class OnDamagedProgramData {
protected:
    // The harness reads the source tree's program data with the file at the relative path holding
    // the content; false (nothing done) without a display.
    bool UseDamagedFile(const std::filesystem::path& relative, const std::string& content)
    {
        if (!pointer.IsAvailable())
            return false;
        pointer.Park();
        MakeProgramData(data.Path(), relative, content);
        harness.UseProgramData(data.Path().string());
        return true;
    }

    // The first error line logged that holds the text, from the text to the line's end; empty when
    // none does.
    std::string LoggedError(const std::string& start) const
    {
        for (const std::string& line : harness.ErrorLines())
            if (const std::size_t at = line.find(start); at != std::string::npos) {
                const std::string error = line.substr(at);
                return error.substr(0, error.find_last_not_of('\n') + 1);
            }
        return {};
    }

    // The base GUI's "MessagePopup".
    JuceVelmaraLib::MessagePopup& ErrorPopup() const
    {
        return dynamic_cast<JuceVelmaraLib::MessagePopup&>(
            *harness.View().FindBaseComponent(JuceVelmaraLib::kMessagePopupName));
    }

    const JuceVelmaraLib::Testing::ServerPointer pointer;
    const Velmara::Testing::TempFolder data;
    ApplicationHarness harness{"TSLoft", "TSLSIM0001"};
    const JuceVelmaraLib::Testing::ScreenPixels screen;
};

}  // namespace Velmara::Tessaro::Testing
