#pragma once

#include <string>
#include <vector>

// The option lists of the models the API serves: keys are the words the API reads and writes, labels
// the texts a client shows, position by position; the device stores the position.
namespace Velmara::httpweld {

using OptionList = std::vector<std::string>;

// The rack (0xE520).
extern const OptionList TsRack16SampleRateKeys;
extern const OptionList TsRack16SampleRateLabels;
extern const OptionList TsRack16ClockSourceKeys;
extern const OptionList TsRack16ClockSourceLabels;
// The value of "/input/analog/:index/source" by front input type; no key list.
extern const OptionList TsRack16InputSourceLabels;

// The 0xE504 model.
extern const OptionList TsLoftSampleRateKeys;
extern const OptionList TsLoftSampleRateLabels;
extern const OptionList TsLoftClockSourceKeys;
extern const OptionList TsLoftClockSourceLabels;
extern const OptionList TsLoftMonitorSourceKeys;
extern const OptionList TsLoftMonitorSourceLabels;
extern const OptionList TsLoftLoopbackSourceKeys;
extern const OptionList TsLoftLoopbackSourceLabels;
extern const OptionList TsLoftAuxLeftSourceKeys;
extern const OptionList TsLoftAuxLeftSourceLabels;
extern const OptionList TsLoftAuxRightSourceKeys;
extern const OptionList TsLoftAuxRightSourceLabels;
extern const OptionList TsLoftSpdifSourceKeys;
extern const OptionList TsLoftSpdifSourceLabels;
extern const OptionList TsLoftAdat12SourceKeys;
extern const OptionList TsLoftAdat12SourceLabels;
extern const OptionList TsLoftAdat34SourceKeys;
extern const OptionList TsLoftAdat34SourceLabels;
extern const OptionList TsLoftAdat56SourceKeys;
extern const OptionList TsLoftAdat56SourceLabels;
extern const OptionList TsLoftAdat78SourceKeys;
extern const OptionList TsLoftAdat78SourceLabels;
extern const OptionList TsLoftInput14PadKeys;
extern const OptionList TsLoftInput14PadLabels;
extern const OptionList TsLoftInput58PadKeys;
extern const OptionList TsLoftInput58PadLabels;
extern const OptionList TsLoftInput56ModeKeys;
extern const OptionList TsLoftInput56ModeLabels;
extern const OptionList TsLoftInput78ModeKeys;
extern const OptionList TsLoftInput78ModeLabels;

}  // namespace Velmara::httpweld
