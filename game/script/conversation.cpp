/*
 * Takes a conversation from `Start` through `Begin`, one `Show` for each phrase and
 * `DialogCharacterHide` to `EndTalk`. What belongs to one conversation lives in a shared `Running`
 * that pending callbacks keep alive, while `talk_` points to the newest; comparing the two tells
 * late work whether the screen is still its own. `ContinueClick` repeats the stored request to
 * move on by a phrase. The choice menu interrupts this: it takes the press handler off the click
 * area and, after a choice, puts it back and continues with the answer.
 */
#include "game/script/conversation.h"

#include <algorithm>
#include <utility>

#include "game/hubs.h"
#include "game/interface/dialogs/int_dialog_character.h"
#include "game/interface/framework/fades.h"
#include "game/script/choice_menu.h"
#include "game/script/lip_sync.h"
#include "game/toolkit/scene_helpers.h"

namespace sb {
namespace {

constexpr const char* kClickArea = IntDialogCharacterImpl::kClickArea;
constexpr float kFadeTime = 0.3f;

constexpr float kSpeakerScale = 1.05f;
constexpr float kSpeakerDepth = 10;
constexpr Color kListenerTint{0.4f, 0.4f, 0.4f};

// When `conversation` reaches `phrase` in `room`, the front place passes from `from` to `to`. By
// the rows below, the sheriff comes forward at phrase 7 of "mother_1" and the mother returns at
// phrase 8.
struct CharacterChange {
  const char* room;
  const char* conversation;
  int phrase;
  const char* from;
  const char* to;
};
constexpr CharacterChange kCharacterChanges[] = {
    {"square", "mother_1", 7, "mother", "sheriff"},
    {"square", "mother_1", 8, "sheriff", "mother"},
};

// Choices count from 1 and the list from 0, so callers index with `choice - 1` only after this
// test.
bool Offers(const std::vector<int>& questions, int choice) {
  return choice >= 1 && choice <= std::ssize(questions);
}

void ContinueOnPress(const Obj& click_area, IntDialogCharacter& panel) {
  click_area.On(Event::kPress, [&panel] { panel.ContinueClick(false); });
}

}  // namespace

// What is known of one conversation. Callbacks share it, so the next may start while this one still fades.
struct Conversation::Running {
  // The fields are initialised in the order of their declaration, and each builds on earlier ones:
  // `root` needs `room_word` and `plan`. `given` has been moved from by then, so the rest read
  // `plan`.
  Running(const Context& context, ConversationPlan given)
      : plan(std::move(given)),
        room(context.room.GetCurrent()),
        room_word(GetObjectName(room)),
        root(context.scene["dlg_" + room_word + "_" + plan.object_name]),
        lip_sync(context, plan) {}

  std::string TextId(const std::string& kind, int number) const {
    // In the room "square", conversation "mother_1" has "str_square_mother_1_7" as its phrase 7
    // and "str_square_mother_1_question_2" as its question 2.
    return "str_" + room_word + "_" + plan.object_name + "_" + kind + std::to_string(number);
  }

  ConversationPlan plan;
  std::string room;
  std::string room_word;
  Obj root;
  LipSync lip_sync;
  // The phrase reached so far; 0 until the first `Show`.
  int dialog_count_txt = 0;
  // Set once and never taken back, it stops both further phrases and a second close.
  bool closing = false;
};

void Conversation::Start(const ConversationPlan& plan) {
  auto* panel = modules.Find<IntDialogCharacter>();
  if (!panel) {
    // Nothing could show it or end it, so it counts as skipped.
    dialog_character_loc.clear();
    Invoke(plan.end_trigger);
    return;
  }

  interface.BBTHide();
  interface.DialogTaskHide(/*force=*/true);
  ShowHudAroundTalk(plan, false);
  common_impl.VolumeFadingOn(plan.soundoff);
  // An earlier conversation that is still fading lives on in its own callbacks, which find here
  // that they are no longer the current one.
  talk_ = std::make_shared<Running>(Context(*this), plan);
  continue_visible = false;

  common_impl.LockRm(true);
  // Only the latest conversation may come on screen.
  hold.Drop();
  if (plan.dlg_root_anim && talk_->root.Exists()) {
    hold.Then(talk_->root.Name(), [this, talk = talk_] { Begin(talk); });
  } else {
    // The conversation goes on without its characters; later steps test for the root again before
    // they fade it.
    if (plan.dlg_root_anim) engine.log.Error("Error: a conversation lacks " + talk_->root.Name());
    Begin(talk_);
  }
}

// The room it was started in keeps it, whatever the player is in by the end of the wait.
void Conversation::Begin(const std::shared_ptr<Running>& talk) {
  const ConversationPlan& plan = talk->plan;
  const Callback unlock = [this] { common_impl.LockRm(false); };
  if (plan.dlg_root_anim && talk->root.Exists()) {
    FadeIn(talk->root.AttachTo(talk->room), kFadeTime, Ease::kLinear, unlock);
  } else {
    // Without characters to fade in, a timer of the same length keeps the room locked just as
    // long.
    ld.StartTimer(kFadeTime, unlock);
  }
  for (const std::string& figure : dialog_character_loc) {
    if (scene[figure].Exists()) FadeOut(scene[figure], kFadeTime, Ease::kLinear);
  }

  ContinueOnPress(scene[kClickArea].SetInput(true), *modules.Find<IntDialogCharacter>());
  ChoiceMenu(*this).Park();
  interface.DialogCharacterShow({plan.object_name, plan.max_number, plan.click_func, plan.skip_func,
                                 plan.SwitchFrase, /*answer=*/false, plan.end_trigger});
}

void Conversation::Show(const PhraseRequest& request) {
  if (!talk_) {
    // Reached without `Start`: a bare conversation of texts, with no characters of its own.
    talk_ = std::make_shared<Running>(
        Context(*this), ConversationPlan{.object_name = request.object_name, .dlg_root_anim = false});
    scene[kClickArea].SetInput(true);
  }
  // A local copy, because the phrase callback below may start another conversation and replace
  // `talk_`.
  const std::shared_ptr<Running> talk = talk_;
  if (talk->closing) return;
  // Each request overwrites the plan, so that `ContinueClick` can repeat it from there.
  talk->plan.object_name = request.object_name;
  talk->plan.max_number = request.max_number;
  talk->plan.SwitchFrase = request.func_after_frase;
  talk->plan.end_trigger = request.end_trigger;

  const int phrase = ++talk->dialog_count_txt;
  // `max_number` is one more than the phrases shown: with 4, phrases 1 to 3 appear and the fourth
  // call closes.
  const bool is_over = phrase >= request.max_number;
  ChangeCharactersCheck(request.object_name, talk->room_word);
  // For an answer, the text id that `ChoiceClk` has set must stay.
  if (!request.answer) answer_text = talk->TextId("", phrase);
  continue_visible = true;
  talk->lip_sync.MoveTo(phrase);

  auto* panel = modules.Find<IntDialogCharacter>();
  if (panel && !is_over) panel->Show(request.object_name, request.click_func, request.skip_func);
  SwitchDialogFrase();
  // If the callback has started another conversation, closing now would end that one instead.
  if (is_over && talk == talk_) DialogCharacterHide();
}

void Conversation::ContinueClick(bool answer) {
  if (!talk_) return;
  const ConversationPlan& plan = talk_->plan;
  // The click and skip functions are left out, which is why they act during the first phrase only.
  Show({.object_name = plan.object_name,
        .max_number = plan.max_number,
        .func_after_frase = plan.SwitchFrase,
        .answer = answer,
        .end_trigger = plan.end_trigger});
}

void Conversation::SkipClick() { DialogCharacterHide(); }

void Conversation::SwitchDialogFrase() {
  if (!talk_) return;
  // Called through a copy, since the function may lead to a `Show` that overwrites the stored one
  // while it runs.
  if (const PhraseCallback location = talk_->plan.SwitchFrase) location(talk_->dialog_count_txt);
}

void Conversation::DialogCharacterHide() {
  const std::shared_ptr<Running> talk = talk_;
  // The flag is set before the end function runs, so a close called from inside it returns here
  // and the trigger fires once.
  if (!talk || std::exchange(talk->closing, true)) return;
  // Closed before it came on screen: its start's lock goes with the lock of the close below.
  hold.Drop();
  // Emptied before the end function runs, which may fill the list for the next conversation.
  // Figures named in both lists stay hidden below.
  const std::vector<std::string> figures = std::exchange(dialog_character_loc, {});

  ld.SoundVoice(kSoundOff);
  common_impl.VolumeFadingOff();
  ld_impl.SoundBackTheme(true);
  Invoke(talk->plan.end_trigger);

  // The end function may have started the next conversation, which then keeps the screen.
  const bool is_last = talk == talk_;
  if (is_last) {
    interface.DialogCharacterHide();
    scene[kClickArea].SetInput(false);
  }

  common_impl.LockRm(true);
  if (talk->plan.dlg_root_anim && talk->root.Exists()) {
    FadeOut(talk->root, kFadeTime, Ease::kLinear);
  } else {
    talk->lip_sync.FadeInStillMouth();
  }
  // On a timer: the end function may leave the room, where a fade would never finish.
  ld.StartTimer(kFadeTime, [this, talk] { EndTalk(talk); });

  for (const std::string& figure : figures) {
    const bool talks_on = std::ranges::find(dialog_character_loc, figure) != dialog_character_loc.end();
    if (scene[figure].Exists() && !talks_on) FadeIn(scene[figure], kFadeTime, Ease::kLinear);
  }
  // When another conversation has taken over, the HUD is left as that one has set it.
  if (is_last) ShowHudAroundTalk(talk->plan, true);
}

void Conversation::EndTalk(const std::shared_ptr<Running>& talk) {
  if (talk->plan.dlg_root_anim) DetachIfPresent(talk->root);
  common_impl.LockRm(false);
  talk->lip_sync.RemoveVideos();
  // A conversation that has been replaced clears away its own characters and videos, but the
  // buttons, the answer text and `talk_` belong to its successor.
  if (talk != talk_) return;
  ChoiceMenu(*this).ClearButtons();
  answer_text.clear();
  talk_.reset();
}

void Conversation::ShowHudAroundTalk(const ConversationPlan& plan, bool visible) {
  if (plan.interface_visible_rool) {
    std::visit([&](const auto& widgets) { ld.SetWidgetsVisible(widgets, visible); },
               *plan.interface_visible_rool);
  } else {
    common_impl.InterfaceSetVisible(visible);
  }
}

void Conversation::ShowDialogQuestions(int number_choice) {
  if (!talk_) return;
  // Without this, a press beside the buttons would move on to the next phrase with no question
  // chosen.
  scene[kClickArea].SetHandler(Event::kPress, {});
  continue_visible = frases.empty();
  modules.Find<IntDialogCharacterImpl>()->UpdateContinueLabel();

  std::vector<std::string> questions;
  for (const int question : frases) {
    // Takes the first `number_choice` entries: with `frases` {2, 5, 6} and 2, buttons 1 and 2 show
    // questions 2 and 5.
    if (std::ssize(questions) < number_choice) questions.push_back(talk_->TextId("question_", question));
  }
  ChoiceMenu(*this).SlideIn(questions);
}

void Conversation::ChoiceClk(int number_choice) {
  if (!talk_) return;
  common_impl.StopAllVoc();
  // Question and answer share a number: choice 2 of {2, 5, 6} gives the text "answer_5". The entry
  // is erased only after the slide, leaving {2, 6}.
  if (Offers(frases, number_choice)) answer_text = talk_->TextId("answer_", frases[number_choice - 1]);

  ChoiceMenu(*this).SlideOut([this, number_choice] {
    auto& panel = *modules.Find<IntDialogCharacter>();
    ContinueOnPress(scene[kClickArea], panel);
    if (Offers(frases, number_choice)) frases.erase(frases.begin() + number_choice - 1);
    continue_visible = frases.empty();
    modules.Find<IntDialogCharacterImpl>()->UpdateContinueLabel();
    // `true` makes `Show` keep the answer's text in place of the numbered phrase, though the
    // phrase count still goes up.
    panel.ContinueClick(true);
  });
}

void Conversation::ChangeCharactersCheck(const std::string& object_name, const std::string& current_room) {
  if (!talk_) return;
  for (const CharacterChange& change : kCharacterChanges) {
    // `Show` has already counted up, so this compares with the phrase about to appear.
    if (current_room == change.room && object_name == change.conversation &&
        talk_->dialog_count_txt == change.phrase) {
      ChangeCharacters(object_name, change.from, change.to);
    }
  }
}

void Conversation::ChangeCharacters(const std::string& object_name, const std::string& current_character,
                                    const std::string& new_character) {
  const std::string stem = "obj_" + GetObjectName(room.GetCurrent()) + "_" + object_name + "_";
  const auto resize = [](const Obj& character, float from, float to) {
    character.Animate(kScale, Tween(Vec2{from, from}, Vec2{to, to}, kFadeTime, Ease::kLinear));
  };
  // An empty name means that nobody is in front yet, so nobody shrinks back.
  if (!current_character.empty()) resize(scene[stem + current_character].SetZ(1), kSpeakerScale, 1);
  for (const std::string& character : scene[stem + "characters"].Children()) {
    // Tints the whole group, the new speaker included, so the line that gives the speaker its own
    // colour back must come after.
    scene[character].SetColor(kListenerTint);
  }
  resize(scene[stem + new_character].SetZ(kSpeakerDepth).SetColor({}), 1, kSpeakerScale);
}

}  // namespace sb
