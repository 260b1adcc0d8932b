#pragma once
// With ZR8_CAPTURE_OWN_LOAD=1, the screenshot tools' viewer measures its own process's load only,
// as on a machine where it runs alone.
#include <QtGlobal>

#include "tests/support/charge/sources_processus_seul.h"

inline void ChargeProcessusSeulSiDemandee()
{
    if (qEnvironmentVariableIntValue("ZR8_CAPTURE_OWN_LOAD") != 1)
        return;
    static zr8::test::SourcesProcessusSeul seul(SourcesCpuSysteme());
    RemplaceSourcesCpuSysteme(&seul);
}
