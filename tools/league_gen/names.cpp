/*
 * Builds player names from syllable tables and a random source. A last and a first name are drawn,
 * joined and tested, and the draw is repeated until the result fits and is new. Two sets remember
 * what was given out: last names within a team and full names overall. Since names follow from the
 * draws, adding, removing or reordering table entries changes the names a seed yields.
 */
#include "tools/league_gen/names.h"

#include <array>
#include <string_view>

namespace leaguegen {

namespace {

constexpr std::array<std::string_view, 52> kLastStart = {
    "Al",   "Bar",  "Bel",  "Bran",  "Cal",  "Cor",  "Dal", "Dun",  "El",    "Fen",   "Gar",  "Gil", "Hal",
    "Har",  "Iv",   "Jar",  "Kel",   "Kes",  "Lan",  "Lor", "Mar",  "Mor",   "Nel",   "Nor",  "Os",  "Pel",
    "Quar", "Ros",  "Sal",  "Sten",  "Tal",  "Tor",  "Ul",  "Val",  "Ver",   "Wal",   "Wen",  "Yar", "Zan",
    "Brak", "Corm", "Dray", "Frost", "Hask", "Lind", "Mab", "Prit", "Strad", "Thorn", "Whit", "Ebb", "Ogil"};
// Middle syllables go only before an ending that starts with a consonant.
constexpr std::array<std::string_view, 12> kLastMid = {"", "", "", "", "", "a", "e", "i", "o", "er", "an", "el"};
// The endings that start with a vowel, such as ard and ett, are joined straight to the first
// syllable.
constexpr std::array<std::string_view, 32> kLastEnd = {
    "ton", "ley",  "man", "dell", "son",   "wick",  "ford",  "by",   "more",  "ridge", "ster",
    "vik", "ard",  "en",  "er",   "ing",   "well",  "field", "sby",  "hurst", "lock",  "stone",
    "ham", "rick", "ler", "ett",  "worth", "quist", "brook", "holm", "gate",  "mont"};
// First names: a start that ends in a vowel takes an ending that begins with
// a consonant, and the other way round.
constexpr std::array<std::string_view, 22> kFirstOpen = {"Ja",  "Ty",  "Ro",  "Ma", "Da", "Ke", "Lu", "Bo",
                                                         "Ca",  "Ri",  "Ni",  "De", "Jo", "Sa", "Te", "Wi",
                                                         "Bra", "Dru", "Gra", "Le", "Ta", "Zo"};
constexpr std::array<std::string_view, 16> kOpenEnd = {"ren", "son", "vin", "lan", "den", "rik", "mon", "ron",
                                                       "ley", "rin", "ton", "nel", "mar", "dan", "ric", "ven"};
constexpr std::array<std::string_view, 14> kFirstClosed = {"Col", "Fin", "Hol", "Jas", "Lev", "Mar",  "Nol",
                                                           "Rem", "Tav", "Zeb", "Ev",  "Ar",  "Quin", "Wes"};
// Some endings here start with a consonant, so Quin and ton can give Quinton.
constexpr std::array<std::string_view, 10> kClosedEnd = {"ett", "o", "ie", "an", "en", "ey", "in", "ton", "ly", "ric"};

// The upper bound is the last index, so a table of 12 is read at 0 to 11; an empty table would
// have no valid index.
template <size_t N>
std::string_view Pick(Random& random, const std::array<std::string_view, N>& list) {
    return list[static_cast<size_t>(random.Between(0, static_cast<int>(N) - 1))];
}

}  // namespace

std::string NameMaker::LastName() {
    const std::string_view start = Pick(random_, kLastStart);
    // A long first syllable takes no middle one, so names stay readable.
    const std::string_view end = Pick(random_, kLastEnd);
    // The ending is drawn before the middle because it decides whether a middle may be used: Bel,
    // er and ton give Belerton, but Bel and ett give Belett. When no middle is allowed, none is
    // drawn, so the number of random draws varies by name. Blank entries in kLastMid let short
    // starts go without one too.
    const bool vowelEnd = std::string_view("aeiou").find(end[0]) != std::string_view::npos;
    // A long first syllable takes no middle one, so names stay readable.
    const std::string_view mid = start.size() >= 4 || vowelEnd ? std::string_view() : Pick(random_, kLastMid);
    return std::string(start) + std::string(mid) + std::string(end);
}

std::string NameMaker::FirstName() {
    if (random_.Chance(0.6)) return std::string(Pick(random_, kFirstOpen)) + std::string(Pick(random_, kOpenEnd));
    return std::string(Pick(random_, kFirstClosed)) + std::string(Pick(random_, kClosedEnd));
}

std::string NameMaker::Next() {
    for (;;) {
        const std::string last = LastName();
        const std::string name = last + ", " + FirstName();
        // The limit of 17 includes the comma and space: Thornfield with Jaren is 10 + 2 + 5 = 17
        // and passes, while Graren makes 18 and is drawn again. A last name is refused as long as
        // teamLastNames_ holds it, even with a different first name.
        if (name.size() > 17 || teamLastNames_.count(last) || fullNames_.count(name)) continue;
        // Names are recorded only once accepted, so rejected draws do not use any up.
        teamLastNames_.insert(last);
        fullNames_.insert(name);
        return name;
    }
}

}  // namespace leaguegen
