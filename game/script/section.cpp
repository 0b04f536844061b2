#include "game/script/section.h"

#include <string_view>
#include <utility>

#include "game/core/names.h"
#include "game/core/step_names.h"
#include "game/hubs.h"
#include "game/places/inventory_module.h"
#include "game/script/row_check.h"
#include "game/script/step.h"
#include "game/script/talk.h"

namespace sb::steps {
namespace {

constexpr std::string_view kClickPrefix = "clk_";

constexpr float kZoneAmbienceFade = 0.25f;

std::string Or(const std::string& given, const std::string& usual) { return given.empty() ? usual : given; }

template <class T>
void Append(std::vector<T>& list, const std::vector<T>& more) {
  list.insert(list.end(), more.begin(), more.end());
}

Effects Unlocking(const Names& enables, const Effects& logic) {
  Effects effects;
  for (const std::string& object : enables) effects.push_back(Enable(object));
  Append(effects, logic);
  return effects;
}

Effect AddToInventory(const TakeRow& row, const std::string& sprite) {
  const std::string item = "inv_" + Or(row.gives, Or(row.set, row.item));
  return Effect(
      [item, sprite, set = row.set, compound = row.compound](const Stage& stage) {
        const Callback count_piece = [&ld = stage.ld, set, step = stage.step] {
          if (auto* inventory = ld.GetInventoryModule()) inventory->ProcessGetSetPiece(set, step);
        };
        if (compound) return stage.common_impl.InventoryComplexItemAdd(item, sprite);
        stage.interface.InventoryItemAdd(item, sprite, set.empty() ? Callback() : count_piece);
      },
      {{Ref::kItem, item}, {Ref::kObject, sprite}});
}

// The contact shadow that the scene gives a sprite, "<sprite>_sh" or "<sprite>_shadow", or none.
std::string ShadowIn(const Scene& scene, const std::string& sprite) {
  for (const char* suffix : {"_sh", "_shadow"}) {
    if (std::string shadow = sprite + suffix; scene[shadow].Exists()) return shadow;
  }
  return "";
}

// The takes of `items` ride along with the step: past its energy gate their handlers run as a replay
// would run them, and the step's end marks them done with itself.
void TakeAlong(const Stage& stage, Step& step, const Names& items) {
  for (const std::string& item : items) {
    const std::string& take = step.completes.emplace_back("get_" + item);
    step.before.push_back(Unless({take}, {[&cmn = stage.cmn, take] { cmn.CallEventHandler(take); }}));
  }
}

void Hook(const Stage& stage, PlaceEvent event, const std::string& place, const Acts& acts) {
  stage.ld.ZRMeventAdd(event, place, [stage, acts] { Perform(stage, acts); });
}

}  // namespace

Section::Section(const Context& context, Module& owner, Place place)
    : stage_{context, owner}, place_(std::move(place)) {}

Section Section::OfRoom(const Context& context, Module& owner, const std::string& room,
                        const AfterRemarks& after) {
  const std::string object = "rm_" + room;
  return {context, owner, {room, room, object, object, object, "", false, "", after}};
}

Section Section::OfZone(const Context& context, Module& owner, const std::string& room,
                        const std::string& zone, const ZoneTraits& traits, const AfterRemarks& after) {
  const std::string object = "zz_" + zone;
  const std::string gate = "gzz_" + Or(traits.owner, room) + "_" + zone;
  Section section(context, owner,
                  {zone, room, object, "rm_" + room, "rm_" + room, gate, false,
                   "spr_" + room + "_zz_" + zone + "_", after});
  if (context.subroom.Find(object)) return section;

  ZoneRecord& record =
      context.subroom.Define(object, {traits.owner.empty() ? "" : "zz_" + traits.owner, traits.round});
  if (traits.ambience) {
    const std::string loop = "aud_" + object + "_env";
    DeclareRow(section.stage_, object, {{Ref::kSound, loop}});
    record.PreOpen = [&ld = context.ld, loop] {
      ld.SoundSfx(loop, {.fade = kZoneAmbienceFade, .loop = true});
    };
    record.PreClose = [&ld = context.ld, loop] { ld.SoundSfxStop(loop, kZoneAmbienceFade); };
  }
  return section;
}

Section Section::OfCloseUp(const Context& context, Module& owner, const std::string& item,
                           const AfterRemarks& after) {
  return {context,
          owner,
          {item, item, "inv_complex_" + item, kInstant, kCompoundItemRoom, "inv_" + item, true, "", after}};
}

Section Section::OfMiniGame(const Context& context, Module& owner, const std::string& host_room,
                            const std::string& mini_game, const AfterRemarks& after) {
  const std::string object = "mg_" + mini_game;
  return {context,
          owner,
          {mini_game, mini_game, object, object, "rm_" + host_room, MiniGameGateOf(host_room, mini_game),
           false, "", after}};
}

// What every step of this place has: its hint's whereabouts, the removal of what the player acted on,
// and inside anything but a room's own view the test whether the place is finished, unless the row is
// one that never finishes it.
Step Section::Begin(const std::string& name, const std::string& spent_object, bool spent_is_optional,
                    bool finishes_place) const {
  Step step{.name = name, .room = place_.bound_to, .hint = {.room = place_.hint_room}};
  step.begin.emplace_back([spent_object](const Stage& stage) { stage.scene[spent_object].Delete(); },
                          spent_is_optional ? References{} : References{{Ref::kObject, spent_object}});
  if (place_.gate.empty()) return step;
  step.hint.zz = place_.object;
  step.hint.zz_gate = place_.gate;
  if (!finishes_place) return step;
  const Effect complete([](const Stage& stage) { stage.ld.SubRoom.Complete(stage.step); });
  // Completing a mini-game leaves its room, which a replay on the way into that room must not do.
  if (place_.object.starts_with("mg_")) {
    step.then.emplace_back(complete);
  } else {
    step.end.push_back(complete);
  }
  return step;
}

template <class Row>
void Section::Fill(Step& step, const Row& row) const {
  Append(step.begin, row.begin);
  if constexpr (requires { row.clip; }) {
    Append(step.before, row.before);
    if (const Clip& clip = row.clip; !clip.animation.empty()) {
      const std::string sound = clip.sound.value_or("aud_" + step.name + "_" + place_.sound_word);
      step.show.push_back(Play(clip.animation, clip.name, sound));
      if (clip.rests) step.end.push_back(Rest(clip.animation, clip.name));
    }
    Append(step.show, row.show);
    // A step with nothing to show still ends a frame later, outside the handler that started it.
    if (step.show.empty()) step.show.push_back(Wait(0));
  }
  if constexpr (requires { row.completes; }) Append(step.completes, row.completes);
  Append(step.end, row.end);
  Append(step.logic, Unlocking(row.enables, row.logic));
  Append(step.then, row.then);
  Append(step.enables, row.enables);

  if constexpr (requires { row.group; }) {
    if (const Group& group = row.group; !group.steps.empty()) {
      step.show.push_back(IfLast(group.steps, group.show));
      step.end.push_back(When(group.steps, group.end));
      step.logic.push_back(When(group.steps, Unlocking(group.enables, group.logic)));
    }
  }
}

void Section::Take(const TakeRow& row) const {
  const std::string sprite = Or(row.sprite, "spr_" + place_.word + "_" + row.item);
  const std::string pick_zone = Or(row.pick_zone, "gfx_" + place_.word + "_" + row.item);
  Step step = Begin("get_" + row.item, pick_zone, row.pick_zone.empty());
  step.hint.type = HintType::kGet;
  step.hint.get_obj = sprite;
  step.energy = row.energy.value_or(place_.is_close_up ? Energy::kNone : Energy::kGet);
  step.instant = row.clip.animation.empty() && row.show.empty() && row.group.show.empty();
  step.inventory = {AddToInventory(row, Or(row.flies_from, sprite))};
  step.inventory_after_show = row.flies_after_show;
  // A part taken out of a close-up says nothing after it.
  step.says_after = place_.after_remarks.takes && !place_.is_close_up;
  const std::string room_picture = Or(row.room_picture, place_.room_pictures + row.item);
  if (!row.room_picture.empty() || (!place_.room_pictures.empty() && stage_.scene[room_picture].Exists())) {
    step.end.push_back(Delete(room_picture));
  }
  // The shadow leaves when the thing does: at once, or after the show where it flies only then.
  if (const std::string shadow = Or(row.shadow, ShadowIn(stage_.scene, sprite)); !shadow.empty()) {
    (row.flies_after_show ? step.end : step.begin).push_back(Delete(shadow));
  }
  TakeAlong(stage_, step, row.takes_along);
  Fill(step, row);
  BindPress(stage_, sprite, step.name, CURSOR_GET);
  if (stage_.scene[pick_zone].Exists()) BindPress(stage_, pick_zone, step.name, CURSOR_GET);
  Publish(std::move(step));
}

void Section::Use(const UseRow& row) const {
  const std::string use = row.where.empty() ? row.item : row.item + "_" + row.where;
  const std::string drop_place = Or(row.drop_place, "gfx_" + place_.word + "_" + use + "_zone");
  Step step = Begin("use_" + use, drop_place);
  step.hint.type = HintType::kUse;
  step.hint.inv_obj = "inv_" + row.item;
  step.hint.use_place = drop_place;
  step.energy = row.energy;
  step.ahead = row.ahead;
  step.marks_itself = !row.done_by_later_step;
  // A use in a close-up ends in silence: its look says what it did, and the opening's remark stays.
  step.says_after = place_.after_remarks.uses && !place_.is_close_up;
  step.inventory.emplace_back(
      [item = row.item, use](const Stage& stage) { stage.ld.ProcessMultiUseAll(item, use); });
  TakeAlong(stage_, step, row.takes_along);
  Fill(step, row);
  LeadIntoTalk(step, row.leads_into_talk);
  AddNeed(row, "need_" + use);
  BindPress(stage_, drop_place, "need_" + use, CURSOR_USE);
  Publish(std::move(step));
}

void Section::AddNeed(const UseRow& row, const std::string& action) const {
  const Need& need = row.need;
  const std::string remark = Or(need.remark, "need_" + row.item);
  const std::string sound = need.sound.value_or("aud_xx_" + row.item + "_" + place_.sound_word);
  const Acts usual = {NeedReaction(need.animation, need.clip, remark, sound)};
  const Acts reaction = {If(need.only_after, need.instead.empty() ? usual : need.instead)};
  DeclareRow(stage_, action, NamesOf(reaction));
  stage_.owner.AddAction(action, [stage = stage_, reaction] { Perform(stage, reaction); });
}

Step Section::ClickStep(const std::string& name, const ClickRow& row) const {
  const std::string click_place = Or(row.click_place, "gfx_" + place_.word + "_" + name + "_zone");
  Step step = Begin(name, click_place, false, row.finishes_place);
  step.hint.type = HintType::kClick;
  step.hint.use_place = click_place;
  step.hint.customhint = row.hint;
  step.requires_steps = row.requires_steps;
  step.otherwise = row.otherwise;
  return step;
}

void Section::Click(const ClickRow& row) const {
  Step step = ClickStep("clk_" + row.name, row);
  step.energy = row.energy.value_or(Energy::kClick);
  step.marks_itself = !row.done_by_later_step;
  step.repeatable = row.repeatable;
  step.says_after = row.remark_after.value_or(place_.after_remarks.clicks);
  Fill(step, row);
  LeadIntoTalk(step, row.leads_into_talk);
  if (row.pressable) BindPress(stage_, step.hint.use_place, step.name, CURSOR_HAND);
  Follow(step, row.follows, row.catches_up_first);
  Publish(std::move(step));
}

// The conversation's click place is "gfx_<room>_dlg_<room>_<id>_zone", as its own row derives it.
void Section::LeadIntoTalk(Step& step, const std::string& talk) const {
  if (talk.empty()) return;
  const std::string conversation = "dlg_" + place_.sound_word + "_" + talk;
  step.marks_itself = false;
  step.marked_by = conversation;
  step.logic.push_back(Enable("gfx_" + place_.sound_word + "_" + conversation + "_zone"));
  step.then.push_back(Run(conversation));
}

void Section::Follow(const Step& step, const Names& triggers, bool catches_up_first) const {
  if (triggers.empty()) return;
  const auto enable = [stage = stage_, effect = When(triggers, {Enable(step.hint.use_place)})] {
    effect(stage);
  };
  for (const std::string& trigger : triggers) {
    stage_.cmn.AddSubscriber(trigger, enable);
    stage_.cmn.AddSubscriber(trigger + "_end", enable);
  }
  const Acts catch_up = {CatchUp(triggers, step.name)};
  catches_up_first ? BeforeOpen(catch_up) : OnOpen(catch_up);
}

// A step that another one runs (as a rule as it ends) is saved on its own: a quit or a room change between
// the two leaves the first done and the second not, and nothing would run it again. Every opening of the
// place runs it then, as a row's `follows` does. Only a click step needs it, a film or a clip that runs by
// itself: the player takes up a take, a use or a conversation cut short by pressing where it waits.
void Section::Publish(Step step) const {
  References runs = NamesOf(step.before);
  Append(runs, NamesOf(step.show));
  Append(runs, NamesOf(step.then));
  for (const Reference& name : runs) {
    if (name.kind != Ref::kAction || !name.once.empty() || name.name == step.name ||
        !name.name.starts_with(kClickPrefix))
      continue;
    // For the content check, which finds a step that nothing catches up.
    DeclareRow(stage_, step.name, {{.kind = Ref::kAction, .name = name.name, .once = {step.name}}});
    OnOpen({CatchUpChained(step.name, name.name)});
  }
  Register(stage_, std::move(step));
}

void Section::Win(const ClickRow& row) const {
  Step step = ClickStep(WinStepOf(Or(row.name, place_.word)), row);
  step.energy = row.energy.value_or(Energy::kNone);
  step.repeatable = true;  // A hidden-object panel marks the win before its dialog runs the action.
  step.says_after = row.remark_after.value_or(place_.after_remarks.wins);
  Fill(step, row);
  // Live, the win is not marked yet when its start is raised, so the end takes the start's effects along.
  Effects look = std::exchange(step.begin, {});
  Append(look, step.end);
  step.end = {When({step.name}, look)};
  step.logic = {When({step.name}, step.logic)};
  Publish(std::move(step));
}

void Section::Video(const VideoRow& row) const {
  const std::string film =
      row.name.starts_with("vid") ? row.name.substr(std::string_view("vid").size()) : row.name;
  Step step = ClickStep("clk_" + row.name, {});
  step.energy = row.energy;
  step.locks = false;  // The dialog holds the input, and its skip button must stay within reach.
  step.repeatable = row.repeatable;
  step.says_after = place_.after_remarks.videos;
  step.show = {CutScene(Or(row.video, "vid_" + place_.sound_word + "_vid_" + film),
                        row.sound.value_or("aud_vid_" + film + "_" + place_.sound_word), row.voice,
                        row.closing)};
  Fill(step, row);
  BindPress(stage_, step.hint.use_place, step.name, CURSOR_HAND);
  Follow(step, row.follows, row.catches_up_first);
  Publish(std::move(step));
}

void Section::Talk(const TalkRow& row) const {
  Step step = ClickStep("dlg_" + place_.word + "_" + row.id, {});
  step.locks = false;
  step.says_after = place_.after_remarks.talks;
  step.show = {Converse(stage_, place_.word, row)};
  Fill(step, row);
  for (const Handover& handover : row.handovers) {
    for (const std::string& item : handover.items) step.completes.push_back("get_" + item);
  }
  BindPress(stage_, step.hint.use_place, step.name, CURSOR_TALK);
  Publish(std::move(step));
}

void Section::Opening(ClickRow row) const {
  row.name = Or(row.name, place_.word + "opn");
  row.energy = row.energy.value_or(Energy::kNone);
  row.remark_after = row.remark_after.value_or(place_.after_remarks.openings);
  Click(row);
  stage_.owner.AddAction(place_.word + "_open",
                         [&owner = stage_.owner, step = "clk_" + row.name] { owner.RunAction(step); });
}

Paper Section::Named(Paper paper) const {
  paper.closed = Or(paper.closed, "spr_" + place_.word + "_note");
  paper.opened = Or(paper.opened, paper.closed + "_big");
  paper.remark = Or(paper.remark, place_.word + "_note");
  return paper;
}

void Section::Readable(const Paper& paper, const Callback& on_put_down) const {
  const Paper named = Named(paper);
  DeclareRow(stage_, named.closed,
             {{Ref::kObject, named.closed}, {Ref::kObject, named.opened}, RemarkText(named.remark)});
  stage_.ld.NoteInit(named.closed, named.opened, {.remark = named.remark, .func_preclose = on_put_down});
  if (named.released) stage_.ld.NoteRelaseLock(named.closed);
}

void Section::Note(const NoteRow& row) const {
  const std::string name = place_.word + "note";
  const Obj closed = stage_.scene[Named(row.paper).closed];
  Readable(row.paper, [&owner = stage_.owner, name] { owner.RunAction("clk_" + name); });

  // An unread note may catch presses over a wide area, so that it cannot be missed. A node needs its
  // rectangle to be pressed at all, so it gets one that fits what it draws.
  Effects end = {[closed] {
    closed.SetInputRect(std::nullopt);
    if (closed.Kind() != ObjectKind::kSprite) closed.SetInputRect(closed.BoundsIn(closed.Name()));
  }};
  Append(end, row.end);
  // What the note makes available comes into view as the note is put down, without a clip of its own, so it
  // arrives under a glint where the player can see it.
  Acts then;
  for (const std::string& object : row.enables) {
    if (object.starts_with("spr_")) then.push_back(Reveal(object));
  }
  Append(then, row.then);
  Click({.name = name,
         .pressable = false,
         .energy = row.energy,
         .remark_after = place_.after_remarks.notes,
         .end = end,
         .enables = row.enables,
         .logic = row.logic,
         .then = then});

  const std::string read = "read_" + name;
  stage_.owner.AddAction(read, [closed] { closed.Call(Event::kPress); });
  BindPress(stage_, stage_.common_impl.hint.at("clk_" + name).use_place, read, CURSOR_LOUPE);
}

void Section::React(const ReactionRow& row) const {
  const auto once_done = [&](const Effects& effects) {
    return [stage = stage_, effect = When({row.step}, effects)] { effect(stage); };
  };
  Effects named = Unlocking(row.enables, row.logic);
  Append(named, row.end);
  DeclareRow(stage_, row.step, NamesOf(named));
  Names events = {row.step};
  Append(events, row.also_on);
  for (const std::string& event : events) {
    stage_.cmn.AddSubscriber(event, once_done(Unlocking(row.enables, row.logic)));
    stage_.cmn.AddSubscriber(event, once_done(row.end), place_.bound_to);
  }
}

void Section::OnPreOpen(const Acts& acts) const {
  Hook(stage_, PlaceEvent::kPreOpenAfter, place_.object, acts);
}
void Section::BeforeOpen(const Acts& acts) const {
  Hook(stage_, PlaceEvent::kOpenBefore, place_.object, acts);
}
void Section::OnOpen(const Acts& acts) const { Hook(stage_, PlaceEvent::kOpenAfter, place_.object, acts); }
void Section::OnPreClose(const Acts& acts) const {
  Hook(stage_, PlaceEvent::kPreCloseAfter, place_.object, acts);
}
void Section::OnClose(const Acts& acts) const { Hook(stage_, PlaceEvent::kCloseAfter, place_.object, acts); }

}  // namespace sb::steps
