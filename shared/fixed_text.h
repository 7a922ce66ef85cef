// Fixed-length text of a record: N bytes, set by cutting or padding with
// blanks. Until set it holds Unset in every byte: blanks for most records,
// zero bytes for the statistics files, whose freshly dimensioned records
// and unused fields are written as zeros.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace bb {

template <size_t N, char Unset = ' '>
struct FixedText {
    std::array<char, N> c = Filled();

    // Cut or padded with blanks.
    void Set(std::string_view s) {
        c.fill(' ');
        for (size_t i = 0; i < N && i < s.size(); ++i) c[i] = s[i];
    }
    std::string_view view() const { return std::string_view(c.data(), N); }
    std::string str() const { return std::string(c.data(), N); }
    bool operator==(const FixedText&) const = default;

private:
    static constexpr std::array<char, N> Filled() {
        std::array<char, N> b{};
        b.fill(Unset);
        return b;
    }
};

}  // namespace bb
