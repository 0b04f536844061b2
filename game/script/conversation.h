#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "game/context.h"
#include "game/places/picture_hold.h"
#include "game/toolkit/widget_groups.h"

namespace sb {

// Told the number of each phrase as it appears, and `max_number` just before the close.
using PhraseCallback = std::function<void(int phrase)>;

struct PhraseRequest {
  std::string object_name;
  int max_number = 0;
  Callback click_func;
  Callback skip_func;
  PhraseCallback func_after_frase;
  bool answer = false;  // The phrase keeps the text that the choice menu picked.
  Callback end_trigger;
};

using WidgetSelection = std::variant<std::vector<WidgetType>, WidgetPreset>;

struct ConversationPlan {
  std::string object_name;  // The conversation's id: "nick1".
  int max_number = 0;       // One more than the phrases shown.
  Callback click_func;      // These two act during the first phrase only.
  Callback skip_func;
  PhraseCallback SwitchFrase;
  Callback end_trigger;                // Once, when it closes or is skipped.
  std::vector<std::string> voc_list;   // The voice of each phrase; by default named after the phrase.
  std::vector<std::string> voc_rules;  // The speaker of each phrase.
  bool dlg_root_anim = true;           // Otherwise the location shows the characters itself.
  std::optional<WidgetSelection> interface_visible_rool;  // Hidden in place of the usual HUD.
  std::optional<AudioChannel> soundoff;                   // Silenced while the conversation lasts.
};

// Leads the player through a conversation, phrase by phrase. The location supplies the characters as the
// detached object "dlg_<room>_<id>" and the texts "str_<room>_<id>_<n>"; voices and lip-sync are optional.
// The characters and the panel come once the characters' pictures are ready, the room locked meanwhile; a
// conversation started or closed during that wait takes over from it.
class Conversation : public Service {
 public:
  explicit Conversation(const Context& context) : Service(context), hold(context) {}

  // The figures in the room that are faded out during the next conversation.
  std::vector<std::string> dialog_character_loc;
  std::string answer_text;  // The text id of the phrase on screen.
  bool continue_visible = false;
  std::vector<int> frases;  // The questions that the choice menu still offers.

  void Start(const ConversationPlan& plan);
  // Shows the next phrase, and closes the conversation after the last.
  void Show(const PhraseRequest& request);
  void ContinueClick(bool answer);
  void SkipClick();
  void DialogCharacterHide();
  void SwitchDialogFrase();

  // The choice menu. Choices count from 1.
  void ShowDialogQuestions(int number_choice);
  void ChoiceClk(int number_choice);

  // Brings another character of a group to the front.
  void ChangeCharactersCheck(const std::string& object_name, const std::string& current_room);
  void ChangeCharacters(const std::string& object_name, const std::string& current_character,
                        const std::string& new_character);

  PictureHold hold;

 private:
  struct Running;

  void Begin(const std::shared_ptr<Running>& talk);
  void ShowHudAroundTalk(const ConversationPlan& plan, bool visible);
  void EndTalk(const std::shared_ptr<Running>& talk);

  std::shared_ptr<Running> talk_;  // Null between conversations.
};

}  // namespace sb
