/*
 * Describes the memory layout of the rack's state records at compile time. One field list per
 * record is expanded three times, into an enumeration, a table of first words and a table of
 * names, so a field's index means the same in all three. The usual path is from a name to an index
 * through the lookup functions, then from the index to a word offset through the shift table, and
 * from there into a record's words. Adding, removing or moving a list entry renumbers every field
 * after it.
 */
#pragma once

#include "velmarausblib/src/protocol/StateProtocol.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// The rack's four state records as the unit lays them out: each an array of little-endian 16-bit
// words whose fields are named by an index enumeration; the shift table gives each field's first
// word, a field ends where the next begins. The enumerators' texts resolve names to indices.
namespace Velmara::Tessaro::Ts16Fw {

// Record bytes can be viewed directly as 16-bit words only when the host stores the low byte
// first: the bytes 02 01 then read as 0x0102. On a big-endian host each word would come out
// swapped, so the build stops there.
static_assert(std::endian::native == std::endian::little, "records are kept as they travel");

// The state type is part of the type itself, so the four records are distinct types that cannot be
// assigned to one another by mistake, even if two had the same size. The Id must match the state
// type numbers that StateParamIndex switches on.
template <std::uint8_t Id>
struct StateRecord {
    static constexpr std::uint8_t kStateId = Id;
    // The size comes from the protocol's own table rather than from the field lists.
    // Ts16Records.cpp compares the two at compile time, so a change to either side alone is
    // noticed. An Id beyond that table does not compile.
    static constexpr std::size_t kBytes = USB::Protocol::StateRequest::RecordBytes[Id];
    // Zero-filled on construction, so a record that has not been filled yet reads as 0 in every
    // field. Offsets from the shift tables count these words, not bytes: word 834 starts at byte
    // 1668.
    std::array<std::uint16_t, kBytes / 2> words{};
};

using tsss_volatiles_state_t = StateRecord<0>;
using tsss_state_t = StateRecord<1>;
using tsss_names_state_t = StateRecord<2>;
using tsss_globals_state_t = StateRecord<3>;

// Fields as (enumerator, first word), in index order.
// clang-format off
#define TS16_VOLATILES_FIELDS(X) \
    X(iFWVERSION, 0) \
    X(iDETECTSSTATUS, 3) \
    X(iUSBCONNECTED, 4) \
    X(iABUTTONSTATE, 5) \
    X(iCURRENTSCREEN, 6) \
    X(iMIDIACTIVITY, 7) \
    X(iACT48VFRONTMIC, 8) \
    X(iMUTESPEAKERS, 9) \
    X(iTRIMPHONES, 10) \
    X(iCLOCKSRCVALIDITY, 11) \
    X(iCLOCKFREQINTERNAL, 12) \
    X(iCLOCKFREQADAT, 13) \
    X(iCLOCKFREQWCLK, 14) \
    X(iCLIPPINGSTATES, 15) \
    X(iMIDILEARN, 22) \
    X(iMIDIUSBHOSTSTATUS, 23) \
    X(iMIDIUSBHOSTNAME, 24) \
    X(iMIDIUSBHOSTMANUFACTURER, 35) \
    X(iDIAGNOSTICBUTTONS, 46) \
    X(iDIAGNOSTICPOT270, 47) \
    X(iDIAGNOSTICPOT360, 48) \
    X(iDIAGNOSTICENCODER, 49) \
    X(iDIAGNOSTICLED, 50) \
    X(iDIAGNOSTICSCREEN, 51) \
    X(iDIAGNOSTICDISABLEBUTTONS, 52) \
    X(iDIAGNOSTICTESTMUTE, 53) \
    X(iDIAGNOSTICAUDIOHW, 54) \
    X(iDIAGNOSTICADATCHANNEL, 56) \
    X(iDIAGNOSTICADATCOUNTER, 57) \
    X(iDIAGNOSTICADATRESULT, 58) \
    X(iDIAGNOSTICTESTMODE, 59) \
    X(iDIAGNOSTICTOTALBOOTNBR, 60) \
    X(iDIAGNOSTICSTMOKBOOTNBR, 61) \
    X(iIMMERSIVESPEAKERSLEVELLIMIT, 62) \
    X(iIMMERSIVEENABLEREFERENCE, 63) \
    X(iIMMERSIVECLIPPINGSTATES, 64) \
    X(iPRESETLOADINGMUTE, 65) \
    X(iIMMERSIVECHANNELTEST, 66)
// clang-format on

// clang-format off
#define TS16_STATE_FIELDS(X) \
    X(iIMPEDANCEWORDCLOCK, 0) \
    X(iPASSTHRUWORDCLOCK, 1) \
    X(iCLOCKSRCSELECTED, 2) \
    X(iCLOCKSRCPREFERRED, 3) \
    X(iFORCEDOUBLESMUX, 4) \
    X(iMIDIPREFERREDMODE, 6) \
    X(iMIDIUSBHOSTCABLENUMBER, 7) \
    X(iMIDIDINCLOCKMODE, 8) \
    X(iMIDISOURCEUSBDEVICEJACK1, 9) \
    X(iMIDISOURCEUSBDEVICEJACK2, 10) \
    X(iMIDISOURCEUSBDEVICEJACK3, 11) \
    X(iMIDISOURCEUSBDEVICEJACK4, 12) \
    X(iMIDISOURCEUSBHOSTJACK1, 13) \
    X(iMIDISOURCEDINJACK1, 14) \
    X(iMIDISOURCEDINJACK2, 15) \
    X(iMIDISOURCEDINCLOCK, 16) \
    X(iMIDISOURCETSSSMIXERCTRL, 17) \
    X(iPHASEFRONTMIC, 18) \
    X(iPHASEFRONTLINE, 19) \
    X(iPHASEBACKLINE, 20) \
    X(iINPUTGAINBACKLINE, 21) \
    X(iINPUTGAINMINIFRONTLINE, 37) \
    X(iINPUTLINKFRONTLINE, 39) \
    X(iINPUTLINKFRONTMIC, 40) \
    X(iINPUTLINKBACK, 41) \
    X(iMONITORINGBUTTONMODE, 42) \
    X(iMONOSPEAKERS, 43) \
    X(iDIMSPEAKERS, 44) \
    X(iDIMVALSPEAKERS, 45) \
    X(iMUTEBUTTONMODEUNUSED, 46) \
    X(iDIMVALPHONES, 47) \
    X(iALTSPKENABLE, 48) \
    X(iOUTPUTLINK, 49) \
    X(iOUTPUTGAIN, 50) \
    X(iMAINMIXCHANSHOW, 58) \
    X(iMAINMIXCHANSTEREOSHOW, 62) \
    X(iMAINMIXLEVELCHANNEL, 64) \
    X(iMAINMIXPANCHANNEL, 128) \
    X(iMAINMIXMUTECHANNEL, 192) \
    X(iMAINMIXSOLOCHANNEL, 196) \
    X(iSENDCHANNELAUX1, 200) \
    X(iSENDCHANNELAUX2, 264) \
    X(iSENDCHANNELAUX3, 328) \
    X(iSENDCHANNELAUX4, 392) \
    X(iMUTECHANNELAUX1, 456) \
    X(iMUTECHANNELAUX2, 460) \
    X(iMUTECHANNELAUX3, 464) \
    X(iMUTECHANNELAUX4, 468) \
    X(iCUEMIXCHANSHOW, 472) \
    X(iCUEMIXCHANSTEREOSHOW, 476) \
    X(iCUEMIXLEVELCHANNEL, 478) \
    X(iCUEMIXPANCHANNEL, 542) \
    X(iCUEMIXMUTECHANNEL, 606) \
    X(iCUEMIXSOLOCHANNEL, 610) \
    X(iLINKSTEREOAUX, 614) \
    X(iPREPOSTCHANNELAUX, 615) \
    X(iMASTERLEVELMAINMIX, 616) \
    X(iMASTERLEVELCUEMIX, 617) \
    X(iMASTERLEVELAUX1, 618) \
    X(iMASTERLEVELAUX2, 619) \
    X(iMASTERLEVELAUX3, 620) \
    X(iMASTERLEVELAUX4, 621) \
    X(iAUXBUSMUTE, 622) \
    X(iCUEMODEENABLED, 623) \
    X(iOUTPUTSOURCESELECTION, 624) \
    X(iCUEDESTOUTPUT, 686) \
    X(iCONSUMERMODEFRONTMIC, 688) \
    X(iCONSUMERMODEFRONTLINE, 689) \
    X(iCONSUMERMODEBACKLINE, 690) \
    X(iINSTLINEMODE, 691) \
    X(iINPUTGAINFRONTMIC, 692) \
    X(iINPUTGAINCOMBOFRONTLINE, 694) \
    X(iFORCEREARINPUT, 696) \
    X(iFRONTOUTPUTMODE, 698) \
    X(iGROUNDLIFTOUTPUTS, 699) \
    X(iALTSPKTRIM, 700) \
    X(iALTSPKFEATUREENABLE, 701) \
    X(iALTSPKDEST, 702) \
    X(iIMMERSIVECONTROLS, 704) \
    X(iIMMERSIVEGROUPSCONTROLS, 705) \
    X(iBASSMANAGEMENTMIXLEVEL, 706) \
    X(iIMMERSIVELFECUTOFFFREQUENCY, 707) \
    X(iIMMERSIVEAVDELAY, 708) \
    X(iIMMERSIVECHANNELTYPE, 709) \
    X(iIMMERSIVECHANNELDESTINATION, 725) \
    X(iIMMERSIVECHANNELTRIM, 741) \
    X(iIMMERSIVECHANNELDELAY, 757) \
    X(iIMMERSIVECHANNELTEST_UNUSED, 773) \
    X(iIMMERSIVEBASSMANAGEMENTMODE, 774) \
    X(iIMMERSIVEBASSMANAGEMENTFREQUENCY, 790) \
    X(iADATOUTPUTGAIN, 806) \
    X(iMONITORLEVELLOCK, 822) \
    X(iMONITORREFERENCELEVEL, 823) \
    X(iCUESELECTIONL, 824) \
    X(iCUESELECTIONR, 828) \
    X(iHPFFRONTMIC, 832) \
    X(iHPFFRONTLINE, 833) \
    X(iHPFBACKLINE, 834)
// clang-format on

// 76 text fields of 6 words.
// clang-format off
#define TS16_NAMES_FIELDS(X) \
    X(iANALOGINNAME1, 0) \
    X(iANALOGINNAME2, 6) \
    X(iANALOGINNAME3, 12) \
    X(iANALOGINNAME4, 18) \
    X(iANALOGINNAME5, 24) \
    X(iANALOGINNAME6, 30) \
    X(iANALOGINNAME7, 36) \
    X(iANALOGINNAME8, 42) \
    X(iANALOGINNAME9, 48) \
    X(iANALOGINNAME10, 54) \
    X(iANALOGINNAME11, 60) \
    X(iANALOGINNAME12, 66) \
    X(iANALOGINNAME13, 72) \
    X(iANALOGINNAME14, 78) \
    X(iANALOGINNAME15, 84) \
    X(iANALOGINNAME16, 90) \
    X(iANALOGOUTNAME1, 96) \
    X(iANALOGOUTNAME2, 102) \
    X(iANALOGOUTNAME3, 108) \
    X(iANALOGOUTNAME4, 114) \
    X(iANALOGOUTNAME5, 120) \
    X(iANALOGOUTNAME6, 126) \
    X(iANALOGOUTNAME7, 132) \
    X(iANALOGOUTNAME8, 138) \
    X(iANALOGOUTNAME9, 144) \
    X(iANALOGOUTNAME10, 150) \
    X(iANALOGOUTNAME11, 156) \
    X(iANALOGOUTNAME12, 162) \
    X(iADATINNAME1, 168) \
    X(iADATINNAME2, 174) \
    X(iADATINNAME3, 180) \
    X(iADATINNAME4, 186) \
    X(iADATINNAME5, 192) \
    X(iADATINNAME6, 198) \
    X(iADATINNAME7, 204) \
    X(iADATINNAME8, 210) \
    X(iADATINNAME9, 216) \
    X(iADATINNAME10, 222) \
    X(iADATINNAME11, 228) \
    X(iADATINNAME12, 234) \
    X(iADATINNAME13, 240) \
    X(iADATINNAME14, 246) \
    X(iADATINNAME15, 252) \
    X(iADATINNAME16, 258) \
    X(iADATOUTNAME1, 264) \
    X(iADATOUTNAME2, 270) \
    X(iADATOUTNAME3, 276) \
    X(iADATOUTNAME4, 282) \
    X(iADATOUTNAME5, 288) \
    X(iADATOUTNAME6, 294) \
    X(iADATOUTNAME7, 300) \
    X(iADATOUTNAME8, 306) \
    X(iADATOUTNAME9, 312) \
    X(iADATOUTNAME10, 318) \
    X(iADATOUTNAME11, 324) \
    X(iADATOUTNAME12, 330) \
    X(iADATOUTNAME13, 336) \
    X(iADATOUTNAME14, 342) \
    X(iADATOUTNAME15, 348) \
    X(iADATOUTNAME16, 354) \
    X(iIMMERSIVECHANNELNAME1, 360) \
    X(iIMMERSIVECHANNELNAME2, 366) \
    X(iIMMERSIVECHANNELNAME3, 372) \
    X(iIMMERSIVECHANNELNAME4, 378) \
    X(iIMMERSIVECHANNELNAME5, 384) \
    X(iIMMERSIVECHANNELNAME6, 390) \
    X(iIMMERSIVECHANNELNAME7, 396) \
    X(iIMMERSIVECHANNELNAME8, 402) \
    X(iIMMERSIVECHANNELNAME9, 408) \
    X(iIMMERSIVECHANNELNAME10, 414) \
    X(iIMMERSIVECHANNELNAME11, 420) \
    X(iIMMERSIVECHANNELNAME12, 426) \
    X(iIMMERSIVECHANNELNAME13, 432) \
    X(iIMMERSIVECHANNELNAME14, 438) \
    X(iIMMERSIVECHANNELNAME15, 444) \
    X(iIMMERSIVECHANNELNAME16, 450)
// clang-format on

// The reserved globals field (index 6) keeps its place under the name iRESERVED.
// clang-format off
#define TS16_GLOBALS_FIELDS(X) \
    X(iLEVELSPEAKERS, 0) \
    X(iGLOBALVERSION, 1) \
    X(iSTATEVERSION, 2) \
    X(iHWVERSION, 3) \
    X(iAUDIOFWVERSION, 4) \
    X(iSERIALNUMBER, 5) \
    X(iRESERVED, 13) \
    X(iDEVICENAME, 17) \
    X(iCURRENTPRESET, 24) \
    X(iPRESETHASCHANGED, 25) \
    X(iPRESETNAME1, 26) \
    X(iPRESETNAME2, 32) \
    X(iPRESETNAME3, 38) \
    X(iPRESETNAME4, 44) \
    X(iPRESETNAME5, 50) \
    X(iPRESETNAME6, 56) \
    X(iPRESETNAME7, 62) \
    X(iPRESETNAME8, 68) \
    X(iMIDIMIXCTLCHANNELSPERBANK, 74) \
    X(iMIDIMIXCTLBANKINDEX, 75) \
    X(iMIDIMIXCTLSTRIPFADER, 76) \
    X(iMIDIMIXCTLSTRIPPAN, 84) \
    X(iMIDIMIXCTLSTRIPMUTE, 92) \
    X(iMIDIMIXCTLSTRIPSOLO, 100) \
    X(iMIDIMIXCTLSTRIPAUX1, 108) \
    X(iMIDIMIXCTLSTRIPAUX2, 116) \
    X(iMIDIMIXCTLSTRIPAUX3, 124) \
    X(iMIDIMIXCTLSTRIPAUX4, 132) \
    X(iMIDIMIXCTLMASTERFADER, 140) \
    X(iMIDIMIXCTLMASTERAUX1, 141) \
    X(iMIDIMIXCTLMASTERAUX2, 142) \
    X(iMIDIMIXCTLMASTERAUX3, 143) \
    X(iMIDIMIXCTLMASTERAUX4, 144) \
    X(iMIDIMIXCTLCONFIGINCRBANK, 145) \
    X(iMIDIMIXCTLCONFIGDECRBANK, 146) \
    X(iCLIPPINGRESET, 148) \
    X(iPEAKMETERORANGETHRESHOLD, 149) \
    X(iMUTESPEAKERSPRESET, 150) \
    X(iAFTERPOWERCUT, 151) \
    X(iIMMERSIVESPEAKERSLEVEL, 152) \
    X(iIMMERSIVEMUTESPEAKERS, 153) \
    X(iMUTEBUTTONMODE, 154) \
    X(iDEVICEOPTIONS, 155)
// clang-format on

#define TS16_ENUMERATOR(name, first) name,
// Each helper macro takes the same pair and keeps the part it needs. The comma belongs to the
// expansion, so the expanded list ends with one: that lets the enumerations and name tables append
// one more entry directly, and in the shift tables a trailing comma is allowed.
#define TS16_FIRST_WORD(name, first) first,
// The # operator quotes the argument as it is spelled in the list, so the text cannot drift from
// the enumerator. Renaming a field therefore also changes the string by which it is looked up.
#define TS16_NAME_TEXT(name, first) #name,

// The enumerations are unscoped, which lets their values convert to the array sizes below. It also
// puts all enumerators into this one namespace, so a field name may occur in only one of the four
// lists: iIMMERSIVECHANNELTEST here and iIMMERSIVECHANNELTEST_UNUSED in the main record have to
// stay different.
enum tsss_volatiles_state_param_index_e : std::int32_t {
    // Values count up from 0 without gaps, so the closing enumerator equals the number of fields,
    // here 38. It is a count and not a field: no shift entry belongs to it.
    TS16_VOLATILES_FIELDS(TS16_ENUMERATOR) iTSSS_VOLATILES_MAX_PARAM_VALUE
};
// An index is not a word offset, because fields differ in width. iFORCEDOUBLESMUX has index 4 and
// takes words 4 and 5, so iMIDIPREFERREDMODE has index 5 but starts at word 6.
enum tsss_state_param_index_e : std::int32_t { TS16_STATE_FIELDS(TS16_ENUMERATOR) iTSSS_MAX_PARAM_VALUE };
// All fields here are equally wide, so index n starts at word 6n: iADATINNAME1 follows 16 input
// and 12 output names, which gives index 28 and word 168.
enum tsss_names_state_param_index_e : std::int32_t {
    TS16_NAMES_FIELDS(TS16_ENUMERATOR) iTSSS_NAMES_MAX_PARAM_VALUE
};
// iRESERVED must stay in the list although its name says nothing about its content. Without it
// iDEVICENAME would drop from index 7 to 6, and the later fields would follow.
enum tsss_globals_state_param_index_e : std::int32_t {
    TS16_GLOBALS_FIELDS(TS16_ENUMERATOR) iTSSS_GLOBALS_MAX_PARAM_VALUE
};

// Index with an enumerator of the same record only; the enumerations all convert to integers, so
// the compiler does not catch a mix-up. A field's width is the next entry minus its own:
// iCLIPPINGSTATES starts at 15 and iMIDILEARN at 22, which leaves 7 words.
inline constexpr std::array<std::uint16_t, iTSSS_VOLATILES_MAX_PARAM_VALUE> tsss_volatiles_state_param_shift =
    {TS16_VOLATILES_FIELDS(TS16_FIRST_WORD)};
// The last field has no next entry to subtract from, so its width follows from the record's end:
// 836 words minus 834 leaves 2 for iHPFBACKLINE.
inline constexpr std::array<std::uint16_t, iTSSS_MAX_PARAM_VALUE> tsss_state_param_shift = {
    TS16_STATE_FIELDS(TS16_FIRST_WORD)};
// The offsets are typed by hand in the list, and the size check looks only at the last one. A slip
// in the middle still compiles, so keep the steps of 6 when editing.
inline constexpr std::array<std::uint16_t, iTSSS_NAMES_MAX_PARAM_VALUE> tsss_names_state_param_shift = {
    TS16_NAMES_FIELDS(TS16_FIRST_WORD)};
// Offsets have to rise from entry to entry, or a width taken as a difference would be wrong. The
// widths vary here: iSERIALNUMBER spans words 5 to 12, while iCURRENTPRESET is the single word 24.
inline constexpr std::array<std::uint16_t, iTSSS_GLOBALS_MAX_PARAM_VALUE> tsss_globals_state_param_shift = {
    TS16_GLOBALS_FIELDS(TS16_FIRST_WORD)};

// The enumerators' texts in index order, the one after the last field included.
inline constexpr std::array<std::string_view, iTSSS_VOLATILES_MAX_PARAM_VALUE + 1>
    tsss_volatiles_state_param_names = {
        TS16_VOLATILES_FIELDS(TS16_NAME_TEXT) "iTSSS_VOLATILES_MAX_PARAM_VALUE"};
// One entry longer than the shift table, because the closing enumerator's text is included. A
// lookup can therefore return iTSSS_MAX_PARAM_VALUE, which must be ruled out before the result is
// used as a shift index.
inline constexpr std::array<std::string_view, iTSSS_MAX_PARAM_VALUE + 1> tsss_state_param_names = {
    TS16_STATE_FIELDS(TS16_NAME_TEXT) "iTSSS_MAX_PARAM_VALUE"};
// The extra text resolves to 76, whereas the names shift table ends at index 75.
inline constexpr std::array<std::string_view, iTSSS_NAMES_MAX_PARAM_VALUE + 1> tsss_names_state_param_names =
    {TS16_NAMES_FIELDS(TS16_NAME_TEXT) "iTSSS_NAMES_MAX_PARAM_VALUE"};
// The closing text is written out by hand and has to match the enumerator's spelling. Leaving it
// out would still compile, with an empty last entry that an empty name would match.
inline constexpr std::array<std::string_view, iTSSS_GLOBALS_MAX_PARAM_VALUE + 1>
    tsss_globals_state_param_names = {TS16_GLOBALS_FIELDS(TS16_NAME_TEXT) "iTSSS_GLOBALS_MAX_PARAM_VALUE"};

#undef TS16_ENUMERATOR
#undef TS16_FIRST_WORD
#undef TS16_NAME_TEXT

// The index of a name in a name table: the first exact (case-sensitive) match.
std::optional<std::uint16_t> IndexOfName(std::span<const std::string_view> names, std::string_view name);

// The field of a names-record enumerator text ("iANALOGINNAME3" is 2), including the one after the
// last field.
std::optional<std::uint16_t> ParamIndexFromName(std::string_view name);

// The index of a name in the enumeration of state type 0-3; the production record (4) has no
// enumeration here, so nothing resolves there.
std::optional<std::uint16_t> StateParamIndex(std::uint8_t stateType, std::string_view name);

// Makes the rack device objects resolve state parameters by name through StateParamIndex.
void InstallStateParamLookup();

}  // namespace Velmara::Tessaro::Ts16Fw
