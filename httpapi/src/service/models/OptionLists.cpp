/*
 * Holds the fixed words and texts behind the API's choice settings, mostly as pairs of lists
 * matched by position. AddOptionParam sends a key's position to the device and turns a position
 * read back into its key, so moving or inserting an entry changes what a stored number means. The
 * two lists of a pair must keep the same length and order. Keys are compared as exact text, and a
 * label sent in place of a key is refused.
 */
#include "httpapi/src/service/models/OptionLists.h"

namespace Velmara::httpweld {

const OptionList TsRack16SampleRateKeys{"44100", "48000", "88200", "96000", "176400", "192000"};
const OptionList TsRack16SampleRateLabels{"44.1 kHz", "48.0 kHz",  "88.2 kHz",
                                          "96.0 kHz", "176.4 kHz", "192.0 kHz"};
const OptionList TsRack16ClockSourceKeys{"internal", "adat", "word"};
const OptionList TsRack16ClockSourceLabels{"Internal", "ADAT", "WORD"};
const OptionList TsRack16InputSourceLabels{"Back Line", "Front Line", "Front Mic", "Mini Front Line"};

// Copied from the rack's lists, which must stay defined above in this same source: initialisation
// runs in order of definition, and a copy placed before them would read lists not yet built.
const OptionList TsLoftSampleRateKeys = TsRack16SampleRateKeys;
const OptionList TsLoftSampleRateLabels = TsRack16SampleRateLabels;
// S/PDIF takes position 1 here, so adat is 2, while the rack has adat at 1.
const OptionList TsLoftClockSourceKeys{"internal", "spdif", "adat", "word"};
const OptionList TsLoftClockSourceLabels{"Internal", "S/PDIF", "ADAT", "WORD"};
const OptionList TsLoftMonitorSourceKeys{"main_mix", "cue_mix_1", "cue_mix_2"};
const OptionList TsLoftMonitorSourceLabels{"Main Mix", "Cue Mix 1", "Cue Mix 2"};
// The leading disabled entry shifts the mixes by one: cue_mix_2 is 3 here but 2 as a monitor
// source.
const OptionList TsLoftLoopbackSourceKeys{"disabled", "main_mix", "cue_mix_1", "cue_mix_2"};
const OptionList TsLoftLoopbackSourceLabels{"Disabled", "Main Mix", "Cue Mix 1", "Cue Mix 2"};
const OptionList TsLoftAuxLeftSourceKeys{"main_left", "cue_1_left", "cue_2_left", "adc_1",
                                         "adc_2",     "adc_3",      "adc_4",      "daw"};
const OptionList TsLoftAuxLeftSourceLabels{"Main L", "Cue 1 L", "Cue 2 L", "ADC 1",
                                           "ADC 2",  "ADC 3",   "ADC 4",   "DAW"};
const OptionList TsLoftAuxRightSourceKeys{"main_right", "cue_1_right", "cue_2_right", "adc_1",
                                          "adc_2",      "adc_3",       "adc_4",       "daw"};
const OptionList TsLoftAuxRightSourceLabels{"Main R", "Cue 1 R", "Cue 2 R", "ADC 1",
                                            "ADC 2",  "ADC 3",   "ADC 4",   "DAW"};
// These cue keys have no underscore, unlike cue_1 in the ADAT lists, and clients must send them as
// spelled.
const OptionList TsLoftSpdifSourceKeys{"main", "cue1", "cue2", "usb", "speakers", "spdif"};
const OptionList TsLoftSpdifSourceLabels{"Main", "Cue 1", "Cue 2", "USB", "Speakers", "S/PDIF IN 1-2"};
const OptionList TsLoftAdat12SourceKeys{"main", "cue_1", "cue_2", "usb", "adat_in_1_2"};
const OptionList TsLoftAdat12SourceLabels{"Main", "Cue 1", "Cue 2", "USB", "ADAT IN 1-2"};
const OptionList TsLoftAdat34SourceKeys{"main", "cue_1", "cue_2", "usb", "adat_in_3_4"};
const OptionList TsLoftAdat34SourceLabels{"Main", "Cue 1", "Cue 2", "USB", "ADAT IN 3-4"};
const OptionList TsLoftAdat56SourceKeys{"main", "cue_1", "cue_2", "usb", "adat_in_5_6"};
const OptionList TsLoftAdat56SourceLabels{"Main", "Cue 1", "Cue 2", "USB", "ADAT IN 5-6"};
const OptionList TsLoftAdat78SourceKeys{"main", "cue_1", "cue_2", "usb", "adat_in_7_8"};
const OptionList TsLoftAdat78SourceLabels{"Main", "Cue 1", "Cue 2", "USB", "ADAT IN 7-8"};
// The tests expect boost as a 1 in register 6 with the pad in register 4 cleared, not as position
// 2 in one register.
const OptionList TsLoftInput14PadKeys{"off", "pad", "boost"};
const OptionList TsLoftInput14PadLabels{"Off", "Pad", "Boost"};
const OptionList TsLoftInput58PadKeys{"off", "pad"};
const OptionList TsLoftInput58PadLabels{"Off", "Pad"};
const OptionList TsLoftInput56ModeKeys{"line_trs", "line_rca", "phono"};
const OptionList TsLoftInput56ModeLabels{"Line TRS", "Line RCA", "Phono"};
const OptionList TsLoftInput78ModeKeys{"line", "bluetooth"};
const OptionList TsLoftInput78ModeLabels{"Line", "Bluetooth"};

}  // namespace Velmara::httpweld
