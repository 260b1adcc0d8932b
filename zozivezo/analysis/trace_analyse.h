#pragma once
// The analysis unit's trace entry point. Its switch is off: nothing is written.
#include <string_view>

class TH_analyse;

void TraceAnalyse(TH_analyse& o, std::string_view texte);
