// The console's geometry and screen switches, and the colours of the current scheme.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bb {

struct ScreenLayoutRecord {
    int32_t ConsoleRows = 25, ConsoleCols = 80;
    int32_t CenterRow = 12, CenterCol = 40;
    int32_t OriginRow = 0, OriginCol = 0;
    bool GraphicsWindow = false;
    bool GameScreenOn = true;
    bool StrategyVisible = true;
    int32_t ViewX = -130, ViewY = 0, ViewDistance = 350, ViewTilt = -50, ViewTurn = 0;
    int16_t FormClickMode = 0;
    bool RetroMode = false;
    std::string PhotoFile, PickerFolder;
    std::string PhotoCredit;                    // of the photograph in use; empty when none
    bool PhotoMissing = false;                  // the window went off because the photograph file was missing
    std::string PhotoShown;                     // the photograph the game screen's window holds; empty when none
    std::vector<std::string> PicturesReported;  // picture files whose failure was shown this run
    std::string ModeLetter;
};
extern ScreenLayoutRecord ScreenLayout;

struct ColorSetRecord {
    int32_t NormalFg = 15, NormalBg = 1, NormalAttr = 31;
    int32_t InputFg = 0, InputBg = 7, InputAttr = 112;
    int32_t FieldFg = 15, FieldBg = 3, FieldAttr = 63;
    int32_t FieldDarkFg = 0, FieldDarkBg = 3, FieldDarkAttr = 48;
    int32_t PanelFg = 15, PanelBg = 6, PanelAttr = 111;
    int32_t HotKeyFg = 14, HotKeyBg = 0, HotKeyAttr = 14;
    int32_t PromptAttr = 79;
    int32_t ReverseAttr = 112;
    int32_t StatusFg = 15, StatusBg = 0, StatusAttr = 15;
    int32_t TickerFg = 7, TickerBg = 0, TickerAttr = 7;
    int32_t AccentAttr = 3;
    int32_t DimFg = 7, DimBg = 1, DimAttr = 23;
    int32_t HiddenAttr = 16;
};
extern ColorSetRecord ColorSet;

}  // namespace bb
