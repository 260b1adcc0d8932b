#pragma once
// The loop of an analysis object: each turn takes what the fan-out copied into the analysis
// buffer, decodes one picture by stream family, hands it to the preview display, consumes the
// bytes used and, at most every analysis interval, reduces the picture into ImageAnalysee and
// prepares the detector channels for it, then runs the detection passes on it. The camera lock is held for copies only, never across
// a decoder or detector call; no exception leaves a turn.
#include <cstdint>

#include "zozivezo/analysis/passes_detection.h"

class TH_analyse;
class TH_RecupVideo;
struct Decodage;

class BoucleAnalyse {
public:
    explicit BoucleAnalyse(TH_analyse& analyse) : o_(analyse), passes_(analyse) {}

    // The start: false when the thread was told to stop during the first wait.
    bool Demarre();
    // One turn; false when the loop ends (stop byte of the thread or of the program).
    bool Tour();
    // Demarre, then turns until the end.
    void Execute();

private:
    bool tour();
    void reinitialiseCodec();
    bool prepareEntree(int32_t famille);
    Decodage decode(int32_t famille);
    void echec(const Decodage& d, int32_t famille);
    void remetImage(const Decodage& d);
    bool analyseDue(const TH_RecupVideo& objet, const Decodage& d);
    void analyse(TH_RecupVideo& objet, const Decodage& d);

    TH_analyse& o_;
    int64_t derniereAnalyseMs_ = 0;
    int64_t ouvertureH264Ms_ = 0;
    int32_t tours_ = 0;
    PassesDetection passes_;
};
