// A small program for the terminal backend's own tests: draws boxes and
// colours, shows every input event it receives as text, and can hand the
// terminal to a child. Not part of the game.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/addons.h"
#include "platform/console.h"
#include "platform/process.h"

namespace {

void Show(int row, const std::string& text, uint8_t attr = 7) {
    plat::Con().FillRow(row, ' ', 7);
    plat::Con().PutText(row, 1, text, attr);
}

std::string Describe(const plat::InputEvent& ev) {
    char buf[96];
    if (ev.IsMouse())
        std::snprintf(buf, sizeof buf, "MOUSE r=%d c=%d b=%d k=%d", ev.row, ev.col, ev.buttons, ev.kind);
    else
        std::snprintf(buf, sizeof buf, "KEY c=%d s=%d sh=%d", ev.ch, ev.scan, ev.shift ? 1 : 0);
    return buf;
}

}  // namespace

int main(int argc, char** argv) {
    int rows = argc > 2 ? std::atoi(argv[1]) : 25, cols = argc > 2 ? std::atoi(argv[2]) : 80;
    plat::InitConsoleTools();
    plat::FitConsoleSize(rows, cols);
    plat::ConsoleTitle("Probe\x1b]2;evil\x07 Title");  // control characters must not reach the terminal
    if (FILE* f = std::fopen("probe.pid", "w")) {
        std::fprintf(f, "%d\n", static_cast<int>(getpid()));
        std::fclose(f);
    }
    auto& con = plat::Con();
    con.SetCursorVisible(false);
    con.PutText(1, 1, "\xC9\xCD\xCD\xBB", 0x1E);  // double-line box, yellow on blue
    con.PutText(2, 1,
                "\xBA"
                "AB"
                "\xBA",
                0x1E);
    con.PutText(3, 1, "\xC8\xCD\xCD\xBC", 0x1E);
    con.PutText(4, 1, "RED", 0x04);
    Show(5, "SIZE " + std::to_string(con.Rows()) + "x" + std::to_string(con.Cols()));
    con.PutText(con.Rows(), con.Cols() - 3, "LAST", 0x70);  // the last cell must not scroll
    Show(6, "READY");
    for (int n = 1;; ++n) {
        plat::InputEvent ev = plat::WaitEvent();
        Show(8, "#" + std::to_string(n) + " " + Describe(ev));
        if (ev.IsKey() && ev.ch == 'q') return 0;
        if (ev.IsKey() && ev.ch == 'x') {
            plat::StartProgram({"/bin/sh", "-c", "echo CHILD-RAN; sleep 1"}, plat::RunMode::Foreground);
            Show(9, "BACK");
        }
    }
}
