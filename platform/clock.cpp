#include "platform/clock.h"

#include <chrono>
#include <ctime>
#include <thread>

#include "platform/console.h"

namespace plat {

namespace {
struct ClockState {
    bool virt = false;
    int64_t slept = 0;
    double timeOfDay = 43200.0;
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
    if (gClock.virt) {
        gClock.slept += ms;
        gClock.timeOfDay += static_cast<double>(ms) / 1000.0;
        return;
    }
    Present();
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

int64_t NowMs() {
    if (gClock.virt) return gClock.slept;
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

double SecondsSinceMidnight() {
    if (gClock.virt) return gClock.timeOfDay;
    std::tm tm = LocalNow();
    return tm.tm_hour * 3600.0 + tm.tm_min * 60.0 + tm.tm_sec;
}

std::string DateText() {
    std::tm tm = LocalNow();
    char buf[16];
    std::strftime(buf, sizeof buf, "%m-%d-%Y", &tm);
    return buf;
}

std::string TimeText() {
    std::tm tm = LocalNow();
    char buf[16];
    std::strftime(buf, sizeof buf, "%H:%M:%S", &tm);
    return buf;
}

void UseVirtualClock(bool on) {
    gClock.virt = on;
    gClock.slept = 0;
}

bool VirtualClock() { return gClock.virt; }
int64_t SleptMs() { return gClock.slept; }
void SetVirtualTime(double s) { gClock.timeOfDay = s; }

}  // namespace plat
