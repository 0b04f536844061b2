#include "levels/levelsgm/rm_mastersgm/hunt.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "game/core/level_module.h"
#include "game/core/optional_modules.h"
#include "game/extras/int_panelsgm.h"
#include "game/hubs.h"

namespace sb {
namespace {

constexpr char kWin[] = "winsgm";
constexpr char kLast[] = "last";
constexpr char kLastAlt[] = "lastalt";
constexpr char kParticles[] = "assets/levels/common/particle_collect";
constexpr float kFadeHold = 0.3f;
constexpr float kFadeEnd = 0.6f;
constexpr float kParticleLife = 1;
constexpr float kParticleDepth = 50;
constexpr float kLeastSide = 100;
constexpr char kMorphClip[] = "morph";

std::string MorphAnim(const std::string& key) { return "anm_" + key + "sgm"; }
std::string MorphNode(const std::string& key) { return "obj_" + key + "sgm"; }
std::string MorphPicture(const std::string& key) { return "spr_" + key + "sgm"; }
std::string HuntStep(const std::string& key) { return "get_" + key + "sgm"; }
std::string ObjectKey(const std::string& quest, int number) { return quest + std::to_string(number); }

// "3perroom10" gives "3perroom" and 10.
std::pair<std::string, int> SplitKey(const std::string& key) {
  std::size_t digits = key.size();
  while (digits > 0 && std::isdigit(static_cast<unsigned char>(key[digits - 1]))) --digits;
  const std::string number = key.substr(digits);
  return {key.substr(0, digits), number.empty() ? 0 : std::stoi(number)};
}

// "get_3perroom10sgm" belongs to "3perroom".
std::string QuestOfStep(const std::string& step) {
  return SplitKey(step.substr(4, step.size() - 4 - 3)).first;
}

}  // namespace

const std::vector<Hunt::Quest>& Hunt::Quests() {
  static const std::vector<Quest> quests = {{"1perroom", 4, "2perroom"},  {"2perroom", 8, "3perroom"},
                                            {"3perroom", 12, "4perroom"}, {"4perroom", 16, "5perroom"},
                                            {"5perroom", 20, kLast},      {kLast, 1, kWin},
                                            {kLastAlt, 1, kWin}};
  return quests;
}

std::vector<std::string> Hunt::Steps() {
  std::vector<std::string> steps;
  for (const Quest& quest : Quests()) {
    for (int n = 1; n <= quest.objects; ++n) steps.push_back(HuntStep(ObjectKey(quest.key, n)));
  }
  return steps;
}

bool Hunt::IsHuntRoom(const std::string& room_name) {
  return room_name == "rm_entrypointsgm" || room_name == "rm_outsideentrancesgm" ||
         room_name == "rm_mayorsofficesgm" || room_name == "rm_townparksgm";
}

const Hunt::Quest* Hunt::FindQuest(const std::string& quest) {
  const auto& quests = Quests();
  const auto found = std::ranges::find(quests, quest, [](const Quest& row) { return std::string(row.key); });
  return found == quests.end() ? nullptr : &*found;
}

std::string Hunt::PanelQuest(const std::string& quest) { return quest == kLastAlt ? kLast : quest; }

void Hunt::Init() {
  room.Define(kName);
  rooms_built_ = 0;
  opened_.reset();
  current_.clear();
  won_ = false;
}

void Hunt::MorphRmInit(const std::string& room_name) {
  ++rooms_built_;
  for (const std::string& child : scene[room_name].Children()) {
    if (!child.starts_with("anm_") || !child.ends_with("sgm")) continue;
    const std::string key = child.substr(4, child.size() - 4 - 3);
    const auto [quest, number] = SplitKey(key);
    scene[MorphNode(key)].SetInput(false);
    scene[child].SetInput(false);
    scene[MorphPicture(key)].On(Event::kPress, [this, quest, number] { GetPartQuest(quest, number); });
    common_impl.hint[HuntStep(key)] = {.type = HintType::kGet, .get_obj = MorphNode(key), .room = room_name};
  }
  for (const std::string& child : scene[room_name].Children()) {
    if (!child.starts_with("grm_")) continue;
    scene[child]
        .On(Event::kPress, [this, child] { Gate_MDown(child); })
        .On(Event::kEnter, [this, child] { Gate_MEnter(child); })
        .On(Event::kLeave, [this, child] { Gate_MLeave(child); });
  }
  if (rooms_built_ != kRooms) return;
  const std::vector<std::string> steps = Steps();
  game.progress_names.insert(game.progress_names.begin(), steps.begin(), steps.end());
}

void Hunt::MorphRmPreOpen(const std::string& room_name) {
  Progress& sgm = profile_state.Of(ProgressType::kSgm);
  sgm.common.extra.Set("cur_room", room_name);
  if (!opened_) {
    ld.SoundTheme(nullptr);
    interface.WidgetSetVisible(InterfaceWidget_BtnHint, true);
    interface.WidgetSetVisible(InterfaceWidget_Panelsgm, true);
    current_ = room_name;
    opened_.emplace();
    LoadCurQuest();
    if (auto* panel = modules.Find<IntPanelsgm>()) panel->Enabled(true);
  }
  if (opened_->insert(room_name).second) {
    for (const std::string& child : scene[room_name].Children()) {
      if (!child.starts_with("anm_") || !child.ends_with("sgm")) continue;
      const Obj picture = scene[MorphPicture(child.substr(4, child.size() - 7))];
      const Vec2 drawn = picture.DrawSize();
      const float w = std::max(kLeastSide, std::round(drawn.x));
      const float h = std::max(kLeastSide, std::round(drawn.y));
      picture.SetInputRect(Rect{-w / 2, -h / 2, w, h});
    }
  }
  current_ = room_name;
  MorphGrayUpdate(sgm.common.extra["cur_quest"].Text());
}

void Hunt::LoadCurQuest() {
  Progress& sgm = profile_state.Of(ProgressType::kSgm);
  auto* panel = modules.Find<IntPanelsgm>();
  const float time = std::max(0.f, sgm.common.time.value_or(0));
  if (panel && time >= IntPanelsgm::kTimeCap) {
    panel->HoldTimer(IntPanelsgm::kTimeCap);
  } else if (panel) {
    panel->StartTimer(time);
  }

  std::optional<std::string> quest;
  for (const std::string& step : game.progress_names) {
    if (!step.starts_with("get_")) continue;
    const std::string key = step.substr(4, step.size() - 7);
    const bool done = cmn.ActiveProgress().IsDone(step);
    scene[MorphAnim(key)].SetInput(false).SetPlaying(false).SetVisible(!done);
    scene[MorphNode(key)].SetInput(false);
    if (!done && !quest) quest = QuestOfStep(step);
  }
  // Saved after the last find and before the win: nothing is left to wake, so the win follows now.
  if (!quest) return StartNewQuest(kWin);
  const Quest* row = FindQuest(*quest);
  if (!row) return;
  int activated = 0;
  for (int n = 1; n <= row->objects; ++n) {
    if (cmn.ActiveProgress().IsDone(HuntStep(ObjectKey(*quest, n)))) continue;
    MorphActivate(ObjectKey(*quest, n));
    ++activated;
  }
  sgm.common.extra.Set("cur_quest", *quest);
  if (panel) {
    panel->SetCurQuest(PanelQuest(*quest), fmt::format("{}/{}", row->objects - activated, row->objects));
    const auto order =
        std::ranges::find(Quests(), PanelQuest(*quest), [](const Quest& q) { return std::string(q.key); });
    panel->SetPrgBar(static_cast<int>(order - Quests().begin()) + 1);
  }
  MorphGrayUpdate(*quest);
}

void Hunt::MorphActivate(const std::string& key) {
  scene[MorphNode(key)].SetInput(true);
  const auto* cheater = modules.Find<CheatPanel>();
  const float delay = cheater && cheater->IsLdCheater() ? 0 : engine.random.Real(0, kLongestWake);
  const Obj anim = scene[MorphAnim(key)];
  anim.Animate(Prop::kAng, {{0, Ease::kLinear, 0}, {delay, Ease::kLinear, 0}}, [this, key, anim] {
    anim.SetInput(true).SetVisible(true).LoopClip(kMorphClip);
    scene[MorphPicture(key)].SetInput(true).SetVisible(true);
  });
}

int Hunt::FoundOf(const std::string& quest) const {
  const Quest* row = FindQuest(quest);
  int found = 0;
  for (int n = 1; row && n <= row->objects; ++n)
    found += cmn.ActiveProgress().IsDone(HuntStep(ObjectKey(quest, n)));
  return found;
}

void Hunt::GetPartQuest(const std::string& quest, int number) {
  const std::string key = ObjectKey(quest, number);
  // A find that is already counted, or one after the win, changes nothing.
  if (won_ || cmn.ActiveProgress().IsDone(HuntStep(key)) || !common_impl.Lock(true)) return;
  cmn.SetEventDone(HuntStep(key));
  if (auto* panel = modules.Find<IntPanelsgm>(); panel && FindQuest(quest)) {
    panel->SetCurQuest(PanelQuest(quest), fmt::format("{}/{}", FoundOf(quest), FindQuest(quest)->objects));
  }
  ld.SoundSfx("reserved/aud_get_collectibles");
  const Obj anim = scene[MorphAnim(key)];
  anim.SetInput(false);
  scene[MorphNode(key)].SetInput(false);
  const std::string fx = "fx_item_name_collect_" + MorphAnim(key);
  const Obj particles = scene.Create(fx, ObjectKind::kParticles, GetCurrentRoom());
  particles.SetRes(kParticles)
      .SetPos(scene[MorphNode(key)].PosIn(GetCurrentRoom()))
      .SetInput(false)
      .SetZ(kParticleDepth);
  particles.Set(Prop::kBlendMode, kBlendAdditive).SetPlaying(true);
  anim.Animate(Prop::kAlpha,
               {{0, Ease::kLinear, 1}, {kFadeHold, Ease::kLinear, 1}, {kFadeEnd, Ease::kLinear, 0}},
               [this, anim, particles, quest] {
                 ld.StartTimer(kParticleLife, [particles] { particles.Delete(); });
                 anim.SetAlpha(1).SetVisible(false);
                 CheckQuest(quest);
               });
  MorphGrayUpdate(quest);
}

void Hunt::CheckQuest(const std::string& quest) {
  const Quest* row = FindQuest(quest);
  if (row && FoundOf(quest) >= row->objects) return StartNewQuest(row->next);
  common_impl.Lock(false);
}

void Hunt::StartNewQuest(const std::string& quest) {
  if (quest == kWin) return Win();
  common_impl.Lock(false);
  const Quest* row = FindQuest(quest);
  if (!row) return;
  profile_state.Of(ProgressType::kSgm).common.extra.Set("cur_quest", quest);
  int activated = 0;
  if (quest == kLast) {
    // The final object is never in the room where the player stands.
    const auto last = common_impl.hint.find(HuntStep(ObjectKey(kLast, 1)));
    const bool here = last != common_impl.hint.end() && last->second.room == GetCurrentRoom();
    cmn.SetEventDone(HuntStep(ObjectKey(here ? kLast : kLastAlt, 1)));
    MorphActivate(ObjectKey(here ? kLastAlt : kLast, 1));
    activated = 1;
  } else {
    for (int n = 1; n <= row->objects; ++n) {
      if (cmn.ActiveProgress().IsDone(HuntStep(ObjectKey(quest, n)))) continue;
      MorphActivate(ObjectKey(quest, n));
      ++activated;
    }
  }
  if (auto* level = modules.Find<LevelModule>(ChapterOf(ProgressType::kSgm)))
    level->OfferTutorial("tutorial_prgbar");
  if (auto* panel = modules.Find<IntPanelsgm>()) {
    panel->AnimPrgBar();
    panel->SetCurQuest(PanelQuest(quest), fmt::format("{}/{}", row->objects - activated, row->objects));
  }
  MorphGrayUpdate(quest);
}

void Hunt::Win() {
  if (std::exchange(won_, true)) return;
  common_impl.Lock(true);
  auto* panel = modules.Find<IntPanelsgm>();
  Progress& sgm = profile_state.Of(ProgressType::kSgm);
  if (panel) sgm.common.time = panel->GetTime();
  sgm.common.gamewin = true;
  sgm.common.gamestart = false;
  profile_state.Of(ProgressType::kScr).common.extra.Set("ShowTime", true);
  for (const std::string& step : game.progress_names) {
    if (step.starts_with("get_")) sgm.steps[step].done = false;
  }
  if (!panel) {
    common_impl.Lock(false);
    return common_impl.ReturnToExtras();
  }
  panel->SetCurQuest(std::nullopt);
  panel->AnimPrgBar([this, panel] {
    common_impl.Lock(false);
    panel->MouseDownClose();
  });
}

void Hunt::MorphGrayUpdate(const std::string& quest) {
  const std::string prefix = "get_" + PanelQuest(quest);
  const std::string here = GetCurrentRoom();
  bool colour = false;
  for (const auto& [step, row] : common_impl.hint) {
    if (row.room != here || !step.starts_with(prefix)) continue;
    const Obj target = scene[row.get_obj];
    colour = colour || (target.Exists() && target.Input());
  }
  if (auto* panel = modules.Find<IntPanelsgm>()) panel->SetCurQuestGray(!colour);
}

void Hunt::GotoRoom(const std::string& room_name) {
  common.GotoRoom(room_name, {.dontsave = true});
  Progress& sgm = profile_state.Of(ProgressType::kSgm);
  sgm.common.extra.Set("cur_room", room_name);
  sgm.common.currentroom = room_name;
  current_ = room_name;
}

std::string Hunt::GetCurrentRoom() const {
  if (current_.empty()) {
    const std::string saved = profile_state.Of(ProgressType::kSgm).common.currentroom;
    current_ = IsHuntRoom(saved) ? saved : kStartRoom;
  }
  return current_;
}

void Hunt::Gate_MDown(const std::string& gate) {
  const std::string target = "rm_" + NamePart(gate, 3);
  if (IsHuntRoom(target)) GotoRoom(target);
}

void Hunt::Gate_MEnter(const std::string& gate) {
  common_impl.PopupShow(NamePart(gate, 3));
  if (const Obj focus = scene[gate + "_focus"]; focus.Exists())
    focus.AnimateTo(Prop::kAlpha, 1, std::sqrt(std::max(0.f, 1 - focus.Alpha())) / 3, Ease::kOut);
  ld.ShCur(CURSOR_UP);
}

void Hunt::Gate_MLeave(const std::string& gate) {
  common_impl.PopupHide();
  ld.ShCur(CURSOR_DEFAULT);
  if (const Obj focus = scene[gate + "_focus"]; focus.Exists())
    focus.AnimateTo(Prop::kAlpha, 0, focus.Alpha(), Ease::kOut);
}

}  // namespace sb
