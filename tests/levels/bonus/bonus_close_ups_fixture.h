#pragma once

#include "tests/levels/chapter_close_ups_fixture.h"

namespace sb {

// A compound item of the bonus chapter, taken up at one of its steps.
class BonusCloseUps : public ChapterCloseUps {};

}  // namespace sb
