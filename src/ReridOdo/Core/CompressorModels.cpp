// The coefficient words of the ten compressor models.
#include "AES-Standards/Convert.h"
#include "ReridOdo/Core/Compressor.h"
#include "ReridOdo/Core/CompressorDriver.h"
#include "TVNet/Core/Trace.h"

#include <algorithm>
#include <array>

namespace
{
constexpr int RATIO_ENTRIES = cCompressor::MAXIMUM_RATIO_INDEX + 1;
constexpr double INFINITE_RATIO = 60.0;
constexpr ULONG NO_LIMIT = cCompressorDriver::LOG_MINUS_90_DB;
constexpr ULONG ONE = cCompressorDriver::ONE;

const double MANUAL_RATIOS[RATIO_ENTRIES] = {1,   1.025, 1.05, 1.075, 1.1, 1.15, 1.2,  1.25,          1.3,  1.35, 1.4,
                                             1.5, 1.6,   1.7,  1.8,   1.9, 2,    2.25, 2.5,           2.75, 3,    3.25,
                                             3.5, 3.75,  4,    4.25,  4.5, 4.75, 5,    5.25,          5.5,  5.75, 6,
                                             7,   8,     10,   12,    16,  20,   40,   INFINITE_RATIO};
const double OPTO_RATIOS[RATIO_ENTRIES] = {1.2, 1.2, 1.2, 1.2, 1.2, 1.2, 1.2, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5,
                                           2,   2,   2,   2,   2,   2,   3,   3,   3,   3,   3,   3,   3,   4,
                                           4,   4,   4,   4,   4,   4,   6,   6,   6,   6,   6,   6,   10};
const double RATIOS_16T[RATIO_ENTRIES] = {1,
                                          1.025,
                                          1.05,
                                          1.1,
                                          1.2,
                                          1.3,
                                          1.5,
                                          1.7,
                                          2,
                                          2.1,
                                          2.25,
                                          2.5,
                                          2.6,
                                          2.75,
                                          2.85,
                                          3,
                                          3.1,
                                          3.25,
                                          3.5,
                                          3.75,
                                          4,
                                          4.25,
                                          4.5,
                                          5,
                                          5.5,
                                          6,
                                          7,
                                          8,
                                          10,
                                          12,
                                          16,
                                          20,
                                          INFINITE_RATIO,
                                          INFINITE_RATIO,
                                          -5,
                                          -3.2,
                                          -2,
                                          -1.7,
                                          -1.5,
                                          -1.2,
                                          -1};
const double RATIOS_16VU[RATIO_ENTRIES] = {1,    1.1,  1.25, 1.5,  1.6,  1.75, 2,   2.1,           2.25, 2.5, 2.6,
                                           2.75, 2.85, 3,    3.1,  3.25, 3.5,  3.6, 3.75,          3.85, 4,   4.25,
                                           4.5,  4.75, 5,    5.25, 5.5,  5.75, 6,   6.5,           7,    7.5, 8,
                                           9,    10,   12,   16,   20,   30,   40,  INFINITE_RATIO};

struct sDetector
{
    ULONG mA;
    ULONG mB;
};
const sDetector MANUAL_PEAK_DETECTOR = {61544095, 558658};
const sDetector MANUAL_RMS_DETECTOR = {0xA0000, 0x90000};
const sDetector DETECTOR_16T = {0x28000, 0x20000};
const sDetector DETECTOR_16VU = {0x48000, 0x38000};
const sDetector DUCKER_DETECTOR = {42782238, 558658};
const sDetector AMP76_DETECTOR = {ONE, ONE};
const sDetector LEVEL_AMP_DETECTOR = {21462914, 10954997};
const sDetector BUS_DETECTOR = {108977998, 42782238};

const ULONG SOFT_KNEE[3] = {14123936, 155372256, 141328896};
const ULONG HARD_KNEE[3] = {0, ONE, 0};

constexpr ULONG ATTACK_16T = 1857677;
constexpr ULONG ATTACK_16VU = 5534553;
constexpr double RELEASE_16T = 0.13;
constexpr double RELEASE_16VU = 0.08;

ULONG OptoLimit(UWORD ratio)
{
    if (ratio <= 13)
    {
        return ULONG(-11589290);
    }
    if (ratio <= 19)
    {
        return ULONG(-14486613);
    }
    if (ratio <= 26)
    {
        return ULONG(-17383935);
    }
    if (ratio <= 33)
    {
        return ULONG(-23178580);
    }
    if (ratio <= 39)
    {
        return ULONG(-28973226);
    }
    return ULONG(-38630967);
}

struct sOptoAttack
{
    sDetector mDetector;
    double mTime;
};
const sOptoAttack OPTO_ATTACKS[3] = {{{ONE, 558658}, 0.003}, {{0x140000, 0x140000}, 0.005}, {{0x50000, 0x50000}, 0.01}};
constexpr double OPTO_UNKNOWN_ATTACK = 0.0001;

struct sOptoRelease
{
    ULONG mTransient;
    ULONG mExponential;
    ULONG mSecond;
};
// By recovery, then transient on before off, then burn on before off.
const sOptoRelease OPTO_RELEASES[3][2][2] = {
    {{{215006, 5592, 0}, {215006, 5592, ULONG(-372814)}}, {{77661, 6212, 0}, {0, 93190, 0}}},
    {{{34950, 892, 0}, {34950, 892, ULONG(-29746)}}, {{17475, 479, ULONG(-15978)}, {0, 6990, 0}}},
    {{{10167, 519, ULONG(-1597)}, {13314, 310, ULONG(-13980)}}, {{21508, 776, 0}, {0, 2796, 0}}},
};

struct sAmp76Row
{
    double mFactor;
    SWORD mFeedbackGain;
    double mRatio;
    SWORD mThreshold;
};
constexpr int AMP76_RATIO_STATES = 5;
// AB on first.
const sAmp76Row AMP76_ROWS[2][AMP76_RATIO_STATES] = {
    {{0.9, -3328, -1.0, -1536},
     {0.62, -4352, -5.0, -1536},
     {0.71, -4352, -2.0, -1152},
     {0.81, -4352, -1.5, -768},
     {0.82, -4352, -1.0, -256}},
    {{0.95, -5120, -0.2, -1536},
     {0.66, -5120, -2.0, -1920},
     {0.71, -5120, -1.0, -1536},
     {0.83, -5120, -0.8, -1152},
     {0.85, -5120, -0.5, -768}},
};

const double MIGHTY_BOUNDARIES_MS[] = {45, 80, 95, 115, 150, 170, 190, 210, 270, 350, 430, 510, 625, 800, 1100};
constexpr int MIGHTY_ROWS = 16;
const ULONG MIGHTY_DETECTOR_B[2][MIGHTY_ROWS] = {
    {73728, 65536, 32768, 24576, 16384, 14080, 12800, 10752, 9984, 9216, 8448, 7680, 6912, 6144, 5376, 4864},
    {73728, 65536, 36864, 32768, 28672, 24576, 20480, 16384, 12288, 11008, 9216, 8192, 7424, 6656, 6144, 5120},
};
constexpr ULONG MIGHTY_DETECTOR_A_ON = 0x2100000;
constexpr ULONG MIGHTY_DETECTOR_A_OFF = 0x38000;
constexpr ULONG MIGHTY_ATTACK[2] = {3983242, 207128600};
constexpr double MIGHTY_RATIO = 80.0;

constexpr int LEVEL_AMP_ENTRIES = cCompressor::MAXIMUM_LEVEL_AMP_INDEX + 1;
const SWORD LEVEL_AMP_PEAK_THRESHOLDS[LEVEL_AMP_ENTRIES] = {
    3072,   2816,   2560,   2304,   2048,   1792,   1536,   1280,   1024,   768,    512,    256,    0,
    -256,   -512,   -768,   -1024,  -1280,  -1536,  -1792,  -2048,  -2124,  -2201,  -2278,  -2355,  -2432,
    -2508,  -2585,  -2662,  -2739,  -2816,  -2867,  -2918,  -2969,  -3020,  -3072,  -3123,  -3174,  -3225,
    -3276,  -3328,  -3481,  -3660,  -3814,  -3968,  -4121,  -4275,  -4403,  -4531,  -4659,  -4838,  -4992,
    -5120,  -5222,  -5324,  -5427,  -5529,  -5632,  -5734,  -5836,  -5939,  -6041,  -6195,  -6297,  -6400,
    -6502,  -6604,  -6707,  -6809,  -6912,  -7014,  -7219,  -7424,  -7628,  -7833,  -8038,  -8243,  -8448,
    -8652,  -8857,  -9011,  -9164,  -9318,  -9472,  -9625,  -9779,  -9932,  -10342, -10444, -10547, -10649,
    -10752, -10854, -10956, -11059, -11161, -11264, -11366, -11468, -11571, -11673};
const SWORD LEVEL_AMP_GAINS[LEVEL_AMP_ENTRIES] = {
    -10240, -9984, -9728, -9472, -9216, -8192, -7219, -6246, -5273, -4300, -3584, -3072, -2560, -2304, -2048,
    -1792,  -1536, -1280, -1024, -768,  -512,  -256,  -128,  0,     181,   363,   545,   727,   911,   1095,
    1280,   1408,  1536,  1664,  1792,  1920,  2048,  2176,  2304,  2432,  2560,  2739,  2918,  3097,  3276,
    3456,   3635,  3814,  3993,  4172,  4608,  4710,  4812,  4915,  5017,  5120,  5222,  5324,  5427,  5478,
    5529,   5580,  5683,  5785,  5836,  5888,  5939,  5990,  6041,  6092,  6144,  6323,  6502,  6681,  6860,
    7040,   7219,  7398,  7577,  7756,  7936,  8089,  8243,  8396,  8550,  8704,  8857,  9011,  9164,  9216,
    9216,   9216,  9216,  9216,  9216,  9216,  9216,  9216,  9216,  9216,  9216};

struct sRun
{
    int mLast;
    double mValue;
};
// A table given as the last index of each run of equal values.
template <size_t N, size_t M> std::array<double, N> Runs(const sRun (&runs)[M])
{
    std::array<double, N> table{};
    size_t at = 0;
    for (const sRun& run : runs)
    {
        while (at <= size_t(run.mLast) && at < N)
        {
            table[at++] = run.mValue;
        }
    }
    return table;
}

const sRun LEVEL_AMP_RATIO_RUNS[] = {{4, 10},   {9, 8},    {12, 7},   {30, 6},   {39, 5.8}, {54, 5.6},
                                     {63, 5.5}, {70, 5.4}, {77, 5.2}, {86, 5.0}, {100, 4.8}};
const std::array<double, LEVEL_AMP_ENTRIES> LEVEL_AMP_RATIOS = Runs<LEVEL_AMP_ENTRIES>(LEVEL_AMP_RATIO_RUNS);
constexpr double LEVEL_AMP_LIMIT_RATIO = 40.0;
constexpr ULONG LEVEL_AMP_GAIN_REDUCTION_LIMIT = 0xFC50DC74;

struct sLevelAmpTiming
{
    ULONG mAttack[2];
    ULONG mRelease[3];
    ULONG mTransient;
};
// By limit on before off, then AB on before off.
const sLevelAmpTiming LEVEL_AMP_TIMINGS[2][2] = {
    {{{55202, 12420484}, {0, 2796, ULONG(-27961)}, 133119}, {{55202, 12420484}, {0, 186, ULONG(-372826)}, 0}},
    {{{186348, 20498367}, {0, 399, ULONG(-39944)}, 133119}, {{104823, 2445881}, {0, 699, ULONG(-55922)}, 50835}},
};

struct sVoicingBand
{
    SWORD mGain;
    UWORD mFrequency;
    eParametricEQType mType;
};
constexpr int R37_ENTRIES = cCompressor::MAXIMUM_R37_INDEX + 1;
const SWORD R37_LOW_GAINS[R37_ENTRIES] = {-3840, -3840, -3712, -3584, -3456, -3328, -3200, -3072, -2944, -2816, -2688,
                                          -2560, -2432, -2304, -2176, -2048, -1792, -1536, -1280, -1024, -512,  0,
                                          0,     1536,  1536,  1536,  1536,  1536,  1536,  1536,  1536,  1536};
const UWORD R37_LOW_FREQUENCIES[R37_ENTRIES] = {
    29336, 29131, 29131, 28702, 28702, 28477, 28477, 28243, 28243, 28001, 28001, 27751, 27751, 27490, 27490, 27218,
    27218, 26936, 26640, 26006, 25306, 19915, 19915, 19915, 19915, 19915, 19915, 19915, 19915, 19915, 19915, 19915};
constexpr int R37_FIRST_SHELF = 23;
constexpr int R37_FIRST_LOW_HIGH_BAND = 28;
constexpr UWORD R37_HIGH_FREQUENCY = 53757;
constexpr UWORD R37_LOW_HIGH_FREQUENCY = 47405;

sVoicingBand VoicingBand(UWORD index, UBYTE band)
{
    if (band == 0)
    {
        return {R37_LOW_GAINS[index], R37_LOW_FREQUENCIES[index], index >= R37_FIRST_SHELF ? PEQ_HPF : PEQ_LF_SHELF};
    }
    const SWORD gain = index >= R37_FIRST_SHELF ? 1536 : index >= 21 ? 0 : 1792;
    return {gain, index >= R37_FIRST_LOW_HIGH_BAND ? R37_LOW_HIGH_FREQUENCY : R37_HIGH_FREQUENCY, PEQ_LPF};
}

constexpr int BUS_RATIOS = cCompressor::MAXIMUM_BUS_RATIO + 1;
constexpr int BUS_THRESHOLDS = cCompressor::MAXIMUM_BUS_THRESHOLD + 1;
// Tenths of a dB.
const short BUS_THRESHOLD_TENTHS[BUS_RATIOS][BUS_THRESHOLDS] = {
    {-251, -250, -250, -249, -247, -245, -243, -240, -236, -232, -228, -224, -220, -218, -216, -210, -205, -200,
     -195, -190, -186, -183, -180, -176, -174, -170, -166, -162, -158, -154, -150, -147, -144, -141, -138, -134,
     -130, -125, -120, -115, -110, -106, -102, -98,  -94,  -90,  -87,  -85,  -82,  -78,  -74,  -70,  -66,  -63,
     -60,  -57,  -53,  -50,  -45,  -40,  -35,  -30,  -27,  -23,  -20,  -15,  -8,   -5,   -2,   4,    8,    12,
     15,   18,   22,   26,   30,   34,   38,   41,   44,   46,   48,   51,   54,   59,   65,   70,   75,   80,
     85,   90,   95,   100,  105,  110,  115,  120,  125,  128,  132,  136,  140,  144,  148,  152,  156,  158,
     160,  161,  163,  165,  167,  169,  171,  173,  175,  177,  179,  180,  180},
    {-251, -250, -250, -249, -247, -245, -243, -240, -236, -232, -228, -224, -220, -218, -216, -210, -205, -200,
     -195, -190, -186, -183, -180, -176, -174, -170, -166, -162, -158, -154, -150, -147, -144, -141, -137, -133,
     -127, -123, -120, -115, -110, -106, -102, -98,  -94,  -90,  -87,  -85,  -82,  -78,  -74,  -70,  -66,  -63,
     -60,  -57,  -53,  -50,  -45,  -40,  -35,  -30,  -27,  -23,  -20,  -15,  -8,   -5,   0,    5,    10,   15,
     20,   24,   28,   32,   36,   40,   44,   48,   51,   53,   55,   57,   60,   65,   70,   75,   80,   85,
     90,   95,   100,  105,  110,  115,  120,  125,  130,  133,  135,  137,  140,  144,  148,  152,  156,  158,
     160,  161,  163,  165,  167,  169,  171,  173,  175,  177,  179,  180,  180},
    {-305, -304, -303, -302, -300, -298, -296, -294, -292, -290, -288, -286, -283, -280, -275, -270, -265, -260,
     -255, -251, -247, -243, -239, -235, -231, -228, -225, -223, -220, -215, -210, -205, -200, -196, -191, -187,
     -183, -181, -177, -173, -170, -166, -162, -158, -154, -150, -146, -142, -138, -134, -130, -126, -122, -118,
     -114, -110, -106, -102, -98,  -94,  -90,  -85,  -80,  -75,  -70,  -66,  -62,  -58,  -54,  -50,  -48,  -45,
     -40,  -35,  -30,  -27,  -24,  -22,  -20,  -18,  -15,  -12,  -6,   0,    5,    8,    12,   16,   20,   24,
     28,   32,   36,   40,   44,   48,   52,   56,   58,   60,   65,   70,   75,   80,   85,   90,   95,   100,
     105,  108,  113,  117,  120,  124,  128,  132,  135,  138,  140,  140,  140},
    {-265, -264, -262, -260, -259, -257, -256, -255, -253, -251, -250, -248, -247, -244, -240, -236, -232, -228,
     -224, -220, -217, -214, -211, -207, -203, -199, -195, -191, -187, -183, -179, -175, -170, -165, -161, -157,
     -153, -150, -147, -144, -140, -136, -132, -128, -124, -120, -116, -112, -108, -103, -98,  -93,  -88,  -83,
     -78,  -73,  -68,  -63,  -58,  -55,  -52,  -48,  -44,  -40,  -36,  -32,  -28,  -25,  -22,  -19,  -16,  -13,
     -10,  -6,   -2,   2,    6,    8,    12,   16,   20,   26,   32,   37,   42,   46,   50,   54,   58,   62,
     66,   70,   74,   78,   82,   86,   90,   95,   100,  105,  110,  115,  120,  125,  130,  135,  140,  145,
     150,  151,  152,  153,  154,  155,  156,  157,  158,  159,  160,  160,  160},
};
const SWORD BUS_THRESHOLD_OFFSETS[BUS_RATIOS] = {0, -3328, -102, -53};

const sRun BUS_RATIO_RUNS_0[] = {{2, 1.51},  {5, 1.52},  {8, 1.53},  {12, 1.54}, {15, 1.55}, {17, 1.56},
                                 {19, 1.57}, {21, 1.58}, {23, 1.59}, {48, 1.6},  {60, 1.7},  {61, 1.5},
                                 {73, 1.6},  {83, 1.7},  {95, 1.8},  {102, 1.9}, {120, 2.0}};
const sRun BUS_RATIO_RUNS_1[] = {
    {0, 5.5},   {1, 5.6},   {2, 5.7},   {3, 5.8},   {4, 5.9},   {5, 6.0},   {6, 6.1},   {7, 6.2},   {8, 6.3},
    {9, 6.4},   {10, 6.5},  {11, 6.6},  {13, 6.8},  {14, 6.9},  {19, 6.0},  {24, 6.2},  {25, 6.1},  {27, 6.0},
    {28, 6.9},  {35, 6.8},  {36, 6.7},  {37, 6.2},  {49, 6.7},  {50, 6.6},  {51, 6.5},  {52, 6.4},  {55, 6.3},
    {58, 6.5},  {60, 6.4},  {64, 6.3},  {65, 6.2},  {67, 6.3},  {69, 6.2},  {71, 6.1},  {74, 6.0},  {75, 5.9},
    {76, 5.8},  {77, 5.7},  {78, 5.6},  {79, 5.5},  {80, 5.4},  {81, 5.3},  {82, 5.2},  {83, 5.1},  {91, 5.0},
    {92, 4.9},  {94, 4.8},  {96, 4.7},  {98, 4.6},  {100, 4.5}, {102, 4.4}, {104, 4.3}, {105, 4.2}, {106, 4.1},
    {107, 3.9}, {108, 3.7}, {109, 3.5}, {110, 3.3}, {111, 3.1}, {112, 3.0}, {113, 2.9}, {114, 2.7}, {115, 2.5},
    {116, 2.4}, {117, 2.3}, {118, 2.2}, {119, 2.1}, {120, 2.0}};
const sRun BUS_RATIO_RUNS_2[] = {{36, 4.0},  {60, 3.9},  {72, 3.8},  {86, 3.7},  {101, 3.6},
                                 {111, 3.5}, {115, 3.6}, {117, 3.8}, {119, 4.0}, {120, 4.6}};
const sRun BUS_RATIO_RUNS_3[] = {{120, 10.0}};
const std::array<double, BUS_THRESHOLDS> BUS_RATIO_VALUES[BUS_RATIOS] = {
    Runs<BUS_THRESHOLDS>(BUS_RATIO_RUNS_0), Runs<BUS_THRESHOLDS>(BUS_RATIO_RUNS_1),
    Runs<BUS_THRESHOLDS>(BUS_RATIO_RUNS_2), Runs<BUS_THRESHOLDS>(BUS_RATIO_RUNS_3)};

const ULONG BUS_KNEES[BUS_RATIOS][3] = {
    {14123999, 155372320, 141328851}, {0, 138244259, 80530636}, {0, 236223201, 150323855}, {0, 258503344, 45634027}};
constexpr int BUS_RELEASE_TIMES = 4;
const double BUS_RELEASE_MS[BUS_RATIOS][BUS_RELEASE_TIMES] = {
    {85, 130, 250, 410}, {85, 130, 250, 410}, {85, 130, 250, 410}, {90, 130, 255, 430}};
constexpr int BUS_ATTACK_TIMES = cCompressor::MAXIMUM_BUS_ATTACK + 1;
const double BUS_ATTACK_MS[BUS_RATIOS][BUS_ATTACK_TIMES] = {{0.08, 0.2, 0.5, 2.5, 6, 24},
                                                            {0.05, 0.15, 0.4, 1.7, 4.3, 18},
                                                            {0.027, 0.09, 0.22, 0.7, 2.4, 7.5},
                                                            {0.03, 0.15, 0.3, 1.0, 4.1, 12}};
constexpr double BUS_FALLBACK_SLOPE = -0.375;
const ULONG BUS_AUTOMATIC_RELEASE_WORDS[3] = {0, 524, ULONG(-2796)};
constexpr ULONG BUS_AUTOMATIC_TRANSIENT = 59487;

double Slope(double ratio)
{
    return 1.0 / ratio - 1.0;
}

// Never beyond a table's last entry, whatever the stored index says.
UWORD Bounded(UWORD index, UWORD highest)
{
    return std::min(index, highest);
}
} // namespace

void cCompressor::UpdateCompressorDriver()
{
    SetWetDry();
    switch (mSettings.mType)
    {
    case COMPRESSOR_MANUAL_PEAK:
        SendAll_ManualPeak_Settings_ToDriver();
        break;
    case COMPRESSOR_MANUAL_RMS:
        SendAll_ManualRMS_Settings_ToDriver();
        break;
    case COMPRESSOR_OPTO:
        SendAll_Opto_Settings_ToDriver();
        break;
    case COMPRESSOR_16T:
        SendAll_16T_Settings_ToDriver();
        break;
    case COMPRESSOR_16VU:
        SendAll_16VU_Settings_ToDriver();
        break;
    case COMPRESSOR_DUCKER:
        SendAll_Ducker_Settings_ToDriver();
        break;
    case COMPRESSOR_AMP76:
        SendAll_Amp76_Settings_ToDriver();
        break;
    case COMPRESSOR_MIGHTY:
        SendAll_Mighty_Settings_ToDriver();
        break;
    case COMPRESSOR_LEVEL_AMP:
        SendAll_LevelAmp_Settings_ToDriver();
        break;
    case COMPRESSOR_BUS:
        SendAll_Bus_Settings_ToDriver();
        break;
    default:
        TRACE_ERROR("mCompressType out of range = %d", int(mSettings.mType));
        break;
    }
}

void cCompressor::SetWetDry()
{
    const sSettings& s = mSettings;
    SWORD wet = GAIN_OFF;
    SWORD dry = 0;
    if (s.mEnable)
    {
        wet = s.mParallel ? s.mWetGain : SWORD(0);
        dry = s.mParallel ? s.mDryGain : GAIN_OFF;
    }
    mDriver->ChangeWetDry(dry, wet);
}

void cCompressor::SendThreshold()
{
    mDriver->ChangeThreshold(mSettings.mThreshold);
}

void cCompressor::SendHardKnee()
{
    mDriver->ChangeKnee(HARD_KNEE[0], HARD_KNEE[1], HARD_KNEE[2]);
}

void cCompressor::SendKnee()
{
    const ULONG* words = mSettings.mKnee ? SOFT_KNEE : HARD_KNEE;
    mDriver->ChangeKnee(words[0], words[1], words[2]);
}

void cCompressor::SendRatio()
{
    const UWORD index = Bounded(mSettings.mRatio, MAXIMUM_RATIO_INDEX);
    switch (mSettings.mType)
    {
    case COMPRESSOR_OPTO:
        mDriver->ChangeRatioAndGRLimit(Slope(OPTO_RATIOS[index]), OptoLimit(index));
        break;
    case COMPRESSOR_16T:
        mDriver->ChangeRatioAndGRLimit(Slope(RATIOS_16T[index]), NO_LIMIT);
        break;
    case COMPRESSOR_16VU:
        mDriver->ChangeRatioAndGRLimit(Slope(RATIOS_16VU[index]), NO_LIMIT);
        break;
    default:
        mDriver->ChangeRatioAndGRLimit(Slope(MANUAL_RATIOS[index]), NO_LIMIT);
        break;
    }
}

void cCompressor::SendAttack()
{
    mDriver->ChangeExponentialAttack(UWORDToTime(mSettings.mAttack), 1, 0);
}

void cCompressor::SendRelease()
{
    if (mSettings.mType == COMPRESSOR_MANUAL_PEAK)
    {
        mDriver->UseLinearRelease(UWORDToTime(mSettings.mRelease));
    }
    else
    {
        mDriver->UseExponentialRelease(UWORDToTime(mSettings.mRelease), 1, 0);
    }
}

void cCompressor::SendMakeupGain()
{
    const sSettings& s = mSettings;
    switch (s.mType)
    {
    case COMPRESSOR_DUCKER:
        mDriver->ChangeMakeupGain(0, 0);
        break;
    case COMPRESSOR_AMP76:
        mDriver->ChangeMakeupGain(s.mOutGain, 0);
        break;
    case COMPRESSOR_LEVEL_AMP:
        Send_LevelAmp_MakeupGain_ToDriver();
        break;
    default:
        mDriver->ChangeMakeupGain(s.mMakeupGain, 0);
        break;
    }
}

void cCompressor::SendInGain()
{
    switch (mSettings.mType)
    {
    case COMPRESSOR_AMP76:
        mDriver->ChangeInGain(SWORD(mSettings.mInGain / 2));
        break;
    case COMPRESSOR_MIGHTY:
        mDriver->ChangeInGain(SWORD(SWORD(-mSettings.mMightyInGain) / 2));
        break;
    default:
        mDriver->ChangeInGain(0);
        break;
    }
}

void cCompressor::SendCommonFixedWords(bool withTransient)
{
    if (withTransient)
    {
        mDriver->ChangeTransientRelease(0);
    }
    mDriver->ChangeDuckHold(1.0);
    mDriver->ChangeDuckDepth(0);
}

void cCompressor::SendAll_ManualPeak_Settings_ToDriver()
{
    mDriver->ChangeCompUsesFeedback(false);
    mDriver->ChangeRMSPk(MANUAL_PEAK_DETECTOR.mA, MANUAL_PEAK_DETECTOR.mB);
    SendCommonFixedWords(true);
    SendAttack();
    SendRelease();
    SendThreshold();
    SendRatio();
    SendMakeupGain();
    SendInGain();
    SendKnee();
}

void cCompressor::SendAll_ManualRMS_Settings_ToDriver()
{
    mDriver->ChangeCompUsesFeedback(false);
    mDriver->ChangeRMSPk(MANUAL_RMS_DETECTOR.mA, MANUAL_RMS_DETECTOR.mB);
    SendCommonFixedWords(true);
    SendAttack();
    SendRelease();
    SendThreshold();
    SendRatio();
    SendMakeupGain();
    SendInGain();
    SendKnee();
}

void cCompressor::SendAll_Opto_Settings_ToDriver()
{
    mDriver->ChangeCompUsesFeedback(false);
    SendCommonFixedWords(false);
    SendThreshold();
    SendRatio();
    SendMakeupGain();
    SendInGain();
    SendHardKnee();
    Send_Opto_AttackState_ToDriver();
    Send_Opto_ReleaseTransient_ToDriver();
}

void cCompressor::SendAll_16T_Settings_ToDriver()
{
    mDriver->ChangeCompUsesFeedback(false);
    mDriver->ChangeRMSPk(DETECTOR_16T.mA, DETECTOR_16T.mB);
    SendCommonFixedWords(true);
    mDriver->SetAttackCoeffs(ATTACK_16T, 0);
    mDriver->UseLinearRelease(RELEASE_16T);
    SendThreshold();
    SendRatio();
    SendMakeupGain();
    SendInGain();
    SendKnee();
}

void cCompressor::SendAll_16VU_Settings_ToDriver()
{
    mDriver->ChangeCompUsesFeedback(false);
    mDriver->ChangeRMSPk(DETECTOR_16VU.mA, DETECTOR_16VU.mB);
    SendCommonFixedWords(true);
    mDriver->SetAttackCoeffs(ATTACK_16VU, 0);
    mDriver->UseLinearRelease(RELEASE_16VU);
    SendThreshold();
    SendRatio();
    SendMakeupGain();
    SendInGain();
    SendHardKnee();
}

void cCompressor::SendAll_Ducker_Settings_ToDriver()
{
    mDriver->ChangeCompUsesFeedback(false);
    mDriver->ChangeRMSPk(DUCKER_DETECTOR.mA, DUCKER_DETECTOR.mB);
    mDriver->ChangeTransientRelease(0);
    mDriver->ChangeDuckHold(UWORDToTime(mSettings.mHold));
    mDriver->ChangeDuckDepth(mSettings.mDepth);
    SendAttack();
    SendRelease();
    SendThreshold();
    mDriver->ChangeRatioAndGRLimit(0.0, NO_LIMIT);
    SendMakeupGain();
    SendInGain();
    SendHardKnee();
}

void cCompressor::Send_Opto_AttackState_ToDriver()
{
    const UBYTE state = mSettings.mAttackState;
    if (state >= 3)
    {
        TRACE_ERROR("mAttackState out of range = %d", int(state));
        mDriver->ChangeExponentialAttack(OPTO_UNKNOWN_ATTACK, 1, 0);
        return;
    }
    const sOptoAttack& attack = OPTO_ATTACKS[state];
    mDriver->ChangeRMSPk(attack.mDetector.mA, attack.mDetector.mB);
    mDriver->ChangeExponentialAttack(attack.mTime, 1, 0);
}

void cCompressor::Send_Opto_ReleaseTransient_ToDriver()
{
    const sSettings& s = mSettings;
    if (s.mRecoveryState >= 3)
    {
        TRACE_ERROR("mRecoveryState out of range = %d", int(s.mRecoveryState));
        return;
    }
    const sOptoRelease& release = OPTO_RELEASES[s.mRecoveryState][s.mTransientState ? 0 : 1][s.mBurnState ? 0 : 1];
    mDriver->ChangeTransientRelease(release.mTransient);
    mDriver->SetReleaseCoeffs(0, release.mExponential, release.mSecond);
}

void cCompressor::SendAll_Amp76_Settings_ToDriver()
{
    mDriver->ChangeCompUsesFeedback(true);
    Send_Amp76_FeedbackRatioAndThreshold_ToDriver();
    mDriver->ChangeRMSPk(AMP76_DETECTOR.mA, AMP76_DETECTOR.mB);
    SendCommonFixedWords(true);
    Send_Amp76_Attack_ToDriver();
    Send_Amp76_Release_ToDriver();
    SendMakeupGain();
    SendInGain();
    SendHardKnee();
}

void cCompressor::Send_Amp76_FeedbackRatioAndThreshold_ToDriver()
{
    const sSettings& s = mSettings;
    if (s.mAmp76RatioState >= AMP76_RATIO_STATES)
    {
        TRACE_ERROR("Unhandled A76 Ratio: %d", int(s.mAmp76RatioState));
        return;
    }
    const sAmp76Row& row = AMP76_ROWS[s.mABState ? 0 : 1][s.mAmp76RatioState];
    mDriver->ChangeFeedbackFactor(row.mFactor, row.mFeedbackGain);
    mDriver->ChangeRatioAndGRLimit(Slope(row.mRatio), NO_LIMIT);
    mDriver->ChangeThreshold(row.mThreshold);
}

void cCompressor::Send_Amp76_Attack_ToDriver()
{
    const sSettings& s = mSettings;
    const double time = UWORDToTime(UWORD(s.mAmp76Attack ^ 0xFFFF));
    const double tau = s.mAmp76RatioState != 0 ? time : 10.0 * time;
    if (!s.mABState)
    {
        mDriver->ChangeExponentialAttack(tau, 1, 0);
    }
    else if (s.mAmp76RatioState != 0)
    {
        mDriver->ChangeExponentialAttack(tau, 0.0005, 4);
    }
    else
    {
        mDriver->ChangeExponentialAttack(tau, 0.03, 6);
    }
}

void cCompressor::Send_Amp76_Release_ToDriver()
{
    const sSettings& s = mSettings;
    double time = UWORDToTime(UWORD(s.mAmp76Release ^ 0xFFFF));
    if (s.mAmp76RatioState == 0)
    {
        time *= s.mABState ? 0.2 : 0.1;
    }
    mDriver->UseExponentialRelease(time, 1, 0);
}

void cCompressor::Update_Amp76_Ratio()
{
    Send_Amp76_FeedbackRatioAndThreshold_ToDriver();
    Send_Amp76_Attack_ToDriver();
    Send_Amp76_Release_ToDriver();
}

void cCompressor::SendAll_Mighty_Settings_ToDriver()
{
    mDriver->ChangeCompUsesFeedback(false);
    Send_Mighty_RMSPeak_ToDriver();
    SendCommonFixedWords(true);
    mDriver->SetAttackCoeffs(MIGHTY_ATTACK[0], MIGHTY_ATTACK[1]);
    Send_Mighty_Release_ToDriver();
    Send_Mighty_Threshold_ToDriver();
    mDriver->ChangeRatioAndGRLimit(Slope(MIGHTY_RATIO), NO_LIMIT);
    SendMakeupGain();
    SendInGain();
    SendHardKnee();
}

void cCompressor::Send_Mighty_Threshold_ToDriver()
{
    const SWORD offset = mSettings.mMightyDetector ? 1664 : 2688;
    mDriver->ChangeThreshold(SWORD(mSettings.mMightyInGain - offset));
}

void cCompressor::Send_Mighty_RMSPeak_ToDriver()
{
    const double milliseconds = UWORDToTime(mSettings.mMightyRelease) * 1000.0;
    int row = 0;
    while (row < MIGHTY_ROWS - 1 && milliseconds >= MIGHTY_BOUNDARIES_MS[row])
    {
        ++row;
    }
    const bool on = mSettings.mMightyDetector;
    mDriver->ChangeRMSPk(on ? MIGHTY_DETECTOR_A_ON : MIGHTY_DETECTOR_A_OFF, MIGHTY_DETECTOR_B[on ? 0 : 1][row]);
}

void cCompressor::Send_Mighty_Release_ToDriver()
{
    mDriver->UseLinearRelease(UWORDToTime(mSettings.mMightyRelease));
}

void cCompressor::SendAll_LevelAmp_Settings_ToDriver()
{
    mDriver->ChangeCompUsesFeedback(false);
    Send_LevelAmp_ThresholdRatioAttackReleaseAndTransient_ToDriver();
    mDriver->ChangeRMSPk(LEVEL_AMP_DETECTOR.mA, LEVEL_AMP_DETECTOR.mB);
    SendCommonFixedWords(false);
    Send_LevelAmp_MakeupGain_ToDriver();
    SendInGain();
    SendHardKnee();
    Send_LevelAmp_R37_ToSideChain();
}

void cCompressor::Send_LevelAmp_ThresholdRatioAttackReleaseAndTransient_ToDriver()
{
    const sSettings& s = mSettings;
    const UWORD peak = Bounded(s.mLevelAmpPeak, MAXIMUM_LEVEL_AMP_INDEX);
    const sLevelAmpTiming& timing = LEVEL_AMP_TIMINGS[s.mLevelAmpLimit ? 0 : 1][s.mABState ? 0 : 1];
    mDriver->SetAttackCoeffs(timing.mAttack[0], timing.mAttack[1]);
    mDriver->SetReleaseCoeffs(timing.mRelease[0], timing.mRelease[1], timing.mRelease[2]);
    mDriver->ChangeTransientRelease(timing.mTransient);
    mDriver->ChangeThreshold(LEVEL_AMP_PEAK_THRESHOLDS[peak]);
    const double ratio = s.mLevelAmpLimit ? LEVEL_AMP_LIMIT_RATIO : LEVEL_AMP_RATIOS[peak];
    mDriver->ChangeRatioAndGRLimit(Slope(ratio), LEVEL_AMP_GAIN_REDUCTION_LIMIT);
}

void cCompressor::Send_LevelAmp_MakeupGain_ToDriver()
{
    const SWORD gain = LEVEL_AMP_GAINS[Bounded(mSettings.mLevelAmpGain, MAXIMUM_LEVEL_AMP_INDEX)];
    mDriver->ChangeMakeupGain(SWORD(gain / 2), SWORD(gain / 2));
}

void cCompressor::Send_LevelAmp_R37_ToSideChain()
{
    const UWORD index = Bounded(mSettings.mLevelAmpR37, MAXIMUM_R37_INDEX);
    for (UBYTE band = 0; band < NUMBER_OF_BANDS; ++band)
    {
        const sVoicingBand voicing = VoicingBand(index, band);
        mSideChain->SetBandDataWithQ(band, voicing.mGain, voicing.mFrequency, 0.0, voicing.mType, 0, false);
    }
    mSideChain->CompleteParametricData(false, false, cSideChainPEQUnit::DEFAULT_BAND_PASS_FREQUENCY);
}

void cCompressor::SendAll_Bus_Settings_ToDriver()
{
    mDriver->ChangeCompUsesFeedback(false);
    mDriver->ChangeRMSPk(BUS_DETECTOR.mA, BUS_DETECTOR.mB);
    SendCommonFixedWords(false);
    Update_Bus_MasterFunction();
    SendMakeupGain();
    SendInGain();
}

void cCompressor::Update_Bus_MasterFunction()
{
    sSettings& s = mSettings;
    if (s.mBusThreshold > MAXIMUM_BUS_THRESHOLD)
    {
        TRACE_ERROR("Resetting mBusThreshold: %d to zero", int(s.mBusThreshold));
        s.mBusThreshold = 0;
        StoreSettings();
    }
    const UWORD ratio = s.mBusRatio;
    const bool known = ratio <= MAXIMUM_BUS_RATIO;
    if (!known)
    {
        TRACE_ERROR("Unhandled Ratio: %d", int(ratio));
    }
    const ULONG* knee = BUS_KNEES[known ? ratio : 0];
    mDriver->ChangeKnee(knee[0], knee[1], knee[2]);
    if (known)
    {
        const int tenths = BUS_THRESHOLD_TENTHS[ratio][s.mBusThreshold];
        const SWORD threshold = SWORD(tenths * 256 / 10 + BUS_THRESHOLD_OFFSETS[ratio]);
        mDriver->ChangeRatioAndGRLimit(Slope(BUS_RATIO_VALUES[ratio][s.mBusThreshold]), NO_LIMIT);
        mDriver->ChangeThreshold(threshold);
    }
    else
    {
        mDriver->ChangeRatioAndGRLimit(BUS_FALLBACK_SLOPE, NO_LIMIT);
        mDriver->ChangeThreshold(0);
    }
    if (s.mBusRelease == BUS_AUTOMATIC_RELEASE)
    {
        mDriver->SetReleaseCoeffs(BUS_AUTOMATIC_RELEASE_WORDS[0], BUS_AUTOMATIC_RELEASE_WORDS[1],
                                  BUS_AUTOMATIC_RELEASE_WORDS[2]);
        mDriver->ChangeTransientRelease(BUS_AUTOMATIC_TRANSIENT);
    }
    else if (s.mBusRelease >= BUS_RELEASE_TIMES)
    {
        TRACE_ERROR("Unhandled Release: %d", int(s.mBusRelease));
    }
    else if (known)
    {
        // The release table covers the known ratios only; another was reported above.
        mDriver->UseExponentialRelease(BUS_RELEASE_MS[ratio][s.mBusRelease] / 1000.0, 1, 0);
        mDriver->ChangeTransientRelease(0);
    }
    if (!known)
    {
        return;
    }
    const double attack = BUS_ATTACK_MS[ratio][Bounded(s.mBusAttack, MAXIMUM_BUS_ATTACK)] / 1000.0;
    if (ratio == MAXIMUM_BUS_RATIO)
    {
        mDriver->ChangeExponentialAttack(attack, 1, 0);
    }
    else
    {
        mDriver->ChangeExponentialAttack(attack, 0.1, 2);
    }
}
