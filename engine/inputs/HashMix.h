#pragma once
// A hash made value by value, for the tables a management-file generation
// keeps: each value is mixed so that its high bits reach the low ones a
// table's index is taken from.

#include <cstddef>
#include <cstdint>

class HashMix {
public:
    HashMix() = default;
    explicit HashMix(std::uint64_t seed) { add(seed); }
    HashMix& add(std::uint64_t value) {
        hash_ = mixed(hash_, value);
        return *this;
    }
    // With one more round: tables probe neighbouring slots, and values alike
    // but for a digit must not land side by side.
    std::size_t value() const { return static_cast<std::size_t>(mixed(hash_, hash_ >> 29)); }

private:
    static std::uint64_t mixed(std::uint64_t hash, std::uint64_t value) {
        hash = (hash ^ value) * 0xff51afd7ed558ccdull;
        return hash ^ (hash >> 32);
    }

    std::uint64_t hash_ = 0x9e3779b97f4a7c15ull;
};
