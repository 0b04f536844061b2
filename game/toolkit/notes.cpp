/*
 * A press on either picture of a registered pair ends in NoteMDown, which reads the close-up's
 * input flag to choose between opening and closing. Both moves start their animations at once and
 * leave the rest to a timer of the same length, which changes the input flag and gives back the
 * custom lock taken at the press. One dark back and one overlay back serve every note: they are
 * attached as a note opens, detached as it closes, and pass a press on to the close-up named in
 * NoteOpened. When the place itself closes, a hook added at the first opening resets the note
 * without animation.
 */
#include "game/toolkit/notes.h"

#include "game/hubs.h"
#include "game/toolkit/scene_helpers.h"

namespace sb {
namespace {

constexpr char kDarkBack[] = "spr_note_init_black_back";
// Catches presses above a zone's frame, where the dark back cannot reach.
constexpr char kOverlayBack[] = "obj_note_init_overlay_back";
constexpr char kLock[] = "noteanim";

// Shared by the fades, the glides and the timers that end a move, so that a close-up gets its
// input just as it arrives.
constexpr float kMoveTime = 0.45;
constexpr float kFoldedScale = 0.5;
constexpr float kDimming = 0.45;
constexpr float kBackBelowNote = 0.01;
constexpr Vec2 kDarkBackScale{1024, 512};
constexpr Vec2 kOverlayBackMargin{200, 200};

// Built from the close-up's name, so that ResetNote can find an opening that is still running.
std::string OpeningTimer(const std::string& opened) { return "tmr_note_opening_" + opened; }

void Fade(const Obj& object, float alpha) { object.AnimateTo(Prop::kAlpha, alpha, kMoveTime, Ease::kOut); }

void Glide(const Obj& object, Vec2 from, Vec2 to, float from_scale, float to_scale) {
  object.Animate(kPos, Tween(from, to, kMoveTime, Ease::kOut));
  object.Animate(kScale,
                 Tween(Vec2{from_scale, from_scale}, Vec2{to_scale, to_scale}, kMoveTime, Ease::kOut));
}

void PutAtRest(const Obj& object, Vec2 position, Vec2 scale) {
  object.StopAnimation(kPos).StopAnimation(kScale).SetPos(position).SetScale(scale);
}

}  // namespace

void Notes::NoteInit(const std::string& closed, const std::string& opened, const NoteOptions& options) {
  // In this progress type both pictures are only made inert: no handlers, no stored pair, and
  // nothing counted against the place.
  if (profile_state.currentprogress == ProgressType::kExp) {
    scene[closed].SetInput(false);
    scene[opened].SetAlpha(0).SetInput(false);
    return;
  }

  // A pair registered again keeps the handlers saved the first time. Saving the current ones would
  // wrap this class's own press handler, and one press would then run NoteMDown twice.
  const auto [entry, is_new] = notes_initialized_arr_.try_emplace(
      {closed, opened},
      NotePresses{scene[closed].GetHandler(Event::kPress), scene[opened].GetHandler(Event::kPress)});
  // Counted once for each pair, so one release is enough however often the pair is registered.
  if (is_new) ++notes_initialized_loc[ld.ObjGetOwnerZzRmMgHo(closed)];
  if (!scene[kDarkBack].Exists()) CreateNoteBacks();

  // The press handler holds copies of the names and options, because it outlives this call. The
  // handler the object had before runs first.
  const auto wire = [&](const Obj& object, const Handler& earlier, NoteHover hover) {
    object.On(Event::kEnter, [this, hover] { NoteMEnter(hover); })
        .On(Event::kLeave, [this] { NoteMLeave(); })
        .On(Event::kPress, [=, this](const PointerEvent& pointer) {
          if (earlier) earlier(pointer);
          NoteMDown(closed, opened, false, options);
        });
  };
  wire(scene[closed], entry->second.closed, NoteHover::kClosed);
  wire(scene[opened].SetVisible(true).SetAlpha(0), entry->second.opened, NoteHover::kOpened);
}

void Notes::CreateNoteBacks() {
  scene.Create(kDarkBack, ObjectKind::kSprite)
      .SetRes("assets/interface/resources/editor_back")
      .SetScale(kDarkBackScale)
      .SetAlpha(0);
  scene.Create(kOverlayBack).SetInputRect(Rect{});
  for (const char* back : {kDarkBack, kOverlayBack}) {
    scene[back]
        .On(Event::kEnter, [this] { NoteMEnter(NoteHover::kHide); })
        .On(Event::kLeave, [this] { NoteMLeave(); })
        .On(Event::kPress, [this] { NoteHide(); });
  }
}

void Notes::NoteRelaseLock(const std::string& closed) {
  // The place is looked up again from the small picture's parents, so the picture must still stand
  // where it was registered. With two notes the first release leaves 1; the second reaches 0 and
  // erases the entry, since HasUnreleasedNote tests only for the key.
  const auto held = notes_initialized_loc.find(ld.ObjGetOwnerZzRmMgHo(closed));
  if (held != notes_initialized_loc.end() && --held->second == 0) notes_initialized_loc.erase(held);
}

void Notes::NoteRemovable(const std::string& closed, Callback on_end) {
  NoteRelaseLock(closed);
  removable_notes_[closed] = std::move(on_end);
}

bool Notes::HasUnreleasedNote(const std::string& place) const {
  return notes_initialized_loc.contains(place);
}

std::optional<float> Notes::NoteMDown(const std::string& closed, const std::string& opened, bool reset,
                                      const NoteOptions& options) {
  if (profile_state.currentprogress == ProgressType::kScr) {
    scene[closed].SetInput(false);
    return std::nullopt;
  }
  scene[kDarkBack].SetColor(QuickTable::GetColor(0));
  if (reset) {
    // A note whose place closes under it once it lies open has been read all the same, and is put down as a
    // press would put it down; one still on its way up has not been read.
    const bool was_open = scene[opened].Input();
    // This clears the input flag, which is why was_open is read before it.
    ResetNote({closed, opened});
    if (was_open) {
      Invoke(options.func_preclose);
      Invoke(options.func_close);
    }
    return std::nullopt;
  }

  // Held for the length of the move. The timer of either move gives it back, or ResetNote does
  // when it cuts an opening short.
  common_impl.LockCustom(kLock, true);
  if (scene[opened].Input()) {
    CloseNote({closed, opened}, options);
  } else {
    OpenNote({closed, opened}, options);
  }
  return kMoveTime;
}

// A note belongs to the place in which it is first opened.
std::string Notes::NotePlace(const NotePair& note) {
  // Later openings answer the stored place, even if another place is current by then.
  const auto [entry, is_new] = note_places_.try_emplace(note, common_impl.GetCurrentPlace());
  const std::string& place = entry->second;
  if (!is_new) return place;

  // A zone drawn at 600 by 400 gives a rectangle of 800 by 600 around the origin, 100 beyond each
  // edge.
  if (place.starts_with("zz_"))
    scene[kOverlayBack].SetInputRect(Rect::Around({}, scene[place].DrawSize() + kOverlayBackMargin));
  return place;
}

void Notes::ShowNoteBacks(const std::string& place, float z) {
  const bool has_overlay = scene[OverlayOf(place)].Exists();
  if (has_overlay) scene[kOverlayBack].AttachTo(OverlayOf(place)).SetZ(z);

  const bool in_close_up = !interface.GetCurrentComplexInv().empty();
  const ZoneRecord* zone = subroom.Find(place);
  // A round zone, a zone with an overlay and a compound-item close-up are not darkened. The back
  // is attached there all the same, with its alpha led to 0.
  const bool dims = !(zone && zone->isRound) && !has_overlay && !in_close_up;
  scene[kDarkBack]
      .AttachTo(place)
      .SetZ(z)
      .SetPos(in_close_up || common.IsInSubRoom() ? Vec2{} : kFieldCentre)
      .AnimateTo(Prop::kAlpha, dims ? kDimming : 0, kMoveTime, Ease::kInOut);
}

void Notes::DetachNoteBacks() {
  scene[kDarkBack].Detach();
  scene[kOverlayBack].Detach();
}

void Notes::OpenNote(const NotePair& note, const NoteOptions& options) {
  const Obj closed = scene[note.first];
  const Obj opened = scene[note.second];
  // The note is reset whenever its place closes, with what it does as it is put down.
  const bool is_first_opening = !note_places_.contains(note);
  // This call records the pair, so is_first_opening has to be worked out before it.
  const std::string place = NotePlace(note);
  if (is_first_opening) {
    // Added at the first opening only, because place hooks stay until the level ends and a second
    // one would reset the note twice.
    ld.ZRMeventAdd(PlaceEvent::kCloseAfter, place,
                   [this, note, options] { NoteMDown(note.first, note.second, true, options); });
  }
  // Runs before the close-up's depth and position are read, so changes it makes to them still
  // count.
  Invoke(options.func_preopen);
  NoteOpened = opened.Name();
  ShowNoteBacks(place, opened.Z() - kBackBelowNote);
  ld.SoundSfx(options.sfx_open);
  ld.UseItemLock = true;

  const std::string timer = OpeningTimer(opened.Name());
  Vec2& home = note_homes_[opened.Name()];
  // While an opening timer exists the close-up is somewhere on its way, and its position is not a
  // resting place; the earlier home is kept then.
  if (!scene[timer].Exists()) home = opened.Pos();
  Fade(closed, 0);
  Fade(opened, 1);
  // The small picture's position is converted to the space of the close-up's parent, where the
  // tween runs. The close-up grows from half size to full size on the way.
  Glide(opened, closed.PosIn(opened.Parent()), home, kFoldedScale, 1);
  ld.StartTimer(timer, kMoveTime, [this, opened, options] {
    common_impl.LockCustom(kLock, false);
    opened.SetInput(true);
    Invoke(options.func_open);
    if (!options.remark.empty()) common_impl.ShowBbt(options.remark);
  });
}

void Notes::CloseNote(const NotePair& note, const NoteOptions& options) {
  const Obj closed = scene[note.first];
  const Obj opened = scene[note.second];
  Invoke(options.func_preclose);
  ld.SoundSfx(options.sfx_close);
  ld.UseItemLock = false;
  NoteOpened.clear();

  scene[kDarkBack].AnimateTo(Prop::kAlpha, 0, kMoveTime, Ease::kInOut, [this] { DetachNoteBacks(); });
  const bool removable = removable_notes_.contains(closed.Name());
  // A removable note leaves its small picture at the alpha of 0 that the opening gave it.
  if (!removable) Fade(closed, 1);
  // Position and scale are captured before the glide below changes them. The timer puts them back,
  // so the next opening finds the right home.
  ld.StartTimer(kMoveTime, [=, this, position = opened.Pos(), scale = opened.Scale()] {
    common_impl.LockCustom(kLock, false);
    PutAtRest(opened.SetInput(false), position, scale);
    if (removable) Invoke(removable_notes_[closed.Name()]);
    Invoke(options.func_close);
  });
  Fade(opened, 0);
  Glide(opened, opened.Pos(), closed.PosIn(opened.Parent()), 1, kFoldedScale);
}

void Notes::ResetNote(const NotePair& note) {
  const Obj opened = scene[note.second];
  // An opening that ran on would give the hidden close-up its input.
  if (const Obj opening = scene[OpeningTimer(opened.Name())]; opening.Exists()) {
    // With the timer goes its callback, so the lock it would have given back is released here.
    opening.Delete();
    common_impl.LockCustom(kLock, false);
    PutAtRest(opened, note_homes_[opened.Name()], {1, 1});
  }
  scene[note.first].StopAnimation(Prop::kAlpha).SetAlpha(1);
  opened.StopAnimation(Prop::kAlpha).SetAlpha(0).SetInput(false);
  DetachNoteBacks();
  scene[kDarkBack].StopAnimation(Prop::kAlpha).SetAlpha(0);
  ld.UseItemLock = false;
  NoteOpened.clear();
}

void Notes::NoteMEnter(NoteHover kind) {
  if (profile_state.currentprogress == ProgressType::kScr) return;
  ld.ShCur(kind == NoteHover::kClosed ? CURSOR_LOUPE : CURSOR_HAND);
}

void Notes::NoteMLeave() { ld.ShCur(CURSOR_DEFAULT); }

void Notes::NoteHide() {
  // Sent as a press on the close-up, so that its earlier handler and its own options apply as they
  // do for a direct press.
  if (!NoteOpened.empty()) scene[NoteOpened].Call(Event::kPress);
}

void Notes::NoteSetActiveInScr(const std::string& closed) { notesActiveInScr[closed] = true; }

// The entry stays, holding false, so readers must look at the value and not just for the key.
void Notes::NoteUnSetActiveInScr(const std::string& closed) { notesActiveInScr[closed] = false; }

}  // namespace sb
