#pragma once
// TraitePTZ: the PTZ requests of DemandePTZ served by the thread that reads the camera, between
// its reads. One request per call; nothing is reported, and no exception leaves the call.
class TH_RecupVideo;

void TraitePTZ(TH_RecupVideo* objet);

// Calls TraitePTZ on every eleventh turn of a read loop.
class CadencePtz {
public:
    void Tour(TH_RecupVideo& objet);

private:
    int tours_ = 0;
};
