// The whole console as text for golden files: each row as UTF-8, and under
// it the row's attributes, one letter per cell, the letters explained in a
// legend at the top (in the order the attributes first appear).
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "platform/console.h"

namespace bbtest {

inline std::string DumpScreen() {
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    const auto& con = plat::Con();
    std::map<int, char> letter;
    std::string order;
    std::string body;
    char buf[16];
    for (int r = 1; r <= con.Rows(); ++r) {
        std::string attrs;
        for (int c = 1; c <= con.Cols(); ++c) {
            const int a = con.Get(r, c).attr;
            auto it = letter.find(a);
            if (it == letter.end()) {
                const char l = letter.size() < sizeof(kLetters) - 1 ? kLetters[letter.size()] : '?';
                it = letter.emplace(a, l).first;
                std::snprintf(buf, sizeof buf, " %c=%02X", l, a);
                order += buf;
            }
            attrs += it->second;
        }
        std::snprintf(buf, sizeof buf, "%2d ", r);
        body += buf + plat::Cp437ToUtf8(con.RowBytes(r)) + "\n";
        body += "   " + attrs + "\n";
    }
    std::snprintf(buf, sizeof buf, "%dx%d", con.Rows(), con.Cols());
    return "screen " + std::string(buf) + "\nattributes:" + order + "\n" + body;
}

inline std::string GoldenPath(const std::string& name) {
    return std::string(BASEBALL_SOURCE_DIR) + "/tests/golden/screens/" + name;
}

// Compares the console with a golden file byte for byte. On a difference the
// console's dump is left beside the test binary as NAME.actual, and the first
// differing line is reported.
inline void ExpectScreenMatchesGolden(const std::string& name) {
    std::ifstream in(GoldenPath(name), std::ios::binary);
    ASSERT_TRUE(in) << "missing golden file " << GoldenPath(name);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string expected = ss.str();
    const std::string actual = DumpScreen();
    if (actual == expected) return;
    std::ofstream(name + ".actual", std::ios::binary) << actual;
    std::istringstream e(expected), a(actual);
    std::string le, la;
    int line = 0;
    while (true) {
        ++line;
        const bool he = static_cast<bool>(std::getline(e, le));
        const bool ha = static_cast<bool>(std::getline(a, la));
        if (!he && !ha) break;
        if (le != la) {
            ADD_FAILURE() << name << " differs at line " << line << "\nexpected: " << le << "\nactual:   " << la;
            return;
        }
    }
    ADD_FAILURE() << name << " differs";
}

}  // namespace bbtest
