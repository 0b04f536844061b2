#pragma once

#include <string>

// The messages that the engine and the platform exchange with the game.
namespace sb {

// From the engine and the platform.
struct Event_Application_Closing {};
struct Event_Application_Paused {};  // The window lost the player's attention.
struct Event_Application_Unpaused {};
struct Event_Pause_Show {};  // The platform has stopped the game, and wants the pause picture up.
struct Event_Pause_Hide {};
struct Event_Level_Pause {
  bool paused = false;
};
struct Event_Display_Changed {};  // The application width or the wide-screen setting changed.
struct Event_Fullscreen_Toggled {
  bool fullscreen_toggled = false;
  bool widescreen_toggled = false;
};
struct Event_Texture_Reload {};
struct Event_GotoMainMenu {};
struct Event_Loading_Complete {};  // Sent on the first frame of every level.
struct Event_Network_Restored {};
struct Event_Android_BackPressed {};
struct Event_Script_Error {
  std::string message;
};
struct Event_Key_Pressed {
  int key = 0;  // See engine/input/keys.h.
};
struct Event_Cheater_Key {  // Debug builds only.
  int key = 0;              // As in Event_Key_Pressed, but Insert is keys::kCheatInsert.
};
struct Event_Alt_F1 {};  // Debug builds only: the developer's key for showing and hiding the cheat panel.
struct Event_Video_Subtitle {
  std::string video;
  std::string text_id;  // Empty when the subtitle ends.
};
struct Event_Screenshot_Saved {
  std::string file;
  bool saved = true;  // False when the picture could not be written: the request is answered all the same.
};
struct Event_Save_Failed {
  std::string reason;
};

// From the game.
struct Command_Level_Loaded {};
struct Command_MayShowLoading {
  bool visible = false;
};
struct Command_Scene_ResetZoom {};
struct Command_Scene_AllowZoom {
  bool allowed = false;
};

}  // namespace sb
