#include "game/devtools/cheater/debug_functions.h"

#include <fmt/format.h>
#include <algorithm>

#include "game/devtools/cheater/cheater.h"
#include "game/devtools/cheater/scene_walk.h"
#include "game/hubs.h"

namespace sb {
namespace {

constexpr char kCornerButton[] = "spr_cheater_but";
constexpr char kRowsParent[] = "obj_cheater_but";
constexpr char kCounterText[] = "txt_cheater_text_for_copy";
constexpr char kBrakeTimer[] = "tmr_FPS_lower";
constexpr char kFont[] = "assets/shared/cheater/arial";
constexpr char kSquare[] = "assets/shared/cheater/editor_back";
constexpr float kRowsDepth = 999;
constexpr float kTimeWarpSpeed = 2.5f;
constexpr int kBrakeIterations = 4'999'999;
constexpr float kBackingHeight = 0.32f;

}  // namespace

void DebugFunctions::DunmarrowInit() {
  // Ends a time warp, a slow motion or a test bot's speed left from the level before.
  if (engine.Speed() != 1) engine.SetSpeed(1);
  panel_.runner.ClearInGameDoneOrder();
  entries_.clear();
  scene[kCornerButton]
      .On(Event::kPress, [this] { DunmarrowListShow(); })
      .On(Event::kEnter, [this] { ld.ShCur(CURSOR_HAND); })
      .On(Event::kLeave, [this] { ld.ShCur(CURSOR_DEFAULT); });
  scene[kRowsParent].SetInput(true).SetZ(kRowsDepth);
  panel_.sound_helper.SoundhelperInit();

  DunmarrowListAdd("FPS_lower", "вкл/выкл жесточайшие тормоза)", [this] { FPS_lower(); });
  DunmarrowListAdd("TimeWarp", "ускоритель времени", [this] { TimeWarp(); });
  DunmarrowListAdd("ChangeFontForScreenObjs", "Меняет все тексты на экране на имя шрифта",
                   [this] { panel_.sound_helper.ChangeFontForScreenObjs(); });
  DunmarrowListAdd("DisableFX_ALL", "выключает visible всех fx,pfx,gfx.grm.gho,gmg,gzz",
                   [this] { DisableFX(true); });
  DunmarrowListAdd("DisableFX_GFX_ONLY", "выключает visible gfx,grm,gho,gmg,gzz",
                   [this] { DisableFX(false); });
  DunmarrowListAdd("Show_count_ho_without_hint", "показать счетчик",
                   [this] { ShowCounter("ho_without_hint", "ho wh"); });
  DunmarrowListAdd("Show_count_mg_without_skip", "показать счетчик",
                   [this] { ShowCounter("mg_without_skip", "mg ws"); });
  DunmarrowListAdd("Show_Global_Vars", "вывод переменных из массиве _G", [this] { Show_Global_Vars(); });
  DunmarrowListAdd("Show_SmartHint", "вывод переменных связанных с смартхинт", [this] { Show_SmartHint(); });
  DunmarrowListAdd("Get_all_puzzles", "взять все пазлы", [this] { SetPuzzles(true); });
  DunmarrowListAdd("Reset_all_puzzles", "сбросить все пазлы", [this] { SetPuzzles(false); });
  DunmarrowListAdd("Get_all_collectibles", "взять все коллектиблс", [this] { SetCollectibles(true); });
  DunmarrowListAdd("Reset_all_collectibles", "сбросить все коллектиблс", [this] { SetCollectibles(false); });
  DunmarrowListAdd("GoToPuzzleRoom", "перейти в комнату с паззлами",
                   [this] { GoToExtrasScreen("rm_screensaver", "puzzle"); });
  DunmarrowListAdd("GoToCollectiblesRoom", "перейти в комнату c картами",
                   [this] { GoToExtrasScreen("rm_collectibles", "morphing"); });
  DunmarrowListAdd("GoToAchivementRoom", "перейти в комнату с ачивками",
                   [this] { GoToExtrasScreen("rm_achievements", "achievement"); });
  DunmarrowListAdd("ShowCollecttiblesListInRoom", "показывает список колектаблзов для локации и зз в ней",
                   [this] { ShowCollecttiblesListInRoom(); });
  DunmarrowListAdd("ShowMgsListInLevel", "показывает список мг/ммг с указанием комнаты",
                   [this] { ShowMgsListInLevel(); });
}

void DebugFunctions::DunmarrowListAdd(const std::string& name, const std::string& description,
                                      std::function<void()> run) {
  entries_.push_back({name, description, std::move(run)});
  const int number = static_cast<int>(entries_.size());
  const Obj corner = scene[kCornerButton];
  const float h = corner.DrawSize().y * corner.Scale().y;
  const float w = corner.DrawSize().x * corner.Scale().x;
  const Obj row = scene.Create(RowName(name), ObjectKind::kNode, kRowsParent);
  const Obj text = scene.Create("txt_" + row.Name(), ObjectKind::kText, row.Name());
  row.SetVisible(false).SetInput(false).SetScale(1).SetPos({-w / 2, static_cast<float>(number) * h});
  row.On(Event::kPress, [this, number] { Run(number); })
      .On(Event::kEnter,
          [this, text] {
            ld.ShCur(CURSOR_HAND);
            text.SetColor({1, 0, 1});
          })
      .On(Event::kLeave, [this, text] {
        ld.ShCur(CURSOR_DEFAULT);
        text.SetColor({1, 1, 1});
      });
  text.Set({{Prop::kFont, std::string(kFont)}})
      .SetAlign(TextAlign::kStart)
      .SetInput(false)
      .SetLiteralText(std::to_string(number) + ") " + name +
                      (description.empty() ? "" : " >> " + description));
  const Vec2 size = text.DrawSize();
  scene.Create("spr_back_" + row.Name(), ObjectKind::kSprite, row.Name())
      .SetRes(kSquare)
      .SetInput(false)
      .SetZ(-1)
      .SetX(size.x / 2)
      .SetScale({size.x / 2, kBackingHeight * size.y})
      .SetColor({0, 0, 0});
  row.SetInputRect(Rect{0, -h / 2, size.x, h});
}

void DebugFunctions::DunmarrowListShow() {
  for (const Entry& entry : entries_) {
    const Obj row = scene[RowName(entry.name)];
    const bool show = !row.Visible();
    row.SetVisible(show).SetInput(show);
  }
}

void DebugFunctions::DunmarrowListInteractable(bool on) {
  for (const Entry& entry : entries_) scene[RowName(entry.name)].SetVisible(on).SetInput(on);
  scene["cheater_close"].SetInput(on);
}

void DebugFunctions::DunmarrowListShowOrHide() {
  if (entries_.empty()) return;
  const bool hidden = !scene[RowName(entries_.front().name)].Visible();
  if (hidden) panel_.lists.Close();
  DunmarrowListInteractable(hidden);
}

void DebugFunctions::Run(int number) {
  if (number < 1 || number > static_cast<int>(entries_.size())) return;
  const std::function<void()> run = entries_[number - 1].run;
  run();
}

void DebugFunctions::FPS_lower() {
  fps_lower_on = !fps_lower_on;
  if (fps_lower_on) FpsLowerPass();
}

void DebugFunctions::FpsLowerPass() {
  if (!fps_lower_on || scene[kBrakeTimer].Exists()) return;
  // Volatile, so that the busy work is done and not folded away: the slowness is the point.
  volatile int sum = 0;
  for (int i = 0; i < kBrakeIterations; ++i) sum = sum + i % 7;
  ld.StartTimer(kBrakeTimer, 0.f, [this] { FpsLowerPass(); });
}

void DebugFunctions::TimeWarp() {
  time_warp_on = !time_warp_on;
  engine.SetSpeed(time_warp_on ? kTimeWarpSpeed : 1);
}

void DebugFunctions::DisableFX(bool with_effects) {
  engine.log.Trace(">>>> DisableFX_ALL");
  WalkScene(scene, kLevelRoot, engine.log, [with_effects](const Obj& object) {
    const std::string& name = object.Name();
    const bool gate = name.starts_with("gfx_") || name.starts_with("grm_") || name.starts_with("gmg_") ||
                      name.starts_with("gho_") || name.starts_with("gzz_");
    const bool effect = name.starts_with("fx_") || name.starts_with("pfx_");
    if (gate || (with_effects && effect)) object.SetVisible(false);
  });
  engine.log.Trace("<<<< DisableFX_ALL");
}

void DebugFunctions::ShowCounter(const std::string& key, const std::string& tag) {
  const AchievementsRecord& record = profile_state.achievements;
  const auto number = [](const auto& map, const std::string& name) -> std::string {
    const auto found = map.find(name);
    if (found == map.end()) return "nil";
    if constexpr (std::is_same_v<std::decay_t<decltype(found->second)>, int>) {
      return std::to_string(found->second);
    } else {
      return std::to_string(found->second.count);
    }
  };
  const auto data = record.data.find(key);
  const std::string inner =
      data == record.data.end() || !data->second.counter ? "nil" : std::to_string(*data->second.counter);
  const std::string text = tag + ":all " + number(record.counter, key) + "." + inner + ",std " +
                           number(record.counter_std, key) + ",ext " + number(record.counter_ext, key);
  scene[kCounterText].SetVisible(true).SetLiteralText(text).Animate(
      Prop::kAlpha,
      {{0, Ease::kLinear, 0}, {0.2, Ease::kIn, 1}, {3, Ease::kLinear, 1}, {4, Ease::kLinear, 0}});
}

void DebugFunctions::Show_Global_Vars() {
  std::vector<std::string> names = {
      "cmn",     "common", "common_impl", "game", "interface", "interface_impl", "ld",
      "ld_impl", "port",   "port_common", "prg",  "room",      "subroom",        "cheater"};
  for (const std::string& place : game.room_names) {
    if (modules.Find(place)) names.push_back(place);
  }
  if (modules.Find(TestBot::kName)) names.push_back(TestBot::kName);
  std::ranges::sort(names);
  std::string dump;
  for (std::size_t i = 0; i < names.size(); ++i) dump += fmt::format("\n{} => {}", i + 1, names[i]);
  engine.log.Trace(dump);
}

void DebugFunctions::Show_SmartHint() {
  std::string steps = "ld_impl.smart_hint";
  for (const auto& [place, open] : ld_impl.smart_hint) {
    steps += "\n" + place + " ::";
    for (std::size_t i = 0; i < open.size(); ++i) steps += fmt::format("\n\t{} => {}", i + 1, open[i]);
  }
  engine.log.Trace(steps);
  std::string links = "ld_impl.smart_hint_connections";
  for (const auto& [place, owner] : ld_impl.smart_hint_connections.owner)
    links += "\n" + place + " => " + owner;
  for (const auto& [place, linked] : ld_impl.smart_hint_connections.links) {
    links += "\n" + place + " ::";
    for (std::size_t i = 0; i < linked.size(); ++i) links += fmt::format("\n\t{} => {}", i + 1, linked[i]);
  }
  engine.log.Trace(links);
}

void DebugFunctions::SetPuzzles(bool found) { profile_state.achievements.puzzle.fill(found); }
void DebugFunctions::SetCollectibles(bool found) { profile_state.achievements.miniature.fill(found); }
void DebugFunctions::SetCards(bool found) {
  std::vector<bool>& cards = profile_state.achievements.card;
  std::fill(cards.begin(), cards.end(), found);
}

void DebugFunctions::GoToExtrasScreen(const std::string& menu_room, const std::string& kind) {
  if (common.is_inmenunow) return cmn.GotoRoom(menu_room);
  common_impl.PanelNotification_Click(kind);
}

void DebugFunctions::ShowCollecttiblesListInRoom() {
  struct Found {
    std::string room, zone, name;
  };
  const std::string here = common.GetCurrentRoom();
  std::vector<Found> found;
  const auto rows_of = [&](const std::string& zone) {
    for (const char* kind : {"card", "puzzle"}) {
      const std::vector<bool> taken = std::string(kind) == "card"
                                          ? profile_state.achievements.card
                                          : std::vector<bool>(profile_state.achievements.puzzle.begin(),
                                                              profile_state.achievements.puzzle.end());
      for (int n = 1;; ++n) {
        const std::string name = kind + std::to_string(n);
        const HintEntry* row = common_impl.FindHint(name);
        if (!row) break;
        const bool is_taken = n <= static_cast<int>(taken.size()) && taken[n - 1];
        if (row->room == here && row->zz == zone && !is_taken) found.push_back({here, zone, name});
      }
    }
  };
  rows_of("");
  for (const std::string& child : scene[here].Children()) {
    if (child.starts_with("anm_morphcollect_")) found.push_back({here, "", child});
  }
  for (const std::string& zone : ld_impl.SmartHint_GetZzListInRoom(here)) rows_of(zone);
  std::string line = "\nShowCollecttiblesListInRoom >>\n\n";
  for (std::size_t i = 0; i < found.size(); ++i)
    line += fmt::format("{} >> {} >> {} >> {} \n", i + 1, found[i].room, found[i].zone, found[i].name);
  engine.log.Trace(line);
}

void DebugFunctions::ShowMgsListInLevel() {
  for (const std::string& step : game.progress_names) {
    const HintEntry* row = common_impl.FindHint(step);
    if (!step.starts_with("win_") || !row || row->zz.starts_with("ho_")) continue;
    engine.log.Trace(step + "; " + row->room + "; " + (row->zz.empty() ? "" : row->zz + "; "));
    engine.log.Trace(engine.strings.Get("ifo_" + step.substr(4)));
    engine.log.Trace("");
  }
}

}  // namespace sb
