/*
 * Turns pointer and key input into events on nodes and messages on the bus. Press, Move and
 * Release start with MovePointer, which updates the hovered node and any drag before they act. A
 * drag goes from BeginDrag to Drop or StopDrag, and its node returns home unless a handler or
 * script decides otherwise. Handlers may delete nodes, start or end drags or request a level
 * switch, so the hovered and dragged nodes are held by shared_ptr and state is checked again after
 * handlers run.
 */
#include "engine/input/dispatcher.h"

#include <utility>

#include "engine/base/utf8.h"
#include "engine/input/hit_test.h"
#include "engine/input/keys.h"
#include "engine/input/text_editing.h"
#include "engine/scene/shape.h"
#include "engine/scene/world.h"

namespace sb {
namespace {

// A hand that moves less than this between press and release meant a click.
constexpr float kClickSlack = 12;

void AnnounceEditing(Engine& engine, const Node& edit) {
  engine.Guard([&] { engine.bus.Send(Event_Text_Editing{edit.name}); });
}

}  // namespace

void Dispatcher::Deliver(Node& node, Event event) {
  if (node.deleted || world_.engine.IsLevelSwitchPending()) return;
  const Handler handler = node.GetHandler(event);
  if (handler) world_.engine.Guard([&, details = PointerEvent{node.name, pointer_}] { handler(details); });
}

std::shared_ptr<Node> Dispatcher::TakerAtPointer() const {
  Node* taker = pointer_on_screen_ ? FindTaker(world_, pointer_) : nullptr;
  return taker ? taker->shared_from_this() : nullptr;
}

void Dispatcher::RefreshHover() {
  // Whatever is being carried owns the pointer, and the cursor with it.
  if (IsDragging()) return;
  const auto taker = TakerAtPointer();
  if (taker == hovered_) return;
  // hovered_ changes before the leave handler runs, and that handler may change it again; hence
  // the second test before entering.
  if (const auto left = std::exchange(hovered_, taker)) {
    // A thing deleted from under the pointer takes no leave to put its cursor away: the resting one shows.
    if (left->deleted) world_.engine.ShowRestingCursor();
    Deliver(*left, Event::kLeave);
  }
  if (taker && taker == hovered_) Deliver(*taker, Event::kEnter);
}

void Dispatcher::MovePointer(Vec2 position) {
  const bool moved = position != pointer_;
  pointer_ = position;
  pointer_on_screen_ = true;
  world_.flights.FollowPointer();
  RefreshHover();
  if (!IsDragging() || !moved) return;

  // Keeps the node alive if its drag handler ends the drag.
  const auto node = drag_->node;
  drag_->moved = drag_->moved || (pointer_ - drag_->start).Length() > kClickSlack;
  // Done before the node is moved below, since home is taken from its present position.
  NoteScriptMove(*drag_);
  // Under the drag carrier a flight does the moving.
  if (!node->IsInside(*world_.drag_carrier)) node->MoveToFieldPos(pointer_ + drag_->grip);
  Deliver(*node, Event::kDrag);
}

void Dispatcher::Move(Vec2 position) {
  MovePointer(position);
  if (const auto hovered = hovered_; hovered && !IsDragging()) Deliver(*hovered, Event::kMove);
}

void Dispatcher::Press(Vec2 position) {
  MovePointer(position);
  button_down_ = true;
  press_was_a_drop_ = IsDragging();
  if (press_was_a_drop_) return Drop();

  const auto taker = TakerAtPointer();
  if (!taker) return;
  if (taker->kind == ObjectKind::kTextEdit) focus_ = taker;
  // Read before the handler, so a node that gives up its drag flags on press is still picked up,
  // as is one that gains them.
  const bool draggable = taker->drag || taker->dragdrop;
  Deliver(*taker, Event::kPress);
  if (!IsDragging() && !taker->deleted && (draggable || taker->drag || taker->dragdrop)) BeginDrag(*taker);
}

void Dispatcher::Release(Vec2 position) {
  MovePointer(position);
  button_down_ = false;
  const bool already_dropped = std::exchange(press_was_a_drop_, false);
  if (IsDragging()) {
    // Carried things follow the pointer with no button held until the next press drops them. A
    // dragdrop node gets there by a click that moved no more than 12 units.
    if (already_dropped || (drag_->node->dragdrop && !drag_->moved)) drag_->carried = true;
    if (!drag_->carried) Drop();
  } else if (const auto taker = TakerAtPointer(); taker && !already_dropped) {
    Deliver(*taker, Event::kRelease);
  }
}

void Dispatcher::Leave() {
  pointer_on_screen_ = false;
  RefreshHover();
}

bool Dispatcher::IsDragging() const { return drag_ && !drag_->node->deleted; }
std::string Dispatcher::Dragged() const { return IsDragging() ? drag_->node->name : ""; }

void Dispatcher::BeginDrag(Node& node) {
  // The grip keeps the grabbed point under the pointer: a node at (100, 100) taken at (110, 105)
  // has a grip of (-10, -5), and the pointer at (210, 205) puts it at (200, 200).
  drag_ = Drag{.node = node.shared_from_this(),
               .grip = node.FieldPos() - pointer_,
               .home = node.pose.pos,
               .start = pointer_,
               .position_writes = node.position_writes,
               .carried = !button_down_};
  Deliver(node, Event::kStartDrag);
}

void Dispatcher::StartDrag(const std::string& object) {
  Node* node = world_.Require(object);
  if (!node || suspended) return;
  StopDrag();
  const bool under_pointer = Shape(world_, *node, node->ToField()).Contains(pointer_);
  BeginDrag(*node);
  // A node that was not under the pointer jumps to it. The name is checked because the start
  // handler may have ended or changed the drag.
  if (Dragged() == object && !under_pointer) drag_->grip = {};
}

void Dispatcher::StopDrag() {
  if (auto drag = std::exchange(drag_, std::nullopt)) PutBack(*drag);
}

void Dispatcher::Drop() {
  world_.flights.CatchUpWithPointer();
  // The drag is over before its handler runs, so that the handler can start another.
  Drag drag = *std::exchange(drag_, std::nullopt);
  keep_dragging_ = false;
  Deliver(*drag.node, Event::kDrop);
  if (keep_dragging_ && !drag_) {
    drag.carried = true;
    drag_ = drag;
  } else if (drag_ && drag_->node == drag.node) {
    // Picked up again at once: home is taken over from the first drag, not from where the node was
    // dropped.
    drag_->home = drag.home;
  } else {
    PutBack(drag);
  }
}

void Dispatcher::NoteScriptMove(Drag& drag) {
  // A count of 4 when last looked at and 5 now means that a script has placed the node, and that
  // place becomes its home.
  if (std::exchange(drag.position_writes, drag.node->position_writes) != drag.node->position_writes) {
    drag.home = drag.node->pose.pos;
  }
}

void Dispatcher::PutBack(Drag& drag) {
  NoteScriptMove(drag);
  drag.node->pose.pos = drag.home;
}

std::string Dispatcher::HitTest(Vec2 position) const {
  const Node* taker = FindTaker(world_, position);
  return taker ? taker->name : "";
}

std::optional<Vec2> Dispatcher::FindHitPoint(const std::string& object) const {
  const Node* node = world_.tree.Find(object);
  return node ? FindPointReaching(world_, *node) : std::nullopt;
}

void Dispatcher::SetFocus(const std::string& text_edit) {
  Node* node = world_.Require(text_edit);
  focus_ = node && node->kind == ObjectKind::kTextEdit ? node->shared_from_this() : nullptr;
}

Node* Dispatcher::Focused() const {
  const bool usable = focus_ && world_.IsOnScreenWith(*focus_, &Node::visible) &&
                      world_.IsOnScreenWith(*focus_, &Node::input);
  return usable ? focus_.get() : nullptr;
}

void Dispatcher::Key(int key) {
  Engine& engine = world_.engine;
  Node* edit = Focused();
  if (edit && key == keys::kBackspace) {
    AnnounceEditing(engine, *edit);
    std::string& text = edit->text->Edit().style.text;
    // An empty text is left alone, as a length of 0 minus 1 would wrap round. A last letter of two
    // bytes goes whole.
    if (!text.empty()) text.resize(Utf8Prefix(text, Utf8Length(text) - 1).size());
  }
  if (edit && key == keys::kEnter) Deliver(*edit, Event::kSubmit);
  if (engine.IsLevelSwitchPending()) return;
  engine.Guard([&] { engine.bus.Send(Event_Key_Pressed{key}); });
  // Letters typed into a field are not cheats; the review keys, which type nothing, are.
  const bool types_nothing = key == keys::kPause || key == keys::kF12;
  if ((!edit || types_nothing) && engine.config.IsDebugBuild()) {
    engine.Guard([&] { engine.bus.Send(Event_Cheater_Key{keys::CheatCode(key)}); });
  }
}

void Dispatcher::Type(const std::string& utf8) {
  Node* edit = Focused();
  if (!edit) return;
  AnnounceEditing(world_.engine, *edit);
  TextContent& content = edit->text->Edit();
  std::string& text = content.style.text;
  for (const char byte : utf8) {
    // Drops control characters. Without the cast, bytes from 0x80 up would be negative where char
    // is signed and be dropped too.
    if (static_cast<unsigned char>(byte) >= ' ') text += byte;
  }
  // The limit counts code points, not bytes, and 0 sets none.
  if (content.max_length > 0) text.resize(Utf8Prefix(text, content.max_length).size());
}

}  // namespace sb
