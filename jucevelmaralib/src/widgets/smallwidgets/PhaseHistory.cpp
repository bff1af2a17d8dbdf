/*
 * Keeps a bounded trail of clock angles that stays ascending in time across a wrap.
 */
#include "jucevelmaralib/src/widgets/smallwidgets/PhaseHistory.h"

namespace Velmara::JuceVelmaraLib {
namespace {

constexpr float kTurn = 6.2831855f;

}  // namespace

void PhaseHistory::Push(float phase)
{
    const float angle = phase * kTurn;
    mAngles.push_front(angle);
    if (mAngles.size() > kCapacity)
        mAngles.pop_back();
    // Pushing 0.9 then 0.1 turns the older 5.65 into -0.63, just behind the new 0.63.
    if (mAngles.size() >= 2 && mAngles[1] > angle)
        for (std::size_t i = 1; i < mAngles.size(); ++i)
            mAngles[i] -= kTurn;
}

}  // namespace Velmara::JuceVelmaraLib
