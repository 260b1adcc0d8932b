#pragma once
// The sound switches of the main window over the pane records: the all-sound button, the sound
// icons of one pane and the sound of the pane enlarged over the mosaic. The icons go through the
// installed title surface (none: only the records change); SonActif is written under the pane
// lock, where the sound threads read it.
class SurfaceTitres;

// The all-sound button: every pane of the mosaic whose camera has sound gets its sound on (button
// down) or off, and its icons "Son<s>" / "NoSon<s>" at its display slot s (slot + 1).
void BoutonToutSonClick(bool enfonce, SurfaceTitres* surface);

// The sound switch of pane `voie`: nothing for a pane past the mosaic; the icons are those of the
// pane's number ("Son<voie + 1>"), whatever slot it shows in.
void ActiveSonVoie(int voie, bool actif, SurfaceTitres* surface);

// The sound of the enlarged pane follows the enlargement: on while the pane is shown alone.
void SonVoieAgrandie(SurfaceTitres* surface);
