// Helpers of the schedule and series tests: byte builders of schedule lines
// (positions written out, so a test shows the layout it relies on), a
// scratch data folder, and fresh run records with a console that keeps the
// text of every message box.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/options_fixture.h"
#include "shared/config_settings.h"
#include "shared/run_options.h"
#include "shared/schedule_run.h"
#include "support/temp_dir.h"

namespace schedtest {

const std::string kFixtureDir = std::string(BASEBALL_SOURCE_DIR) + "/tests/fixtures/schedules/";

// Line 1: "D", a blank, eight NUL bytes, eight blanks, then the 16-byte list
// entries from byte 19, blanks to the end.
inline std::string Header(int length, const std::vector<std::string>& statFiles = {}) {
    std::string h = "D " + std::string(8, '\0') + std::string(8, ' ');
    for (const std::string& s : statFiles) h += (s + std::string(16, ' ')).substr(0, 16);
    h.resize(static_cast<size_t>(length), ' ');
    return h;
}

struct Game {
    int slot;
    std::string visitor, home, options;
};

// A date line: byte 1 "D" when deleted, byte 2 blank, 3-10 the date; slot k
// at 11 + 28(k - 1): visitor 8, home 8, options 12.
inline std::string DateLine(int length, const std::string& date, const std::vector<Game>& games, bool deleted = false) {
    std::string l(static_cast<size_t>(length), ' ');
    if (deleted) l[0] = 'D';
    l.replace(2, 8, date);
    auto put = [&](size_t at, const std::string& text, size_t width) {
        l.replace(at, width, (text + std::string(width, ' ')).substr(0, width));
    };
    for (const Game& g : games) {
        const size_t base = static_cast<size_t>(10 + 28 * (g.slot - 1));
        put(base, g.visitor, 8);
        put(base + 8, g.home, 8);
        put(base + 16, g.options, 12);
    }
    return l;
}

// Fresh records (options_fixture) and a scratch folder that is DataPath; the
// run's schedule is "TEST.SCH" there.
class ScheduleTest : public optiontest::OptionsTest {
protected:
    testsupport::TempDir dir;

    void SetUp() override {
        optiontest::OptionsTest::SetUp();
        bb::ConfigSettings.DataPath = dir.path() + "/";
        bb::RunOptions.ScheduleFile = "TEST.SCH";
    }
    void WriteSchedule(const std::string& bytes, const std::string& name = "TEST.SCH") { dir.Write(name, bytes); }
    std::string ReadSchedule(const std::string& name = "TEST.SCH") const { return dir.Read(name); }
};

}  // namespace schedtest
