/*
 * Runs a hunt for morphing objects, one quest after another, across several rooms. Each room
 * reports at Init, where presses and hint rows are set up, and at PreOpen, where the first room to
 * open also restores the saved quest. From then on a press goes through GetPartQuest, a fade and
 * CheckQuest, which either frees the input or moves on through StartNewQuest to the next quest or
 * the win. Steps marked done in the active progress are the record of finds; counts are taken from
 * them afresh. Init of the hunt has to come before that of its rooms, since it resets their count.
 */
#include "levels/levelsgm/morph_hunt.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "game/core/level_module.h"
#include "game/core/optional_modules.h"
#include "game/hubs.h"

namespace sb {
namespace {

constexpr char kParticles[] = "assets/levels/common/particle_collect";
constexpr float kFadeHold = 0.3f;
constexpr float kFadeEnd = 0.6f;
constexpr float kParticleLife = 1;
constexpr float kParticleDepth = 50;
constexpr float kLongestWake = 6;  // The latest an object wakes after its quest starts, in seconds.
constexpr char kMorphClip[] = "morph";

std::string ObjectKey(const std::string& quest, int number) { return quest + std::to_string(number); }

// "3perroom10" gives "3perroom" and 10.
std::pair<std::string, int> SplitKey(const std::string& key) {
  std::size_t digits = key.size();
  while (digits > 0 && std::isdigit(static_cast<unsigned char>(key[digits - 1]))) --digits;
  // A key without trailing digits gives number 0, which no placed object has, as they count from
  // 1.
  const std::string number = key.substr(digits);
  return {key.substr(0, digits), number.empty() ? 0 : std::stoi(number)};
}

}  // namespace

// Lists a step for each object placed, not for each one needed: a quest that places 8 objects and
// asks for 5 gives 8 steps.
std::vector<std::string> MorphHunt::StepsOf(const Names& names) {
  std::vector<std::string> steps;
  for (const Quest& quest : names.quests) {
    for (int n = 1; n <= quest.Placed(); ++n)
      steps.push_back("get_" + ObjectKey(quest.key, n) + names.suffix);
  }
  return steps;
}

Progress& MorphHunt::Run() const { return profile_state.Of(names_.type); }

bool MorphHunt::IsOwnRoom(const std::string& room_name) const {
  return std::ranges::find(names_.rooms, room_name) != names_.rooms.end();
}

const MorphHunt::Quest* MorphHunt::FindQuest(const std::string& quest) const {
  const auto found = std::ranges::find(names_.quests, quest, &Quest::key);
  return found == names_.quests.end() ? nullptr : &*found;
}

// Counts from 1. A name that is not in the table gives one more than the number of quests, as 4
// for a table of 3.
int MorphHunt::OrderOf(const std::string& quest) const {
  const auto found = std::ranges::find(names_.quests, quest, &Quest::key);
  return static_cast<int>(found - names_.quests.begin()) + 1;
}

void MorphHunt::Init() {
  room.Define(names_.module);
  rooms_built_ = 0;
  opened_.reset();
  current_.clear();
  won_ = false;
}

void MorphHunt::MorphRmInit(const std::string& room_name) {
  ++rooms_built_;
  const std::size_t suffix = names_.suffix.size();
  for (const std::string& child : scene[room_name].Children()) {
    if (!child.starts_with("anm_") || !child.ends_with(names_.suffix)) continue;
    // Cuts off the four characters of the prefix and the suffix: with a suffix of 3 characters, a
    // name of 17 leaves a key of 10.
    const std::string key = child.substr(4, child.size() - 4 - suffix);
    const auto split = SplitKey(key);
    const std::string quest = split.first;
    const int number = split.second;
    scene[Node(key)].SetInput(false);
    scene[child].SetInput(false);
    // The press is bound to the picture while the hint points to the node. Both start without
    // input here and get it back in MorphActivate.
    scene[Picture(key)].On(Event::kPress, [this, quest, number] { GetPartQuest(quest, number); });
    common_impl.hint[Step(key)] = {.type = HintType::kGet, .get_obj = Node(key), .room = room_name};
  }
  for (const std::string& child : scene[room_name].Children()) {
    if (!child.starts_with("grm_")) continue;
    scene[child]
        .On(Event::kPress, [this, child] { Gate_MDown(child); })
        .On(Event::kEnter, [this, child] { Gate_MEnter(child); })
        .On(Event::kLeave, [this, child] { Gate_MLeave(child); });
  }
  // The steps are added once, when the last room has been built. They go in front of the existing
  // names in quest order, and LoadCurQuest relies on that order to find the first unfinished
  // quest.
  if (rooms_built_ != static_cast<int>(names_.rooms.size())) return;
  const std::vector<std::string> steps = HuntSteps();
  game.progress_names.insert(game.progress_names.begin(), steps.begin(), steps.end());
}

void MorphHunt::MorphRmPreOpen(const std::string& room_name) {
  Run().common.extra.Set("cur_room", room_name);
  // Runs once after each Init, for whichever room opens first. The current room is set before
  // LoadCurQuest, because the panel update at its end asks which room is on screen.
  if (!opened_) {
    ShowHud();
    GetCurrentRoom();  // Checks the saved room once, before this room replaces it.
    current_ = room_name;
    opened_.emplace();
    LoadCurQuest();
    PanelEnable();
  }
  if (opened_->insert(room_name).second) {
    const std::size_t suffix = names_.suffix.size();
    for (const std::string& child : scene[room_name].Children()) {
      if (!child.starts_with("anm_") || !child.ends_with(names_.suffix)) continue;
      const Obj picture = scene[Picture(child.substr(4, child.size() - 4 - suffix))];
      const Vec2 drawn = picture.DrawSize();
      const float w = std::max(names_.least_side, std::round(drawn.x));
      const float h = std::max(names_.least_side, std::round(drawn.y));
      // Gives small drawings a press area of at least least_side each way, centred on the origin.
      // With a least side of 40, a drawing of 25.4 by 60.6 gets 40 by 61, starting at -20 and
      // -30.5.
      picture.SetInputRect(Rect{-w / 2, -h / 2, w, h});
    }
  }
  current_ = room_name;
  MorphGrayUpdate(Run().common.extra["cur_quest"].Text());
}

void MorphHunt::LoadCurQuest() {
  Progress& run = Run();
  // A missing or negative saved time restarts the timer from 0.
  RestoreTimer(std::max(0.f, run.common.time.value_or(0)));

  const std::size_t suffix = names_.suffix.size();
  std::optional<std::string> quest;
  for (const std::string& step : game.progress_names) {
    if (!step.starts_with("get_") || !step.ends_with(names_.suffix)) continue;
    const std::string key = step.substr(4, step.size() - 4 - suffix);
    // A step whose object no room places has nothing to show.
    if (!scene[Anim(key)].Exists()) continue;
    const bool done = cmn.ActiveProgress().IsDone(step);
    // Found objects are hidden. The rest stay visible but still and deaf to presses, those of
    // later quests too, until their quest wakes them.
    scene[Anim(key)].SetInput(false).SetPlaying(false).SetVisible(!done);
    scene[Node(key)].SetInput(false);
    // The first unfinished step decides the quest to resume, but the loop goes on, because every
    // object still has to be put in its state.
    if (!done && !quest) quest = SplitKey(key).first;
  }
  // Saved after the last find and before the win: nothing is left to wake, so the win follows now.
  if (!quest) return StartNewQuest(names_.win);
  const Quest* row = FindQuest(*quest);
  if (!row) return;
  ld.LogTrace(names_.module, ": quest ", *quest);
  // A quest of candidates may be complete with some of them unfound: the next one follows.
  if (FoundOf(*quest) >= row->objects) return StartNewQuest(row->next);
  const int activated = WakeQuest(*row, false);
  run.common.extra.Set("cur_quest", *quest);
  PanelQuestShown(PanelQuest(*quest), fmt::format("{}/{}", row->objects - activated, row->objects));
  PanelBar(OrderOf(PanelQuest(*quest)));
  MorphGrayUpdate(*quest);
}

// Wakes the objects not yet found and returns how many there were.
int MorphHunt::WakeQuest(const Quest& quest, bool /*starting*/) {
  int activated = 0;
  for (int n = 1; n <= quest.Placed(); ++n) {
    if (cmn.ActiveProgress().IsDone(Step(ObjectKey(quest.key, n)))) continue;
    MorphActivate(ObjectKey(quest.key, n));
    ++activated;
  }
  return activated;
}

void MorphHunt::MorphActivate(const std::string& key) {
  scene[Node(key)].SetInput(true);
  const auto* cheater = modules.Find<CheatPanel>();
  // A random wait of up to 6 seconds keeps the objects from starting to morph together and giving
  // themselves away at once; the cheat panel can remove it.
  const float delay = cheater && cheater->IsLdCheater() ? 0 : engine.random.Real(0, kLongestWake);
  const Obj anim = scene[Anim(key)];
  const Obj picture = scene[Picture(key)];
  const bool plays = names_.picture_plays;
  // The angle goes from 0 to 0, so nothing turns: the animation serves only as a timer. The node
  // took input above without waiting, so hints and the panel count the object as awake before it
  // can be pressed.
  anim.Animate(Prop::kAng, {{0, Ease::kLinear, 0}, {delay, Ease::kLinear, 0}}, [anim, picture, plays] {
    anim.SetInput(true).SetVisible(true).LoopClip(kMorphClip);
    picture.SetInput(true).SetVisible(true);
    if (plays) picture.SetPlaying(true);
  });
}

int MorphHunt::FoundOf(const std::string& quest) const {
  const Quest* row = FindQuest(quest);
  int found = 0;
  for (int n = 1; row && n <= row->Placed(); ++n)
    found += cmn.ActiveProgress().IsDone(Step(ObjectKey(quest, n)));
  return found;
}

void MorphHunt::GetPartQuest(const std::string& quest, int number) {
  const std::string key = ObjectKey(quest, number);
  // A find that is already counted, one after the win, or one out of the object's catchable moment
  // changes nothing.
  if (won_ || cmn.ActiveProgress().IsDone(Step(key)) || !Catchable(key) || !common_impl.Lock(true)) return;
  // Marked before the fade, so the counts below and in CheckQuest already include this find.
  cmn.SetEventDone(Step(key));
  const Quest* row = FindQuest(quest);
  if (row)
    PanelQuestShown(PanelQuest(quest),
                    fmt::format("{}/{}", std::min(FoundOf(quest), row->objects), row->objects));
  ld.SoundSfx(names_.find_sound);
  const Obj anim = scene[Anim(key)];
  anim.SetInput(false);
  scene[Node(key)].SetInput(false);
  const std::string fx = "fx_item_name_collect_" + Anim(key);
  const Obj particles = scene.Create(fx, ObjectKind::kParticles, GetCurrentRoom());
  particles.SetRes(kParticles)
      .SetPos(scene[Node(key)].PosIn(GetCurrentRoom()))
      .SetInput(false)
      .SetZ(kParticleDepth);
  particles.Set(Prop::kBlendMode, kBlendAdditive).SetPlaying(true);
  anim.Animate(Prop::kAlpha,
               {{0, Ease::kLinear, 1}, {kFadeHold, Ease::kLinear, 1}, {kFadeEnd, Ease::kLinear, 0}},
               [this, anim, particles, quest] {
                 // The particles outlast the fade by kParticleLife, here 1 second, and are then
                 // deleted, so finds do not pile up nodes in the room.
                 ld.StartTimer(kParticleLife, [particles] { particles.Delete(); });
                 anim.SetAlpha(1).SetVisible(false);
                 CheckQuest(quest);
               });
  // A find that completes its quest leaves the panel to the next quest, which follows once it has faded.
  if (!row || FoundOf(quest) < row->objects) MorphGrayUpdate(quest);
}

void MorphHunt::CheckQuest(const std::string& quest) {
  const Quest* row = FindQuest(quest);
  // The lock stays held on this path; StartNewQuest or Win takes care of it.
  if (row && FoundOf(quest) >= row->objects) return StartNewQuest(row->next);
  common_impl.Lock(false);
}

void MorphHunt::StartNewQuest(const std::string& quest) {
  // The win's name stands at the end of the chain of next quests and is tested before the table is
  // searched.
  if (quest == names_.win) return Win();
  // Released before the lookup, so a name that is not in the table cannot leave the input locked.
  common_impl.Lock(false);
  const Quest* row = FindQuest(quest);
  if (!row) return;
  Run().common.extra.Set("cur_quest", quest);
  const int activated = WakeQuest(*row, true);
  if (auto* level = modules.Find<LevelModule>(names_.level)) level->OfferTutorial("tutorial_prgbar");
  PanelAdvance({});
  PanelQuestShown(PanelQuest(quest), fmt::format("{}/{}", row->objects - activated, row->objects));
  MorphGrayUpdate(quest);
}

void MorphHunt::Win() {
  // Both a last find and a restored save can lead here, and won_ lets the ending run only once
  // until the next Init.
  if (std::exchange(won_, true)) return;
  // Input stays locked until the win's last step has played.
  common_impl.Lock(true);
  // The time and the flags are written first, so that RecordWin gets a finished run.
  Progress& run = Run();
  if (HasPanel()) run.common.time = PanelTime();
  run.common.gamewin = true;
  run.common.gamestart = false;
  RecordWin(run);
  if (!HasPanel()) {
    common_impl.Lock(false);
    return common_impl.ReturnToExtras();
  }
  PanelQuestShown(std::nullopt, "");
  // The panel closes from the callback of its last advance. A hunt without a panel has left above,
  // straight to the extras.
  PanelAdvance([this] {
    common_impl.Lock(false);
    PanelClose();
  });
}

// Collects the quest's objects that are awake in the room on screen and hands them to the panel,
// which is greyed when there are none. It works from the hint rows made in MorphRmInit and takes
// the input of a row's node as the sign of being awake.
void MorphHunt::MorphGrayUpdate(const std::string& quest) {
  const std::string prefix = "get_" + PanelQuest(quest);
  const std::string here = GetCurrentRoom();
  const std::size_t suffix = names_.suffix.size();
  std::vector<std::string> awake;
  for (const auto& [step, row] : common_impl.hint) {
    if (row.room != here || !step.starts_with(prefix) || !step.ends_with(names_.suffix)) continue;
    const Obj target = scene[row.get_obj];
    if (target.Exists() && target.Input()) awake.push_back(Picture(step.substr(4, step.size() - 4 - suffix)));
  }
  PanelGray(awake.empty());
  PanelLookFor(awake);
}

// Records the room in two places: GetCurrentRoom reads currentroom back after a restart, and
// cur_room is also written whenever a room opens.
void MorphHunt::GotoRoom(const std::string& room_name) {
  common.GotoRoom(room_name, {.dontsave = true});
  Progress& run = Run();
  run.common.extra.Set("cur_room", room_name);
  run.common.currentroom = room_name;
  current_ = room_name;
}

std::string MorphHunt::GetCurrentRoom() const {
  if (current_.empty()) {
    const std::string saved = Run().common.currentroom;
    // The name comes from the record: only the game's own rooms pass.
    current_ = IsOwnRoom(saved) ? saved : names_.start_room;
    // An empty name just means no room was saved and passes without a word. An unknown one is
    // replaced in the record, so its warning is not repeated.
    if (!saved.empty() && !IsOwnRoom(saved)) {
      engine.log.Trace("WARNING: there is no hunt room " + saved);
      Run().common.currentroom = current_;
    }
  }
  return current_;
}

// The target room is built from a part of the gate's name, and a gate to a room outside this hunt
// does nothing.
void MorphHunt::Gate_MDown(const std::string& gate) {
  const std::string target = "rm_" + NamePart(gate, 3);
  if (IsOwnRoom(target)) GotoRoom(target);
}

void MorphHunt::Gate_MEnter(const std::string& gate) {
  common_impl.PopupShow(GatePopup(NamePart(gate, 3)));
  if (const Obj focus = scene[gate + "_focus"]; focus.Exists())
    focus.AnimateTo(Prop::kAlpha, 1, std::sqrt(std::max(0.f, 1 - focus.Alpha())) / 3, Ease::kOut);
  ld.ShCur(CURSOR_UP);
}

void MorphHunt::Gate_MLeave(const std::string& gate) {
  common_impl.PopupHide();
  ld.ShCur(CURSOR_DEFAULT);
  if (const Obj focus = scene[gate + "_focus"]; focus.Exists())
    focus.AnimateTo(Prop::kAlpha, 0, focus.Alpha(), Ease::kOut);
}

}  // namespace sb
