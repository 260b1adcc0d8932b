#pragma once
// What the motion and direction pages offer the settings window for their zone tracing: a left
// press anywhere in the program but on the picture panel ends the tracing.
class TraceZones {
public:
    virtual ~TraceZones() = default;
    // The page is tracing a zone.
    virtual bool EnTraceZones() const = 0;
    // Clears the two tracing flags, refreshes the tracing hint (AfficheModeTrace) and runs the
    // page's change check (VerifieModifications).
    virtual void FinTraceZones() = 0;
};
