#pragma once

#include <string>

#include "game/script/stage.h"

namespace sb::steps {

struct Step;

// What a step names: the objects of its hint, the steps that it waits for or marks, and whatever its
// effects and acts name.
References NamesOf(const Step& step);

// Keeps the row in the level's record for the content check, and reports at once, as an error, each name
// that the place's scene, texts or sounds lack or that is of the wrong kind:
//   "rm_hall: get_key: no object spr_hall_key"
// Actions, steps and items are left to the content check, since they may come later in the load.
// `after_remark` is the remark that the step's end shows where the texts have it, "" for none.
void DeclareRow(const Stage& stage, const std::string& row, const References& names,
                const std::string& after_remark = "");

// The optional remark that a step's end may show: "bbt_after_<step>".
std::string AfterRemarkOf(const std::string& step);

// The text that a remark shows: "need_key" and "bbt_need_key" show "bbt_need_key", a "str_" text itself.
Reference RemarkText(const std::string& remark);

// One name, checked as `DeclareRow` does it: the fault, or "" when there is none. A name of another place's
// scene is left to the content check, since that place may not be loaded.
std::string FaultOf(const Context& level, const Reference& name);

}  // namespace sb::steps
