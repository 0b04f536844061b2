/*
 * Plays a search scene through the pointer, from finding objects to leaving by the win dialog, and
 * collects what a hint points at.
 */
#include "tests/support/search_fixture.h"

#include "game/core/messages.h"
#include "game/hubs.h"

namespace sb {

void SearchFixture::Find(std::initializer_list<const char*> keys) {
  for (const char* key : keys) {
    WaitFor(Object(key));
    Click(Object(key));
  }
}

void SearchFixture::CloseWinDialog() {
  WaitFor("obj_int_dialog_ho_exit");
  Click("obj_int_dialog_ho_exit");
  play().WaitUntil([this] { return play().Room() != Scene(); }, "the way back");
  play().Settle();
}

std::vector<std::string> SearchFixture::Hint() {
  std::vector<std::string> names;
  const Subscription heard = engine().bus.Subscribe<Command_Effect_ShowHoHint>([&](const auto& command) {
    for (const HoHintTarget& target : command.hint) names.push_back(target.obj_name);
  });
  // The names are returned right after the click, so the command has to arrive during this wait or
  // click.
  WaitFor("obj_int_button_hint");
  Click("obj_int_button_hint");
  return names;
}

}  // namespace sb
