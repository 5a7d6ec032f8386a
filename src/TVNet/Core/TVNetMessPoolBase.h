#pragma once

class cTVNetMessage;

class cTVNetMessPoolBase
{
public:
    virtual ~cTVNetMessPoolBase() = default;
    virtual void ReturnTVNetMessage(cTVNetMessage* message) = 0;
};
