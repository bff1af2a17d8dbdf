#include "gallery/src/FakeLevelDriver.h"

#include "gallery/src/model/FakeLevels.h"
#include "jucevelmaralib/src/SmartComponent/WidgetTimer.h"

#include <stdexcept>

namespace Velmara::Gallery {

FakeLevelDriver::FakeLevelDriver(ParameterHost& host, const std::vector<std::string>& names)
    : mHost(host), mStart(JuceVelmaraLib::DeclarativeUI::WidgetNowMs())
{
    for (const std::string& name : names) {
        const std::optional<std::uint32_t> id = host.FindId(name);
        if (!id)
            throw std::invalid_argument("the fake level " + name + " is no parameter of the page");
        mIds.push_back(*id);
    }
    if (mIds.empty())
        return;
    Tick();
    mTimer = JuceVelmaraLib::DeclarativeUI::MakeWidgetTimer([this] { Tick(); });
    mTimer->Start(kTickMs);
}

FakeLevelDriver::~FakeLevelDriver()
{
    if (mTimer)
        mTimer->Stop();
}

void FakeLevelDriver::Tick()
{
    const std::uint32_t elapsed = JuceVelmaraLib::DeclarativeUI::WidgetNowMs() - mStart;
    for (std::size_t voice = 0; voice < mIds.size(); ++voice)
        mHost.SetNormalised(mIds[voice], FakeLevelAt(static_cast<int>(voice), elapsed));
}

}  // namespace Velmara::Gallery
