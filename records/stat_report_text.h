// The text of the statistics report: fixed-width line buffers with fields at
// fixed columns, the report's lines as they are written, and the names and
// headings that several of its sections share.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bb {

// One line of the report, built in a blank buffer of a fixed width. Columns
// are 1-based; a field that would run past the end of the buffer is cut
// there, as a field placed into a fixed buffer is.
class ReportLine {
public:
    explicit ReportLine(int32_t width) : text_(static_cast<size_t>(width > 0 ? width : 0), ' ') {}

    // Text from column col on.
    ReportLine& Put(int32_t col, std::string_view text);
    // Text right-justified in width columns from col.
    ReportLine& Right(int32_t col, int32_t width, std::string_view text);
    // An integer right-justified in width columns (FormatInt).
    ReportLine& Int(int32_t col, int32_t width, int32_t n);
    // A value to a mask such as "#.###", in the mask's width (FormatNumber).
    ReportLine& Num(int32_t col, std::string_view mask, float x);

    const std::string& str() const { return text_; }

private:
    std::string text_;
};

// The lines of a report, kept until the report file is written whole.
class ReportText {
public:
    // A zero byte (an unset text field of a record) is written as a blank.
    void Add(std::string line);
    void Add(const ReportLine& line) { Add(line.str()); }
    void Blank(int32_t count = 1);
    const std::vector<std::string>& Lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
};

// The name of a league by its letter in either case ("a" is how the report's
// team table stores "A").
std::string LeagueName(char letter);

// The line that heads the report and each league's pages.
std::string ProgramHeading();

}  // namespace bb
