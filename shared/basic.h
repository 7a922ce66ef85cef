// The small language of the game's arithmetic and text handling, with exact
// semantics: rounding, INT, integer division, VAL, STR$, MID$ and friends,
// and the program's one random generator.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bb {

// Raised by a checked failure (bad index, division by zero) so that a
// procedure with an error trap can catch it at its own boundary.
struct RunTimeError : std::runtime_error {
    int number;
    RunTimeError(int n, const std::string& what) : std::runtime_error(what), number(n) {}
};
constexpr int kErrDivisionByZero = 11;
constexpr int kErrSubscript = 9;
constexpr int kErrIllegalCall = 5;

// Whole-number rounding: halves to even.
int32_t Round(double x);
// INT: the largest whole number not above x.
int32_t Int(double x);
// a \ b: both operands rounded, the quotient truncated toward zero.
int32_t IntDiv(double a, double b);
// a MOD b on rounded operands; the sign follows a.
int32_t Mod(double a, double b);

// A count plus n, held at the ends of the 32-bit range instead of wrapping:
// counts read from files may already stand at the top.
int32_t AddCount(int32_t count, int32_t n);
inline void AddToCount(int32_t& count, int32_t n) { count = AddCount(count, n); }

// VAL: leading blanks, optional sign, digits and one point; stops at the
// first other character; 0 when there are no digits.
double Val(std::string_view s);
// VAL rounded to a whole number.
int32_t ValInt(std::string_view s);

// STR$: a leading blank for non-negative numbers, no "0" before the point.
std::string Str(int32_t n);
std::string Str(int64_t n);
std::string Str(float x);   // at most 7 significant digits
std::string Str(double x);  // at most 15 significant digits

// MID$, LEFT$, RIGHT$ with 1-based positions, safe past the end.
std::string Mid(std::string_view s, int start, int len = -1);
std::string Left(std::string_view s, int n);
std::string Right(std::string_view s, int n);
// Fixed-length text: cut, or padded with blanks.
std::string FixLen(std::string_view s, int n);
std::string Spaces(int n);
std::string Repeat(int n, char c);
std::string LTrim(std::string_view s);
std::string RTrim(std::string_view s);
std::string Trim(std::string_view s);
// Upper- and lower-casing of ASCII letters only.
std::string UCase(std::string_view s);
std::string LCase(std::string_view s);
inline char UChar(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
// INSTR: 1-based position of what in s at or after start, 0 when absent.
int InStr(std::string_view s, std::string_view what, int start = 1);
// CHR$ of a character code 0..255.
std::string Chr(int code);
// ASC: code of the first character (0 for an empty text).
int Asc(std::string_view s);
// "A text is set": it compares greater than "!" byte by byte, unsigned.
bool IsSet(std::string_view s);
// Splits on a one-character separator; an empty text gives one empty piece.
std::vector<std::string> Split(std::string_view s, char sep);

// The program's one random generator.
namespace rng {
// Seeds from BASEBALL_SEED when set, else from the given clock value.
void SeedFromEnvironmentOr(uint32_t clockSeed);
void Seed(uint32_t seed);
// Tests may script the next draws; scripted values are used first.
void Script(const std::vector<float>& draws);
void ClearScript();
// Number of draws made since the last seed.
uint64_t DrawCount();
}  // namespace rng

namespace rng {
// The draws the generator has made ready, read by Rnd without a call (it
// draws several times a plate appearance): the next draw is Values[Next]
// while Next is below End. End is 0 while scripted draws wait, so that
// every draw takes the slow way then.
struct ReadyDraws {
    static constexpr size_t kCount = 624;
    std::array<float, kCount> Values{};
    size_t Next = kCount, End = kCount;
    uint64_t Count = 0;  // draws since the last seed
};
extern ReadyDraws Ready;
// A draw when none is ready: a scripted one, or the next after a refill.
float DrawSlowly();
}  // namespace rng

// RND: a uniform value in [0, 1).
inline float Rnd() {
    rng::ReadyDraws& r = rng::Ready;
    if (r.Next < r.End) [[likely]] {
        ++r.Count;
        return r.Values[r.Next++];
    }
    return rng::DrawSlowly();
}
// RandomInt(n) = 1 + INT(RND × n).
inline int32_t RandomInt(int32_t n) {
    // For n > 0 the product lies in [0, n]: its floor is its integer part.
    if (n > 0) return 1 + static_cast<int32_t>(static_cast<double>(Rnd()) * n);
    return 1 + Int(static_cast<double>(Rnd()) * n);
}

}  // namespace bb
