// The values of the configuration file "BASEBALL.CFG" and the option dialogs,
// with the glyphs chosen after the file is read.
#pragma once

#include <cstdint>
#include <string>

namespace bb {

struct ConfigSettingsRecord {
    std::string EditorPath;   // ends in a blank
    std::string WordPadPath;  // ends in a blank
    std::string StarBoxFile = "STARBOX.TXT";
    std::string SoundOption = "Y";
    bool SoundOn = false;      // sound effects and the announcer may play; follows SoundOption
    bool AnnouncerOn = false;  // the announcer speaks the ticker lines (set by the option forms)
    int32_t ManualDelay = 3;
    // The "Y"/"N" keys of the file, read once into flags.
    bool Fireworks = true;       // "Y" only
    bool FatigueDisplay = true;  // "Y" only
    std::string FieldPhoto = "velmora1.jpg";
    std::string AuxProgram;     // kept across reads
    std::string HomeRunWav;     // kept
    int32_t StatTeamLimit = 0;  // kept
    std::string DataPath;       // kept; ends in "\" when set
    std::string WritePath;      // kept; ends in "\" when set
    std::string LogoDir;
    int32_t ScheduledInnings = 9;
    int32_t ColorScheme = 5;
    int32_t RefreshStandingsEvery = 20;
    bool ParkEffects = true;     // "Y" only
    bool AlternateFont = false;  // anything but "N"
    bool DeadballAdj = true;     // "Y" only
    bool ProtectSch = false, ForceLineup = false, StrictCloserRule = false, DaysOffRule = false, WarmupRule = false,
         BatterOveruse = false, AutoCoach = false, AutoDefense = false, NoDoubleSwitch = false,
         StartersMayRelieve = false;
    bool OutOfPositionMessages = true;
    int32_t HomeFieldFactor = 3;
    int32_t HiliteHits = 5, HiliteHomeRuns = 3, HiliteRBIs = 7, HiliteSteals = 4, HiliteFewHits = 2,
            HiliteStrikeouts = 14, HiliteStreak = 20;

    // Glyphs (CP437 bytes), chosen by AlternateFont after each read.
    std::string GlyphLeft = "\x11", GlyphRight = "\x10", GlyphUp = "\x1e", GlyphDown = "\x1f";
    std::string GlyphArrowUp = "\x18", GlyphArrowDown = "\x19", GlyphArrowLeft = "\x1b", GlyphArrowRight = "\x1a";
    std::string GlyphLeftRight = "\x1b\x12\x1a";
    std::string GlyphEnter = " \x11\xc4\xd9";
};
extern ConfigSettingsRecord ConfigSettings;

}  // namespace bb
