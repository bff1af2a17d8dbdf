#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib::SoundDesignManager {

// The most rows the proposal list shows at once; more scroll.
inline constexpr std::size_t kMaxProposalRows = 15;

// The candidates, in their order, that contain the text ignoring the case of A to Z only (other
// bytes compare unchanged). An empty text matches every candidate.
std::vector<std::string> MatchProposals(const std::string& text, const std::vector<std::string>& candidates);

// The rows the proposal list is high for that many proposals.
inline int ProposalRows(std::size_t proposals)
{
    return static_cast<int>(proposals < kMaxProposalRows ? proposals : kMaxProposalRows);
}

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager
