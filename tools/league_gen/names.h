// Fictional player names built from syllables, unique across the whole league
// and unique in last name within a team.
#pragma once

#include <set>
#include <string>

#include "tools/league_gen/random.h"

namespace leaguegen {

class NameMaker {
public:
    explicit NameMaker(Random& random) : random_(random) {}
    // Starts a new team: last names need only be unique within a team.
    void NewTeam() { teamLastNames_.clear(); }
    // "Last, First", at most 17 characters: the 18-column name field keeps a
    // blank before the numbers that follow it.
    std::string Next();

private:
    std::string LastName();
    std::string FirstName();

    Random& random_;
    std::set<std::string> fullNames_;
    std::set<std::string> teamLastNames_;
};

}  // namespace leaguegen
