// The hitters of a team: the regulars with their positions and batting order,
// the bench built around them, and the platoon pairs.
#include <algorithm>
#include <array>

#include "tools/league_gen/drafts.h"

namespace leaguegen {

namespace {

// Positions a player of one position is also seen at.
std::vector<int> RelatedPositions(int p) {
    // Every case, the default included, returns at least one position. BuildRegulars relies on
    // that when it draws an index from 0 to size - 1.
    switch (p) {
        case 2: return {3};
        case 3: return {5, 7, 9};
        case 4: return {6, 5};
        case 5: return {3, 6, 4};
        case 6: return {4, 5};
        case 7: return {9, 8, 3};
        case 8: return {7, 9};
        case 9: return {7, 3, 8};
        default: return {3, 7};
    }
}

// Bounds for the speed draw in DrawHitterTalent, which may add one more point and then clamps to
// 1..9. Positions without a case, such as 7 and 9, get 2 to 7.
std::pair<int, int> SpeedRange(int p) {
    switch (p) {
        case 2: return {1, 3};
        case 3: return {1, 4};
        case 4: return {3, 7};
        case 5: return {2, 6};
        case 6: return {3, 8};
        case 8: return {4, 9};
        case 10: return {1, 4};
        default: return {2, 7};
    }
}

// Power goes with the corners, contact and speed with the middle of the field.
double PositionPower(int p) {
    // The offset is added to a normal draw before scaling, so 0.7 raises the homer rate by 0.7 *
    // 0.0105, about 0.007 per plate appearance.
    switch (p) {
        case 3:
        case 10: return 0.7;
        case 7:
        case 9: return 0.35;
        case 5: return 0.2;
        case 2: return -0.35;
        case 4:
        case 6: return -0.45;
        case 8: return -0.2;
        default: return 0;
    }
}

// One uniform draw is cut into three bands. The infield group, which takes in position 2 but not
// 3, comes out 64% right, 26% left and 10% switch; the others 52%, 38% and 10%.
char BattingHand(Random& random, int p) {
    const bool infield = p == 2 || p == 4 || p == 5 || p == 6;
    const double u = random.Uniform();
    if (u < (infield ? 0.64 : 0.52)) return 'R';
    if (u < 0.90) return 'L';
    return 'S';
}

// Turns three hidden normal scores (power, discipline, contact) into rates, each lifted by skill.
// The homer, strikeout and walk rates are per plate appearance, babip per ball in play, and the
// double and triple shares per hit in play. The clamps keep an extreme draw from giving an
// impossible line.
HitterTalent DrawHitterTalent(Random& random, int p, double skill) {
    HitterTalent t;
    const auto [slo, shi] = SpeedRange(p);
    t.speed = std::clamp(random.Between(slo, shi) + (random.Chance(0.15) ? 1 : 0), 1, 9);
    const double power = random.Normal(0, 1) + PositionPower(p) + 0.35 * skill;
    const double discipline = random.Normal(0, 1) + 0.3 * skill;
    const double contact = random.Normal(0, 1) + 0.3 * skill;
    t.homer = std::clamp(0.0305 + 0.0105 * power, 0.004, 0.072);
    // Power costs strikeouts and contact saves twice as many: with both scores at 1 the rate is
    // 0.224 + 0.017 - 0.034 = 0.207.
    t.k = std::clamp(0.224 + 0.017 * power - 0.034 * contact, 0.10, 0.36);
    t.walk = std::clamp(0.084 + 0.018 * discipline + 0.006 * power, 0.035, 0.17);
    // Speed 4.5 is neutral here; a speed of 9 adds 0.018.
    t.babip = std::clamp(0.300 + 0.013 * contact + 0.004 * (t.speed - 4.5), 0.245, 0.36);
    t.doubleShare = std::clamp(0.234 + random.Normal(0, 0.025) + 0.008 * power, 0.15, 0.32);
    // Speed 5 centres the share at 0.0205. The noise can push a slow man below zero, hence the
    // lower bound.
    t.tripleShare = std::clamp(0.0025 + 0.0036 * t.speed + random.Normal(0, 0.004), 0.0, 0.06);
    t.errorFactor = random.Normal(1, 0.3, 0.35, 1.8);
    return t;
}

// Expected on-base plus slugging of a talent, for the batting order.
void ExpectedLine(const HitterTalent& t, double& obp, double& ops) {
    // What remains of one plate appearance once strikeouts, walks, hit batsmen, homers and
    // sacrifices are taken out; only these balls are subject to babip.
    const double bip = 1 - t.k - t.walk - kHitByPitch - t.homer - kSacrifices;
    const double hbip = bip * t.babip;
    const double abShare = 1 - t.walk - kHitByPitch - kSacrifices;
    obp = (hbip + t.homer + t.walk + kHitByPitch) / (1 - kSacrifices);
    // Every hit in play counts one base, a double one more and a triple two more. The total is per
    // plate appearance, so it is divided by the at-bat share to become slugging.
    const double tb = hbip * (1 + t.doubleShare + 2 * t.tripleShare) + 4 * t.homer;
    ops = obp + tb / abShare;
}

// Merges games into an entry with the same code, or else takes the first free one. An entry with
// zero games counts as free, so a request for no games is turned away at the top. With no match
// and no free entry the list stays as it is.
void AddPosition(Batter& b, int code, int games) {
    if (games <= 0) return;
    for (auto& e : b.positions) {
        if (e.code == code) {
            e.games += games;
            return;
        }
        if (e.games == 0) {
            e = {games, code};
            return;
        }
    }
}

// Free entries have zero games and so sink to the end, and equal entries keep the order they were
// added in. The card position is the most played one, which need not be the position the talent
// was drawn for.
void SortPositions(Batter& b) {
    std::stable_sort(b.positions.begin(), b.positions.end(),
                     [](const PositionGames& x, const PositionGames& y) { return x.games > y.games; });
    b.cardPosition = b.positions[0].code;
}

// The position shapes only the hand and the talent here. Games and positions are left to the
// caller, which must add at least one before SortPositions.
HitterDraft MakeHitter(Random& random, NameMaker& names, int position, double skill, bool regular) {
    HitterDraft d;
    d.out.name = names.Next();
    d.out.hand = BattingHand(random, position);
    d.out.regular = regular;
    d.talent = DrawHitterTalent(random, position, skill);
    // The limits are cumulative: 4% get B, 6% C, 6% D, 8% F and 4% G, and the other 72% keep the
    // default code.
    const double u = random.Uniform();
    if (u < 0.04)
        d.out.hbpCode = 'B';
    else if (u < 0.10)
        d.out.hbpCode = 'C';
    else if (u < 0.16)
        d.out.hbpCode = 'D';
    else if (u < 0.24)
        d.out.hbpCode = 'F';
    else if (u < 0.28)
        d.out.hbpCode = 'G';
    return d;
}

enum class BenchRole { Catcher, UtilityInfielder, Infielder, FourthOutfielder, Outfielder, CornerBat, DesignatedBat };

}  // namespace

// The counts of a hitter from his talent and plate appearances.
void HitterCounts(HitterDraft& d) {
    // Needs the final plate appearances in d.pa. The counts stay fractional until ScaleHitters
    // makes them whole, and singles are the remainder, so the four kinds of hit always add up.
    const HitterTalent& t = d.talent;
    d.bb = d.pa * t.walk;
    d.so = d.pa * t.k;
    d.hr = d.pa * t.homer;
    d.ab = d.pa * (1 - t.walk - kHitByPitch - kSacrifices);
    const double hbip = (d.ab - d.so - d.hr) * t.babip;
    d.doubles = hbip * t.doubleShare;
    d.triples = hbip * t.tripleShare;
    d.singles = hbip - d.doubles - d.triples;
}

// Reads usesDH and offense, so both must be set on the draft first. It makes one hitter per
// position, eight or nine in all, then reorders them into the batting order and gives each his
// plate appearances.
void BuildRegulars(Random& random, NameMaker& names, TeamDraft& td) {
    const bool dh = td.team.usesDH;
    std::vector<int> positions = {2, 3, 4, 5, 6, 7, 8, 9};
    if (dh) positions.push_back(10);
    for (int p : positions) {
        HitterDraft d = MakeHitter(random, names, p, 0.7 * td.offense + random.Normal(0, 0.9), true);
        Batter& b = d.out;
        if (p == 10) {
            AddPosition(b, 10, random.Between(108, 142));
            if (random.Chance(0.7)) AddPosition(b, random.Chance(0.6) ? 3 : 7, random.Between(5, 24));
        } else {
            AddPosition(b, p, p == 2 ? random.Between(112, 128) : random.Between(126, 155));
            if (random.Chance(0.35)) {
                const auto related = RelatedPositions(p);
                AddPosition(b, related[static_cast<size_t>(random.Between(0, static_cast<int>(related.size()) - 1))],
                            random.Between(3, 16));
            }
            if (dh && random.Chance(0.3)) AddPosition(b, 10, random.Between(2, 12));
        }
        SortPositions(b);
        int sum = 0;
        for (auto& e : b.positions) sum += e.games;
        // The games at each position can add up to more than a season: 150 + 16 + 12 is 178, which
        // the cap brings down to 162.
        b.games = std::min(162, sum + random.Between(0, 5));
        td.lineup.push_back(d);
    }

    // Batting order: the best hitter third, the most power fourth, speed and
    // on-base at the top, the rest by on-base plus slugging.
    std::vector<HitterDraft> pool = td.lineup, order(pool.size());
    // Removes and returns the best scorer left in the pool, so nobody can fill two slots. Ties go
    // to the earlier entry. The pool must not be empty, which holds because there are as many
    // calls as hitters.
    auto take = [&](auto score) {
        size_t best = 0;
        for (size_t i = 1; i < pool.size(); ++i)
            if (score(pool[i]) > score(pool[best])) best = i;
        HitterDraft h = pool[best];
        pool.erase(pool.begin() + static_cast<long>(best));
        return h;
    };
    auto ops = [](const HitterDraft& h) {
        double obp, o;
        ExpectedLine(h.talent, obp, o);
        return o;
    };
    auto onBase = [](const HitterDraft& h) {
        double obp, o;
        ExpectedLine(h.talent, obp, o);
        return obp;
    };
    // The order of these calls decides who goes where: the third slot has first choice, and the
    // leadoff slot chooses only after the two power slots are filled.
    order[2] = take(ops);
    order[3] = take([](const HitterDraft& h) { return h.talent.homer; });
    // Five points of speed weigh as much as 0.060 of on-base.
    order[0] = take([&](const HitterDraft& h) { return onBase(h) + 0.012 * h.talent.speed; });
    order[1] = take(onBase);
    for (size_t s = 4; s < order.size(); ++s) order[s] = take(ops);
    td.lineup = order;

    for (size_t s = 0; s < td.lineup.size(); ++s) {
        HitterDraft& d = td.lineup[s];
        // Slots count from 1, because FinishHitters reads slot 0 as a man outside the batting
        // order.
        d.slot = static_cast<int>(s) + 1;
        // Each slot down costs a little playing time: over 150 games the leadoff man gets about
        // 648 plate appearances and the ninth about 574.
        d.pa = d.out.games * (4.55 - 0.065 * static_cast<double>(s)) * 0.95;
    }
}

// The roles are listed by priority, since a short count cuts the list from its end: a count of 4
// with the designated hitter drops the Infielder. Each d.pa left here is only a relative weight,
// which BuildTeam rescales.
void BuildBench(Random& random, NameMaker& names, TeamDraft& td, int count) {
    std::vector<BenchRole> roles;
    if (td.team.usesDH) {
        roles = {BenchRole::Catcher, BenchRole::UtilityInfielder, BenchRole::FourthOutfielder, BenchRole::CornerBat,
                 BenchRole::Infielder};
    } else {
        // The first bench player becomes the designated hitter when the team
        // plays in a park that uses one, so he is a bat first.
        roles = {BenchRole::DesignatedBat,    BenchRole::Catcher,   BenchRole::UtilityInfielder,
                 BenchRole::FourthOutfielder, BenchRole::Infielder, BenchRole::Outfielder};
    }
    // Past the active bench a full-season roster holds the men called up for
    // a few games, every kind of them.
    const size_t active = roles.size();
    const std::array<BenchRole, 6> callUps = {BenchRole::Catcher,          BenchRole::Infielder,
                                              BenchRole::Outfielder,       BenchRole::CornerBat,
                                              BenchRole::UtilityInfielder, BenchRole::FourthOutfielder};
    // Runs only when count exceeds the active list. With the designated hitter and a count of 9,
    // the four call-ups are a Catcher, an Infielder, an Outfielder and a CornerBat.
    for (size_t k = 0; roles.size() < static_cast<size_t>(count); ++k) roles.push_back(callUps[k % callUps.size()]);
    roles.resize(static_cast<size_t>(count));
    for (size_t index = 0; index < roles.size(); ++index) {
        const BenchRole role = roles[index];
        const bool callUp = index >= active;
        int main = 3;
        // This position steers only the hand and the talent; the games in the second switch decide
        // the card position, so a UtilityInfielder drawn as a 6 may end up listed at 4.
        switch (role) {
            case BenchRole::Catcher: main = 2; break;
            case BenchRole::UtilityInfielder: main = 6; break;
            case BenchRole::Infielder: main = 5; break;
            case BenchRole::FourthOutfielder: main = 8; break;
            case BenchRole::Outfielder: main = 9; break;
            default: main = 3; break;
        }
        const double skill = (role == BenchRole::DesignatedBat ? -0.2 : -0.75) + 0.5 * td.offense;
        HitterDraft d = MakeHitter(random, names, main, skill + random.Normal(0, 0.8), false);
        Batter& b = d.out;
        double paPerGame = 2.4;
        switch (role) {
            case BenchRole::Catcher:
                AddPosition(b, 2, random.Between(38, 62));
                if (random.Chance(0.4)) AddPosition(b, 3, random.Between(1, 6));
                paPerGame = 3.0;
                break;
            case BenchRole::UtilityInfielder:
                AddPosition(b, 4, random.Between(20, 45));
                AddPosition(b, 6, random.Between(15, 40));
                AddPosition(b, 5, random.Between(10, 30));
                break;
            case BenchRole::Infielder:
                AddPosition(b, 5, random.Between(20, 45));
                AddPosition(b, 3, random.Between(10, 30));
                AddPosition(b, 4, random.Between(5, 20));
                break;
            case BenchRole::FourthOutfielder:
                AddPosition(b, 8, random.Between(20, 45));
                AddPosition(b, 7, random.Between(20, 45));
                AddPosition(b, 9, random.Between(15, 40));
                break;
            case BenchRole::Outfielder:
                AddPosition(b, 9, random.Between(20, 40));
                AddPosition(b, 7, random.Between(15, 35));
                break;
            case BenchRole::CornerBat:
                AddPosition(b, 3, random.Between(20, 45));
                AddPosition(b, 7, random.Between(15, 35));
                AddPosition(b, 9, random.Between(5, 25));
                break;
            case BenchRole::DesignatedBat:
                AddPosition(b, 3, random.Between(30, 55));
                AddPosition(b, 7, random.Between(20, 40));
                AddPosition(b, 10, random.Between(5, 10));
                paPerGame = 2.6;
                break;
        }
        if (callUp) {
            // A call-up keeps 8% to 43% of the games drawn above, so 45 games can shrink to 4. The
            // floor of one game matters because an entry with zero games counts as free.
            const double share = 0.08 + 0.35 * random.Uniform();
            for (auto& e : b.positions)
                if (e.games > 0) e.games = std::max(1, Rounded(e.games * share));
        }
        SortPositions(b);
        int sum = 0;
        for (auto& e : b.positions) sum += e.games;
        b.games = std::min(162, sum + (callUp ? random.Between(0, 6) : random.Between(6, 24)));
        d.pa = b.games * paPerGame;  // a weight until the team's total is known
        td.bench.push_back(d);
    }
}

// A bench partner of the opposite hand for a left-handed regular: the two
// carry the same platoon tag.
void TagPlatoons(TeamDraft& td) {
    const std::array<char, 2> tags = {'*', 'X'};
    size_t used = 0;
    // The lineup is already in batting order, so the hitters at the top get first pick of the
    // bench, and the two tags allow two pairs at most.
    for (auto& reg : td.lineup) {
        if (used == tags.size()) break;
        const int p = reg.out.cardPosition;
        if (reg.out.hand != 'L' || p == 2 || p == 6 || p == 10) continue;
        for (auto& sub : td.bench) {
            // A partner who already carries a tag is passed over, so no bench player belongs to
            // two pairs.
            if (sub.out.hand != 'R' || sub.out.platoonTag != ' ') continue;
            const bool fits = std::any_of(sub.out.positions.begin(), sub.out.positions.end(),
                                          [&](const PositionGames& e) { return e.code == p && e.games > 0; });
            if (!fits) continue;
            reg.out.platoonTag = sub.out.platoonTag = tags[used++];
            break;
        }
    }
}

}  // namespace leaguegen
