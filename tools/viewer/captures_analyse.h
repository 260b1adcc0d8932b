#pragma once
// Screenshot of the search dialog's motion re-analysis tab during a run
// ("analyse-mouvements.png"): pane 0's samples of a box moving over a still background go
// through the real detector, a zone is drawn around the box's path, and the tab marks the blobs
// and lists one line per second with motion.
#include <filesystem>

class TDRechercheMagneto;

bool CaptureAnalyseMouvements(TDRechercheMagneto& dialogue, const std::filesystem::path& dossier);
