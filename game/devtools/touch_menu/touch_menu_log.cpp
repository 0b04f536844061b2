#include <algorithm>

#include "game/devtools/touch_menu/touch_menu.h"

// The touch menu's on-screen log: once opened, it takes the debug trace over and keeps its newest lines.
namespace sb {
namespace {

constexpr char kLogButton[] = "wnd_dialog_cheater_log";
constexpr char kLogWindow[] = "wnd_dialog_cheater_log_win";
constexpr char kLogText[] = "txt_dialog_cheater_log_text";
constexpr char kLogThumb[] = "spr_dialog_cheater_scroll_log_drag";
constexpr char kLogAnchor[] = "obj_dialog_cheater_scroll_log_drag";
constexpr char kLineBreak[] = " \n";
constexpr float kScrollTop = 135;
constexpr float kScrollBottom = 716;
constexpr float kThumbTop = -276;

}  // namespace

void CheaterIos::AppendLogLine(std::string& buffer, std::string_view line) {
  buffer += kLineBreak;
  buffer += line;
  for (std::size_t tab = buffer.find('\t'); tab != std::string::npos; tab = buffer.find('\t', tab))
    buffer.replace(tab, 1, "    ");
  // The oldest line goes whole; a single line longer than the limit stays until the next one comes.
  while (buffer.size() > static_cast<std::size_t>(kLogLimit)) {
    const std::size_t next = buffer.find(kLineBreak, 1);
    if (next == std::string::npos) break;
    buffer.erase(0, next);
  }
}

void CheaterIos::init_log_switch() {
  if (log_installed_) return;
  log_installed_ = true;
  // From now on the trace reaches this buffer instead of the platform's own log; the problems that the
  // log collects are kept as before.
  earlier_sink_ = engine.log.SetSink([this](std::string_view line) { AppendLogLine(state_.log_text, line); });
}

void CheaterIos::CheIOS_LogShow() {
  init_log_switch();
  scene[kLogWindow].SetVisible(true).SetInput(true);
  scene[kLogText].SetLiteralText(state_.log_text);
  scene[kLogButton].On(Event::kPress, [this] { CheIOS_LogHide(); });
}

void CheaterIos::CheIOS_LogHide() {
  scene[kLogWindow].SetVisible(false).SetInput(false);
  scene[kLogButton].On(Event::kPress, [this] { CheIOS_LogShow(); });
  scene[kLogThumb].SetPos({0, kThumbTop});
  scene[kLogAnchor].SetPos({0, kThumbTop});
  scene[kLogText].SetY(0).SetLiteralText("");
}

void CheaterIos::CheIOS_LogScrollDrag() {
  const float y = std::clamp(engine.GetInput().Pointer().y, kScrollTop, kScrollBottom);
  scene[kLogThumb].SetY(kThumbTop + (y - kScrollTop));
  const Obj text = scene[kLogText];
  text.SetY(-text.DrawSize().y * (y - kScrollTop) / (kScrollBottom - kScrollTop));
}

void CheaterIos::CheIOS_LogScrollDragDrop() { scene[kLogAnchor].SetPos(scene[kLogThumb].Pos()); }

}  // namespace sb
