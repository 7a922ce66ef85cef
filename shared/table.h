// Fixed-capacity tables with the index ranges the game uses (1-based where
// the game counts from 1, 0-based where it uses element 0). Every access is
// checked: a bad index raises RunTimeError(9), never silent memory damage.
#pragma once

#include <array>
#include <string>

#include "shared/basic.h"

namespace bb {

[[noreturn]] void ThrowSubscript(int index, int lo, int hi);

template <class T, int Lo, int Hi>
class Table {
    static_assert(Hi >= Lo);

public:
    static constexpr int kLo = Lo;
    static constexpr int kHi = Hi;
    static constexpr int kSize = Hi - Lo + 1;

    T& operator[](int i) {
        if (i < Lo || i > Hi) ThrowSubscript(i, Lo, Hi);
        return v_[static_cast<size_t>(i - Lo)];
    }
    const T& operator[](int i) const {
        if (i < Lo || i > Hi) ThrowSubscript(i, Lo, Hi);
        return v_[static_cast<size_t>(i - Lo)];
    }
    static constexpr bool InRange(int i) { return i >= Lo && i <= Hi; }
    // Dimensioned afresh: every element back to its empty value.
    void Clear() { v_.fill(T{}); }
    void Fill(const T& x) { v_.fill(x); }
    T* begin() { return v_.data(); }
    T* end() { return v_.data() + kSize; }
    const T* begin() const { return v_.data(); }
    const T* end() const { return v_.data() + kSize; }

private:
    std::array<T, static_cast<size_t>(kSize)> v_{};
};

// Two-dimensional table indexed (i, j).
template <class T, int Lo1, int Hi1, int Lo2, int Hi2>
class Table2 {
    static_assert(Hi1 >= Lo1 && Hi2 >= Lo2);

public:
    static constexpr int kRows = Hi1 - Lo1 + 1;
    static constexpr int kCols = Hi2 - Lo2 + 1;

    T& operator()(int i, int j) {
        Check(i, j);
        return v_[static_cast<size_t>((i - Lo1) * kCols + (j - Lo2))];
    }
    const T& operator()(int i, int j) const {
        Check(i, j);
        return v_[static_cast<size_t>((i - Lo1) * kCols + (j - Lo2))];
    }
    void Clear() { v_.fill(T{}); }
    void Fill(const T& x) { v_.fill(x); }

private:
    static void Check(int i, int j) {
        if (i < Lo1 || i > Hi1) ThrowSubscript(i, Lo1, Hi1);
        if (j < Lo2 || j > Hi2) ThrowSubscript(j, Lo2, Hi2);
    }
    std::array<T, static_cast<size_t>(kRows* kCols)> v_{};
};

}  // namespace bb
