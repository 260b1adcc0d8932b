#pragma once
// The preview camera of the settings window.

// Makes both acquisition objects of the preview idle and empties their buffers
// (waits at most 20 s for each to become idle); journal line "Deconnexion OK".
void DeconnecteCamera();
