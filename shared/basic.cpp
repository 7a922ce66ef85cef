/*
 * Supplies number conversion, string handling and random draws to the rest of the program. String
 * positions count from 1, with 0 for not found, and lengths or positions out of range are cut to
 * fit instead of failing; numbers too large for 32 bits throw, are held at the limit or become 0,
 * depending on the function. The random part keeps one shared generator whose state words are
 * turned into a table of ready draws, which is refilled when used up. Scripted draws, when
 * present, are handed out before it.
 */
#include "shared/basic.h"

#include <array>
#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <limits>

namespace bb {

namespace {
int32_t ToInt32Checked(double r) {
    // Tested before the cast, because casting a double outside the range is undefined; NaN and
    // infinity are refused here as well.
    if (!std::isfinite(r) || r > 2147483647.0 || r < -2147483648.0) throw RunTimeError(6, "overflow");
    return static_cast<int32_t>(r);
}
}  // namespace

// The sum is made in 64 bits and held at the limits: 2147483647 plus 1 stays 2147483647 instead of
// wrapping to a negative count.
int32_t AddCount(int32_t count, int32_t n) {
    const int64_t sum = static_cast<int64_t>(count) + n;
    if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(sum);
}

int32_t Round(double x) {
    // Adding and taking away 1.5 x 2^52 rounds to the nearest whole number,
    // half to even, in the current rounding mode, as nearbyint does, without
    // a call: the rounding of every plate appearance.
    if (std::fabs(x) < 2147483647.0) {
        const double shifted = x + 6755399441055744.0;
        return static_cast<int32_t>(shifted - 6755399441055744.0);
    }
    return ToInt32Checked(std::nearbyint(x));
}

// Rounds down, not toward zero: -1.5 gives -2.
int32_t Int(double x) { return ToInt32Checked(std::floor(x)); }

// Both operands are rounded before dividing: 7.5 by 2 is 8 / 2 = 4. A divisor such as 0.4 rounds
// to 0 and throws. The quotient is cut toward zero.
int32_t IntDiv(double a, double b) {
    int32_t ia = Round(a), ib = Round(b);
    if (ib == 0) throw RunTimeError(kErrDivisionByZero, "division by zero");
    return static_cast<int32_t>(static_cast<int64_t>(ia) / ib);
}

// The remainder takes the sign of the first operand: -7 and 3 give -1. The 64-bit step keeps the
// lowest 32-bit number with -1 from overflowing; it gives 0.
int32_t Mod(double a, double b) {
    int32_t ia = Round(a), ib = Round(b);
    if (ib == 0) throw RunTimeError(kErrDivisionByZero, "division by zero");
    return static_cast<int32_t>(static_cast<int64_t>(ia) % ib);
}

double Val(std::string_view s) {
    size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    bool neg = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        neg = s[i] == '-';
        ++i;
    }
    // Whole numbers of up to 15 digits are exact in a double: no parse needed.
    {
        size_t k = i;
        int64_t whole = 0;
        while (k < s.size() && k - i < 15 && s[k] >= '0' && s[k] <= '9') whole = whole * 10 + (s[k++] - '0');
        // The short way holds if the digits end at the end of the text or at a character other
        // than a point: "12A" gives 12 here. "12.5" and numbers of 16 or more digits go on to the
        // full parse.
        const bool ended = k == s.size() || ((s[k] < '0' || s[k] > '9') && s[k] != '.');
        if (k > i && ended) {
            const double v = static_cast<double>(whole);
            return neg ? -v : v;
        }
    }
    std::string digits;
    bool point = false, any = false;
    for (; i < s.size(); ++i) {
        char c = s[i];
        if (c >= '0' && c <= '9') {
            digits += c;
            any = true;
        } else if (c == '.' && !point) {
            digits += c;
            point = true;
        } else {
            break;
        }
    }
    // A sign or a point without a digit is no number and gives 0.
    if (!any) return 0.0;
    double v = std::strtod(digits.c_str(), nullptr);
    return neg ? -v : v;
}

int32_t ValInt(std::string_view s) {
    double v = Val(s);
    // Text out of range gives 0; without this test Round would throw.
    if (v > 2147483647.0 || v < -2147483648.0) return 0;
    return Round(v);
}

std::string Str(int32_t n) { return Str(static_cast<int64_t>(n)); }

std::string Str(int64_t n) {
    std::string s = std::to_string(n);
    // The leading space stands in the place of the sign: 5 gives " 5" and -5 gives "-5".
    return n >= 0 ? " " + s : s;
}

namespace {
std::string StrReal(double x, int digits) {
    if (x == 0) return " 0";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*G", digits, x);
    std::string s = buf;
    // Drop a leading zero before the point: 0.5 -> .5, -0.25 -> -.25.
    if (s.rfind("0.", 0) == 0) s.erase(0, 1);
    if (s.rfind("-0.", 0) == 0) s.erase(1, 1);
    // Exponent form the way the original printed it: 1E+07.
    auto e = s.find('E');
    if (e != std::string::npos) {
        // The exponent loses leading zeros down to two digits: "1E+007" becomes "1E+07", while
        // "1E+100" stays.
        std::string mant = s.substr(0, e), ex = s.substr(e + 1);
        char sign = ex[0];
        std::string num = ex.substr(1);
        while (num.size() > 2 && num[0] == '0') num.erase(0, 1);
        s = mant + "E" + sign + num;
    }
    return x >= 0 ? " " + s : s;
}
}  // namespace

// Seven digits hide the error that widening to double brings out: 0.1f prints as " .1".
std::string Str(float x) { return StrReal(static_cast<double>(x), 7); }
std::string Str(double x) { return StrReal(x, 15); }

std::string Mid(std::string_view s, int start, int len) {
    // A start below 1 counts as 1 without shortening len. A negative len means the rest of the
    // text, and one too long stops at its end: 4 and 5 on "ABCDE" give "DE".
    if (start < 1) start = 1;
    if (static_cast<size_t>(start) > s.size()) return {};
    size_t from = static_cast<size_t>(start - 1);
    size_t n = len < 0 ? s.size() - from : std::min<size_t>(static_cast<size_t>(len), s.size() - from);
    return std::string(s.substr(from, n));
}

std::string Left(std::string_view s, int n) {
    if (n <= 0) return {};
    return std::string(s.substr(0, std::min<size_t>(static_cast<size_t>(n), s.size())));
}

std::string Right(std::string_view s, int n) {
    if (n <= 0) return {};
    size_t k = std::min<size_t>(static_cast<size_t>(n), s.size());
    return std::string(s.substr(s.size() - k));
}

// Cuts or pads on the right to exactly n characters: at 4, "AB" gets two spaces and "ABCDE"
// becomes "ABCD".
std::string FixLen(std::string_view s, int n) {
    if (n <= 0) return {};
    std::string r(s.substr(0, std::min<size_t>(static_cast<size_t>(n), s.size())));
    r.resize(static_cast<size_t>(n), ' ');
    return r;
}

std::string Spaces(int n) { return n > 0 ? std::string(static_cast<size_t>(n), ' ') : std::string(); }
std::string Repeat(int n, char c) { return n > 0 ? std::string(static_cast<size_t>(n), c) : std::string(); }

std::string LTrim(std::string_view s) {
    size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    return std::string(s.substr(i));
}

std::string RTrim(std::string_view s) {
    size_t n = s.size();
    while (n > 0 && s[n - 1] == ' ') --n;
    return std::string(s.substr(0, n));
}

std::string Trim(std::string_view s) { return LTrim(RTrim(s)); }

std::string UCase(std::string_view s) {
    std::string r(s);
    for (char& c : r) c = UChar(c);
    return r;
}

std::string LCase(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return r;
}

// The search begins at start but the result counts from the beginning of s: "B" in "ABAB" from 3
// gives 4.
int InStr(std::string_view s, std::string_view what, int start) {
    if (start < 1) start = 1;
    if (static_cast<size_t>(start - 1) > s.size()) return 0;
    auto p = s.find(what, static_cast<size_t>(start - 1));
    return p == std::string_view::npos ? 0 : static_cast<int>(p) + 1;
}

std::string Chr(int code) { return std::string(1, static_cast<char>(static_cast<unsigned char>(code & 0xFF))); }

int Asc(std::string_view s) { return s.empty() ? 0 : static_cast<unsigned char>(s[0]); }

// True when s sorts after "!" by byte value. Empty text, "!" and text starting with a space are
// not set; "A" and "!A" are.
bool IsSet(std::string_view s) {
    static constexpr unsigned char bang = '!';
    for (size_t i = 0; i < s.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (i == 0) {
            if (c != bang) return c > bang;
        } else {
            return true;  // "!" followed by anything is greater than "!"
        }
    }
    return false;
}

// Gives one piece more than there are separators, empty ones included: "A,,B" gives "A", "" and
// "B", and empty text gives one empty piece.
std::vector<std::string> Split(std::string_view s, char sep) {
    std::vector<std::string> out;
    size_t from = 0;
    for (;;) {
        size_t p = s.find(sep, from);
        if (p == std::string_view::npos) {
            out.emplace_back(s.substr(from));
            return out;
        }
        out.emplace_back(s.substr(from, p - from));
        from = p + 1;
    }
}

// ---- the random generator -------------------------------------------------

namespace {
// The Mersenne Twister of std::mt19937 (the same numbers from the same seed),
// made 624 words at a time and turned into ready draws in the same pass: a
// draw is then a load, which the plays make several times a plate appearance.
constexpr size_t kStateWords = rng::ReadyDraws::kCount;
constexpr size_t kShift = 397;
struct RngState;
void SeedWords(RngState& s, uint32_t seed);
struct RngState {
    // A constant seed, so draws made before any call of Seed are the same in every run.
    RngState() { SeedWords(*this, 12345u); }
    std::array<uint32_t, kStateWords> words{};
    std::deque<float> script;
};
RngState gRng;  // the program's one generator
RngState& State() { return gRng; }

void SeedWords(RngState& s, uint32_t seed) {
    s.words[0] = seed;
    for (size_t i = 1; i < kStateWords; ++i) {
        const uint32_t prev = s.words[i - 1];
        s.words[i] = 1812433253u * (prev ^ (prev >> 30)) + static_cast<uint32_t>(i);
    }
    // Marks the table as used up, so the next draw refills it from the new words.
    rng::Ready.Next = kStateWords;
}

uint32_t Twisted(uint32_t upper, uint32_t lower, uint32_t far) {
    // The top bit of one word joined to the low 31 bits of the next. For odd y, 0 - 1 wraps to all
    // ones and lets the constant through; for even y the mask is 0.
    const uint32_t y = (upper & 0x80000000u) | (lower & 0x7fffffffu);
    // Without a branch, so that the loops below run on whole vectors.
    return far ^ (y >> 1) ^ (0x9908b0dfu & (0u - (y & 1u)));
}

// The next 624 words, in place, and their tempered draws: 24 random bits,
// exactly representable, never 1.
void Refill(RngState& s) {
    std::array<uint32_t, kStateWords>& w = s.words;
    // The words must be renewed in rising order. Up to index 226 the far word is still an old one;
    // from 227 it wraps to index 0 and is already new; the last word takes its neighbour from
    // index 0.
    for (size_t i = 0; i < kStateWords - kShift; ++i) w[i] = Twisted(w[i], w[i + 1], w[i + kShift]);
    for (size_t i = kStateWords - kShift; i < kStateWords - 1; ++i)
        w[i] = Twisted(w[i], w[i + 1], w[i + kShift - kStateWords]);
    w[kStateWords - 1] = Twisted(w[kStateWords - 1], w[0], w[kShift - 1]);
    rng::ReadyDraws& r = rng::Ready;
    for (size_t i = 0; i < kStateWords; ++i) {
        uint32_t y = w[i];
        y ^= y >> 11;
        y ^= (y << 7) & 0x9d2c5680u;
        y ^= (y << 15) & 0xefc60000u;
        y ^= y >> 18;
        r.Values[i] = static_cast<float>(y >> 8) / 16777216.0f;
    }
    r.Next = 0;
}
}  // namespace

namespace rng {
ReadyDraws Ready;

void Seed(uint32_t seed) {
    SeedWords(State(), seed);
    Ready.Count = 0;
}

void SeedFromEnvironmentOr(uint32_t clockSeed) {
    // An unset or empty variable leaves the choice to the clock. Text that is not a number
    // converts to 0 and seeds with that.
    if (const char* e = std::getenv("BASEBALL_SEED"); e && *e) {
        Seed(static_cast<uint32_t>(std::strtoul(e, nullptr, 10)));
    } else {
        Seed(clockSeed);
    }
}

void Script(const std::vector<float>& draws) {
    // New values go behind any still waiting. End stays 0 until the last of them is drawn or
    // ClearScript runs.
    for (float d : draws) State().script.push_back(d);
    if (!State().script.empty()) Ready.End = 0;
}

void ClearScript() {
    State().script.clear();
    Ready.End = kStateWords;
}

uint64_t DrawCount() { return Ready.Count; }

float DrawSlowly() {
    RngState& s = State();
    ++Ready.Count;
    // A scripted draw counts in Count but leaves Next alone, so the random sequence later goes on
    // where it stopped.
    if (!s.script.empty()) {
        const float v = s.script.front();
        s.script.pop_front();
        if (s.script.empty()) Ready.End = kStateWords;
        return v;
    }
    if (Ready.Next >= kStateWords) Refill(s);
    return Ready.Values[Ready.Next++];
}
}  // namespace rng

}  // namespace bb
