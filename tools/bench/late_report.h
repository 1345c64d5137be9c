// The late-game scenes' figures as a Markdown table, ready to paste.
#pragma once

#include "tools/bench/late_plan.h"

#include <vector>

namespace bench {

void PrintLateTable(const std::vector<LateResult>& results);

} // namespace bench
