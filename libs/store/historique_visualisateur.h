#pragma once
// The journal as the viewer writes it: the shared "historique.txt" of its data folder with the
// page copy "histo.txt" beside it, and a wait for the journal's lock that is traced at each
// 2,500 ms and goes on, so that no line, cut or page copy is ever written without the lock.
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

// Code letter of every line the viewer writes.
constexpr char CodeHistoriqueVisualisateur = 'V';
constexpr std::chrono::milliseconds TrancheVerrouHistoriqueVisualisateur{2500};
constexpr const char* TexteAttenteVerrouHistorique = "Timeout SectionCritiqueJournal";

// Sets this program's journal the viewer's way: in `dossierDonnees` (also the page copy's
// folder), its cap from the recorder file there, and `trace` called with
// "Timeout SectionCritiqueJournal" at each `tranche` spent waiting for the lock.
void PrepareHistoriqueVisualisateur(const std::filesystem::path& dossierDonnees,
                                    std::function<void(const std::string&)> trace,
                                    std::chrono::milliseconds tranche = TrancheVerrouHistoriqueVisualisateur);
