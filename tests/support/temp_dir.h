// A scratch folder for one test, made current while the test runs and
// removed afterwards.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace testsupport {

class TempDir {
public:
    TempDir() {
        const std::string tmpl = (std::filesystem::temp_directory_path() / "bbtest-XXXXXX").string();
        std::vector<char> buf(tmpl.begin(), tmpl.end());
        buf.push_back('\0');
        if (!mkdtemp(buf.data())) throw std::runtime_error("cannot make a folder from " + tmpl);
        path_ = buf.data();
        old_ = std::filesystem::current_path();
        std::filesystem::current_path(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::current_path(old_, ec);
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    // The path of a file (relative to the folder).
    std::string File(const std::string& name) const { return path_ + "/" + name; }
    // Writes a file (relative to the folder, its folders made) with the given bytes.
    void Write(const std::string& name, const std::string& bytes) const {
        std::filesystem::create_directories(std::filesystem::path(File(name)).parent_path());
        std::ofstream f(File(name), std::ios::binary);
        f << bytes;
        if (!f) throw std::runtime_error("cannot write " + File(name));
    }
    std::string Read(const std::string& name) const {
        std::ifstream f(File(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }

private:
    std::string path_;
    std::filesystem::path old_;
};

}  // namespace testsupport
