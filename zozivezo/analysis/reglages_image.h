#pragma once
// The detection settings one analysed picture works with, copied at once under the camera lock:
// the settings pages change them on the main thread while the analysis runs.
#include "zozivezo/acquisition/reglages_analyse.h"

class TH_RecupVideo;

struct ReglagesImage {
    ReglagesAnalyse Analyse;
    bool DetectionMouvement = false;
    bool DetectionObjets = false;
    bool DetectionAvancee = false; // door and counting lines
    bool DetectionSimplifiee = false;
};

ReglagesImage CopieReglagesImage(const TH_RecupVideo& objet);
