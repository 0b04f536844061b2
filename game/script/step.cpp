/*
 * Turns one `Step` into a live run. `Register` declares the step's names and hint, subscribes its
 * handlers and publishes an action under its name. That action goes through `Start`, `Play` and
 * `Finish`, the later ones handed on as continuations that share ownership of the run and so keep
 * it alive. The phases are raised as events, so the handlers that serve the live run also serve
 * the bare name.
 */
#include "game/script/step.h"

#include <memory>
#include <utility>

#include "game/hubs.h"
#include "game/script/row_check.h"
#include "game/toolkit/handlers.h"

namespace sb::steps {
namespace {

bool PassesEnergyGate(const Stage& stage, Energy energy) {
  if (energy == Energy::kNone) return true;
  return stage.port_common.CheckEnergy(energy == Energy::kGet   ? "get"
                                       : energy == Energy::kUse ? "use"
                                                                : "clk");
}

// A registered step: what its subscribers and its action share.
class LiveStep : public std::enable_shared_from_this<LiveStep> {
 public:
  LiveStep(const Stage& stage, Step step) : stage_(stage), step_(std::move(step)) {
    stage_.step = step_.name;
  }

  void Subscribe() {
    const std::string& name = step_.name;
    On(name, &Step::inventory, kInstant);
    On(name, &Step::begin, step_.room);
    On(name, &Step::end, step_.room);
    On(name, &Step::logic, kInstant);
    // An instant step runs all its handlers from the bare name. The others get phase events too:
    // "get_key" adds "get_key_inv", "get_key_beg" and "get_key_end".
    if (step_.instant) return;
    On(name + "_inv", &Step::inventory, step_.room);
    On(name + "_beg", &Step::begin, step_.room);
    On(name + "_end", &Step::end, step_.room);
    On(name + "_end", &Step::logic, kInstant);
    if (!step_.marked_by.empty()) MarkWith(step_.marked_by);
  }

  void Start(const ActionCall& call) {
    // `running_` drops a second press while the step is still playing, when it is not yet marked
    // done and the requirement check alone would let it through.
    if (running_ || (!step_.repeatable && stage_.ld.CheckRequirements(step_.name))) return;
    if (!stage_.ld.CheckRequirements(step_.requires_steps)) return Perform(stage_, step_.otherwise);
    Apply(stage_, step_.ahead);
    if (!PassesEnergyGate(stage_, step_.energy)) return;
    // Set after the gate, so that a refused step can be tried again, and before the acts, so that
    // a press during them is dropped.
    running_ = true;
    dropped_item_ = step_.hint.type == HintType::kUse ? call.sender : "";
    Perform(stage_, step_.before, [self = shared_from_this()] { self->Play(); });
  }

 private:
  void On(const std::string& event, Effects Step::*handler, const std::string& room) {
    if ((step_.*handler).empty()) return;
    const auto run = [self = shared_from_this(), handler] { Apply(self->stage_, self->step_.*handler); };
    stage_.cmn.AddSubscriber(event, run, room);
  }

  // Subscribed with the step, so as a rule before the later step's own end handlers run.
  void MarkWith(const std::string& later) {
    const auto mark = [&ld = stage_.ld, &cmn = stage_.cmn, later, name = step_.name] {
      // The check of `later` keeps this mark from coming before that step is itself marked done;
      // the check of `name` avoids marking twice.
      if (ld.CheckRequirements(later) && !ld.CheckRequirements(name)) cmn.SetEventDone(name);
    };
    stage_.cmn.AddSubscriber(later + "_end", mark);
  }

  void Raise(const char* phase) const { stage_.cmn.CallEventHandler(step_.name + phase); }

  void Play() {
    if (step_.instant) return Finish();
    stage_.scene[dropped_item_].SetVisible(false);
    if (!step_.inventory_after_show) Raise("_inv");
    Raise("_beg");
    if (step_.locks) stage_.common_impl.Lock(true);
    Perform(stage_, step_.show, [self = shared_from_this()] { self->Finish(); });
  }

  // The marks come before the end handler, so that its zone's completion already counts them.
  void Finish() {
    running_ = false;
    stage_.scene[dropped_item_].SetVisible(true);
    if (step_.inventory_after_show) Raise("_inv");
    for (const std::string& other : step_.completes) {
      if (!stage_.ld.CheckRequirements(other)) stage_.cmn.SetEventDone(other);
    }
    if (step_.marks_itself) stage_.cmn.SetEventDone(step_.name);
    Raise(step_.instant ? "" : "_end");
    // Released whatever `locks` says, and before `then`, so that acts there can take the lock
    // themselves.
    if (!step_.instant) stage_.common_impl.Lock(false);
    if (step_.says_after) stage_.ld.ShowBbtAfter(step_.name);
    Perform(stage_, step_.then);
  }

  Stage stage_;
  const Step step_;
  bool running_ = false;
  std::string dropped_item_;
};

}  // namespace

void Register(const Stage& stage, Step step) {
  const std::string name = step.name;
  stage.common_impl.hint[name] = step.hint;
  DeclareRow(stage, name, NamesOf(step), step.says_after ? AfterRemarkOf(name) : "");
  const auto live = std::make_shared<LiveStep>(stage, std::move(step));
  // Not done in the constructor: `shared_from_this` needs a `shared_ptr` that already owns the
  // run.
  live->Subscribe();
  stage.owner.AddAction(name, [live](const ActionCall& call) { live->Start(call); });
}

void BindPress(const Stage& stage, const std::string& object, const std::string& action, CursorKind cursor) {
  const Obj target = stage.scene[object];
  // Press and pointer are checked apart, so an object with a press handler of its own can still
  // get the cursor.
  if (!target.GetHandler(Event::kPress)) {
    target.On(Event::kPress,
              [&owner = stage.owner, action, object] { owner.RunAction(action, {.sender = object}); });
  }
  if (!target.GetHandler(Event::kEnter)) BindCursor(stage.ld, target, cursor);
}

}  // namespace sb::steps
