/*
 * Discards both arguments, so a trace call has no effect.
 */
#include "zozivezo/analysis/trace_analyse.h"

void TraceAnalyse(TH_analyse& /*o*/, std::string_view /*texte*/) {}
