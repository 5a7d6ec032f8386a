#include "ReridOdo/Core/FPGAMixer.h"
#include "ReridOdo/Core/USBDriverFDSP.h"

#include "../TraceCapture.h"
#include "TestMain.h"

#include <memory>

namespace
{
struct sWord
{
    int mOpcode;
    int mRunMinusOne;
    int mSource;
    int mDelay;
    int mRow;
    int mSlot;
};
} // namespace

class tst_FPGAMixer : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        mTraces = std::make_unique<cTraceCapture>();
        mDriver = std::make_unique<cUSBDriverFDSP>(nullptr);
        mMixer = std::make_unique<cFPGAMixer>(mDriver.get());
        mMixer->BuildFPGAMixConfig(SmallConfiguration());
    }
    void cleanup()
    {
        mMixer.reset();
        mDriver.reset();
        mTraces.reset();
    }

    void smallConfigurationLaysOutThreeFrames()
    {
        const int expected[3][6] = {{0, 0, 1, 2, 22, 22}, {12, 13, 22, 22, 22, 22}, {20, 21, 22, 22, 22, 22}};
        QCOMPARE(mMixer->GetNumberOfFrames(), 3);
        for (int f = 0; f < 3; ++f)
        {
            for (int s = 0; s < 6; ++s)
            {
                QCOMPARE(int(mMixer->GetFrameSlot(f, s)), expected[f][s]);
            }
        }
        QCOMPARE(mMixer->GetNumberOfMixes(), 8);
        QCOMPARE(mMixer->GetFirstPAFLMix(), 6);
        QCOMPARE(mMixer->GetNumberOfPAFL(), 2);
        QCOMPARE(int(mMixer->GetFXRowBase()), 384);
        QCOMPARE(int(mMixer->GetMixRowBase()), 480);
        QCOMPARE(int(mMixer->GetListenRowBase()), 504);
        QCOMPARE(mMixer->GetMixFrame(5), 1);
        QCOMPARE(mMixer->GetMixSlot(5), 1);
        QCOMPARE(mTraces->Errors().size(), 0);
    }

    void firstFrameProgramSumsInputsMixesAndFX()
    {
        const unsigned long long* program = mMixer->GetProgram();
        const sWord start = Decode(program[0]);
        QCOMPARE(start.mOpcode, int(VETRA_START_FRAME));
        QCOMPARE(start.mRunMinusOne, 0);
        QCOMPARE(start.mSource, 0);
        QCOMPARE(start.mRow, 0);
        const sWord inputs = Decode(program[1]);
        QCOMPARE(inputs.mOpcode, int(VETRA_ACCUMULATE));
        QCOMPARE(inputs.mRunMinusOne, 126);
        QCOMPARE(inputs.mSource, 1);
        QCOMPARE(inputs.mRow, 1);
        // Groups then mains, one single-source word each, on this frame's mix rows.
        for (int s = 0; s < 6; ++s)
        {
            const sWord mix = Decode(program[2 + s]);
            QCOMPARE(mix.mOpcode, int(VETRA_ACCUMULATE));
            QCOMPARE(mix.mRunMinusOne, 0);
            QCOMPARE(mix.mSource, 168 + s);
            QCOMPARE(mix.mRow, 480 + s);
            QCOMPARE(mix.mDelay, 0);
        }
        const sWord fx = Decode(program[8]);
        QCOMPARE(fx.mRunMinusOne, 31);
        QCOMPARE(fx.mSource, 132);
        QCOMPARE(fx.mRow, 384);
        QCOMPARE(Decode(program[9]).mOpcode, int(VETRA_END_FRAME));
        for (int o = 0; o < 4; ++o)
        {
            const sWord out = Decode(program[10 + o]);
            QCOMPARE(out.mOpcode, int(VETRA_WRITE_OUTPUT));
            QCOMPARE(out.mSource, o);
            QCOMPARE(out.mSlot, o);
        }
        // Frame 1 starts right after, with the mains' input delay.
        const sWord mainsStart = Decode(program[14]);
        QCOMPARE(mainsStart.mOpcode, int(VETRA_START_FRAME));
        QCOMPARE(mainsStart.mRow, 128);
        QCOMPARE(mainsStart.mDelay, 8);
    }

    void onlyThePAFLFrameListens()
    {
        // Frames 0 and 1: 14 and 12 words; frame 2: 2 + 6 + FX + 16 listen + end + 2 outputs.
        QCOMPARE(mMixer->GetProgramLength(), 14 + 12 + 28);
        const unsigned long long* program = mMixer->GetProgram();
        const int listen = 14 + 12 + 9;
        const int expected[4][2] = {{128, 0}, {232, 4}, {236, 8}, {164, 12}};
        for (int n = 0; n < 4; ++n)
        {
            for (int t = 0; t < 4; ++t)
            {
                const sWord word = Decode(program[listen + 4 * n + t]);
                QCOMPARE(word.mSource, expected[t][0] + n);
                QCOMPARE(word.mRow, 504 + expected[t][1] + n);
                QCOMPARE(word.mRunMinusOne, 0);
            }
        }
        QCOMPARE(Decode(program[listen + 16]).mOpcode, int(VETRA_END_FRAME));
        QCOMPARE(Decode(program[listen + 18]).mSource, 7);
        QCOMPARE(program[mMixer->GetProgramLength()], 0ULL);
    }

    void familyOfFiveOrMoreIsOneRun()
    {
        sMixerConfigurationSettings config;
        config.mNumberOfMonoGroups = 6;
        config.mMainMixMode = MAIN_MIX_MODE_NONE;
        mMixer->BuildFPGAMixConfig(config);
        const sWord run = Decode(mMixer->GetProgram()[2]);
        QCOMPARE(run.mOpcode, int(VETRA_ACCUMULATE));
        QCOMPARE(run.mRunMinusOne, 5);
        QCOMPARE(run.mSource, 168);
        QCOMPARE(run.mRow, 160);
        QCOMPARE(Decode(mMixer->GetProgram()[3]).mSource, 132);
    }

    void groupsIntoMatricesAreDelayed()
    {
        sMixerConfigurationSettings config;
        config.mNumberOfMonoGroups = 2;
        config.mNumberOfMonoMatrices = 2;
        mMixer->BuildFPGAMixConfig(config);
        // Frame 1 is the matrices': its group word carries the compensation.
        const unsigned long long* program = mMixer->GetProgram();
        const int frame1 = 2 + 2 + 2 + 1 + 1 + 2;
        QCOMPARE(Decode(program[frame1]).mDelay, 12);
        QCOMPARE(Decode(program[frame1 + 2]).mDelay, 4);
        QCOMPARE(Decode(program[frame1 + 4]).mDelay, 0);
    }

    void matrixIsClearedRowByRow()
    {
        const cUSBDriverFDSP::cFDSPCommandBuffer& buffer = mDriver->GetCommandBuffer(FPGA_MIXER);
        const UWORD before = buffer.GetWriteIndex();
        mMixer->BuildFPGAMixConfig(SmallConfiguration());
        // 3 frames of 128 input, 8 mix and 32 FX rows, then the 16 listen rows.
        QCOMPARE(int(buffer.GetWriteIndex() - before), 3 * (128 + 8 + 32) + 16);
        const cUSBDriverFDSP::sFDSPCommand& last = buffer.GetLastCommand();
        QCOMPARE(int(last.mAddress), (504 + 15) * 8);
        QCOMPARE(int(last.mCount), 6);
        QCOMPARE(last.mWords[5], ULONG(0));
    }

    void inputCoefficientGoesToTheMixSlot()
    {
        mMixer->SetInputMixCoefficient(5, 3, 0x123456, INPUT_MIX_SEND_SOURCE_3);
        const cUSBDriverFDSP::sFDSPCommand& last = mDriver->GetCommandBuffer(FPGA_MIXER).GetLastCommand();
        QCOMPARE(int(last.mAddress), 43);
        QCOMPARE(int(last.mCount), 1);
        QCOMPARE(last.mWords[0], ULONG(0x1234563));
        mMixer->SetInputMixCoefficient(0, 5, 1, INPUT_MIX_SEND_SOURCE_0);
        QCOMPARE(int(mDriver->GetCommandBuffer(FPGA_MIXER).GetLastCommand().mAddress), 128 * 8 + 1);
    }

    void fxAndMixCoefficientsUseTheirRows()
    {
        mMixer->SetFXMixCoefficient(2, 6, 1);
        const cUSBDriverFDSP::cFDSPCommandBuffer& buffer = mDriver->GetCommandBuffer(FPGA_MIXER);
        QCOMPARE(int(buffer.GetLastCommand().mAddress), (384 + 2 * 32 + 2) * 8);
        QCOMPARE(buffer.GetLastCommand().mWords[0], ULONG(16));
        mMixer->SetMixMixCoefficient(1, 4, 2, MIX_MIX_SEND_SOURCE_3);
        QCOMPARE(int(buffer.GetLastCommand().mAddress), (480 + 1 * 8 + 1) * 8);
        QCOMPARE(buffer.GetLastCommand().mWords[0], ULONG(35));
    }

    void writesForMissingMixesAreIgnored()
    {
        const UWORD before = mDriver->GetCommandBuffer(FPGA_MIXER).GetWriteIndex();
        mMixer->SetInputMixCoefficient(0, 8, 1, INPUT_MIX_SEND_SOURCE_0);
        mMixer->SetFXMixCoefficient(0, 200, 1);
        mMixer->SetMixMixCoefficient(8, 0, 1, MIX_MIX_SEND_SOURCE_2);
        mMixer->SetMixMixCoefficient(0, 8, 1, MIX_MIX_SEND_SOURCE_2);
        QCOMPARE(mDriver->GetCommandBuffer(FPGA_MIXER).GetWriteIndex(), before);
        QCOMPARE(mTraces->Errors().size(), 0);
    }

    // An input or FX number past its rows would land in another frame's rows.
    void rowsBeyondTheSourcesAreRefused()
    {
        const UWORD before = mDriver->GetCommandBuffer(FPGA_MIXER).GetWriteIndex();
        mMixer->SetInputMixCoefficient(128, 0, 1, INPUT_MIX_SEND_SOURCE_0);
        mMixer->SetFXMixCoefficient(32, 0, 1);
        mMixer->SetListenOn(4, LISTEN_SOURCE_0);
        mMixer->SetListenOn(0, eListenSourceType(4));
        mMixer->SetListenOff(4);
        QCOMPARE(mDriver->GetCommandBuffer(FPGA_MIXER).GetWriteIndex(), before);
        QCOMPARE(mTraces->Errors().size(), 5);
    }

    void listenOffLeavesTheFXPAFL()
    {
        const cUSBDriverFDSP::cFDSPCommandBuffer& buffer = mDriver->GetCommandBuffer(FPGA_MIXER);
        const UWORD before = buffer.GetWriteIndex();
        mMixer->SetListenOff(2);
        QCOMPARE(int(buffer.GetWriteIndex() - before), 3);
        const int rows[3] = {506, 510, 514};
        for (int i = 0; i < 3; ++i)
        {
            const cUSBDriverFDSP::sFDSPCommand& command = buffer.GetEntry(UWORD(before + i));
            QCOMPARE(int(command.mAddress), rows[i] * 8 + 2);
            QCOMPARE(command.mWords[0], ULONG(0));
        }
    }

    void fxPAFLAndListenOnUseTheirRows()
    {
        const cUSBDriverFDSP::cFDSPCommandBuffer& buffer = mDriver->GetCommandBuffer(FPGA_MIXER);
        mMixer->AttachFXPAFLChannel(1);
        QCOMPARE(int(buffer.GetLastCommand().mAddress), (504 + 13) * 8 + 1);
        QCOMPARE(buffer.GetLastCommand().mWords[0], ULONG(0x7FFFFFC));
        mMixer->SetListenOn(3, LISTEN_SOURCE_1);
        QCOMPARE(int(buffer.GetLastCommand().mAddress), (504 + 7) * 8 + 3);
        QCOMPARE(buffer.GetLastCommand().mWords[0], ULONG(0x7FFFFFC));
    }

    void unknownMainModeAddsNoMains()
    {
        sMixerConfigurationSettings config;
        config.mNumberOfMonoGroups = 2;
        config.mNumberOfMonoAuxes = 2;
        config.mMainMixMode = eMainMixMode(7);
        config.mNumberOfPAFL = 1;
        mMixer->BuildFPGAMixConfig(config);
        QCOMPARE(mTraces->CountErrors("Unhandled main mix mode in FPGAMixer"), 1);
        QCOMPARE(mMixer->GetNumberOfFrames(), 3);
        QCOMPARE(int(mMixer->GetFrameSlot(1, 0)), int(MIX_TYPE_MONO_AUX));
        QCOMPARE(int(mMixer->GetFrameSlot(2, 0)), int(MIX_TYPE_PAFL_LEFT));
        QCOMPARE(mMixer->GetFirstPAFLMix(), 4);
    }

    void stereoPairMayStraddleFrames()
    {
        sMixerConfigurationSettings config;
        config.mNumberOfMonoGroups = 5;
        config.mNumberOfStereoGroups = 1;
        mMixer->BuildFPGAMixConfig(config);
        QCOMPARE(mTraces->CountErrors("Odd number of mono mix channels detected"), 1);
        QCOMPARE(int(mMixer->GetFrameSlot(0, 5)), int(MIX_TYPE_STEREO_GROUP_LEFT));
        QCOMPARE(int(mMixer->GetFrameSlot(1, 0)), int(MIX_TYPE_STEREO_GROUP_RIGHT));
        QCOMPARE(mMixer->GetNumberOfFrames(), 2);
    }

    void surroundMainsFillAFrame()
    {
        sMixerConfigurationSettings config;
        config.mMainMixMode = MAIN_MIX_MODE_5P1;
        mMixer->BuildFPGAMixConfig(config);
        const int expected[6] = {12, 13, 14, 17, 18, 19};
        for (int s = 0; s < 6; ++s)
        {
            QCOMPARE(int(mMixer->GetFrameSlot(0, s)), expected[s]);
        }
        QCOMPARE(mMixer->GetNumberOfFrames(), 1);
    }

    void inputDelayDependsOnTheDestination_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("delay");
        const int cases[][2] = {{0, 0}, {2, 0}, {3, 8}, {8, 8}, {9, 12}, {11, 12}, {12, 8}, {19, 8}, {20, 0}, {22, 0}};
        for (const auto& c : cases)
        {
            QTest::newRow(QByteArray::number(c[0])) << c[0] << c[1];
        }
    }
    void inputDelayDependsOnTheDestination()
    {
        QFETCH(int, type);
        QFETCH(int, delay);
        QCOMPARE(int(cFPGAMixer::GetInputDelayCompensation(eMixType(type))), delay);
    }

    void mixDelayOnlyFromGroupsToMatrices_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("destination");
        QTest::addColumn<int>("delay");
        QTest::addColumn<int>("traces");
        QTest::newRow("group to matrix") << 0 << 9 << 4 << 0;
        QTest::newRow("stereo group to stereo matrix") << 2 << 11 << 4 << 0;
        QTest::newRow("group to aux") << 0 << 3 << 0 << 0;
        QTest::newRow("aux to matrix") << 3 << 9 << 0 << 0;
        QTest::newRow("unused") << 22 << 9 << 0 << 0;
        QTest::newRow("unknown") << 23 << 9 << 0 << 1;
    }
    void mixDelayOnlyFromGroupsToMatrices()
    {
        QFETCH(int, source);
        QFETCH(int, destination);
        QFETCH(int, delay);
        QFETCH(int, traces);
        QCOMPARE(int(cFPGAMixer::GetMixDelayCompensation(eMixType(source), eMixType(destination))), delay);
        QCOMPARE(mTraces->CountErrors("Unhandled SourceMixType: 23"), traces);
    }

private:
    static sWord Decode(unsigned long long word)
    {
        return {int(word & 0x7),         int((word >> 3) & 0x7F),   int((word >> 10) & 0xFF),
                int((word >> 18) & 0xF), int((word >> 22) & 0xFFF), int((word >> 34) & 0x7)};
    }

    // 2 mono groups, 1 stereo group, L/R mains and one PAFL pair.
    static sMixerConfigurationSettings SmallConfiguration()
    {
        sMixerConfigurationSettings config;
        config.mNumberOfMonoGroups = 2;
        config.mNumberOfStereoGroups = 1;
        config.mMainMixMode = MAIN_MIX_MODE_LR;
        config.mNumberOfPAFL = 1;
        return config;
    }

    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cUSBDriverFDSP> mDriver;
    std::unique_ptr<cFPGAMixer> mMixer;
};

CZ_TEST_GUILESS_MAIN(tst_FPGAMixer)
#include "tst_FPGAMixer.moc"
