#pragma once

#include <string_view>

namespace sb {

class Log;

// Modules and cursors are published under names that everything can see. This logs an error for one that
// follows no convention, which is as a rule a slip. The name is published all the same.
void GuardPublishedName(Log& log, std::string_view name);

}  // namespace sb
