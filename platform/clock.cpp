/*
 * Supplies waits, the time of day and the date from one of two sources: the system clock, or a
 * virtual clock kept in gClock. While the virtual clock is on, SleepMs adds to the recorded total
 * and to the time of day and returns without waiting, so NowMs and TimeText both reflect earlier
 * sleeps. The virtual date changes only through SetVirtualDate.
 */
#include "platform/clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "platform/console.h"

namespace plat {

namespace {
struct ClockState {
    bool virt = false;
    int64_t slept = 0;
    double timeOfDay = 43200.0;
    int year = 2000, month = 1, day = 1;
};
ClockState gClock;

std::tm LocalNow() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}
}  // namespace

void SleepMs(int64_t ms) {
    if (ms <= 0) return;
    Present();  // a timed box is on the screen for the whole wait, virtual or not
    if (gClock.virt) {
        gClock.slept += ms;
        gClock.timeOfDay += static_cast<double>(ms) / 1000.0;
        return;
    }
    Out().Sleep(ms);
}

int64_t NowMs() {
    if (gClock.virt) return gClock.slept;
    using namespace std::chrono;
    // The steady clock does not jump when the system time is set, so differences between two calls
    // are usable; the value itself is no time of day.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

double SecondsSinceMidnight() {
    if (gClock.virt) return gClock.timeOfDay;
    std::tm tm = LocalNow();
    return tm.tm_hour * 3600.0 + tm.tm_min * 60.0 + tm.tm_sec;
}

std::string DateText() {
    if (gClock.virt) {
        char v[32];
        std::snprintf(v, sizeof v, "%02d-%02d-%04d", gClock.month, gClock.day, gClock.year);
        return v;
    }
    std::tm tm = LocalNow();
    char buf[16];
    std::strftime(buf, sizeof buf, "%m-%d-%Y", &tm);
    return buf;
}

std::string TimeText() {
    if (gClock.virt) {
        // timeOfDay grows past a full day as sleeps add up, so it is wrapped here: 86405 seconds
        // gives 00:00:05.
        const auto s = static_cast<long>(gClock.timeOfDay) % 86400;
        char v[32];
        std::snprintf(v, sizeof v, "%02ld:%02ld:%02ld", s / 3600, s / 60 % 60, s % 60);
        return v;
    }
    std::tm tm = LocalNow();
    char buf[16];
    std::strftime(buf, sizeof buf, "%H:%M:%S", &tm);
    return buf;
}

void UseVirtualClock(bool on) {
    gClock.virt = on;
    // Switching in either direction restarts the total, while the virtual time and date keep their
    // values.
    gClock.slept = 0;
}

bool VirtualClock() { return gClock.virt; }
int64_t SleptMs() { return gClock.slept; }
void SetVirtualTime(double s) { gClock.timeOfDay = s; }
void SetVirtualDate(int year, int month, int day) {
    gClock.year = year;
    gClock.month = month;
    gClock.day = day;
}

}  // namespace plat
