// Where the benchmarks find the shipped league.
#pragma once

#include <filesystem>
#include <string>

namespace benchdata {

// The shipped home folder data/ with a trailing "/": below the current
// directory (make bench runs from the top of the tree), else two levels
// above the program.
inline std::string ShippedDataFolder() {
    namespace fs = std::filesystem;
    if (fs::exists("data/BASEBALL.CFG")) return (fs::current_path() / "data").string() + "/";
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    const fs::path up = exe.parent_path().parent_path().parent_path() / "data";
    return up.string() + "/";
}

}  // namespace benchdata
