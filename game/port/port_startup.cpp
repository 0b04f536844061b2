/*
 * Runs the handshake that holds the intro back, and supplies the account and version texts shown
 * at the start. `CheckConnections` stores a callback and tells the phone that the menu is ready;
 * the phone's answer arrives in `OnLoadingComplete`, which marks the game started and runs the
 * callback. The switches for the port root act on the node that the port set-up creates.
 */
#include <utility>

#include "engine/platform/phone_bridge.h"
#include "game/hubs.h"
#include "game/port/panels/port_module.h"
#include "game/port/port_common.h"

namespace sb {
namespace {

constexpr char kUnknownUser[] = "UNKNOWN";
constexpr char kDevelopmentServer[] = "E_DEV";

}  // namespace

void PortCommon::CheckConnections(Callback callback) {
  // Stored before the phone is told, so that an answer arriving within that call finds it. A new
  // call replaces a callback still waiting.
  on_started_ = std::move(callback);
  engine.platform.bridge.NotifyMenuReady();
}

// A second message after the check has finished finds no callback.
void PortCommon::OnLoadingComplete() {
  if (!on_started_) return;
  started_ = true;
  // The flag is already set when the callback runs, and the member is emptied first, so the
  // callback may register a new one without losing it.
  Invoke(std::exchange(on_started_, {}));
}

// Before the root exists the answer is false.
bool PortCommon::GetInput() const { return scene[kPortRoot].Exists() && scene[kPortRoot].Input(); }
bool PortCommon::GetVisible() const { return scene[kPortRoot].Exists() && scene[kPortRoot].Visible(); }
void PortCommon::InputOff() const { scene[kPortRoot].SetInput(false); }
void PortCommon::InputOn() const { scene[kPortRoot].SetInput(true); }
void PortCommon::VisibleOff() const { scene[kPortRoot].SetActive(false).SetVisible(false).SetAlpha(0); }
void PortCommon::VisibleOn() const { scene[kPortRoot].SetActive(true).SetVisible(true).SetAlpha(1); }

std::string PortCommon::GetUserId() const {
  const std::string user = engine.platform.bridge.UserId();
  return user.empty() ? kUnknownUser : user;
}

std::string PortCommon::GetUrlServer() const {
  const Config& config = engine.config;
  // Other builds get an empty text instead of the host.
  return config.IsEditorBuild() || config.IsDebugBuild() ? config.Text("server.host") : "";
}

// The first label of the server's host name, which names the server's kind.
std::string PortCommon::GetTypeServer() const {
  std::string host = engine.config.Text("server.host", "default");
  if (host == "default") return kDevelopmentServer;
  // Drops everything up to and including "://", if present.
  if (const std::size_t scheme = host.find("://"); scheme != std::string::npos) host.erase(0, scheme + 3);
  // A host without a dot is returned whole.
  return host.substr(0, host.find('.'));
}

std::string PortCommon::GetVersionGame() const { return engine.config.ProjectVersion(); }
std::string PortCommon::GetVersionServer() const { return engine.config.Text("server.version"); }
std::string PortCommon::GetVersionContent() const { return engine.config.Text("content.version"); }
std::string PortCommon::GetUrlContent() const { return engine.config.Text("content.contentHost"); }

}  // namespace sb
