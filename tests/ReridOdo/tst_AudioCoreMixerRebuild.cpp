#include "ReridOdo/Core/AudioCoreRX.h"
#include "ReridOdo/Core/ChannelMapper.h"
#include "ReridOdo/Core/FPGAMixer.h"
#include "ReridOdo/Core/KRIdentification.h"
#include "ReridOdo/Core/USBDriverFDSP.h"

#include "../RouterFixture.h"
#include "AudioCoreFixture.h"
#include "TestMain.h"

#include <QTemporaryDir>

#include <memory>

namespace
{

// Whether the FX PAFL listen word of output n is among the mixer's commands
// from index first on.
bool FXPAFLAttached(const cUSBDriverFDSP::cFDSPCommandBuffer& buffer, UWORD first, const cFPGAMixer& mixer, int n)
{
    const UWORD address = UWORD(((mixer.GetListenRowBase() + 12 + n) << 3) + n);
    for (UWORD i = first; i != buffer.GetWriteIndex(); i = UWORD((i + 1) % buffer.GetCapacity()))
    {
        const cUSBDriverFDSP::sFDSPCommand& command = buffer.GetEntry(i);
        if (command.mAddress == address && command.mCount == 1 && command.mWords[0] == cFPGAMixer::LISTEN_ON)
        {
            return true;
        }
    }
    return false;
}
} // namespace

// The audio core keeps the FPGA mixer and the channel mapper in step with the
// rack's mixer configuration.
class tst_AudioCoreMixerRebuild : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        mDir = std::make_unique<QTemporaryDir>();
        QVERIFY(mDir->isValid());
        mRouter = std::make_unique<cRouterFixture>(true);
        mRack = std::make_unique<cAudioCoreFixture>(mDir->filePath("sram.bin"));
    }
    void cleanup()
    {
        mRack.reset();
        mRouter.reset();
        mDir.reset();
    }

    void mixerStartsWithTheFXPAFLAttached()
    {
        const cFPGAMixer& mixer = *mRack->mCore->GetFPGAMixer();
        QCOMPARE(mixer.GetNumberOfMixes(), int(cKRIdentification::DefaultMixerConfiguration().GetNumberOfMixes()));
        for (int n = 0; n < cFPGAMixer::NUMBER_OF_PAFL_OUTPUTS; ++n)
        {
            QVERIFY(FXPAFLAttached(mRack->mCore->GetFDSPDriver()->GetCommandBuffer(FPGA_MIXER), 0, mixer, n));
        }
        QCOMPARE(mRack->mCore->GetChannelMapper()->GetMixerConfiguration(),
                 cKRIdentification::DefaultMixerConfiguration());
    }

    void newConfigurationRebuildsTheMixerAndTellsTheMapper()
    {
        const cUSBDriverFDSP::cFDSPCommandBuffer& buffer = mRack->mCore->GetFDSPDriver()->GetCommandBuffer(FPGA_MIXER);
        const UWORD before = buffer.GetWriteIndex();
        sMixerConfigurationSettings old = mRack->mIdentification->GetMixerConfiguration();
        sMixerConfigurationSettings changed = old;
        changed.mNumberOfMonoMatrices = 2;
        QVERIFY(mRack->mIdentification->SetMixerConfiguration(changed));
        mRack->mCore->NewMixerConfiguration(&old);

        const cFPGAMixer& mixer = *mRack->mCore->GetFPGAMixer();
        QCOMPARE(mixer.GetNumberOfMixes(), int(changed.GetNumberOfMixes()));
        QCOMPARE(int(mixer.GetFrameSlot(mixer.GetNumberOfFrames() - 1, 0)), int(MIX_TYPE_MONO_MATRIX));
        // The rebuild cleared the listen rows, so the FX PAFL must be attached again.
        for (int n = 0; n < cFPGAMixer::NUMBER_OF_PAFL_OUTPUTS; ++n)
        {
            QVERIFY(FXPAFLAttached(buffer, before, mixer, n));
        }
        QCOMPARE(mRack->mCore->GetChannelMapper()->GetMixerConfiguration(), changed);
    }

    void newInputStereoConfigurationReachesTheMapper()
    {
        sIPStereoConfigurationData old = mRack->mIdentification->GetInputConfiguration().mIPStereoConfigurationData;
        cTVNetMessage message(sIPStereoConfigurationData::NUMBER_OF_INPUT_PAIRS);
        for (UWORD p = 0; p < sIPStereoConfigurationData::NUMBER_OF_INPUT_PAIRS; ++p)
        {
            message.SetDataBufferUBYTE(p == 5 ? 1 : 0, p);
        }
        mRack->mIdentification->SetInputStereoConfiguration(message, false);
        QVERIFY(mRack->mCore->GetChannelMapper()->GetInputStereoConfiguration().IsStereo(5));
        QVERIFY(!old.IsStereo(5));
    }

private:
    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cAudioCoreFixture> mRack;
};

CZ_TEST_GUILESS_MAIN(tst_AudioCoreMixerRebuild)
#include "tst_AudioCoreMixerRebuild.moc"
