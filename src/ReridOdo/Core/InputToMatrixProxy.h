#pragma once

#include "ReridOdo/Core/PanXFade.h"
#include "TVNet/Core/NetObject.h"

class cInputMixer;

// "Input to Matrix Proxy": the sends from inputs to matrices, which do not fit
// in the input mixer's parameters. It holds no state of its own: every
// parameter reads and writes the input mixer's records.
class cInputToMatrixProxy : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 0x8000;
    static constexpr UWORD MATRIX_ON = 0x1000;
    static constexpr UWORD MATRIX_PRE = 0x3000;
    static constexpr UWORD MATRIX_GAIN = 0x5000;
    static constexpr UWORD MATRIX_PAN = 0x7000;
    static constexpr int FAMILY_SIZE = 0x2000;

    cInputToMatrixProxy(const char* name, cInputMixer* mixer);
    ~cInputToMatrixProxy() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    void InformObjectsOfNewMatrixOnSetting(UBYTE input, UBYTE mix, bool on);
    void InformObjectsOfNewMatrixPreSetting(UBYTE input, UBYTE mix, bool pre);
    void InformObjectsOfNewMatrixGainSetting(UBYTE input, UBYTE mix, GAIN gain, UWORD frames);
    void InformObjectsOfNewMatrixPanSetting(UBYTE input, UBYTE mix, const sPanXFade& pan, UWORD frames);
    void SetMCASendDelta(UBYTE input, UBYTE mix, GAIN level);

private:
    // Each returns whether the received message is informed.
    bool SetMatrixSwitch(const cTVNetMessage& message, int index, bool pre);
    bool SetMatrixGain(const cTVNetMessage& message, int index);
    bool SetMatrixPan(const cTVNetMessage& message, int index);
    void Inform(UWORD method, UWORD length, UWORD first, UWORD second = 0, UWORD third = 0);

    cInputMixer* mMixer;
};
