#pragma once

class cNetObject;

// The driver of the option card in one I/O port; the I/O port manager owns
// one per occupied port, and users find the kind of card by its type.
class cOptionCardDriverBase
{
public:
    cOptionCardDriverBase() = default;
    virtual ~cOptionCardDriverBase() = default;

    cOptionCardDriverBase(const cOptionCardDriverBase&) = delete;
    cOptionCardDriverBase& operator=(const cOptionCardDriverBase&) = delete;

    // The object that carries the card's settings into scenes; null when the
    // card has none.
    virtual cNetObject* GetNetObject() const { return nullptr; }
};
