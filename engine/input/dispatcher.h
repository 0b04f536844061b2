#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/input/input.h"
#include "engine/input/pointer_event.h"
#include "engine/input/script_drags.h"

namespace sb {

struct Node;
struct World;

// Turns pointer and key input into calls of object handlers, and keeps the state of hover, drag and
// focus. Any handler may change any of that state, so it is read again after every call.
class Dispatcher final : public Input, public ScriptDrags {
 public:
  explicit Dispatcher(World& world) : world_(world) {}

  void Move(Vec2 position) override;
  void Press(Vec2 position) override;
  void Release(Vec2 position) override;
  void Leave() override;
  void Key(int key) override;
  void Type(const std::string& utf8) override;

  Vec2 Pointer() const override { return pointer_; }
  bool IsButtonDown() const override { return button_down_; }
  std::string HitTest(Vec2 position) const override;
  std::optional<Vec2> FindHitPoint(const std::string& object) const override;

  void StartDrag(const std::string& object) override;
  void StopDrag() override;
  void KeepDragging() override { keep_dragging_ = !suspended; }
  std::string Dragged() const override;
  void SetFocus(const std::string& text_edit) override;

  // Objects come and go under a resting pointer too.
  void RefreshHover();
  void Deliver(Node& node, Event event);
  // The text edit that has the focus, while it is on screen.
  Node* Focused() const;

 private:
  struct Drag {
    std::shared_ptr<Node> node;
    Vec2 grip;  // From the pointer to the object.
    Vec2 home;
    Vec2 start;
    std::uint32_t position_writes = 0;
    bool moved = false;
    bool carried = false;  // No button holds it; the next press drops it.
  };

  bool IsDragging() const;
  std::shared_ptr<Node> TakerAtPointer() const;
  void MovePointer(Vec2 position);
  void BeginDrag(Node& node);
  void Drop();
  static void NoteScriptMove(Drag& drag);
  static void PutBack(Drag& drag);

  World& world_;
  Vec2 pointer_ = kFieldCentre;
  bool pointer_on_screen_ = false;
  bool button_down_ = false;
  bool press_was_a_drop_ = false;
  bool keep_dragging_ = false;
  std::optional<Drag> drag_;
  std::shared_ptr<Node> hovered_;
  std::shared_ptr<Node> focus_;
};

}  // namespace sb
