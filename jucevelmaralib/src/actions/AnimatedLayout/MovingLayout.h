#pragma once

#include "jucevelmaralib/src/SmartComponent/Timer.h"
#include "jucevelmaralib/src/actions/Layout/Layout.h"

#include "declarativecore/XmlAccess.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// A layout whose items glide, linearly over "time-ms", to the places it gives them, ticked every
// millisecond on a widget timer. A shrinking container keeps its size until a move ends; a hide
// held back by a tabbed group takes effect when all moves have ended. The base of the component
// animator and the animated layout.
class MovingLayout : public Layout {
public:
    static constexpr int kTickMs = 1;

    // One glide of one item, in container pixels.
    struct Move {
        int startX = 0;
        int startY = 0;
        int endX = 0;
        int endY = 0;
        int itemIndex = -1;
        bool finished = false;
        bool started = false;
        std::uint32_t lastTickMs = 0;
        double elapsedMs = 0.0;
    };

    MovingLayout(const std::string& title, Attributes attributes);
    ~MovingLayout() override;

    // Reads the "smartcomponent" children's "time-ms" and "nb-step" (the last child naming an item
    // wins); a time below 1 or a step count below 1 throws CException naming `tag`.
    void ReadTiming(XmlNode& node, const std::string& tag);

    void SetContainerSize(int width, int height) override;
    bool CanChangeVisibility(DeclarativeUI::SmartComponent* component, bool visible) override;

    void Tick();
    bool IsMoving() const { return !mMoves.empty(); }
    int GetTimeMs() const { return mTimeMs; }

protected:
    // Appends a glide of item `index` from where it is to (x, y) and (re)starts the timer.
    void StartMove(int index, int startX, int startY, int x, int y);
    std::vector<Move>& Moves() { return mMoves; }
    using Placer = std::function<void(DeclarativeUI::SmartComponent*, int x, int y, int width, int height)>;
    // Resizes the container to `total` along the axis, then hands each item its stacked place (the
    // shown items advance the offset) to `place`, reporting each shown item's addition.
    void StackItems(int total, const Placer& place);
    // Reports that `added` brought the running length of the stacked items to `total`: a line at
    // info on "gui".
    virtual void ReportAddition(int total, const DeclarativeUI::SmartComponent& added) const;
    void RestartTimer();

private:
    void StorePlaces();
    void Step(Move& move, std::uint32_t nowMs);
    void Finish();

    Timer mTimer;
    std::vector<Move> mMoves;
    int mTimeMs = 500;
    int mStepCount = 10;
    int mPendingWidth = -1;
    int mPendingHeight = -1;
};

}  // namespace Velmara::JuceVelmaraLib
