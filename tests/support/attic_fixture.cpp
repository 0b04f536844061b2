/*
 * Scripts a small chapter for tests and records what the game does with it. A step's action calls
 * Finish, which marks the step done and raises it; the subscribers then carry out what follows
 * from it, such as handing over the crank. The places are told apart by name, while the hint rows
 * say where each step is done and through which gate. The bridge keeps what the game asks of the
 * phone, for tests to compare.
 */
#include "tests/support/attic_fixture.h"

#include "game/core/names.h"

namespace sb {

bool RecordingBridge::CheckAction(const std::string& kind, const std::string& action,
                                  const std::string& detail, bool check_only) {
  checks.push_back(kind + "|" + action + "|" + detail + (check_only ? "|check" : ""));
  return grants;
}

// Panels other than the tutorial are let pass without a record.
void RecordingBridge::OpenPanel(const std::string& panel, const std::string& /*request*/, int argument) {
  if (panel == "tutorial") tutorials.push_back(argument);
}

void RecordingBridge::SendAnalytics(const std::string& event, const Parameters& /*parameters*/) {
  events.push_back(event);
}

AtticFixture::AtticFixture() {
  options.bridge = &bridge;
  steps = {"get_crank", "use_crank_safe", "use_crank_clock", "win_clock",     "use_crank_attic",
           "win_trunk", "opn_trunk",      "opn_loft",        "use_crank_loft"};
  set_up_level = [this] { interface().WidgetAdd(InterfaceWidget_Inventory); };

  AddPlace("rm_attic", [this](ScriptedPlace& attic) { InitAttic(attic); });
  AddPlace("rm_loft", [this](ScriptedPlace& loft) {
    AddCrankUse(loft, "use_crank_loft", {.use_place = "gfx_loft_crank_zone", .room = "rm_loft"});
  });
  // One row serves two steps. It is stored for the win first; then only its place changes, and
  // AddCrankUse sets the type and the item for the use.
  AddPlace("mg_clock", [this](ScriptedPlace& clock) {
    HintEntry row{.type = HintType::kWin,
                  .use_place = "mg_clock",
                  .room = "rm_attic",
                  .zz = "mg_clock",
                  .zz_gate = "gmg_attic_clock"};
    cmn().hint["win_clock"] = row;
    row.use_place = "gfx_clock_crank_zone";
    AddCrankUse(clock, "use_crank_clock", row);
  });
  AddPlace("ho_trunk", [this](ScriptedPlace& trunk) {
    cmn().hint["win_trunk"] = {
        .type = HintType::kWin, .room = "rm_attic", .zz = "ho_trunk", .zz_gate = "gho_attic_trunk"};
    trunk.AddAction("find", [this](const ActionCall& call) { cmn().HoTaskFind(call.sender); });
  });
}

void AtticFixture::InitAttic(ScriptedPlace& attic) {
  subroom().Define("zz_safe");
  cmn().hint["get_crank"] = {.type = HintType::kGet, .get_obj = "spr_attic_crank", .room = "rm_attic"};
  attic.AddAction("get_crank", [this] { Finish({"get_crank"}); });
  // The crank changes hands in the subscriber and not in the action, so a test that calls Finish
  // itself gets the same result as a click.
  cmn().AddSubscriber("get_crank", [this] {
    obj("spr_attic_crank").Delete();
    interface().InventoryItemAdd("inv_crank");
  });

  AddCrankUse(attic, "use_crank_attic", {.use_place = "gfx_attic_crank_zone", .room = "rm_attic"});
  AddCrankUse(
      attic, "use_crank_safe",
      {.use_place = "gfx_safe_crank_zone", .room = "rm_attic", .zz = "zz_safe", .zz_gate = "gzz_attic_safe"});
  cmn().AddSubscriber("use_crank_safe", [this] { ld().SubRoom.Complete("use_crank_safe"); });
}

// The row comes by value, since the type and the item, alike for every crank use, are filled in
// here. Callers give only the place, the room and, in a zone or mini-game, the gate.
void AtticFixture::AddCrankUse(ScriptedPlace& place, const std::string& step, HintEntry row) {
  row.type = HintType::kUse;
  row.inv_obj = "inv_crank";
  cmn().hint[step] = row;
  place.AddAction(step, [this, step, module = place.Name()] {
    performed.push_back(module + "." + step);
    Finish({step});
  });
  cmn().AddSubscriber(step, [this, step] { cmn().ProcessMultiUseAll("crank", GetObjectName(step)); });
}

// A step is marked before it is raised, so its subscribers already find it done. Each is raised
// before the next one is marked.
void AtticFixture::Finish(const std::vector<std::string>& done) {
  for (const std::string& step : done) {
    cmn().SetEventDone(step);
    cmn().CallEventHandler(step);
  }
}

void AtticFixture::Enter(const std::string& gate) {
  play().Click(gate);
  play().Settle();
}

}  // namespace sb
