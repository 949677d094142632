#pragma once
// The names events are dispatched under. Only the four item events are used; the values are what is
// dispatched, lower-case "line" and "skin" included.

namespace game {

struct EventName {
    static constexpr const char* On_Line_Changed = "On_line_Changed";
    static constexpr const char* On_Skin_Changed = "On_skin_Changed";
    static constexpr const char* On_Hat_Changed = "On_Hat_Changed";
    static constexpr const char* On_Weapon_Changed = "On_Weapon_Changed";
    static constexpr const char* On_Coin_Changed = "On_Coin_Changed";
    static constexpr const char* On_Hint_Changed = "On_Hint_Changed";
    static constexpr const char* On_Coin_Changed_At_GameOver = "On_Coin_Changed_At_GameOver";
    static constexpr const char* On_Draw_Received_Result = "On_Draw_Received_Result";
};

}  // namespace game
