#include "QZTCommon/FXProgramDefine.h"

#include "TVNet/Core/Trace.h"

#include <QByteArray>

#include <array>
#include <cstring>

const sIFXDSPParameterType cFXProgramDefine::PARAMETER_TYPES[NUMBER_OF_IFX_PARAM_TYPES] = {
    {eIFXDSPParamType(0), "Null", 0x0000, 0x0000, eIFXDSPParamFormat(0)},
    {eIFXDSPParamType(1), "Predelay", 0x8000, 0x8AA0, eIFXDSPParamFormat(6)},
    {eIFXDSPParamType(2), "Decay Time", 0x745E, 0xA2E9, eIFXDSPParamFormat(12)},
    {eIFXDSPParamType(3), "HF Decay", 0xA162, 0xDD2E, eIFXDSPParamFormat(15)},
    {eIFXDSPParamType(4), "HF Cut", 0xA162, 0xDD2E, eIFXDSPParamFormat(15)},
    {eIFXDSPParamType(5), "LF Cut", 0x29AA, 0x7797, eIFXDSPParamFormat(17)},
    {eIFXDSPParamType(6), "Diffusion", 0x8000, 0x8140, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(7), "Size", 0x8010, 0x80A0, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(8), "Shape", 0x8010, 0x8140, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(9), "Ref Detail", 0x8000, 0x8140, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(10), "Diffusion", 0x8000, 0x8140, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(11), "Level", 0x5800, 0x8000, eIFXDSPParamFormat(21)},
    {eIFXDSPParamType(12), "Echo Time", 0x8140, 0x8AA0, eIFXDSPParamFormat(6)},
    {eIFXDSPParamType(13), "LF Decay", 0x7F60, 0x8050, eIFXDSPParamFormat(5)},
    {eIFXDSPParamType(14), "Colour", 0x7F60, 0x8050, eIFXDSPParamFormat(5)},
    {eIFXDSPParamType(15), "LF XOver", 0x29CB, 0x8F63, eIFXDSPParamFormat(15)},
    {eIFXDSPParamType(16), "HF Slope", 0x8010, 0x80A0, eIFXDSPParamFormat(5)},
    {eIFXDSPParamType(17), "Colour Freq", 0x7D62, 0xD5B5, eIFXDSPParamFormat(15)},
    {eIFXDSPParamType(18), "Mod Depth", 0x8010, 0x8140, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(19), "Mod Speed", 0x8010, 0x8140, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(20), "Decay Delay", 0x8000, 0x8280, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(21), "Decay Time", 0x8260, 0x9AD6, eIFXDSPParamFormat(12)},
    {eIFXDSPParamType(22), "InputAlias", 0x8F63, 0xDFA7, eIFXDSPParamFormat(15)},
    {eIFXDSPParamType(23), "Delay Left", 0x8050, 0xAA80, eIFXDSPParamFormat(6)},
    {eIFXDSPParamType(24), "Delay Right", 0x8050, 0xAA80, eIFXDSPParamFormat(6)},
    {eIFXDSPParamType(25), "Delay Mode", 0x8000, 0x8010, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(26), "Delay Regen", 0x8010, 0x8140, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(27), "Delay Width", 0x8010, 0x8140, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(28), "DelayInHPF", 0x29CB, 0xC562, eIFXDSPParamFormat(15)},
    {eIFXDSPParamType(29), "DelayInLPF", 0x7797, 0xDD2E, eIFXDSPParamFormat(15)},
    {eIFXDSPParamType(30), "DlyDampFreq", 0x8F63, 0xDD2E, eIFXDSPParamFormat(15)},
    {eIFXDSPParamType(31), "DlyDampSlpe", 0x8010, 0x80A0, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(32), "DlyLink", 0x8000, 0x8010, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(33), "ModLFOSpeed", 0x8010, 0x8140, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(34), "ModLFOSelct", 0x8000, 0x8040, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(35), "ModLFOPhase", 0x8000, 0x8010, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(36), "ModPanSpeed", 0x8010, 0x8140, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(37), "ModPanDepth", 0x8000, 0x9400, eIFXDSPParamFormat(22)},
    {eIFXDSPParamType(38), "ModMltVoice", 0x8000, 0x8010, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(39), "Mod Depth", 0x8010, 0x8140, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(40), "ModPredelay", 0x8010, 0x8140, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(41), "Mod Width", 0x8000, 0x8140, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(42), "Mod Regen", 0x8010, 0x8140, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(43), "Mod Mode", 0x8000, 0x8030, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(44), "Mod Type", 0x8000, 0x8010, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(45), "Delay Left", 0x5616, 0x8EBF, eIFXDSPParamFormat(13)},
    {eIFXDSPParamType(46), "Delay Right", 0x5616, 0x8EBF, eIFXDSPParamFormat(13)},
    {eIFXDSPParamType(47), "Manual LFO", 0x0000, 0x0100, eIFXDSPParamFormat(24)},
    {eIFXDSPParamType(48), "IP Bell  G", 0x7FA0, 0x80C0, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(49), "Harmonic F", 0x4797, 0x61DB, eIFXDSPParamFormat(15)},
    {eIFXDSPParamType(50), "SubHarmLev", 0x8010, 0x8140, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(51), "SubHarmPh", 0x8000, 0x8010, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(52), "GVPredelay", 0x8000, 0x8AA0, eIFXDSPParamFormat(6)},
    {eIFXDSPParamType(53), "GV Ref Patt", 0x8000, 0x8020, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(54), "GV Attack", 0x8000, 0x9F40, eIFXDSPParamFormat(6)},
    {eIFXDSPParamType(55), "GV Hold", 0x8000, 0x9F40, eIFXDSPParamFormat(6)},
    {eIFXDSPParamType(56), "GV Release", 0x8000, 0x9F40, eIFXDSPParamFormat(6)},
    {eIFXDSPParamType(57), "GV Width", 0x8000, 0x8020, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(58), "GV Diffn", 0x8000, 0x80A0, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(59), "GV HF Cut", 0x7797, 0xDD2E, eIFXDSPParamFormat(15)},
    {eIFXDSPParamType(60), "GV LF Cut", 0x29AA, 0xBDE9, eIFXDSPParamFormat(15)},
    {eIFXDSPParamType(61), "GR Freq", 0x8000, 0x8640, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(62), "PhaserFltrs", 0x8010, 0x8060, eIFXDSPParamFormat(11)},
    {eIFXDSPParamType(63), "PhaserDepth", 0x8000, 0xA000, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(64), "PhasrOffSet", 0x8030, 0x9680, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(65), "HPF Freq", 0x29CB, 0xC1EB, eIFXDSPParamFormat(15)},
    {eIFXDSPParamType(66), "LPF Freq", 0x7797, 0xD3EB, eIFXDSPParamFormat(15)},
    {eIFXDSPParamType(67), "DistortGain", 0x7100, 0x8000, eIFXDSPParamFormat(20)},
    {eIFXDSPParamType(68), "PhasrLFOSel", 0x8000, 0x8030, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(69), "SpkMatInput", 0x8000, 0x8020, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(70), "SpkrMatCoef", 0x8000, 0x8020, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(71), "HPFFreqLR", 0x2253, 0xDD2E, eIFXDSPParamFormat(16)},
    {eIFXDSPParamType(72), "HPFFreqSub", 0x2253, 0xDD2E, eIFXDSPParamFormat(16)},
    {eIFXDSPParamType(73), "LPF Freq", 0x2253, 0xDD2E, eIFXDSPParamFormat(18)},
    {eIFXDSPParamType(74), "SpkMatDly", 0x0000, 0x0FFF, eIFXDSPParamFormat(25)},
    {eIFXDSPParamType(75), "SpkMatMutes", 0x8000, 0x8010, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(76), "SpkMatXover", 0x8000, 0x8010, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(77), "SpkMXoLRHig", 0x8000, 0x8050, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(78), "SpkMXoSuHig", 0x8000, 0x8050, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(79), "SpkMXoSuLow", 0x8000, 0x8050, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(80), "Cents", 0x7F9C, 0x8064, eIFXDSPParamFormat(8)},
    {eIFXDSPParamType(81), "Semitones", 0x7F40, 0x80C0, eIFXDSPParamFormat(7)},
    {eIFXDSPParamType(82), "Octave", 0x7FF0, 0x8010, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(83), "Delay", 0x0000, 0x04B0, eIFXDSPParamFormat(25)},
    {eIFXDSPParamType(84), "Level", 0x0000, 0x8000, eIFXDSPParamFormat(23)},
    {eIFXDSPParamType(85), "Width", 0x8010, 0x8140, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(86), "LFO Speed", 0x8010, 0x8140, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(87), "LFO Depth", 0x8000, 0x8640, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(88), "Link", 0x8000, 0x8010, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(89), "Mod On", 0x8000, 0x8010, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(90), "TestParamLG", 0x0000, 0xFDE8, eIFXDSPParamFormat(1)},
    {eIFXDSPParamType(91), "Delay Left ", 0x5616, 0x95AD, eIFXDSPParamFormat(13)},
    {eIFXDSPParamType(92), "Delay Right", 0x5616, 0x95AD, eIFXDSPParamFormat(13)},
    {eIFXDSPParamType(93), "Reduction ", 0x8000, 0x8280, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(94), "LPF Freq", 0xABE9, 0xC562, eIFXDSPParamFormat(19)},
    {eIFXDSPParamType(95), "Response", 0x8010, 0x8140, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(96), "Link", 0x8000, 0x8010, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(97), "Null", 0x0000, 0x0000, eIFXDSPParamFormat(0)},
    {eIFXDSPParamType(98), "Filter Type", 0x0000, 0x0002, eIFXDSPParamFormat(1)},
    {eIFXDSPParamType(99), "Speed", 0x8010, 0x8140, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(100), "Mains Freq", 0x8000, 0x8010, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(101), "Mains Depth", 0x8010, 0x8140, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(102), "Balance", 0x8000, 0x8280, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(103), "Back Panel", 0x8000, 0x8010, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(104), "Width", 0x8010, 0x8140, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(105), "Deflectors", 0x8000, 0x8010, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(106), "Microphones", 0x8010, 0x8030, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(107), "Mic. Sep", 0x8010, 0xFFF0, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(108), "Motor STOP", 0x8000, 0x8010, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(109), "Drive", 0xB520, 0xBE80, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(110), "Drive By", 0x8000, 0x8010, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(111), "Width", 0x8000, 0x8200, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(112), "Frequency", 0x3BCB, 0xDA71, eIFXDSPParamFormat(15)},
    {eIFXDSPParamType(113), "Cut/Boost", 0x8000, 0x8300, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(114), "Threshold", 0x7CE0, 0x8120, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(115), "Above/Below", 0x8000, 0x8010, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(116), "Release", 0x8000, 0x8010, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(117), "Band In", 0x8000, 0x8010, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(118), "Bypass", 0x8000, 0x8010, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(119), "Null", 0x0000, 0x0000, eIFXDSPParamFormat(0)},
    {eIFXDSPParamType(120), "Dyn EQ Trim", 0x7E80, 0x8180, eIFXDSPParamFormat(9)},
    {eIFXDSPParamType(121), "SideChain", 0x8000, 0x8010, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(122), "Threshold", 0x7D20, 0x8120, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(123), "Attack", 0x39A7, 0x7F79, eIFXDSPParamFormat(14)},
    {eIFXDSPParamType(124), "Release", 0x6D5C, 0x92A5, eIFXDSPParamFormat(14)},
    {eIFXDSPParamType(125), "Gain", 0x7F40, 0x8240, eIFXDSPParamFormat(9)},
    {eIFXDSPParamType(126), "Ratio", 0x8000, 0x8340, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(127), "Freq 0", 0x29CB, 0xDA71, eIFXDSPParamFormat(15)},
    {eIFXDSPParamType(128), "Freq 1", 0x29CB, 0xDA71, eIFXDSPParamFormat(15)},
    {eIFXDSPParamType(129), "Freq 2", 0x29CB, 0xDA71, eIFXDSPParamFormat(15)},
    {eIFXDSPParamType(130), "Slope", 0x8000, 0x8020, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(131), "Null", 0x0000, 0x0000, eIFXDSPParamFormat(0)},
    {eIFXDSPParamType(132), "Type", 0x8000, 0x8050, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(133), "Soft Knee", 0x8000, 0x8010, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(134), "Bypass", 0x8000, 0x8010, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(135), "Band In", 0x8000, 0x8010, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(136), "Trim", 0x7E80, 0x8180, eIFXDSPParamFormat(9)},
    {eIFXDSPParamType(137), "Pre Gain", 0x7F10, 0x80F0, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(138), "Attack", 0x7F10, 0x80F0, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(139), "Sustain", 0x7E80, 0x8180, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(140), "Output Gain", 0x7F10, 0x80F0, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(141), "In", 0x8000, 0x8010, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(142), "Tran/Cont", 0x8000, 0x8010, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(143), "Stereo Link", 0x8000, 0x8010, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(144), "LPF Freq", 0x7D62, 0xDD2E, eIFXDSPParamFormat(15)},
    {eIFXDSPParamType(145), "Threshold", 0x5000, 0x8000, eIFXDSPParamFormat(23)},
    {eIFXDSPParamType(146), "Mode", 0x0000, 0x0003, eIFXDSPParamFormat(1)},
    {eIFXDSPParamType(147), "Asym", 0x0000, 0x0064, eIFXDSPParamFormat(1)},
    {eIFXDSPParamType(148), "Em.Freq", 0x4DCB, 0xC562, eIFXDSPParamFormat(15)},
    {eIFXDSPParamType(149), "Em.Gain", 0x7100, 0x8F00, eIFXDSPParamFormat(23)},
    {eIFXDSPParamType(150), "Makeup", 0x8000, 0xB000, eIFXDSPParamFormat(23)},
    {eIFXDSPParamType(151), "Distort", 0x0000, 0x0001, eIFXDSPParamFormat(1)},
    {eIFXDSPParamType(152), "Shelf Freq", 0x8F63, 0xDD2E, eIFXDSPParamFormat(15)},
    {eIFXDSPParamType(153), "Shelf Att.", 0x7400, 0x8000, eIFXDSPParamFormat(23)},
    {eIFXDSPParamType(154), "Drive", 0x6200, 0x8000, eIFXDSPParamFormat(23)},
    {eIFXDSPParamType(155), "Bias", 0x4A00, 0x7400, eIFXDSPParamFormat(23)},
    {eIFXDSPParamType(156), "Asym", 0x0000, 0x0001, eIFXDSPParamFormat(1)},
    {eIFXDSPParamType(157), "Bypass", 0x0000, 0x0001, eIFXDSPParamFormat(1)},
    {eIFXDSPParamType(158), "Freq", 0x4DCB, 0xC562, eIFXDSPParamFormat(15)},
    {eIFXDSPParamType(159), "Gain", 0x7100, 0x8F00, eIFXDSPParamFormat(23)},
    {eIFXDSPParamType(160), "Freq", 0x4DCB, 0xC562, eIFXDSPParamFormat(15)},
    {eIFXDSPParamType(161), "Gain", 0x7100, 0x8F00, eIFXDSPParamFormat(23)},
    {eIFXDSPParamType(162), "HF Thresh", 0x5C00, 0x7700, eIFXDSPParamFormat(23)},
    {eIFXDSPParamType(163), "HF Freq", 0x8F63, 0xCFEA, eIFXDSPParamFormat(15)},
    {eIFXDSPParamType(164), "Excite D", 0x0000, 0x000A, eIFXDSPParamFormat(1)},
    {eIFXDSPParamType(165), "Excite F", 0x8997, 0xBDE9, eIFXDSPParamFormat(15)},
    {eIFXDSPParamType(166), "Quant", 0x0000, 0x0017, eIFXDSPParamFormat(1)},
    {eIFXDSPParamType(167), "Sag", 0x0000, 0x8000, eIFXDSPParamFormat(23)},
    {eIFXDSPParamType(168), "Angel Freq", 0x5396, 0xD5B5, eIFXDSPParamFormat(15)},
    {eIFXDSPParamType(169), "Stage1 Driv", 0x0000, 0x000A, eIFXDSPParamFormat(1)},
    {eIFXDSPParamType(170), "Stage1 Freq", 0x5396, 0xD5B5, eIFXDSPParamFormat(15)},
    {eIFXDSPParamType(171), "Stage2 Driv", 0x0000, 0x000A, eIFXDSPParamFormat(1)},
    {eIFXDSPParamType(172), "Stage2 Freq", 0x5396, 0xD5B5, eIFXDSPParamFormat(15)},
    {eIFXDSPParamType(173), "Stage3 Driv", 0x0000, 0x000A, eIFXDSPParamFormat(1)},
    {eIFXDSPParamType(174), "Stage3 Freq", 0x5396, 0xD5B5, eIFXDSPParamFormat(15)},
    {eIFXDSPParamType(175), "S1 Boost", 0x7400, 0x8000, eIFXDSPParamFormat(23)},
    {eIFXDSPParamType(176), "S1 Recover", 0x6800, 0x8000, eIFXDSPParamFormat(23)},
    {eIFXDSPParamType(177), "S2 Boost", 0x7400, 0x8000, eIFXDSPParamFormat(23)},
    {eIFXDSPParamType(178), "S2 Recover", 0x6800, 0x8000, eIFXDSPParamFormat(23)},
    {eIFXDSPParamType(179), "S3 Boost", 0x7400, 0x8000, eIFXDSPParamFormat(23)},
    {eIFXDSPParamType(180), "S3 Recover", 0x0000, 0x8000, eIFXDSPParamFormat(23)},
    {eIFXDSPParamType(181), "LockGlobal", 0x8000, 0x8010, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(182), "Input Gain", 0x7F10, 0x80F0, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(183), "Delay V1", 0x0005, 0x0A8C, eIFXDSPParamFormat(1)},
    {eIFXDSPParamType(184), "Delay V2", 0x0005, 0x0A8C, eIFXDSPParamFormat(1)},
    {eIFXDSPParamType(185), "Delay V3", 0x0005, 0x0A8C, eIFXDSPParamFormat(1)},
    {eIFXDSPParamType(186), "Ramp Speed", 0x8010, 0xFD00, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(187), "Tap Mode", 0x8010, 0x8070, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(188), "Delay Regen", 0x8010, 0x8140, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(189), "Delay Mode", 0x8000, 0x8010, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(190), "Delay Width", 0x8010, 0x8140, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(191), "DlyLink", 0x8000, 0x8010, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(192), "DelayInHPF", 0x29CB, 0xC562, eIFXDSPParamFormat(15)},
    {eIFXDSPParamType(193), "DelayInLPF", 0x7797, 0xDD2E, eIFXDSPParamFormat(15)},
    {eIFXDSPParamType(194), "HF DampFreq", 0x8F63, 0xDD2E, eIFXDSPParamFormat(15)},
    {eIFXDSPParamType(195), "HF DampSlpe", 0x8010, 0x80A0, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(196), "LF DampFreq", 0x7797, 0xDD2E, eIFXDSPParamFormat(15)},
    {eIFXDSPParamType(197), "LF DampSlpe", 0x8010, 0x80A0, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(198), "WOW", 0x8000, 0x80A0, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(199), "Note V1", 0x8000, 0x80E0, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(200), "Note V2", 0x8000, 0x80E0, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(201), "Note V3", 0x8000, 0x80E0, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(202), "BPM/MS MODE", 0x8000, 0x8010, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(203), "Delay V1", 0x0005, 0x0A8C, eIFXDSPParamFormat(3)},
    {eIFXDSPParamType(204), "Delay Regen", 0x8010, 0x81B0, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(205), "Delay Width", 0x8010, 0x8140, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(206), "DlyLink", 0x8000, 0x8010, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(207), "DelayInHPF", 0x29CB, 0xC562, eIFXDSPParamFormat(15)},
    {eIFXDSPParamType(208), "DelayInLPF", 0x7797, 0xDD2E, eIFXDSPParamFormat(15)},
    {eIFXDSPParamType(209), "HF DampFreq", 0x8F63, 0xDD2E, eIFXDSPParamFormat(15)},
    {eIFXDSPParamType(210), "LF DampFreq", 0x29CB, 0xC562, eIFXDSPParamFormat(15)},
    {eIFXDSPParamType(211), "Note V1", 0x8000, 0x80E0, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(212), "BPM/MS MODE", 0x8000, 0x8010, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(213), "DistMode", 0x8000, 0x8010, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(214), "EQ Mode", 0x8000, 0x8020, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(215), "NoteMode", 0x8000, 0x8010, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(216), "Delay", 0x0005, 0x0A8C, eIFXDSPParamFormat(2)},
    {eIFXDSPParamType(217), "Delay Mode", 0x8000, 0x8010, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(218), "Delay Regen", 0x8010, 0x8140, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(219), "Delay Width", 0x8010, 0x8140, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(220), "DelayInHPF", 0x29CB, 0xC562, eIFXDSPParamFormat(15)},
    {eIFXDSPParamType(221), "DelayInLPF", 0x7797, 0xDD2E, eIFXDSPParamFormat(15)},
    {eIFXDSPParamType(222), "DlyDampFreq", 0x8F63, 0xDD2E, eIFXDSPParamFormat(15)},
    {eIFXDSPParamType(223), "DlyDampSlpe", 0x8010, 0x80A0, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(224), "DlyLink", 0x8000, 0x8010, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(225), "Note", 0x8000, 0x80E0, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(226), "BPM/MS MODE", 0x8000, 0x8010, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(227), "NoteMode", 0x8000, 0x8010, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(228), "Input Gain", 0x7F10, 0x80F0, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(229), "Repeat Rate", 0x8000, 0x8640, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(230), "Mode Select", 0x8010, 0x8070, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(231), "Intensity", 0x8010, 0x8200, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(232), "Bass", 0x8000, 0x80A0, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(233), "Treble", 0x8000, 0x80A0, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(234), "Echo Volume", 0x7F10, 0x80F0, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(235), "Noise", 0x8000, 0x8010, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(236), "Mode", 0x8000, 0x8080, eIFXDSPParamFormat(4)},
    {eIFXDSPParamType(237), "Ins/SdRtn", 0x8000, 0x8010, eIFXDSPParamFormat(4)},
};

namespace
{
struct sProgramHeader
{
    SLONG mType; // the row number, except that the last row stores 0
    const char* mName;
    ULONG mDSPCode;
    ULONG mDSPConfig;
};

const sProgramHeader PROGRAM_HEADERS[NUMBER_OF_IFX_PROG_TYPES] = {
    {0, "Empty Rack", 0, 0},
    {1, "Bypass", 1, 1},
    {2, "Classic", 2, 2},
    {3, "Hall", 2, 2},
    {4, "EMT", 2, 2},
    {5, "Room", 2, 2},
    {6, "TwoTapDelay", 3, 3},
    {7, "Flanger", 4, 4},
    {8, "Chorus", 4, 4},
    {9, "Doubler", 4, 4},
    {10, "TwoTapDelaySubTs", 5, 5},
    {11, "Tremolo", 6, 6},
    {12, "Chorus", 7, 4},
    {13, "Sub Harmonic Synth", 8, 7},
    {14, "GatedVerb", 9, 8},
    {15, "GatedRes", 9, 9},
    {16, "Phaser", 10, 10},
    {17, "SpkrMatrix", 11, 11},
    {18, "FX V3 Rack", 0, 0},
    {19, "SDRAM Test", 14, 14},
    {20, "StereoDelay", 18, 18},
    {21, "Deesser", 19, 19},
    {22, "SDRAM Test V2", 15, 15},
    {23, "SDRAM Test V3", 16, 16},
    {24, "SDRAM Test V4", 17, 17},
    {25, "VocalShift", 12, 12},
    {26, "PitchDoubler", 13, 13},
    {27, "Rotator", 20, 20},
    {28, "Dynamic EQ 4", 22, 22},
    {29, "MultiBC Four", 23, 23},
    {30, "MultiBCThree", 24, 24},
    {31, "Transient", 21, 21},
    {32, "Overdrive", 25, 25},
    {33, "Distortion", 26, 26},
    {34, "Bucket Brigade", 29, 29},
    {35, "Delay", 30, 30},
    {36, "Echo", 31, 31},
    {37, "Channel Model", 27, 27},
    {38, "Tape Delay", 28, 28},
    {39, "Dimension Chorus", 32, 32},
    {0, "Mute", 0, 0},
};

// Every parameter a program has; indices 24 and up go to the extension.
struct sProgramParameter
{
    SLONG mProgram;
    int mIndex;
    sIFXCCParameter mParameter;
};

constexpr sIFXCCParameter Free(int type, int subType)
{
    return {eIFXDSPParamType(type), eIFXDSPParamSubType(subType), FX_PARAMETER_FREE, 0};
}
constexpr sIFXCCParameter Fixed(int type, int subType, int value)
{
    return {eIFXDSPParamType(type), eIFXDSPParamSubType(subType), FX_PARAMETER_FIXED, value};
}
const sProgramParameter PROGRAM_PARAMETERS[] = {
    {2, 0, Free(5, 0)},
    {2, 1, Free(4, 0)},
    {2, 2, Free(1, 9)},
    {2, 3, Free(2, 0)},
    {2, 4, Free(3, 0)},
    {2, 5, Free(16, 0)},
    {2, 6, Free(6, 0)},
    {2, 7, Free(7, 10)},
    {2, 8, Free(8, 0)},
    {2, 9, Free(9, 0)},
    {2, 10, Free(12, 5)},
    {2, 11, Free(11, 2)},
    {2, 12, Free(12, 6)},
    {2, 13, Free(11, 3)},
    {2, 14, Free(10, 7)},
    {2, 15, Free(10, 8)},
    {2, 16, Free(18, 0)},
    {2, 17, Free(19, 0)},
    {2, 18, Free(13, 0)},
    {2, 19, Free(15, 0)},
    {2, 20, Free(14, 0)},
    {2, 21, Free(17, 0)},
    {2, 22, Free(11, 1)},
    {2, 23, Free(11, 4)},
    {3, 0, Free(5, 0)},
    {3, 1, Free(4, 0)},
    {3, 2, Free(1, 11)},
    {3, 3, Free(2, 0)},
    {3, 4, Free(3, 0)},
    {3, 5, Free(16, 0)},
    {3, 6, Free(6, 0)},
    {3, 7, Free(7, 12)},
    {3, 9, Free(9, 0)},
    {3, 10, Free(12, 5)},
    {3, 11, Free(11, 2)},
    {3, 12, Free(12, 6)},
    {3, 13, Free(11, 3)},
    {3, 14, Free(10, 7)},
    {3, 15, Free(10, 8)},
    {3, 16, Free(18, 0)},
    {3, 17, Free(19, 0)},
    {3, 18, Free(13, 0)},
    {3, 19, Free(15, 0)},
    {3, 20, Free(14, 0)},
    {3, 21, Free(17, 0)},
    {3, 22, Free(11, 1)},
    {3, 23, Free(11, 4)},
    {4, 0, Free(5, 0)},
    {4, 1, Free(4, 0)},
    {4, 2, Free(1, 13)},
    {4, 3, Free(21, 0)},
    {4, 4, Free(3, 0)},
    {4, 5, Free(16, 0)},
    {4, 8, Free(20, 0)},
    {4, 10, Free(12, 5)},
    {4, 11, Free(11, 2)},
    {4, 12, Free(12, 6)},
    {4, 13, Free(11, 3)},
    {4, 14, Free(10, 7)},
    {4, 15, Free(10, 8)},
    {4, 16, Free(18, 0)},
    {4, 17, Free(19, 0)},
    {4, 18, Free(13, 0)},
    {4, 19, Free(15, 0)},
    {4, 20, Free(14, 0)},
    {4, 21, Free(17, 0)},
    {4, 22, Free(11, 1)},
    {4, 23, Free(11, 4)},
    {5, 0, Free(5, 0)},
    {5, 1, Free(4, 0)},
    {5, 2, Free(1, 14)},
    {5, 3, Free(2, 0)},
    {5, 4, Free(3, 0)},
    {5, 5, Free(16, 0)},
    {5, 6, Free(6, 0)},
    {5, 7, Free(7, 15)},
    {5, 9, Free(9, 0)},
    {5, 10, Free(12, 5)},
    {5, 11, Free(11, 2)},
    {5, 12, Free(12, 6)},
    {5, 13, Free(11, 3)},
    {5, 14, Free(10, 7)},
    {5, 15, Free(10, 8)},
    {5, 16, Free(18, 0)},
    {5, 17, Free(19, 0)},
    {5, 18, Free(13, 0)},
    {5, 19, Free(15, 0)},
    {5, 20, Free(14, 0)},
    {5, 21, Free(17, 0)},
    {5, 22, Free(11, 1)},
    {5, 23, Free(11, 4)},
    {6, 0, Free(28, 0)},
    {6, 1, Free(29, 0)},
    {6, 2, Free(30, 0)},
    {6, 3, Free(31, 0)},
    {6, 4, Free(25, 0)},
    {6, 5, Free(23, 0)},
    {6, 6, Free(32, 0)},
    {6, 7, Free(24, 0)},
    {6, 8, Free(26, 0)},
    {6, 9, Free(27, 0)},
    {6, 10, Fixed(22, 0, 0xDFA7)},
    {7, 0, Free(34, 0)},
    {7, 1, Free(35, 0)},
    {7, 2, Free(33, 19)},
    {7, 3, Free(39, 16)},
    {7, 4, Free(41, 25)},
    {7, 5, Free(42, 0)},
    {7, 6, Fixed(44, 0, 0x8010)},
    {7, 8, Fixed(36, 0, 0x8010)},
    {7, 9, Fixed(37, 0, 0x8000)},
    {7, 10, Fixed(43, 0, 0x8000)},
    {7, 11, Free(40, 22)},
    {7, 12, Free(47, 0)},
    {8, 0, Free(34, 0)},
    {8, 1, Free(35, 0)},
    {8, 2, Free(33, 20)},
    {8, 3, Free(39, 17)},
    {8, 4, Free(41, 26)},
    {8, 5, Free(38, 0)},
    {8, 6, Fixed(44, 0, 0x8000)},
    {8, 8, Free(36, 0)},
    {8, 9, Free(37, 0)},
    {8, 10, Fixed(43, 0, 0x8010)},
    {8, 11, Fixed(40, 23, 0x8070)},
    {9, 0, Fixed(34, 0, 0x8000)},
    {9, 1, Fixed(35, 0, 0x8000)},
    {9, 2, Fixed(33, 21, 0x8060)},
    {9, 3, Free(39, 18)},
    {9, 4, Free(41, 27)},
    {9, 5, Free(40, 24)},
    {9, 6, Free(38, 0)},
    {9, 7, Free(36, 0)},
    {9, 8, Free(37, 0)},
    {9, 9, Fixed(43, 0, 0x8020)},
    {9, 10, Fixed(44, 0, 0x8000)},
    {10, 0, Free(28, 0)},
    {10, 1, Free(29, 0)},
    {10, 2, Free(30, 0)},
    {10, 3, Free(31, 0)},
    {10, 4, Free(25, 0)},
    {10, 5, Free(45, 0)},
    {10, 6, Free(32, 0)},
    {10, 7, Free(46, 0)},
    {10, 8, Free(26, 0)},
    {10, 9, Free(27, 0)},
    {11, 0, Fixed(34, 0, 0x8010)},
    {11, 1, Fixed(35, 0, 0x8000)},
    {11, 2, Fixed(33, 0, 0x8040)},
    {11, 3, Fixed(43, 0, 0x8010)},
    {11, 10, Fixed(36, 0, 0x80E0)},
    {11, 11, Fixed(37, 0, 0x7F00)},
    {12, 0, Fixed(34, 0, 0x8010)},
    {12, 1, Fixed(35, 0, 0x8010)},
    {12, 2, Free(33, 29)},
    {12, 3, Free(39, 30)},
    {12, 4, Fixed(41, 26, 0x8000)},
    {12, 5, Fixed(38, 0, 0x8010)},
    {12, 6, Fixed(44, 0, 0x8000)},
    {12, 8, Fixed(36, 0, 0x8050)},
    {12, 9, Fixed(37, 0, 0x8300)},
    {12, 10, Fixed(43, 0, 0x8010)},
    {12, 11, Fixed(40, 28, 0x8070)},
    {13, 0, Free(48, 0)},
    {13, 1, Free(50, 31)},
    {13, 2, Free(50, 32)},
    {13, 3, Free(49, 0)},
    {13, 4, Free(51, 0)},
    {14, 0, Free(52, 0)},
    {14, 1, Free(53, 0)},
    {14, 2, Free(54, 0)},
    {14, 3, Free(55, 0)},
    {14, 4, Free(56, 0)},
    {14, 5, Free(57, 0)},
    {14, 6, Free(58, 0)},
    {14, 7, Free(60, 0)},
    {14, 8, Free(59, 0)},
    {15, 0, Free(52, 0)},
    {15, 1, Free(61, 0)},
    {15, 2, Free(54, 0)},
    {15, 3, Free(55, 0)},
    {15, 4, Free(56, 0)},
    {15, 5, Free(57, 0)},
    {15, 6, Free(58, 0)},
    {15, 7, Free(60, 0)},
    {15, 8, Free(59, 0)},
    {15, 9, Fixed(53, 0, 0x8030)},
    {16, 0, Free(68, 0)},
    {16, 1, Free(35, 0)},
    {16, 2, Free(33, 38)},
    {16, 7, Free(42, 33)},
    {16, 8, Free(36, 0)},
    {16, 9, Free(37, 0)},
    {16, 12, Free(62, 34)},
    {16, 13, Free(62, 35)},
    {16, 14, Free(63, 0)},
    {16, 15, Free(64, 0)},
    {16, 16, Fixed(67, 36, 0x7D00)},
    {16, 17, Fixed(67, 37, 0x8000)},
    {16, 18, Fixed(65, 0, 0x29CB)},
    {16, 19, Fixed(66, 0, 0xA162)},
    {17, 0, Free(69, 0)},
    {17, 1, Free(70, 0)},
    {17, 2, Free(71, 0)},
    {17, 3, Free(72, 0)},
    {17, 4, Free(73, 0)},
    {17, 5, Free(74, 39)},
    {17, 6, Free(74, 40)},
    {17, 7, Free(74, 41)},
    {17, 8, Free(74, 42)},
    {17, 9, Free(74, 43)},
    {17, 10, Free(74, 44)},
    {17, 11, Free(74, 45)},
    {17, 12, Free(75, 47)},
    {17, 13, Free(75, 48)},
    {17, 14, Free(75, 49)},
    {17, 15, Free(75, 50)},
    {17, 16, Free(75, 51)},
    {17, 17, Free(75, 52)},
    {17, 18, Free(75, 53)},
    {17, 19, Free(76, 0)},
    {17, 20, Free(77, 0)},
    {17, 21, Free(78, 0)},
    {17, 22, Free(79, 0)},
    {18, 0, Free(90, 0)},
    {18, 1, Free(90, 0)},
    {18, 2, Free(90, 0)},
    {18, 3, Free(90, 0)},
    {18, 4, Free(90, 0)},
    {18, 5, Free(90, 0)},
    {18, 6, Free(90, 0)},
    {18, 7, Free(90, 0)},
    {18, 8, Free(90, 0)},
    {18, 9, Free(90, 0)},
    {18, 10, Free(90, 0)},
    {18, 11, Free(90, 0)},
    {18, 12, Free(90, 0)},
    {18, 13, Free(90, 0)},
    {18, 14, Free(90, 0)},
    {18, 15, Free(90, 0)},
    {18, 16, Free(90, 0)},
    {18, 17, Free(90, 0)},
    {18, 18, Free(90, 0)},
    {18, 19, Free(90, 0)},
    {18, 20, Free(90, 0)},
    {18, 21, Free(90, 0)},
    {18, 22, Free(90, 0)},
    {18, 23, Free(90, 0)},
    {18, 24, Free(90, 0)},
    {18, 25, Free(90, 0)},
    {18, 26, Free(90, 0)},
    {18, 27, Free(90, 0)},
    {18, 28, Free(90, 0)},
    {18, 29, Free(90, 0)},
    {18, 30, Free(90, 0)},
    {18, 31, Free(90, 0)},
    {18, 32, Free(90, 0)},
    {18, 33, Free(90, 0)},
    {18, 34, Free(90, 0)},
    {18, 35, Free(90, 0)},
    {18, 36, Free(90, 0)},
    {18, 37, Free(90, 0)},
    {18, 38, Free(90, 0)},
    {18, 39, Free(90, 0)},
    {18, 40, Free(90, 0)},
    {18, 41, Free(90, 0)},
    {18, 42, Free(90, 0)},
    {18, 43, Free(90, 0)},
    {18, 44, Free(90, 0)},
    {18, 45, Free(90, 0)},
    {18, 46, Free(90, 0)},
    {18, 47, Free(90, 0)},
    {20, 0, Free(28, 0)},
    {20, 1, Free(29, 0)},
    {20, 2, Free(30, 0)},
    {20, 3, Free(31, 0)},
    {20, 4, Free(25, 0)},
    {20, 5, Free(91, 0)},
    {20, 6, Free(32, 0)},
    {20, 7, Free(92, 0)},
    {20, 8, Free(26, 0)},
    {20, 9, Free(27, 0)},
    {21, 0, Free(93, 57)},
    {21, 1, Free(94, 57)},
    {21, 2, Free(95, 57)},
    {21, 3, Free(93, 58)},
    {21, 4, Free(94, 58)},
    {21, 5, Free(95, 58)},
    {21, 6, Free(96, 0)},
    {21, 7, Free(97, 57)},
    {21, 8, Free(97, 58)},
    {21, 9, Free(98, 0)},
    {25, 0, Free(80, 55)},
    {25, 1, Free(81, 55)},
    {25, 2, Free(82, 55)},
    {25, 3, Free(80, 56)},
    {25, 4, Free(81, 56)},
    {25, 5, Free(82, 56)},
    {25, 6, Free(85, 0)},
    {25, 7, Free(88, 0)},
    {25, 8, Fixed(83, 55, 0x0000)},
    {25, 9, Fixed(83, 56, 0x0000)},
    {25, 10, Fixed(84, 55, 0x8000)},
    {25, 11, Fixed(84, 56, 0x8000)},
    {25, 12, Fixed(86, 55, 0x8010)},
    {25, 13, Fixed(86, 56, 0x8010)},
    {25, 14, Fixed(87, 55, 0x8000)},
    {25, 15, Fixed(87, 56, 0x8000)},
    {25, 16, Fixed(89, 55, 0x8000)},
    {25, 17, Fixed(89, 56, 0x8000)},
    {26, 0, Free(83, 55)},
    {26, 1, Free(83, 56)},
    {26, 2, Free(84, 55)},
    {26, 3, Free(84, 56)},
    {26, 4, Free(86, 55)},
    {26, 5, Free(86, 56)},
    {26, 6, Free(87, 55)},
    {26, 7, Free(87, 56)},
    {26, 8, Free(85, 0)},
    {26, 9, Fixed(88, 0, 0x8000)},
    {26, 10, Free(89, 55)},
    {26, 11, Free(89, 56)},
    {26, 12, Free(80, 55)},
    {26, 13, Free(80, 56)},
    {26, 14, Fixed(81, 55, 0x8000)},
    {26, 15, Fixed(81, 56, 0x8000)},
    {26, 16, Fixed(82, 55, 0x8000)},
    {26, 17, Fixed(82, 56, 0x8000)},
    {27, 0, Free(99, 0)},
    {27, 1, Free(100, 0)},
    {27, 2, Free(101, 0)},
    {27, 3, Free(102, 0)},
    {27, 4, Free(103, 0)},
    {27, 5, Free(104, 0)},
    {27, 6, Free(105, 0)},
    {27, 7, Free(106, 0)},
    {27, 8, Free(107, 0)},
    {27, 9, Free(108, 0)},
    {27, 10, Free(109, 0)},
    {27, 11, Free(110, 0)},
    {28, 0, Free(111, 59)},
    {28, 1, Free(111, 60)},
    {28, 2, Free(111, 61)},
    {28, 3, Free(111, 62)},
    {28, 4, Free(112, 59)},
    {28, 5, Free(112, 60)},
    {28, 6, Free(112, 61)},
    {28, 7, Free(112, 62)},
    {28, 8, Free(113, 59)},
    {28, 9, Free(113, 60)},
    {28, 10, Free(113, 61)},
    {28, 11, Free(113, 62)},
    {28, 12, Free(114, 59)},
    {28, 13, Free(114, 60)},
    {28, 14, Free(114, 61)},
    {28, 15, Free(114, 62)},
    {28, 16, Free(115, 59)},
    {28, 17, Free(115, 60)},
    {28, 18, Free(115, 61)},
    {28, 19, Free(115, 62)},
    {28, 20, Free(116, 59)},
    {28, 21, Free(116, 60)},
    {28, 22, Free(116, 61)},
    {28, 23, Free(116, 62)},
    {28, 24, Free(117, 59)},
    {28, 25, Free(117, 60)},
    {28, 26, Free(117, 61)},
    {28, 27, Free(117, 62)},
    {28, 28, Free(119, 59)},
    {28, 29, Free(119, 60)},
    {28, 30, Free(119, 61)},
    {28, 31, Free(119, 62)},
    {28, 32, Free(118, 0)},
    {28, 33, Free(120, 0)},
    {28, 34, Free(121, 0)},
    {29, 0, Free(122, 63)},
    {29, 1, Free(122, 64)},
    {29, 2, Free(122, 65)},
    {29, 3, Free(122, 66)},
    {29, 4, Free(135, 63)},
    {29, 5, Free(135, 64)},
    {29, 6, Free(135, 65)},
    {29, 7, Free(135, 66)},
    {29, 8, Free(125, 63)},
    {29, 9, Free(125, 64)},
    {29, 10, Free(125, 65)},
    {29, 11, Free(125, 66)},
    {29, 12, Free(126, 63)},
    {29, 13, Free(126, 64)},
    {29, 14, Free(126, 65)},
    {29, 15, Free(126, 66)},
    {29, 16, Free(131, 63)},
    {29, 17, Free(131, 64)},
    {29, 18, Free(131, 65)},
    {29, 19, Free(131, 66)},
    {29, 20, Free(127, 0)},
    {29, 21, Free(128, 0)},
    {29, 22, Free(129, 0)},
    {29, 23, Free(130, 0)},
    {29, 24, Free(136, 0)},
    {29, 25, Free(132, 0)},
    {29, 26, Free(133, 0)},
    {29, 27, Free(134, 0)},
    {29, 28, Free(123, 63)},
    {29, 29, Free(123, 64)},
    {29, 30, Free(123, 65)},
    {29, 31, Free(123, 66)},
    {29, 32, Free(124, 63)},
    {29, 33, Free(124, 64)},
    {29, 34, Free(124, 65)},
    {29, 35, Free(124, 66)},
    {30, 0, Free(122, 63)},
    {30, 1, Free(122, 64)},
    {30, 2, Free(122, 66)},
    {30, 4, Free(135, 63)},
    {30, 5, Free(135, 64)},
    {30, 6, Free(135, 66)},
    {30, 8, Free(125, 63)},
    {30, 9, Free(125, 64)},
    {30, 10, Free(125, 66)},
    {30, 12, Free(126, 63)},
    {30, 13, Free(126, 64)},
    {30, 14, Free(126, 66)},
    {30, 16, Free(131, 63)},
    {30, 17, Free(131, 64)},
    {30, 18, Free(131, 66)},
    {30, 20, Free(127, 0)},
    {30, 21, Free(128, 0)},
    {30, 23, Free(130, 0)},
    {30, 24, Free(136, 0)},
    {30, 25, Free(132, 0)},
    {30, 26, Free(133, 0)},
    {30, 27, Free(134, 0)},
    {30, 28, Free(123, 63)},
    {30, 29, Free(123, 64)},
    {30, 30, Free(123, 66)},
    {30, 32, Free(124, 63)},
    {30, 33, Free(124, 64)},
    {30, 34, Free(124, 66)},
    {31, 0, Free(137, 67)},
    {31, 1, Free(138, 67)},
    {31, 2, Free(139, 67)},
    {31, 3, Free(140, 67)},
    {31, 4, Free(141, 67)},
    {31, 5, Free(142, 67)},
    {31, 6, Free(137, 68)},
    {31, 7, Free(138, 68)},
    {31, 8, Free(139, 68)},
    {31, 9, Free(140, 68)},
    {31, 10, Free(141, 68)},
    {31, 11, Free(142, 68)},
    {31, 12, Free(143, 0)},
    {32, 0, Free(157, 69)},
    {32, 1, Free(155, 69)},
    {32, 2, Free(156, 69)},
    {32, 3, Free(154, 69)},
    {32, 6, Free(157, 70)},
    {32, 7, Free(155, 70)},
    {32, 8, Free(156, 70)},
    {32, 9, Free(154, 70)},
    {32, 12, Free(158, 71)},
    {32, 13, Free(159, 71)},
    {32, 14, Free(158, 72)},
    {32, 15, Free(159, 72)},
    {32, 18, Free(158, 74)},
    {32, 19, Free(159, 74)},
    {32, 20, Free(158, 75)},
    {32, 21, Free(159, 75)},
    {32, 24, Free(160, 71)},
    {32, 25, Free(161, 71)},
    {32, 26, Free(160, 72)},
    {32, 27, Free(161, 72)},
    {32, 28, Free(160, 73)},
    {32, 29, Free(161, 73)},
    {32, 30, Free(160, 74)},
    {32, 31, Free(161, 74)},
    {32, 32, Free(160, 75)},
    {32, 33, Free(161, 75)},
    {32, 34, Free(160, 76)},
    {32, 35, Free(161, 76)},
    {33, 0, Free(148, 79)},
    {33, 1, Free(149, 79)},
    {33, 2, Free(148, 80)},
    {33, 3, Free(149, 80)},
    {33, 4, Free(148, 81)},
    {33, 5, Free(149, 81)},
    {33, 6, Free(148, 82)},
    {33, 7, Free(149, 82)},
    {33, 8, Free(148, 83)},
    {33, 9, Free(149, 83)},
    {33, 10, Free(148, 84)},
    {33, 11, Free(149, 84)},
    {33, 13, Free(146, 77)},
    {33, 14, Free(151, 77)},
    {33, 15, Free(152, 77)},
    {33, 16, Free(153, 77)},
    {33, 19, Free(146, 78)},
    {33, 20, Free(151, 78)},
    {33, 21, Free(152, 78)},
    {33, 22, Free(153, 78)},
    {34, 0, Free(203, 87)},
    {34, 1, Free(203, 88)},
    {34, 2, Free(204, 0)},
    {34, 3, Free(205, 0)},
    {34, 4, Free(206, 0)},
    {34, 5, Free(207, 0)},
    {34, 6, Free(208, 0)},
    {34, 7, Free(209, 0)},
    {34, 8, Free(210, 0)},
    {34, 10, Free(213, 0)},
    {34, 11, Free(214, 87)},
    {34, 12, Free(214, 88)},
    {34, 13, Free(212, 0)},
    {34, 14, Free(211, 87)},
    {34, 15, Free(211, 88)},
    {34, 16, Free(181, 0)},
    {34, 17, Free(215, 0)},
    {35, 0, Free(216, 89)},
    {35, 1, Free(216, 90)},
    {35, 2, Free(217, 0)},
    {35, 3, Free(218, 0)},
    {35, 4, Free(219, 0)},
    {35, 5, Free(220, 0)},
    {35, 6, Free(221, 0)},
    {35, 7, Free(222, 0)},
    {35, 8, Free(223, 0)},
    {35, 9, Free(224, 0)},
    {35, 10, Free(181, 0)},
    {35, 11, Free(225, 89)},
    {35, 12, Free(225, 90)},
    {35, 13, Free(226, 0)},
    {35, 14, Free(227, 0)},
    {36, 0, Free(228, 0)},
    {36, 1, Free(229, 0)},
    {36, 2, Free(230, 0)},
    {36, 3, Free(231, 0)},
    {36, 4, Free(232, 0)},
    {36, 5, Free(233, 0)},
    {36, 6, Free(234, 0)},
    {36, 7, Free(235, 0)},
    {37, 0, Free(162, 0)},
    {37, 1, Free(163, 0)},
    {37, 2, Free(164, 0)},
    {37, 3, Free(165, 0)},
    {37, 4, Free(166, 0)},
    {37, 5, Free(167, 0)},
    {37, 6, Free(168, 0)},
    {37, 12, Free(175, 0)},
    {37, 13, Free(176, 0)},
    {37, 15, Free(178, 0)},
    {37, 17, Free(180, 0)},
    {37, 18, Free(169, 0)},
    {37, 19, Free(170, 0)},
    {38, 0, Free(182, 0)},
    {38, 1, Free(183, 85)},
    {38, 2, Free(183, 86)},
    {38, 3, Free(184, 85)},
    {38, 4, Free(184, 86)},
    {38, 5, Free(185, 85)},
    {38, 6, Free(185, 86)},
    {38, 7, Free(186, 0)},
    {38, 8, Free(187, 0)},
    {38, 9, Free(188, 0)},
    {38, 10, Free(189, 0)},
    {38, 11, Free(190, 0)},
    {38, 12, Free(191, 0)},
    {38, 13, Free(192, 0)},
    {38, 14, Free(193, 0)},
    {38, 15, Free(194, 0)},
    {38, 16, Free(195, 0)},
    {38, 17, Free(196, 0)},
    {38, 18, Free(197, 0)},
    {38, 19, Free(198, 0)},
    {38, 25, Free(199, 85)},
    {38, 26, Free(199, 86)},
    {38, 27, Free(200, 85)},
    {38, 28, Free(200, 86)},
    {38, 29, Free(201, 85)},
    {38, 30, Free(201, 86)},
    {38, 31, Free(202, 0)},
    {39, 0, Free(236, 0)},
    {39, 1, Free(237, 0)},
};

struct sProgramTables
{
    std::array<sIFXDSPProgramType, NUMBER_OF_IFX_PROG_TYPES> mRows;
    std::array<sIFXCCExtensionParameters, NUMBER_OF_IFX_PROG_TYPES> mExtensions;
};

sProgramTables BuildProgramTables()
{
    sProgramTables tables = {};
    for (int row = 0; row < NUMBER_OF_IFX_PROG_TYPES; ++row)
    {
        const sProgramHeader& header = PROGRAM_HEADERS[row];
        sIFXDSPProgramType& program = tables.mRows[row];
        program.mType = eIFXDSPProgType(header.mType);
        std::strncpy(program.mName, header.mName, sizeof(program.mName));
        program.mDSPCode = header.mDSPCode;
        program.mDSPConfig = header.mDSPConfig;
    }
    for (const sProgramParameter& entry : PROGRAM_PARAMETERS)
    {
        if (entry.mIndex < IFX_PARAMETERS_PER_ROW)
        {
            tables.mRows[entry.mProgram].mParameters[entry.mIndex] = entry.mParameter;
        }
        else
        {
            tables.mExtensions[entry.mProgram].mParameters[entry.mIndex - IFX_PARAMETERS_PER_ROW] = entry.mParameter;
        }
    }
    return tables;
}

const sProgramTables& ProgramTables()
{
    static const sProgramTables tables = BuildProgramTables();
    return tables;
}

// Program types also arrive from the network: an unknown one reads as the empty rack.
int ProgramRow(eIFXDSPProgType type)
{
    if (type < 0 || type >= NUMBER_OF_IFX_PROG_TYPES)
    {
        TRACE_ERROR("Unhandled FX program type: %d", int(type));
        return IFX_PROG_EMPTY_RACK;
    }
    return type;
}

sIFXCCParameter ParameterOfRow(int row, int index)
{
    if (index < IFX_PARAMETERS_PER_ROW)
    {
        return ProgramTables().mRows[row].mParameters[index];
    }
    if (index < IFX_MAX_PARAMETERS)
    {
        return ProgramTables().mExtensions[row].mParameters[index - IFX_PARAMETERS_PER_ROW];
    }
    return sIFXCCParameter{};
}

// The first index with exactly this type and sub-type, or -1.
int FindParameterIndex(eIFXDSPProgType type, eIFXDSPParamType parameterType, eIFXDSPParamSubType subType)
{
    const int row = ProgramRow(type);
    for (int index = 0; index < IFX_MAX_PARAMETERS; ++index)
    {
        const sIFXCCParameter parameter = ParameterOfRow(row, index);
        if (parameter.mType == parameterType && parameter.mSubType == subType)
        {
            return index;
        }
    }
    return -1;
}

QByteArray ParameterTypeName(const sIFXDSPParameterType& parameterType)
{
    return QByteArray(parameterType.mName, int(strnlen(parameterType.mName, sizeof(parameterType.mName))));
}
} // namespace

sIFXCCExtensionParameters GetFXV3Params(eIFXDSPProgType type)
{
    return ProgramTables().mExtensions[ProgramRow(type)];
}

sIFXDSPProgramType cFXProgramDefine::GetFXProgramType(eIFXDSPProgType type)
{
    return ProgramTables().mRows[ProgramRow(type)];
}

ULONG cFXProgramDefine::GetDSPCode(eIFXDSPProgType type)
{
    return ProgramTables().mRows[ProgramRow(type)].mDSPCode;
}

ULONG cFXProgramDefine::GetDSPConfig(eIFXDSPProgType type)
{
    return ProgramTables().mRows[ProgramRow(type)].mDSPConfig;
}

sIFXCCParameter cFXProgramDefine::GetIFXParameter(eIFXDSPProgType type, UWORD index)
{
    return ParameterOfRow(ProgramRow(type), index);
}

sIFXDSPParameterType cFXProgramDefine::GetParameterType(eIFXDSPParamType type)
{
    if (type < 0 || type >= NUMBER_OF_IFX_PARAM_TYPES)
    {
        TRACE_ERROR("Unhandled FX parameter type: %d", int(type));
        return PARAMETER_TYPES[IFX_PARAM_NULL];
    }
    return PARAMETER_TYPES[type];
}

sIFXDSPParameterType cFXProgramDefine::GetParameterType(const sIFXCCParameter& parameter)
{
    return GetParameterType(parameter.mType);
}

sIFXDSPParameterType cFXProgramDefine::GetParameterType(eIFXDSPProgType type, UWORD index)
{
    return GetParameterType(GetIFXParameter(type, index));
}

bool cFXProgramDefine::IsPrecisionControl(eIFXDSPParamType type)
{
    switch (int(type))
    {
    case 71:
    case 72:
    case 73:
    case 74:
    case 90:
    case 183:
    case 184:
    case 185:
    case 203:
    case 216:
        return true;
    default:
        return false;
    }
}

bool cFXProgramDefine::IsPrecisionControl(const sIFXCCParameter& parameter)
{
    return IsPrecisionControl(parameter.mType);
}

bool cFXProgramDefine::IsPrecisionControl(eIFXDSPProgType type, UWORD index)
{
    return IsPrecisionControl(GetIFXParameter(type, index));
}

bool cFXProgramDefine::HasParameterIndex(eIFXDSPProgType type, eIFXDSPParamType parameterType,
                                         eIFXDSPParamSubType subType)
{
    return FindParameterIndex(type, parameterType, subType) >= 0;
}

UBYTE cFXProgramDefine::GetParameterIndex(eIFXDSPProgType type, eIFXDSPParamType parameterType,
                                          eIFXDSPParamSubType subType)
{
    const int index = FindParameterIndex(type, parameterType, subType);
    if (index >= 0)
    {
        return UBYTE(index);
    }
    TRACE_ERROR("IFX GetParameterIndex(...) ParameterType %d: %s, SubType 0x%X not matched", int(parameterType),
                ParameterTypeName(GetParameterType(parameterType)).constData(), unsigned(subType));
    return 0;
}

UWORD cFXProgramDefine::RangeLimitValue(int value, UWORD minimum, UWORD maximum)
{
    if (value > maximum)
    {
        return maximum;
    }
    if (value > minimum)
    {
        return UWORD(value);
    }
    return minimum;
}

double cFXProgramDefine::GetFromOffsetHalved(UWORD value)
{
    return ((int(value) - 32768) / 16) / 2.0;
}
