#pragma once

#include <functional>
#include <string>
#include <variant>

namespace sb {

// A phone's advertising and cross-promotion service: at a named moment of the game ("a placement") it
// may show an advert or another title. Only builds that carry one have it (`PhoneBridge::Marketing`).
class MarketingService {
 public:
  // Handed over with a placement: a number, or a text that a developer typed.
  using Target = std::variant<int, std::string>;

  virtual ~MarketingService() = default;

  // Answers `done` later, with whatever the service reports.
  virtual void RunPlacement(const std::string& placement, std::function<void(const std::string&)> done,
                            const Target& target) = 0;
  virtual void Shutdown() = 0;
  // `platform` is "pc", "ios" or "android".
  virtual void Start(const std::string& game_id, const std::string& platform) = 0;
};

}  // namespace sb
