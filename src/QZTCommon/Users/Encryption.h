#pragma once

#include "TVNet/Core/TVNetTypes.h"

// The password scrambler. Stored user profiles and messages between units carry
// its hashes, so every constant below is fixed for good: changing one locks every
// user out of every existing show.
class cEncryption
{
public:
    // 48 bits, first word most significant.
    struct sSextet
    {
        UWORD mWords[3];
    };

    // Reads exactly 16 bytes; callers pad shorter passwords with spaces.
    static constexpr ULONG EncryptPassword(const char* password)
    {
        ULONG product = 0;
        for (int j = 0; j < 4; ++j)
        {
            const sSextet sextet = {{ReadWord(password, 2 * j), ReadWord(password, 2 * j + 1), 0}};
            const ULONG residues = Encryption(sextet);
            product = j == 0 ? residues : Multiply(product, residues);
        }
        return Entangle(product);
    }

    static constexpr ULONG Encryption(sSextet sextet)
    {
        ULONG packed = 0;
        for (const sField& field : FIELDS)
        {
            packed |= SingleEncryptionStage(sextet, field.mModulus) << field.mShift;
        }
        return packed;
    }

    static constexpr ULONG SingleEncryptionStage(sSextet sextet, ULONG modulus)
    {
        const unsigned long long r = 65536ULL % modulus;
        unsigned long long residue = 0;
        for (UWORD word : sextet.mWords)
        {
            residue = (residue * r % modulus + word % modulus) % modulus;
        }
        return ULONG(residue);
    }

    static constexpr ULONG Multiply(ULONG a, ULONG b)
    {
        ULONG product = 0;
        for (const sField& field : FIELDS)
        {
            const unsigned long long fieldA = (a >> field.mShift) & field.Mask();
            const unsigned long long fieldB = (b >> field.mShift) & field.Mask();
            product |= ULONG(fieldA * fieldB % field.mModulus) << field.mShift;
        }
        return product;
    }

    static constexpr ULONG Entangle(ULONG value)
    {
        value = (value & ~SPARE_BIT) | (Parity(value & SPARE_PARITY_SELECTION) ? SPARE_BIT : 0);
        value = SwapAdjacentBits(value);
        value = SwapBitGroups(value, FIRST_GROUP_MASK, FIRST_GROUP_DISTANCE);
        value = SwapBitGroups(value, SECOND_GROUP_MASK, SECOND_GROUP_DISTANCE);
        value = Parity(value & HALVES_PARITY_SELECTION) ? SwapHalves(value) : value;
        return Parity(value & NIBBLES_PARITY_SELECTION) ? SwapNibbles(value) : value;
    }

    static constexpr ULONG Disentangle(ULONG value)
    {
        value = Parity(value & NIBBLES_PARITY_SELECTION) ? SwapNibbles(value) : value;
        value = Parity(value & HALVES_PARITY_SELECTION) ? SwapHalves(value) : value;
        value = SwapBitGroups(value, SECOND_GROUP_MASK, SECOND_GROUP_DISTANCE);
        value = SwapBitGroups(value, FIRST_GROUP_MASK, FIRST_GROUP_DISTANCE);
        value = SwapAdjacentBits(value);
        return value & ~SPARE_BIT;
    }

private:
    struct sField
    {
        ULONG mModulus;
        int mShift;
        int mWidth;
        constexpr ULONG Mask() const { return (1UL << mWidth) - 1; }
    };

    // Pairwise prime moduli; each field just holds its remainders, and bit 14 is
    // the one spare bit between two fields.
    static constexpr sField FIELDS[5] = {{3, 0, 2}, {31, 2, 5}, {127, 7, 7}, {251, 15, 8}, {509, 23, 9}};
    static constexpr ULONG SPARE_BIT = 1UL << 14;
    static constexpr ULONG SPARE_PARITY_SELECTION = 0x9A5C2B71;
    static constexpr ULONG FIRST_GROUP_MASK = 0x00000F0F;
    static constexpr int FIRST_GROUP_DISTANCE = 12;
    static constexpr ULONG SECOND_GROUP_MASK = 0x00330033;
    static constexpr int SECOND_GROUP_DISTANCE = 6;
    // Both selections map onto themselves under the swap they guard, so the
    // swap never changes its own condition and can be undone.
    static constexpr ULONG HALVES_PARITY_SELECTION = 0x81248124;
    static constexpr ULONG NIBBLES_PARITY_SELECTION = 0x40021004;
    static constexpr int LOW_NIBBLE_SHIFT = 4;
    static constexpr int HIGH_NIBBLE_SHIFT = 24;

    // The low byte is a signed char on the units that first stored these hashes.
    static constexpr UWORD ReadWord(const char* bytes, int k)
    {
        return UWORD(UBYTE(bytes[2 * k + 1]) * 256 + SBYTE(bytes[2 * k]));
    }
    static constexpr bool Parity(ULONG value)
    {
        bool odd = false;
        for (; value != 0; value &= value - 1)
        {
            odd = !odd;
        }
        return odd;
    }
    static constexpr ULONG SwapAdjacentBits(ULONG value)
    {
        return ((value & 0x55555555) << 1) | ((value >> 1) & 0x55555555);
    }
    static constexpr ULONG SwapBitGroups(ULONG value, ULONG mask, int distance)
    {
        const ULONG difference = ((value >> distance) ^ value) & mask;
        return value ^ difference ^ (difference << distance);
    }
    static constexpr ULONG SwapHalves(ULONG value) { return (value << 16) | (value >> 16); }
    static constexpr ULONG SwapNibbles(ULONG value)
    {
        return SwapBitGroups(value, 0xFUL << LOW_NIBBLE_SHIFT, HIGH_NIBBLE_SHIFT - LOW_NIBBLE_SHIFT);
    }
};
