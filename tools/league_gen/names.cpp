#include "tools/league_gen/names.h"

#include <array>
#include <string_view>

namespace leaguegen {

namespace {

constexpr std::array<std::string_view, 52> kLastStart = {
    "Al",   "Bar",  "Bel",  "Bran", "Cal",   "Cor",  "Dal",  "Dun",  "El",   "Fen",   "Gar",  "Gil",  "Hal",
    "Har",  "Iv",   "Jar",  "Kel",  "Kes",   "Lan",  "Lor",  "Mar",  "Mor",  "Nel",   "Nor",  "Os",   "Pel",
    "Quar", "Ros",  "Sal",  "Sten", "Tal",   "Tor",  "Ul",   "Val",  "Ver",  "Wal",   "Wen",  "Yar",  "Zan",
    "Brak", "Corm", "Dray", "Fros", "Hask",  "Lind", "Mabr", "Pryt", "Strad", "Thorn", "Whit", "Ebb",  "Ogil"};
constexpr std::array<std::string_view, 12> kLastMid = {"", "", "", "", "", "a", "e", "i", "o", "er", "an", "el"};
constexpr std::array<std::string_view, 32> kLastEnd = {
    "ton",  "ley",   "man",   "dell",  "son", "wick", "ford", "by",   "more",  "ridge", "ster",
    "vik",  "ard",   "en",    "er",    "ing", "well", "field", "sby", "hurst", "lock",  "stone",
    "ham",  "rick",  "ler",   "ett",   "worth", "quist", "brook", "holm", "gate", "mont"};
constexpr std::array<std::string_view, 33> kFirstStart = {
    "Ja",  "Ty",  "Ro",   "Ma",   "Da",  "Ke",  "Lu",  "Bo",  "Ca",  "Ri",  "Ni",  "Ev",  "Ar", "De",  "Jo",  "Sa", "Te",
    "Wi", "Bra", "Col", "Dru", "Fin", "Gra", "Hol", "Jas", "Kai", "Lev", "Mar", "Nol", "Qui", "Rem", "Tav", "Zeb"};
constexpr std::array<std::string_view, 20> kFirstEnd = {"ren", "son", "vin", "lan", "den", "rik", "mon",
                                                        "ron", "ley", "rin", "ton", "nel", "mar", "dan",
                                                        "ric", "ven", "ett", "o",   "ie",  "as"};

template <size_t N>
std::string_view Pick(Random& random, const std::array<std::string_view, N>& list) {
    return list[static_cast<size_t>(random.Between(0, static_cast<int>(N) - 1))];
}

}  // namespace

std::string NameMaker::LastName() {
    const std::string_view start = Pick(random_, kLastStart);
    // A long first syllable takes no middle one, so names stay readable.
    const std::string_view mid = start.size() >= 4 ? std::string_view() : Pick(random_, kLastMid);
    return std::string(start) + std::string(mid) + std::string(Pick(random_, kLastEnd));
}

std::string NameMaker::FirstName() { return std::string(Pick(random_, kFirstStart)) + std::string(Pick(random_, kFirstEnd)); }

std::string NameMaker::Next() {
    for (;;) {
        const std::string last = LastName();
        const std::string name = last + ", " + FirstName();
        if (name.size() > 18 || teamLastNames_.count(last) || fullNames_.count(name)) continue;
        teamLastNames_.insert(last);
        fullNames_.insert(name);
        return name;
    }
}

}  // namespace leaguegen
