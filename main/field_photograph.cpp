#include "main/field_photograph.h"

#include "platform/files.h"
#include "screen/boxes.h"
#include "shared/game_state.h"
#include "shared/screen_layout.h"

namespace bb {

namespace {

// No picture window exists on this system: the stadium list has nothing a
// person could choose, and says so.
void NoPhotographs() { MessageBox("No photographs come with this version."); }

}  // namespace

void ShowFieldPhotograph() {}

void ChangeBallpark() {
    GameLoop.ChangeBackground = "N";
    const ScreenLayoutRecord& L = ScreenLayout;
    if (L.ConsoleCols == 80 || L.ConsoleRows == 25 || !plat::FileExists(StadiumListFile)) return;
    NoPhotographs();
}

std::string StadiumPicker() {
    NoPhotographs();
    return {};
}

}  // namespace bb
