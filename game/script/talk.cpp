/*
 * Builds the act that holds a conversation and hands its items over. `Converse` makes one `Hand`
 * per hand-over and shares it between the published actions and the dialog's callbacks, so
 * whichever reaches `Collect` first grants the items and the rest find it done. While the act
 * runs, a phrase goes to the face clip, the hands and its own acts, in that order; the end
 * collects what is left and then goes on.
 */
#include "game/script/talk.h"

#include <memory>
#include <utility>

#include "game/hubs.h"

namespace sb::steps {
namespace {

// One hand-over in progress. Its takes are raised here but marked only when the conversation ends, so
// quitting in the middle leaves the whole conversation to be held again.
class Hand {
 public:
  // `hand_` is read from `plan_`, not from the moved `plan`, which relies on `plan_` being
  // declared before it.
  Hand(const Stage& stage, const std::string& place_and_id, Handover plan)
      : stage_(stage), plan_(std::move(plan)), hand_(plan_.hand.value_or("anm_" + place_and_id + "_hand")) {
    // Nodes given in the row serve the first items, and the rest are derived. For "hall_cook" with
    // three items and one given node, indexes 1 and 2 yield "obj_hall_cook_item_2" and
    // "obj_hall_cook_item_3".
    for (std::size_t index = plan_.nodes.size(); index < plan_.items.size(); ++index) {
      plan_.nodes.push_back("obj_" + place_and_id + "_item" +
                            (index == 0 ? "" : "_" + std::to_string(index + 1)));
    }
  }

  References Names() const {
    References names;
    if (!hand_.empty()) names.push_back({Ref::kAnimation, hand_, plan_.clip});
    for (const std::string& node : plan_.nodes) names.push_back({Ref::kObject, node});
    return names;
  }

  void AtPhrase(int phrase) {
    if (phrase == plan_.offered_at) Offer();
    if (phrase == plan_.collected_at) Collect();
  }

  void Prepare(std::size_t index) const {
    const HintEntry* take = stage_.common_impl.FindHint("get_" + plan_.items[index]);
    if (take) stage_.scene[take->get_obj].AttachTo(plan_.nodes[index]).SetPos({}).SetVisible(true);
  }

  void Collect() {
    // The flag is set before the events are raised. A phrase, the published action and the end of
    // the dialog can all come here, and the items are still granted once.
    if (std::exchange(collected_, true)) return;
    if (offered_ && !hand_.empty()) stage_.ld.Anim.Reverse(hand_);
    for (std::size_t index = 0; index < plan_.items.size(); ++index) {
      // If the offer never came, as on an early skip, the item is put on its node before its take
      // is raised.
      if (!offered_) Prepare(index);
      stage_.cmn.CallEventHandler("get_" + plan_.items[index]);
    }
  }

 private:
  void Offer() {
    offered_ = true;
    for (std::size_t index = 0; index < plan_.items.size(); ++index) Prepare(index);
    if (!hand_.empty()) stage_.ld.AnimPlay(hand_, plan_.clip);
  }

  Stage stage_;
  Handover plan_;
  std::string hand_;
  bool offered_ = false;
  bool collected_ = false;
};

}  // namespace

Act Converse(const Stage& stage, const std::string& room, const TalkRow& row) {
  std::vector<std::shared_ptr<Hand>> hands;
  for (const Handover& plan : row.handovers) {
    // The lambdas below copy the `shared_ptr`, not this reference, which the next `emplace_back`
    // may invalidate.
    const auto& hand = hands.emplace_back(std::make_shared<Hand>(stage, room + "_" + row.id, plan));
    for (std::size_t index = 0; index < plan.items.size(); ++index) {
      stage.owner.AddAction("get_" + plan.items[index] + "_prepare", [hand, index] { hand->Prepare(index); });
      stage.owner.AddAction("get_" + plan.items[index] + "_collect", [hand] { hand->Collect(); });
    }
  }
  const std::string place_and_id = room + "_" + row.id;
  References names = {{Ref::kObject, "dlg_" + place_and_id}};
  for (const std::string& figure : row.character) names.push_back({Ref::kObject, figure});
  for (int phrase = 1; phrase < row.count; ++phrase)
    names.push_back({Ref::kText, "str_" + place_and_id + "_" + std::to_string(phrase)});
  for (const auto& hand : hands) {
    const References more = hand->Names();
    names.insert(names.end(), more.begin(), more.end());
  }
  for (const auto& [phrase, acts] : row.at_phrase) {
    const References more = NamesOf(acts);
    names.insert(names.end(), more.begin(), more.end());
  }
  const References at_close = NamesOf(row.at_close);
  names.insert(names.end(), at_close.begin(), at_close.end());

  const std::string face = "anm_" + place_and_id + "_face";
  return Act(
      [row, hands, face](const Stage& live, const Callback& next) {
        const auto switch_frase = [live, row, hands, face](int phrase) {
          // With `count` 4, phrases 1 to 3 talk; the closing call, 4, moves no face but still
          // reaches the hands and `at_phrase`.
          if (phrase < row.count && live.scene[face].Exists()) live.scene[face].PlayClip("talk");
          for (const auto& hand : hands) hand->AtPhrase(phrase);
          if (const auto acts = row.at_phrase.find(phrase); acts != row.at_phrase.end())
            Perform(live, acts->second);
        };
        const auto end_trigger = [live, row, hands, next] {
          Perform(live, row.at_close);
          // Collected before `next`, so that the items are granted by the time the step goes on to
          // be marked done.
          for (const auto& hand : hands) hand->Collect();
          next();
        };
        live.common_impl.dialog_character_loc = row.character;
        live.common_impl.Start({.object_name = row.id,
                                .max_number = row.count,
                                .SwitchFrase = switch_frase,
                                .end_trigger = end_trigger,
                                .voc_rules = row.speakers});
      },
      std::move(names));
}

}  // namespace sb::steps
