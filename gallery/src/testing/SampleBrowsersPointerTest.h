#pragma once

// Test support of the gallery: the sample browsers page under the X server's pointer, its file
// navigators answered by a fake file chooser, and the path its sample slot holds.

#include "gallery/src/model/ParameterHost.h"
#include "gallery/src/testing/GalleryClockedPointerTest.h"
#include "jucevelmaralib/src/SampleBrowser/NewSampleBrowserItem.h"
#include "jucevelmaralib/src/SampleBrowser/NewSampleBrowserList.h"
#include "jucevelmaralib/src/widgets/smallwidgets/FileNavigator.h"
#include "jucevelmaralib/src/widgets/smallwidgets/testing/FakeFileChooser.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {

class SampleBrowsersPointerTest : public GalleryClockedPointerTest {
protected:
    // The navigators go before the chooser they were given.
    ~SampleBrowsersPointerTest() override { mView.reset(); }

    void SetUp() override
    {
        GalleryClockedPointerTest::SetUp();
        ShowPageTitled(OpenWithPointer(), "Sample browsers");
        for (const char* navigator : {"New Import Navigator", "Loader Navigator", "Quiet Loader Navigator",
                                      "Window Import Navigator"})
            dynamic_cast<JuceVelmaraLib::FileNavigator&>(PageComponent(navigator))
                .SetChooserPresenter(&mChooser);
        mClock.Advance(100);
    }
    std::string SamplePath()
    {
        ParameterHost& host = mView->GetPage()->GetHost();
        const std::vector<std::uint8_t>& bytes = host.GetData(*host.FindId("Sample"));
        return {bytes.begin(), bytes.end()};
    }
    // The row of a new browser's list whose file or folder has that name.
    JuceVelmaraLib::NewSampleBrowserItem& Row(const char* list, const std::string& name)
    {
        auto& rows = dynamic_cast<JuceVelmaraLib::NewSampleBrowserList&>(PageComponent(list));
        for (std::size_t index = 0; index < rows.GetItemCount(); ++index)
            if (std::filesystem::path(rows.GetItem(index)->GetName()).filename().string() == name)
                return *rows.GetItem(index);
        throw std::runtime_error("no row " + name + " in " + list);
    }

    JuceVelmaraLib::Testing::FakeFileChooser mChooser;
};

}  // namespace Velmara::Gallery::Testing
