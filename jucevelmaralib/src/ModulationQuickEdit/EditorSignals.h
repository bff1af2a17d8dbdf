#pragma once

#include <boost/signals2/signal.hpp>

#include <map>
#include <memory>
#include <set>
#include <string>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {
class Signals;
}

namespace Velmara::JuceVelmaraLib {

// The int signals an editor offers for XML connections, made when a connection first asks for one;
// emitting a name nobody asked for does nothing.
class EditorSignals {
public:
    EditorSignals(DeclarativeUI::Signals& registry, std::set<std::string> oneInt,
                  std::set<std::string> twoInts);

    // True when the name is one of these signals (it is registered then).
    bool Register(const std::string& name);
    void Emit(const std::string& name, int value);
    void Emit(const std::string& name, int first, int second);

private:
    DeclarativeUI::Signals& mRegistry;
    std::set<std::string> mOneIntNames;
    std::set<std::string> mTwoIntNames;
    std::map<std::string, std::unique_ptr<boost::signals2::signal<void(int)>>> mOneInt;
    std::map<std::string, std::unique_ptr<boost::signals2::signal<void(int, int)>>> mTwoInts;
};

}  // namespace Velmara::JuceVelmaraLib
