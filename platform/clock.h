// Waits and the time of day. Headless runs and tests use a virtual clock:
// sleeps are recorded, advance the virtual time and return at once.
#pragma once

#include <cstdint>
#include <string>

namespace plat {

void SleepMs(int64_t ms);  // presents the console first
int64_t NowMs();           // monotonic milliseconds
double SecondsSinceMidnight();
// Local date and time as "MM-DD-YYYY" and "HH:MM:SS".
std::string DateText();
std::string TimeText();

void UseVirtualClock(bool on);
bool VirtualClock();
int64_t SleptMs();  // total slept since the virtual clock was switched on
void SetVirtualTime(double secondsSinceMidnight);
// Under the virtual clock DateText gives this date (01-01-2000 until set) and
// TimeText the virtual time of day, so dated outputs can be compared in tests.
void SetVirtualDate(int year, int month, int day);

}  // namespace plat
