#pragma once

#include "Common/Misc/FaderLookup.h"
#include "QZTCommon/QZTBasicDefines.h"
#include "QZTCommon/TVCCFormat.h"
#include "QZTCommon/Users/Encryption.h"
#include "TVNet/Core/TVNetTypes.h"

#include <QColor>
#include <QString>
#include <QVector>

// Shared definitions of engine and user interface. Everything here is an
// immutable value, built before main and never changed.

// Font families.
inline const QString FONT_ARIAL_NARROW = QStringLiteral("Arial Narrow");
inline const QString FONT_ARIAL_ROUNDED_MT_BOLD = QStringLiteral("Arial Rounded MT Bold");
inline const QString FONT_ARIAL_BLACK = QStringLiteral("Arial Black");
inline const QString FONT_MS_SHELL_DLG_2 = QStringLiteral("MS Shell Dlg 2");
inline const QString FONT_SWIS721_BT = QStringLiteral("Swis721 BT");
inline const QString FONT_SWIS721_LTCN_BT = QStringLiteral("Swis721 LtCn BT");
inline const QString FONT_SWIS721_CN_BT = QStringLiteral("Swis721 Cn BT");
inline const QString FONT_ERAS_ITC_TEE_MED = QStringLiteral("ErasItcTEEMed");
inline const QString FONT_ERAS_MEDIUM_ITC = QStringLiteral("Eras Medium ITC");
inline const QString FONT_HANDWRITING = QStringLiteral("Handwriting");
inline const QString FONT_GOOD_TIMES = QStringLiteral("Good Times");
inline const QString FONT_GF_ORDNER_INVERTED = QStringLiteral("GF Ordner Inverted");
inline const QString FONT_MICROGRAMMA_DEE_BOL_EXT = QStringLiteral("MicrogrammaDEEBolExt");
inline const QString FONT_DIGITAL_7 = QStringLiteral("Digital-7");
inline const QString FONT_DIGITAL_7_MONO = QStringLiteral("Digital-7 Mono");
inline const QString FONT_RAAVI = QStringLiteral("Raavi");
inline const QString FONT_BRADLEY_HAND_ITC_TT = QStringLiteral("Bradley Hand ITC TT");
inline const QString FONT_EXO_2 = QStringLiteral("Exo 2");

// The families above are not free; this maps each, and the default family, to
// a free Debian font of similar metrics (Liberation for the Arial and Helvetica
// faces, DejaVu otherwise). Called once at start-up, before any widget exists.
void InstallFontSubstitutions();

// Switch styles; any style holding "MOMENTARY_" makes a momentary switch.
inline const QString MOMENTARY_DEFAULT = QStringLiteral("MOMENTARY_DEFAULT");
inline const QString MOMENTARY_RED = QStringLiteral("MOMENTARY_RED");
inline const QString MOMENTARY_GREEN = QStringLiteral("MOMENTARY_GREEN");

inline const QString AMM_VALUE_WIDGET = QStringLiteral("AMM_VALUE_WIDGET");
inline const QString AMM_VALUE_WIDGET_WITH_SLIDER = QStringLiteral("AMM_VALUE_WIDGET_WITH_SLIDER");

inline const QString FADER_STYLE_DEFAULT = QStringLiteral("FADER_STYLE_DEFAULT");
inline const QString SIMPLE_OVERVIEW_FADER = QStringLiteral("SIMPLE_OVERVIEW_FADER");
inline const QString PLASTIC_ALIEN_FADER = QStringLiteral("PLASTIC_ALIEN_FADER");
inline const QString PLASTIC_ALIEN_OVERVIEW_FADER = QStringLiteral("PLASTIC_ALIEN_OVERVIEW_FADER");
inline const QString BACK_IN_BLACK_FADER = QStringLiteral("BACK_IN_BLACK_FADER");
inline const QString BACK_IN_BLACK_EDITOR_FADER = QStringLiteral("BACK_IN_BLACK_EDITOR_FADER");
inline const QString BACK_IN_BLACK_OVERVIEW_FADER = QStringLiteral("BACK_IN_BLACK_OVERVIEW_FADER");
inline const QString BRUSHED_ALU_FADER = QStringLiteral("BRUSHED_ALU_FADER");
inline const QString BRUSHED_ALU_EDITOR_FADER = QStringLiteral("BRUSHED_ALU_EDITOR_FADER");
inline const QString BRUSHED_ALU_OVERVIEW_FADER = QStringLiteral("BRUSHED_ALU_OVERVIEW_FADER");
inline const QString MINORITY_REPORT_FADER = QStringLiteral("MINORITY_REPORT_FADER");
inline const QString MINORITY_REPORT_EDITOR_FADER = QStringLiteral("MINORITY_REPORT_EDITOR_FADER");
inline const QString MINORITY_REPORT_OVERVIEW_FADER = QStringLiteral("MINORITY_REPORT_OVERVIEW_FADER");
inline const QString BAD_SCIENCE_FADER = QStringLiteral("BAD_SCIENCE_FADER");
inline const QString BAD_SCIENCE_EDITOR_FADER = QStringLiteral("BAD_SCIENCE_EDITOR_FADER");
inline const QString BAD_SCIENCE_OVERVIEW_FADER = QStringLiteral("BAD_SCIENCE_OVERVIEW_FADER");
inline const QString FADER_STYLE_EDITOR_FADER = QStringLiteral("FADER_STYLE_EDITOR_FADER");

// Both slash forms name the same resource tree.
inline const QString BACKGROUND_IMAGE = QStringLiteral(":/Backgrounds/Background01.png");
inline const QString SPLASH_SCREEN_IMAGE = QStringLiteral("://Backgrounds/Splash screen.png");
inline const QString LOCK_SCREEN_IMAGE = QStringLiteral("://Backgrounds/Lock screen.png");
inline const QString NO_CHANNEL_IMAGE = QStringLiteral("://Backgrounds/No Channel.png");
inline const QString POWER_OFF_SCREEN_IMAGE = QStringLiteral("://Backgrounds/Power_Off_Screen.png");

// Colours beyond the base colours. Role colours are indexed by their place in the
// table; the drawing code that uses one names it by that index.
constexpr int NUMBER_OF_PALETTE_COLOURS = 428;
constexpr int NUMBER_OF_ROLE_COLOURS = 132;
constexpr int NUMBER_OF_CHANNEL_COLOURS = 8;
extern const QColor PALETTE_COLOURS[NUMBER_OF_PALETTE_COLOURS];
extern const QColor PALETTE_BASE_GREY;
extern const QColor ROLE_COLOURS[NUMBER_OF_ROLE_COLOURS];
// By channel colour value: none (dark grey), red, green, yellow, blue, purple, cyan, white.
extern const QColor CHANNEL_COLOURS[NUMBER_OF_CHANNEL_COLOURS];
extern const QColor SMALL_GREYS[3];

// Effect classes, the families of the effect library.
inline const QString FX_CLASS_REVERBS = QStringLiteral("Reverbs");
inline const QString FX_CLASS_DELAYS = QStringLiteral("Delays");
inline const QString FX_CLASS_ADT = QStringLiteral("ADT");
inline const QString FX_CLASS_CHORUS = QStringLiteral("Chorus");
inline const QString FX_CLASS_FLANGE = QStringLiteral("Flange");
inline const QString FX_CLASS_PHASER = QStringLiteral("Phaser");
inline const QString FX_CLASS_SYMPHONIC = QStringLiteral("Symphonic");
inline const QString FX_CLASS_SUB_HARMONICS = QStringLiteral("Sub Harmonics");
inline const QString FX_CLASS_GATED_VERB = QStringLiteral("Gated Verb");
inline const QString FX_CLASS_SPEAKER_MATRIX = QStringLiteral("Speaker Matrix");
inline const QString FX_CLASS_FX_VERSION_3 = QStringLiteral("FX Version 3");
inline const QString FX_CLASS_EMPTY_RACK = QStringLiteral("Empty Rack");
inline const QString FX_CLASS_SDRAM_TEST = QStringLiteral("SDRAM Test");
inline const QString FX_CLASS_SDRAM_TEST_V2 = QStringLiteral("SDRAM Test V2");
inline const QString FX_CLASS_SDRAM_TEST_V3 = QStringLiteral("SDRAM Test V3");
inline const QString FX_CLASS_SDRAM_TEST_V4 = QStringLiteral("SDRAM Test V4");
inline const QString FX_CLASS_PITCH_SHIFT = QStringLiteral("Pitch Shift");
inline const QString FX_CLASS_DE_ESSER = QStringLiteral("De-Esser");
inline const QString FX_CLASS_ROTARY_SPEAKER = QStringLiteral("Rotary Speaker");
inline const QString FX_CLASS_TRANSIENT_CONTROLLER = QStringLiteral("Transient Controller");
inline const QString FX_CLASS_DYNAMIC_EQ = QStringLiteral("Dynamic EQ");
inline const QString FX_CLASS_MULTI_BAND_COMP_3 = QStringLiteral("Multi Band Comp 3");
inline const QString FX_CLASS_MULTI_BAND_COMP_4 = QStringLiteral("Multi Band Comp 4");
inline const QString FX_CLASS_DISTORTION = QStringLiteral("Distortion");
inline const QString FX_CLASS_TAPE_DELAY = QStringLiteral("Tape Delay");
inline const QString FX_CLASS_BUCKET_BRIGADE = QStringLiteral("Bucket Brigade");
inline const QString FX_CLASS_STEREO_TAP_DELAY = QStringLiteral("Stereo Tap Delay");
inline const QString FX_CLASS_ECHO = QStringLiteral("Echo");
inline const QString FX_CLASS_DIMENSION_CHORUS = QStringLiteral("Dimension Chorus");

// A class's position here is its class type index.
inline const QString FX_CLASS_TYPES[] = {FX_CLASS_REVERBS,
                                         FX_CLASS_STEREO_TAP_DELAY,
                                         FX_CLASS_BUCKET_BRIGADE,
                                         FX_CLASS_ECHO,
                                         FX_CLASS_ADT,
                                         FX_CLASS_CHORUS,
                                         FX_CLASS_FLANGE,
                                         FX_CLASS_PHASER,
                                         FX_CLASS_SYMPHONIC,
                                         FX_CLASS_SUB_HARMONICS,
                                         FX_CLASS_GATED_VERB,
                                         FX_CLASS_PITCH_SHIFT,
                                         FX_CLASS_ROTARY_SPEAKER,
                                         FX_CLASS_DE_ESSER,
                                         FX_CLASS_DYNAMIC_EQ,
                                         FX_CLASS_MULTI_BAND_COMP_3,
                                         FX_CLASS_MULTI_BAND_COMP_4,
                                         FX_CLASS_TRANSIENT_CONTROLLER,
                                         FX_CLASS_DIMENSION_CHORUS,
                                         FX_CLASS_EMPTY_RACK};

struct sFXTypeDescriptor
{
    UBYTE mBytes[3];
};
inline constexpr sFXTypeDescriptor FX_TYPE_DESCRIPTORS[] = {{{0, 2, 2}}, {{1, 3, 5}}, {{1, 3, 8}}, {{1, 4, 4}},
                                                            {{1, 2, 6}}, {{1, 3, 7}}, {{1, 4, 8}}};

// The effect types, numbered as the effect type records.
enum eFXUnitType : SLONG
{
    FX_UNIT_TYPE_EMPTY_RACK = 0,
    FX_UNIT_TYPE_VRB = 1,
    FX_UNIT_TYPE_DIGITAL_DELAY = 2,
    FX_UNIT_TYPE_FLANGER = 3,
    FX_UNIT_TYPE_CHORUS = 4,
    FX_UNIT_TYPE_DOUBLER = 5,
    FX_UNIT_TYPE_TREMELO = 6,
    FX_UNIT_TYPE_TWO_TAP_DIGITAL_DELAY = 7,
    FX_UNIT_TYPE_SYMPHONIC = 8,
    FX_UNIT_TYPE_SUB_HARMONIC_SYNTH = 9,
    FX_UNIT_TYPE_GATED_VERB = 10,
    FX_UNIT_TYPE_GATED_RESONATOR = 11,
    FX_UNIT_TYPE_PHASER = 12,
    FX_UNIT_TYPE_SPEAKER_MATRIX = 13,
    FX_UNIT_TYPE_FX_V3_TEST = 14,
    FX_UNIT_TYPE_SDRAM_TEST = 15,
    FX_UNIT_TYPE_SDRAM_TEST_V2 = 16,
    FX_UNIT_TYPE_SDRAM_TEST_V3 = 17,
    FX_UNIT_TYPE_SDRAM_TEST_V4 = 18,
    FX_UNIT_TYPE_VOCAL_SHIFT = 19,
    FX_UNIT_TYPE_PITCH_DOUBLER = 20,
    FX_UNIT_TYPE_DE_ESSER = 21,
    FX_UNIT_TYPE_STEREO_DELAY = 22,
    FX_UNIT_TYPE_ROTATOR = 23,
    FX_UNIT_TYPE_TRANSIENT = 24,
    FX_UNIT_TYPE_DYNAMIC_EQ4 = 25,
    FX_UNIT_TYPE_MULTI_BAND_COMP_FOUR = 26,
    FX_UNIT_TYPE_MULTI_BAND_COMP_THREE = 27,
    FX_UNIT_TYPE_OVERDRIVE = 28,
    FX_UNIT_TYPE_DISTORTION = 29,
    FX_UNIT_TYPE_CHANNEL_MODEL = 30,
    FX_UNIT_TYPE_TAPE_DELAY = 31,
    FX_UNIT_TYPE_BUCKET_BRIGADE = 32,
    FX_UNIT_TYPE_STEREO_TAP_DELAY = 33,
    FX_UNIT_TYPE_ECHO = 34,
    FX_UNIT_TYPE_DIMENSION = 35,
    FX_UNIT_TYPE_LAST = FX_UNIT_TYPE_DIMENSION
};

struct sFXUnitType
{
    QString mName;
    eFXUnitType mUnitType;
    QString mClass;
    sFXTypeDescriptor mDescriptor;
};

// One record per unit type, the default record (unit type 0) first. Looked up by
// unit type, never by position.
inline const sFXUnitType FX_UNIT_TYPES[] = {
    {QStringLiteral("Empty Rack"), FX_UNIT_TYPE_EMPTY_RACK, FX_CLASS_EMPTY_RACK, FX_TYPE_DESCRIPTORS[0]},
    {QStringLiteral("VRB"), FX_UNIT_TYPE_VRB, FX_CLASS_REVERBS, FX_TYPE_DESCRIPTORS[0]},
    {QStringLiteral("Digital Delay"), FX_UNIT_TYPE_DIGITAL_DELAY, FX_CLASS_DELAYS, FX_TYPE_DESCRIPTORS[0]},
    {QStringLiteral("Flanger"), FX_UNIT_TYPE_FLANGER, FX_CLASS_FLANGE, FX_TYPE_DESCRIPTORS[0]},
    {QStringLiteral("Chorus"), FX_UNIT_TYPE_CHORUS, FX_CLASS_CHORUS, FX_TYPE_DESCRIPTORS[0]},
    {QStringLiteral("Doubler"), FX_UNIT_TYPE_DOUBLER, FX_CLASS_ADT, FX_TYPE_DESCRIPTORS[0]},
    {QStringLiteral("Tremelo"), FX_UNIT_TYPE_TREMELO, FX_CLASS_EMPTY_RACK, FX_TYPE_DESCRIPTORS[0]},
    {QStringLiteral("2Tap Digital Delay"), FX_UNIT_TYPE_TWO_TAP_DIGITAL_DELAY, FX_CLASS_DELAYS, FX_TYPE_DESCRIPTORS[0]},
    {QStringLiteral("Symphonic"), FX_UNIT_TYPE_SYMPHONIC, FX_CLASS_SYMPHONIC, FX_TYPE_DESCRIPTORS[0]},
    {QStringLiteral("Sub Harmonic Synth"), FX_UNIT_TYPE_SUB_HARMONIC_SYNTH, FX_CLASS_SUB_HARMONICS,
     FX_TYPE_DESCRIPTORS[0]},
    {QStringLiteral("Gated Verb"), FX_UNIT_TYPE_GATED_VERB, FX_CLASS_GATED_VERB, FX_TYPE_DESCRIPTORS[0]},
    {QStringLiteral("Gated Resonator"), FX_UNIT_TYPE_GATED_RESONATOR, FX_CLASS_GATED_VERB, FX_TYPE_DESCRIPTORS[0]},
    {QStringLiteral("Phaser"), FX_UNIT_TYPE_PHASER, FX_CLASS_PHASER, FX_TYPE_DESCRIPTORS[0]},
    {QStringLiteral("SDRAM test"), FX_UNIT_TYPE_SDRAM_TEST, FX_CLASS_SDRAM_TEST, FX_TYPE_DESCRIPTORS[0]},
    {QStringLiteral("SDRAM test v2"), FX_UNIT_TYPE_SDRAM_TEST_V2, FX_CLASS_SDRAM_TEST_V2, FX_TYPE_DESCRIPTORS[0]},
    {QStringLiteral("SDRAM test v3"), FX_UNIT_TYPE_SDRAM_TEST_V3, FX_CLASS_SDRAM_TEST_V3, FX_TYPE_DESCRIPTORS[0]},
    {QStringLiteral("SDRAM test v4"), FX_UNIT_TYPE_SDRAM_TEST_V4, FX_CLASS_SDRAM_TEST_V4, FX_TYPE_DESCRIPTORS[0]},
    {QStringLiteral("Speaker Matrix"), FX_UNIT_TYPE_SPEAKER_MATRIX, FX_CLASS_SPEAKER_MATRIX, FX_TYPE_DESCRIPTORS[5]},
    {QStringLiteral("Vocal Shift"), FX_UNIT_TYPE_VOCAL_SHIFT, FX_CLASS_PITCH_SHIFT, FX_TYPE_DESCRIPTORS[0]},
    {QStringLiteral("Pitch Doubler"), FX_UNIT_TYPE_PITCH_DOUBLER, FX_CLASS_PITCH_SHIFT, FX_TYPE_DESCRIPTORS[0]},
    {QStringLiteral("FX V3 Test"), FX_UNIT_TYPE_FX_V3_TEST, FX_CLASS_FX_VERSION_3, FX_TYPE_DESCRIPTORS[6]},
    {QStringLiteral("De Esser"), FX_UNIT_TYPE_DE_ESSER, FX_CLASS_DE_ESSER, FX_TYPE_DESCRIPTORS[0]},
    {QStringLiteral("Stereo Delay"), FX_UNIT_TYPE_STEREO_DELAY, FX_CLASS_DELAYS, FX_TYPE_DESCRIPTORS[0]},
    {QStringLiteral("Rotator"), FX_UNIT_TYPE_ROTATOR, FX_CLASS_ROTARY_SPEAKER, FX_TYPE_DESCRIPTORS[0]},
    {QStringLiteral("Transient"), FX_UNIT_TYPE_TRANSIENT, FX_CLASS_TRANSIENT_CONTROLLER, FX_TYPE_DESCRIPTORS[0]},
    {QStringLiteral("Dynamic EQ4"), FX_UNIT_TYPE_DYNAMIC_EQ4, FX_CLASS_DYNAMIC_EQ, FX_TYPE_DESCRIPTORS[0]},
    {QStringLiteral("Multi Band Comp Four"), FX_UNIT_TYPE_MULTI_BAND_COMP_FOUR, FX_CLASS_MULTI_BAND_COMP_4,
     FX_TYPE_DESCRIPTORS[0]},
    {QStringLiteral("Multi Band Comp Three"), FX_UNIT_TYPE_MULTI_BAND_COMP_THREE, FX_CLASS_MULTI_BAND_COMP_3,
     FX_TYPE_DESCRIPTORS[0]},
    {QStringLiteral("Overdrive"), FX_UNIT_TYPE_OVERDRIVE, FX_CLASS_DISTORTION, FX_TYPE_DESCRIPTORS[0]},
    {QStringLiteral("Distortion"), FX_UNIT_TYPE_DISTORTION, FX_CLASS_DISTORTION, FX_TYPE_DESCRIPTORS[0]},
    {QStringLiteral("Channel Model"), FX_UNIT_TYPE_CHANNEL_MODEL, FX_CLASS_EMPTY_RACK, FX_TYPE_DESCRIPTORS[0]},
    {QStringLiteral("Tape Delay"), FX_UNIT_TYPE_TAPE_DELAY, FX_CLASS_TAPE_DELAY, FX_TYPE_DESCRIPTORS[0]},
    {QStringLiteral("Bucket Brigade"), FX_UNIT_TYPE_BUCKET_BRIGADE, FX_CLASS_BUCKET_BRIGADE, FX_TYPE_DESCRIPTORS[0]},
    {QStringLiteral("Stereo Tap Delay"), FX_UNIT_TYPE_STEREO_TAP_DELAY, FX_CLASS_STEREO_TAP_DELAY,
     FX_TYPE_DESCRIPTORS[0]},
    {QStringLiteral("Echo"), FX_UNIT_TYPE_ECHO, FX_CLASS_ECHO, FX_TYPE_DESCRIPTORS[0]},
    {QStringLiteral("Dimension"), FX_UNIT_TYPE_DIMENSION, FX_CLASS_DIMENSION_CHORUS, FX_TYPE_DESCRIPTORS[0]},
};

// Points of an input channel from which a direct output is taken.
struct sDirectOutSourcePoint
{
    SLONG mIdentifier;
    QString mName;
};
inline const sDirectOutSourcePoint DIRECT_OUT_SOURCE_POINTS[] = {
    {0, QStringLiteral("Post Preamp")},    {1, QStringLiteral("Post LPF")},  {2, QStringLiteral("Post Gate")},
    {3, QStringLiteral("Post Ins A Ret")}, {4, QStringLiteral("Post PEQ")},  {5, QStringLiteral("Post Comp")},
    {6, QStringLiteral("Post Ins B Ret")}, {7, QStringLiteral("Post Delay")}};

// Meter source descriptions, translated in this context by whoever shows them.
constexpr const char* METERING_SOURCE_POINTS_CONTEXT = "Metering Source Points";
struct sMeterSourcePointDescription
{
    SLONG mMeterType;
    const char* mDescription;
};
// Input channel points are meter types 1 to 7, mix points 10 to 17.
inline constexpr sMeterSourcePointDescription SOURCE_POINT_DESCRIPTIONS[] = {
    {1, QT_TRANSLATE_NOOP("Metering Source Points", "Post Digital Attenuation")},
    {2, QT_TRANSLATE_NOOP("Metering Source Points", "Post Preamp")},
    {3, QT_TRANSLATE_NOOP("Metering Source Points", "Post Gate/PEQ")},
    {4, QT_TRANSLATE_NOOP("Metering Source Points", "Post Compressor")},
    {5, QT_TRANSLATE_NOOP("Metering Source Points", "Post Delay")},
    {6, QT_TRANSLATE_NOOP("Metering Source Points", "Post Gate Sidechain")},
    {7, QT_TRANSLATE_NOOP("Metering Source Points", "Post Compressor Sidechain")},
    {10, QT_TRANSLATE_NOOP("Metering Source Points", "Post Preamp")},
    {11, QT_TRANSLATE_NOOP("Metering Source Points", "Post Mix Matrix")},
    {12, QT_TRANSLATE_NOOP("Metering Source Points", "Post PEQ")},
    {13, QT_TRANSLATE_NOOP("Metering Source Points", "Post NEQ")},
    {14, QT_TRANSLATE_NOOP("Metering Source Points", "Post Compressor")},
    {15, QT_TRANSLATE_NOOP("Metering Source Points", "Post Fader")},
    {16, QT_TRANSLATE_NOOP("Metering Source Points", "Post Insert Return")},
    {17, QT_TRANSLATE_NOOP("Metering Source Points", "Post Compressor Sidechain")},
};

// Not finished: the control and soft-key set-up names the seven scene control modes.
enum eSceneControlFormControlMode : SLONG
{
    SCENE_CONTROL_FORM_CONTROL_MODE_FIRST = 0,
    SCENE_CONTROL_FORM_CONTROL_MODE_LAST = 6
};
// Offered by the soft key set-up, then by the remote controller soft key set-up (two lists).
inline const QVector<eSceneControlFormControlMode> SOFT_KEY_SCENE_CONTROL_MODES = {
    eSceneControlFormControlMode(0), eSceneControlFormControlMode(1), eSceneControlFormControlMode(2),
    eSceneControlFormControlMode(3), eSceneControlFormControlMode(4), eSceneControlFormControlMode(5),
    eSceneControlFormControlMode(6)};
inline const QVector<eSceneControlFormControlMode> REMOTE_SOFT_KEY_SCENE_CONTROL_MODES = SOFT_KEY_SCENE_CONTROL_MODES;
inline const QVector<eSceneControlFormControlMode> REMOTE_SOFT_KEY_SCENE_CONTROL_FIRST_MODE = {
    eSceneControlFormControlMode(0)};

// Value formats shared by the forms; the samples format (index 15) also shows delays in samples.
constexpr int NUMBER_OF_VALUE_FORMATS = 30;
inline const cTVCCFormat VALUE_FORMATS[NUMBER_OF_VALUE_FORMATS] = {
    {cTVCCFormat::NO_UNITS, cTVCCFormat::NO_DECIMAL_PLACES, false},
    {cTVCCFormat::RAW_PLUS_1, cTVCCFormat::NO_DECIMAL_PLACES, false},
    {cTVCCFormat::DONT_INTERPRET, cTVCCFormat::NO_DECIMAL_PLACES, false},
    {cTVCCFormat::GAIN_OFFSET_DB, cTVCCFormat::ONE_DECIMAL_PLACE, false},
    {cTVCCFormat::GAIN_OFFSET_DB, cTVCCFormat::TWO_DECIMAL_PLACES, false},
    {cTVCCFormat::PADDED_GAIN_OFFSET_DB, cTVCCFormat::NO_DECIMAL_PLACES, false},
    {cTVCCFormat::GAIN_OFFSET_DB_FORCE_ZERO, cTVCCFormat::ONE_DECIMAL_PLACE, false},
    {cTVCCFormat::GAIN_OFFSET_DB_NO_UNITS, cTVCCFormat::ONE_DECIMAL_PLACE, false},
    {cTVCCFormat::GAIN_OFFSET_DB, cTVCCFormat::ONE_DECIMAL_PLACE, true},
    {cTVCCFormat::GAIN_OFFSET_DB_SUB_40, cTVCCFormat::ONE_DECIMAL_PLACE, false},
    {cTVCCFormat::TIME_SEC, cTVCCFormat::NO_DECIMAL_PLACES, false},
    {cTVCCFormat::TIME_SEC_INVERTED, cTVCCFormat::NO_DECIMAL_PLACES, false},
    {cTVCCFormat::TIME_SEC_DOUBLED, cTVCCFormat::NO_DECIMAL_PLACES, false},
    {cTVCCFormat::FREQ_HZ, cTVCCFormat::NO_DECIMAL_PLACES, false},
    {cTVCCFormat::FREQ_HZ_COMPACT, cTVCCFormat::NO_DECIMAL_PLACES, true},
    {cTVCCFormat::DELAY_TIME_SAMPLES, cTVCCFormat::TWO_DECIMAL_PLACES, false},
    {cTVCCFormat::TEMP_C, cTVCCFormat::NO_DECIMAL_PLACES, false},
    {cTVCCFormat::TEMP_F, cTVCCFormat::NO_DECIMAL_PLACES, false},
    {cTVCCFormat::DOUBLED_VALUE, cTVCCFormat::NO_DECIMAL_PLACES, false},
    {cTVCCFormat::TIME_8_DOT_8_SECONDS, cTVCCFormat::ONE_DECIMAL_PLACE, false},
    {cTVCCFormat::RAW_DIVIDED_10, cTVCCFormat::ONE_DECIMAL_PLACE, false},
    {cTVCCFormat::RAW_DIVIDED_100, cTVCCFormat::TWO_DECIMAL_PLACES, false},
    {cTVCCFormat::RAW_DIVIDED_1000, cTVCCFormat::THREE_DECIMAL_PLACES, false},
    {cTVCCFormat::RAW_DIVIDED_10000, cTVCCFormat::FOUR_DECIMAL_PLACES, false},
    {cTVCCFormat::RAW_OFFSET, cTVCCFormat::NO_DECIMAL_PLACES, false},
    {cTVCCFormat::RAW_OFFSET_DIVIDED_10, cTVCCFormat::ONE_DECIMAL_PLACE, false},
    {cTVCCFormat::RAW_OFFSET_DIVIDED_100, cTVCCFormat::TWO_DECIMAL_PLACES, false},
    {cTVCCFormat::RAW_HEX, cTVCCFormat::NO_DECIMAL_PLACES, false},
    {cTVCCFormat::RAW_HEX_SHIFTED_1, cTVCCFormat::NO_DECIMAL_PLACES, false},
    {cTVCCFormat::PERCENTAGE, cTVCCFormat::NO_DECIMAL_PLACES, false},
};

// The fader law over its whole travel, and stopping at 0 dB.
inline const cFaderLookup FADER_LOOKUP(cFaderLookup::NUMBER_OF_FADER_POSITIONS - 1);
inline const cFaderLookup FADER_LOOKUP_TO_0DB(196);

// Five fixed-point filter coefficients each: the first set with 20 fraction bits
// (unused), the second unity with 28 fraction bits, which channel selectors start from.
inline constexpr SLONG FILTER_COEFFICIENT_SETS[2][5] = {{1048576, -1462576, 426621, 1462576, -426621},
                                                        {268435456, 0, 0, 0, 0}};

// Data file names.
inline const QString LIBRARY_FILE_NAME = QStringLiteral("Library.dat");
inline const QString HELP_VERSION_FILE_NAME = QStringLiteral("Version.txt");
inline const QString CUSTOM_METERING_FILE_NAME = QStringLiteral("Custom%1.dat");
inline const QString CUELIST_FILE_NAME = QStringLiteral("Cuelist.dat");
inline const QString LAST_LOADED_CUELIST_FILE_NAME = QStringLiteral("LastLoadedCuelist.dat");
inline const QString CHANNEL_QUICK_NAME_FILE_NAME = QStringLiteral("ChannelQuickName.dat");
inline const QString PREFERENCES_FILE_NAME = QStringLiteral("Preferences.dat");
inline const QString SCENE_UPDATE_FILTERS_FILE_NAME = QStringLiteral("SceneUpdateFilters.dat");
inline const QString EXTERNAL_SCREEN_APP_TYPE_FILE_NAME = QStringLiteral("ExternalScreenAppType.dat");
inline const QString EXTERNAL_SCREEN_VGA_OFFSET_FILE_NAME = QStringLiteral("ExternalScreenVGAOffset.dat");
inline const QString SHOW_VERSION_FILE_NAME = QStringLiteral("Version.dat");
inline const QString TAGS_FILE_NAME = QStringLiteral("tags.xml");
inline const QString MAP_FILE_NAME = QStringLiteral("map.xml");

inline const QString USER_PROFILE_NAME = QStringLiteral("User %1");
inline const QString USER_PROFILE_FILE_SUFFIX = QStringLiteral("prof");

// Per-user settings keys, with the value a reader takes when the key is missing.
inline const QString SETTINGS_MIX_RACK_ID = QStringLiteral("Setup/MixRackID");
constexpr int SETTINGS_MIX_RACK_ID_DEFAULT = 3;
inline const QString SETTINGS_CONSOLE_ID = QStringLiteral("Setup/ConsoleID");
constexpr int SETTINGS_CONSOLE_ID_DEFAULT = 9;
inline const QString SETTINGS_USB_DRIVE = QStringLiteral("Setup/USBDrive");
inline const QString SETTINGS_MAIN_WINDOW_GEOMETRY = QStringLiteral("MainWindowGeometry");
// Lists of card identifiers in hexadecimal.
inline const QString SETTINGS_MIX_RACK_OPTION_CARDS = QStringLiteral("Setup/MixRackOptionCards");
constexpr int SETTINGS_MIX_RACK_OPTION_CARDS_DEFAULT_COUNT = 3;
inline const QString SETTINGS_SURFACE_OPTION_CARDS = QStringLiteral("Setup/SurfaceOptionCards");
constexpr int SETTINGS_SURFACE_OPTION_CARDS_DEFAULT_COUNT = 2;
inline const QString SETTINGS_SELECTED_BANK_INDEX = QStringLiteral("SelectedBankIndex");
constexpr int SETTINGS_SELECTED_BANK_INDEX_DEFAULT = -1;
inline const QString SETTINGS_SELECTED_BANK_VISIBLE = QStringLiteral("SelectedBankVisible");
constexpr bool SETTINGS_SELECTED_BANK_VISIBLE_DEFAULT = false;
inline const QString SETTINGS_SHOW_INITIAL_SETUP = QStringLiteral("Setup/ShowInitialSetup");
constexpr bool SETTINGS_SHOW_INITIAL_SETUP_DEFAULT = true;
inline const QString SETTINGS_LAST_CONNECTED_UNIT = QStringLiteral("Last Connected Unit");
inline const QString SETTINGS_LAST_CONNECTED_UNIT_DEFAULT = QStringLiteral("Custom");
inline const QString SETTINGS_WINDOWED_TOUCHSCREEN = QStringLiteral("Windowed Touchscreen");
constexpr bool SETTINGS_WINDOWED_TOUCHSCREEN_DEFAULT = false;
inline const QString SETTINGS_WINDOWED_TOUCHSCREEN_GEOMETRY = QStringLiteral("Windowed Touchscreen Geometry");
inline const QString SETTINGS_WINDOWED_TOUCHSCREEN_SIZE = QStringLiteral("Windowed Touchscreen Size");
inline const QString SETTINGS_INHIBIT_RACK_CONTROLLERS = QStringLiteral("Inhibit RurOdaz Controllers");
inline const QString SETTINGS_INHIBIT_SURFACE_CONTROLLERS = QStringLiteral("Inhibit Surface Controllers");
constexpr bool SETTINGS_INHIBIT_CONTROLLERS_DEFAULT = true;
// %1 the expander, %2 its slot.
inline const QString SETTINGS_EXPANDER_CONNECTED = QStringLiteral("EX32 %1 Connected");
constexpr bool SETTINGS_EXPANDER_CONNECTED_DEFAULT = false;
inline const QString SETTINGS_EXPANDER_SLOT_CARD_ID = QStringLiteral("EX32 %1/Slot %2 CardId");
constexpr int SETTINGS_EXPANDER_SLOT_CARD_ID_DEFAULT = 0;
inline const QString SETTINGS_PANEL_Z_ORDER = QStringLiteral("PanelZOrder");
inline const QString SETTINGS_PANEL = QStringLiteral("%1 Panel");
// The QML state of the overview page's touch-screen picture.
inline const QString SETTINGS_TOUCH_SCREEN_STATE = QStringLiteral("TouchScreenState");
inline const QString SETTINGS_TOUCH_SCREEN_STATE_DEFAULT = QStringLiteral("small");

// Not finished: the widget kit's popups own this enumeration.
enum eMessageResult : SLONG
{
    MESSAGE_RESULT_POSITIVE_ACTION = 0,
    MESSAGE_RESULT_NEGATIVE_ACTION = 1,
    MESSAGE_RESULT_NO_ACTION = 2,
    MESSAGE_RESULT_CUSTOM_ACTION = 3
};

// One button of a popup; an empty text leaves its place empty.
struct sButtonDetail
{
    QString mText;
    eMessageResult mResult;
    SLONG mWidth;
    QString mStyle;
};

inline const sButtonDetail BUTTON_EMPTY = {QString(), MESSAGE_RESULT_NO_ACTION, 0, MOMENTARY_DEFAULT};
inline const sButtonDetail BUTTON_CANCEL_RED = {QStringLiteral("Cancel"), MESSAGE_RESULT_NO_ACTION, 80, MOMENTARY_RED};
inline const sButtonDetail BUTTON_CANCEL = {QStringLiteral("Cancel"), MESSAGE_RESULT_NO_ACTION, 80, MOMENTARY_DEFAULT};
inline const sButtonDetail BUTTON_RETURN = {QStringLiteral("Return"), MESSAGE_RESULT_NO_ACTION, 80, MOMENTARY_DEFAULT};
inline const sButtonDetail BUTTON_OK = {QStringLiteral("OK"), MESSAGE_RESULT_POSITIVE_ACTION, 80, MOMENTARY_GREEN};
inline const sButtonDetail BUTTON_CLOSE = {QStringLiteral("Close"), MESSAGE_RESULT_NEGATIVE_ACTION, 80,
                                           MOMENTARY_DEFAULT};
inline const sButtonDetail BUTTON_APPLY = {QStringLiteral("Apply"), MESSAGE_RESULT_POSITIVE_ACTION, 80,
                                           MOMENTARY_GREEN};
inline const sButtonDetail BUTTON_DISCARD = {QStringLiteral("Discard"), MESSAGE_RESULT_NEGATIVE_ACTION, 80,
                                             MOMENTARY_RED};
inline const sButtonDetail BUTTON_ENTER = {QStringLiteral("Enter"), MESSAGE_RESULT_CUSTOM_ACTION, 80,
                                           MOMENTARY_DEFAULT};
inline const sButtonDetail BUTTON_YES = {QStringLiteral("Yes"), MESSAGE_RESULT_POSITIVE_ACTION, 80, MOMENTARY_GREEN};
inline const sButtonDetail BUTTON_NO = {QStringLiteral("No"), MESSAGE_RESULT_NEGATIVE_ACTION, 80, MOMENTARY_RED};

// A popup message always reads four buttons, an entry popup three.
constexpr int POPUP_BUTTON_COUNT = 4;
constexpr int ENTRY_BUTTON_COUNT = 3;
inline const sButtonDetail POPUP_BUTTONS_NONE[POPUP_BUTTON_COUNT] = {BUTTON_EMPTY, BUTTON_EMPTY, BUTTON_EMPTY,
                                                                     BUTTON_EMPTY};
inline const sButtonDetail POPUP_BUTTONS_OK[POPUP_BUTTON_COUNT] = {BUTTON_OK, BUTTON_EMPTY, BUTTON_EMPTY, BUTTON_EMPTY};
inline const sButtonDetail POPUP_BUTTONS_CANCEL[POPUP_BUTTON_COUNT] = {BUTTON_CANCEL_RED, BUTTON_EMPTY, BUTTON_EMPTY,
                                                                       BUTTON_EMPTY};
inline const sButtonDetail POPUP_BUTTONS_OK_CANCEL[POPUP_BUTTON_COUNT] = {BUTTON_OK, BUTTON_CANCEL_RED, BUTTON_EMPTY,
                                                                          BUTTON_EMPTY};
inline const sButtonDetail POPUP_BUTTONS_YES_NO[POPUP_BUTTON_COUNT] = {BUTTON_YES, BUTTON_NO, BUTTON_EMPTY,
                                                                       BUTTON_EMPTY};
inline const sButtonDetail POPUP_BUTTONS_APPLY_DISCARD_CANCEL[POPUP_BUTTON_COUNT] = {BUTTON_APPLY, BUTTON_DISCARD,
                                                                                     BUTTON_CANCEL, BUTTON_EMPTY};
inline const sButtonDetail POPUP_BUTTONS_DISCARD_CANCEL[POPUP_BUTTON_COUNT] = {BUTTON_DISCARD, BUTTON_CANCEL,
                                                                               BUTTON_EMPTY, BUTTON_EMPTY};
inline const sButtonDetail POPUP_BUTTONS_DISCARD_RETURN[POPUP_BUTTON_COUNT] = {BUTTON_DISCARD, BUTTON_RETURN,
                                                                               BUTTON_EMPTY, BUTTON_EMPTY};

inline const sButtonDetail ENTRY_BUTTONS_NONE[ENTRY_BUTTON_COUNT] = {BUTTON_EMPTY, BUTTON_EMPTY, BUTTON_EMPTY};
inline const sButtonDetail ENTRY_BUTTONS_APPLY[ENTRY_BUTTON_COUNT] = {BUTTON_APPLY, BUTTON_EMPTY, BUTTON_EMPTY};
inline const sButtonDetail ENTRY_BUTTONS_CLOSE[ENTRY_BUTTON_COUNT] = {BUTTON_CLOSE, BUTTON_EMPTY, BUTTON_EMPTY};
inline const sButtonDetail ENTRY_BUTTONS_APPLY_CANCEL[ENTRY_BUTTON_COUNT] = {BUTTON_APPLY, BUTTON_CANCEL_RED,
                                                                             BUTTON_EMPTY};
inline const sButtonDetail ENTRY_BUTTONS_ENTER_APPLY_CLOSE[ENTRY_BUTTON_COUNT] = {BUTTON_ENTER, BUTTON_APPLY,
                                                                                  BUTTON_CLOSE};
inline const sButtonDetail ENTRY_BUTTONS_ENTER[ENTRY_BUTTON_COUNT] = {BUTTON_ENTER, BUTTON_EMPTY, BUTTON_EMPTY};

// Texts many forms show, translated in this context.
constexpr const char* COMMON_POPUP_MESSAGES_CONTEXT = "Common Popup Messages";
constexpr const char* PLEASE_WAIT_TEXT = QT_TRANSLATE_NOOP("Common Popup Messages", "Please wait...");
constexpr const char* RESTART_DESK_TEXT =
    QT_TRANSLATE_NOOP("Common Popup Messages", "This will restart the desk.\nContinue?");
constexpr const char* SHUT_DOWN_DESK_TEXT =
    QT_TRANSLATE_NOOP("Common Popup Messages", "Shut down the desk.\nContinue?");
constexpr const char* EMPTY_NAME_TEXT = QT_TRANSLATE_NOOP("Common Popup Messages", "Empty Name");
constexpr const char* ENTER_A_NAME_TEXT = QT_TRANSLATE_NOOP("Common Popup Messages", "Please enter a name");

// The same set as POPUP_BUTTONS_YES_NO, kept for the forms that ask these questions.
inline const sButtonDetail MESSAGE_POPUP_BUTTONS_YES_NO[POPUP_BUTTON_COUNT] = {BUTTON_YES, BUTTON_NO, BUTTON_EMPTY,
                                                                               BUTTON_EMPTY};

// The stored password of a profile without one: the hash of sixteen spaces.
inline constexpr char BLANK_PASSWORD[] = "                ";
inline constexpr ULONG BLANK_PASSWORD_HASH = cEncryption::EncryptPassword(BLANK_PASSWORD);
