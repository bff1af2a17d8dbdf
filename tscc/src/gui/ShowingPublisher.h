#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace juce {
class Component;
}

namespace Velmara::JuceVelmaraLib::DeclarativeUI {
class IWidgetTimer;
}

namespace Velmara::Tessaro {

class ShowingComponents;

// Keeps a ShowingComponents up to date with which of the watched components are showing: at once
// and when one is added, then whenever one of them starts or stops showing (its own or an ancestor's
// visibility, a window coming) or it or an ancestor is deleted, and at every check (kCheckIntervalMs) for
// what JUCE does not announce (a window minimised or taken off the desktop); empties it when it goes. The
// checks run only while a watched component shows or would show but for its window being minimised:
// nothing else changes unannounced. GUI thread only.
class ShowingPublisher {
public:
    static constexpr int kCheckIntervalMs = 100;  // half the 0xE504 image read's period

    // The target must outlive the publisher.
    explicit ShowingPublisher(ShowingComponents& target);
    ~ShowingPublisher();
    ShowingPublisher(const ShowingPublisher&) = delete;
    ShowingPublisher& operator=(const ShowingPublisher&) = delete;

    // Watches the component under the name from now on (a name not watched never shows).
    void Watch(std::string name, juce::Component& component);

private:
    class Watcher;
    std::set<std::string, std::less<>> ShowingNow() const;
    // Publishes what shows now when it differs from what was published last.
    void Check();

    ShowingComponents& mTarget;
    std::vector<std::unique_ptr<Watcher>> mWatchers;
    std::set<std::string, std::less<>> mPublished;
    std::unique_ptr<JuceVelmaraLib::DeclarativeUI::IWidgetTimer> mCheckTimer;
};

}  // namespace Velmara::Tessaro
