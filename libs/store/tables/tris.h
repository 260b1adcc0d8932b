#pragma once
// Sorts of the tables of Tables() by their key, ascending, keeping the order of equal keys:
// labels without regard to case, plate texts exactly, cash registers by signed register code;
// TrieEcrans sorts the screens inside every monitoring record in use.
void TrieCameras();
void TriePlans();
void TrieAlarmes();
void TrieUtilisateurs();
void TrieDestinataires();
void TriePeripheriques();
void TrieEcrans();
void TrieCaisses();
void TriePlaques();
void TrieAcces();
void TrieMesures();
void TrieRecoFaces();
void TrieTelecommandes();
