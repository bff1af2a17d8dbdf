/*
 * Gives the page view its delay timer, run by the widget clock, and passes a rebuild request on to
 * the callback set from outside.
 */
#include "gallery/src/GalleryPageView.h"

#include "jucevelmaralib/src/RootView/RestartableTimer.h"
#include "jucevelmaralib/src/SmartComponent/WidgetTimer.h"

#include <memory>
#include <utility>

namespace Velmara::Gallery {
namespace {

using JuceVelmaraLib::DeclarativeUI::IRestartableTimer;
using JuceVelmaraLib::DeclarativeUI::IWidgetTimer;

// A one-shot timer on the widget clock, so that a test's manual clock runs the rebuild.
class WidgetRestartableTimer : public IRestartableTimer {
public:
    WidgetRestartableTimer()
        : mTimer(JuceVelmaraLib::DeclarativeUI::MakeWidgetTimer([this] {
              // Without this stop a further tick could run the callback again.
              mTimer->Stop();
              if (mCallback)
                  mCallback();
          }))
    {}
    void Start(int intervalMs, std::function<void()> callback) override
    {
        mCallback = std::move(callback);
        mTimer->Start(intervalMs);
    }
    void Stop() override { mTimer->Stop(); }
    bool IsRunning() const override { return mTimer->IsRunning(); }

private:
    std::function<void()> mCallback;
    // Declared after mCallback, so it is destroyed first and cannot tick into a callback that is
    // gone.
    std::unique_ptr<IWidgetTimer> mTimer;
};

}  // namespace

GalleryPageView::GalleryPageView() : BaseView("Gallery Page View", std::make_unique<WidgetRestartableTimer>())
{}

bool GalleryPageView::RebuildView()
{
    // False tells the caller that nobody took the request; true means the callback has run.
    if (!onRebuild)
        return false;
    onRebuild();
    return true;
}

}  // namespace Velmara::Gallery
