// A list numbered from 1, as the screen lists, file lists and forms count
// their lines and fields. Its size is chosen at run time; every access is
// checked and a bad number raises RunTimeError(9).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "shared/table.h"

namespace bb {

template <class T>
class NumberedList {
public:
    NumberedList() = default;
    explicit NumberedList(int32_t size) : v_(static_cast<size_t>(size > 0 ? size : 0)) {}
    NumberedList(std::initializer_list<T> items) : v_(items) {}

    T& operator[](int32_t i) {
        if (i < 1 || i > Size()) ThrowSubscript(i, 1, Size());
        return v_[static_cast<size_t>(i - 1)];
    }
    const T& operator[](int32_t i) const {
        if (i < 1 || i > Size()) ThrowSubscript(i, 1, Size());
        return v_[static_cast<size_t>(i - 1)];
    }
    int32_t Size() const { return static_cast<int32_t>(v_.size()); }
    bool InRange(int32_t i) const { return i >= 1 && i <= Size(); }
    void Resize(int32_t size) { v_.resize(static_cast<size_t>(size > 0 ? size : 0)); }
    void Clear() {
        for (auto& x : v_) x = T{};
    }
    void Append(const T& x) { v_.push_back(x); }
    auto begin() { return v_.begin(); }
    auto end() { return v_.end(); }
    auto begin() const { return v_.begin(); }
    auto end() const { return v_.end(); }

private:
    std::vector<T> v_;
};

// Lines of a list picker, a file list or a printout.
using ListLines = NumberedList<std::string>;

}  // namespace bb
