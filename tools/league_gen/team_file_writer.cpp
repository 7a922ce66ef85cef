// Writes a team in the fixed columns of a team file, and a league's
// league-average line in the columns of the configuration file.
#include <cstdio>
#include <string>

#include "tools/league_gen/league_model.h"

namespace leaguegen {

namespace {

// A line of fixed columns, counted from 1.
class Columns {
public:
    Columns() : text_(100, ' ') {}
    void Put(int col, std::string_view s) {
        if (text_.size() < col - 1 + s.size()) text_.resize(col - 1 + s.size(), ' ');
        text_.replace(static_cast<size_t>(col - 1), s.size(), s);
    }
    void Put(int col, char c) { Put(col, std::string_view(&c, 1)); }
    // A number right-aligned in columns col..col+width-1.
    void Number(int col, int width, long value) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%*ld", width, value);
        Put(col, buf);
    }
    std::string Line() const {
        const size_t end = text_.find_last_not_of(' ');
        return end == std::string::npos ? std::string() : text_.substr(0, end + 1);
    }

private:
    std::string text_;
};

std::string Padded(std::string_view s, size_t n) {
    std::string out(s.substr(0, n));
    out.resize(n, ' ');
    return out;
}

std::string HeaderLine(const Team& t) {
    Columns c;
    c.Put(1, '*');
    c.Put(2, t.league);
    c.Put(10, t.division);
    c.Number(11, 4, SeasonYear);
    c.Put(15, ' ' + Padded(t.nickname, 9));
    // Captions over the columns; the loader reads "ER", "SB" and "CS" from here.
    c.Put(28, " AB   H  2B  3B  HR  BB  SO RBI B ER SB CS   G");
    return c.Line();
}

std::string BatterLine(const Batter& b) {
    Columns c;
    c.Put(5, b.platoonTag);
    c.Number(7, 2, b.cardPosition);
    c.Put(10, Padded(b.name, 18));
    c.Number(28, 3, b.ab);
    c.Number(32, 3, b.h);
    c.Number(36, 3, b.doubles);
    c.Number(40, 3, b.triples);
    c.Number(44, 3, b.hr);
    c.Number(48, 3, b.bb);
    c.Put(51, b.hbpCode);
    c.Number(52, 3, b.so);
    c.Number(56, 3, b.rbi);
    c.Put(60, b.hand);
    c.Number(62, 3, b.errors);
    c.Number(65, 3, b.sb);
    c.Number(68, 3, b.cs);
    c.Number(72, 3, b.games);
    for (size_t k = 0; k < b.positions.size(); ++k) {
        const PositionGames& e = b.positions[k];
        if (e.games <= 0) continue;
        const int col = 76 + 6 * static_cast<int>(k);
        c.Number(col, 3, e.games);
        c.Put(col + 4, e.code == 10 ? 'D' : static_cast<char>('0' + e.code));
    }
    return c.Line();
}

std::string PitcherLine(const Pitcher& p) {
    Columns c;
    c.Number(7, 2, 1);
    c.Put(10, Padded(p.name, 18));
    c.Number(28, 3, p.ip);
    c.Number(32, 3, p.h);
    c.Number(36, 3, p.doubles);
    c.Number(40, 3, p.triples);
    c.Number(44, 3, p.hr);
    c.Number(48, 3, p.bb);
    c.Number(52, 3, p.so);
    c.Number(56, 3, p.eraX100);
    c.Put(60, p.hand);
    c.Number(62, 3, p.wins);
    c.Number(65, 3, p.losses);
    c.Number(68, 3, p.saves);
    c.Number(72, 3, p.games);
    // Games started in the first position entry; its code column stays blank,
    // since an entry coded 1 would be dropped as a pitcher's own position.
    c.Number(76, 3, p.starts);
    c.Put(81, p.battingGrade);
    if (p.batAB > 0) {
        c.Number(83, 3, p.batAB);
        c.Number(87, 3, p.batH);
        c.Number(91, 2, p.batHR);
        c.Number(94, 3, p.batBB);
        c.Number(98, 3, p.batSO);
    }
    return c.Line();
}

}  // namespace

std::string TeamFileText(const Team& t) {
    std::string out;
    auto line = [&](const std::string& s) { out += s + "\r\n"; };
    line("; " + std::to_string(SeasonYear) + " " + t.nickname + ", league " + t.league + ", division " + t.division +
         ". Made by tools/league_gen: edit the generator, not this file.");
    line(HeaderLine(t));
    line("; Batting order");
    for (const Batter& b : t.lineup) line(BatterLine(b));
    line(";        Pitchers         IP   H  2B  3B  HR  BB  SO ERA T  W  L SV   G  GS  Bat  AB   H HR  BB  SO");
    for (const Pitcher& p : t.staff) line(PitcherLine(p));
    line("*");
    line("; Bench");
    for (const Batter& b : t.bench) line(BatterLine(b));
    line(std::string("*") + (t.usesDH ? "DH=Y" : "DH=N") + ",PE=" + std::to_string(t.parkBat) + "/" +
         std::to_string(t.parkPitch) + ",COL=" + t.color + ",WL=" + std::to_string(t.wins) + "-" +
         std::to_string(t.losses));
    line("##");
    return out;
}

std::string LeagueAverageLine(const League& l) {
    // Key and league, five unread columns, then IP, H, 2B, 3B, HR, BB, SO and
    // the number of teams in six columns each, the league's earned-run
    // average in the free real column, and the strength.
    char buf[128];
    const Totals& p = l.pitching;
    std::snprintf(buf, sizeof buf, "%04d%c     %6lld %6lld %6lld %6lld %6lld %6lld %6lld %6zu %6.2f %3d", SeasonYear,
                  l.letter, static_cast<long long>(p.ip), static_cast<long long>(p.h),
                  static_cast<long long>(p.doubles), static_cast<long long>(p.triples), static_cast<long long>(p.hr),
                  static_cast<long long>(p.bb), static_cast<long long>(p.so), l.teams.size(), l.era, 100);
    return buf;
}

}  // namespace leaguegen
