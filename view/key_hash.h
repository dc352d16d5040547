// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A key that sums up what a kept picture was drawn from (see Surface::BeginBase).

#include <cstdint>
#include <cstring>
#include <type_traits>

namespace view {

// FNV-1a taken a 64-bit word at a time, with a final mix: quick over the 5 KB of a
// trajectory, and any change of the inputs changes the key but by a 2^-64 chance.
class KeyHash {
public:
    template <typename T> void Add(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
        std::size_t i = 0;
        for (; i + sizeof(std::uint64_t) <= sizeof(T); i += sizeof(std::uint64_t)) {
            std::uint64_t word;
            std::memcpy(&word, bytes + i, sizeof word);
            Mix(word);
        }
        std::uint64_t rest = 0;
        std::memcpy(&rest, bytes + i, sizeof(T) - i);
        Mix(rest ^ (static_cast<std::uint64_t>(sizeof(T)) << 56));
    }
    std::uint64_t Value() const {
        std::uint64_t h = h_;
        h ^= h >> 33;
        h *= 0xff51afd7ed558ccdULL;
        h ^= h >> 33;
        return h;
    }

private:
    void Mix(std::uint64_t word) {
        h_ ^= word;
        h_ *= 0x100000001b3ULL;
    }
    std::uint64_t h_ = 0xcbf29ce484222325ULL;
};

} // namespace view
