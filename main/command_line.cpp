#include "main/command_line.h"

#include "main/field_photograph.h"
#include "main/main_menu.h"
#include "main/program_end.h"
#include "main/title_screen.h"
#include "platform/console.h"
#include "screen/graphics_window.h"
#include "shared/screen_layout.h"

namespace bb {

// No options are understood yet: the configuration file alone decides.
void ParseCommandLine(int, char**) {}

// With no run named on the command line the title screen comes first.
void AutoStart() {
    if (ScreenLayout.GraphicsWindow)
        ShowFieldPhotograph();
    else
        plat::Con().CopyPage(2, 1);
    const std::string key = SplashScreen();
    if (ScreenLayout.GraphicsWindow) CloseTextHole(32);
    if (key == "Q") ProgramEnd(0);
    MainMenuLoop();
}

}  // namespace bb
