#pragma once
// The minute replay of the data-source playback threads, without widgets. Per pane: wait for
// the pane to play with something to serve, follow the shared playback position minute by
// minute, read the minute's side file (in place on the recorder's PC, else fetched into a work
// file of the call's own), and hand each element over once the position reaches its time, the
// pane not being paused; a step request releases one element and pauses again. A pane held by
// the comparison dialog waits, or follows its comparison player when the family asks for it.
// The family says what it serves, where its side file is and how its elements are read and
// handed over.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "viewer/recordings/comparaison/joueur_comparaison.h"
#include "viewer/panes/table_voies.h"
#include "viewer/recordings/position_magneto.h"
#include "viewer/base/enregistreur/transfert_magneto.h"

struct ReglagesRejeu {
    int64_t AttenteDebutMs = 1000;
    int64_t BoucleExterneMs = 1;
    int64_t BoucleInterneMs = 10;
    int64_t AttenteComparaisonMs = 50;
    int64_t AttenteEchecMs = 50;
    int64_t AttenteRemiseMs = 250;
    bool FinDePas = true; // a hand-over during a step request pauses the pane again
    zr8::Clock* Horloge = nullptr; // the process clock when none
    ReglagesTransfert Transfert;
};

// One element of a side file at a position.
struct ElementRejeu {
    enum class Genre { Fin, Saute, Record } genre = Genre::Fin;
    int32_t temps = 0;        // ms from the start of the minute
    // The element's own minute when it carries one: an earlier minute than the position's counts
    // as time 0 of the position's minute; an element of a later minute never waits.
    int32_t minute = -1;
    std::size_t suivant = 0;  // where the next element starts
    std::string_view contenu; // what is handed over (Record)
};

// The element at p of a side file of text lines: the line up to its end (CR LF, or a line feed
// with a CR before it dropped). A line shorter than 7 bytes with its end, or one whose time
// `temps` does not read, is skipped; no element once fewer than 13 bytes remain or no line end
// follows.
enum class FinLigne { CRLF, LF };
ElementRejeu ElementLigne(std::string_view fichier, std::size_t p, FinLigne fin,
                          const std::function<std::optional<int32_t>(std::string_view)>& temps);

class FamilleRejeu {
public:
    // `extension`: the side file's, dot included; `genreTransfert`: the kind of transfer
    // (TransfertMagneto) when the file is fetched.
    FamilleRejeu(std::string extension, int genreTransfert);
    virtual ~FamilleRejeu() = default;
    // Once, when the thread starts, under the pane lock.
    virtual void Debut(const FicheVoie&) {}
    // Under the pane lock: the pane has links of this family.
    virtual bool VoieLiee(const FicheVoie& fiche) const = 0;
    // At each new turn: under the pane lock, the family copies the pane's links; then, outside
    // every lock, it decides what to serve (false: nothing).
    virtual void CopieLiens(const FicheVoie& fiche) = 0;
    virtual bool PrepareService() = 0;
    // The side file's recorder path for the pane's recording root and the position: the
    // minute's file with the family's extension.
    virtual std::string CheminMinute(std::string_view racine, const PositionLecture& position) const;
    int GenreTransfert() const { return genreTransfert_; }
    // The element at p of the file; Fin once the file holds no further element.
    virtual ElementRejeu Element(std::string_view fichier, std::size_t p) const = 0;
    // Hands a due element over; false when it is not for this thread (no step is counted).
    virtual bool Remet(const ElementRejeu& element) = 0;
    // Empty: a pane held by the comparison dialog waits. Otherwise the pane follows its player
    // (pane 0 player 1, pane 1 player 2) and the side file beside the player's minute or film
    // has this extension.
    virtual std::string_view ExtensionComparaison() const { return {}; }

private:
    std::string extension_;
    int genreTransfert_;
};

class RejeuMinute {
public:
    // `arret`: true once the thread must end (its stop byte or FinApplication).
    RejeuMinute(int voie, FamilleRejeu& famille, std::function<bool()> arret, ReglagesRejeu reglages = {});
    // The thread's whole loop.
    void Execute();

    // True when a pane numbered below `voie` plays and `lie` holds for its record (each read
    // under its lock): a lower pane already serves that source.
    static bool ServieAvant(int voie, const std::function<bool(const FicheVoie&)>& lie);

private:
    struct EtatVoie {
        bool lecture = false, liee = false, comparaison = false, pause = false, pas = false;
    };
    enum class Resultat { Suite, Fin }; // Fin: the thread ends

    EtatVoie Etat();
    bool Attend(int64_t ms); // false once the thread must end
    void Dort(int64_t ms);
    struct CopieVoie {
        std::string racine, adresse, comparaison;
        int32_t port = 0;
    };
    // Where the replay takes its position: the shared playback position, a comparison player's
    // minute, or a film's elapsed seconds (no minute: `suivi` false).
    struct Repere {
        PositionLecture position;
        bool suivi = true;
        int joueur = -1;
    };
    Repere LitRepere(bool comparaison);
    std::string Chemin(const Repere& repere, const CopieVoie& voie) const;
    Resultat Tour(bool comparaison);
    std::optional<std::string> Charge(const std::string& chemin, const CopieVoie& voie);
    // Scans from p (left where the scan stopped).
    Resultat Rejoue(std::string_view fichier, const Repere& debut, bool comparaison, std::size_t& p);
    void PasTermine();

    int voie_;
    FamilleRejeu& famille_;
    std::function<bool()> arret_;
    ReglagesRejeu reglages_;
    zr8::Clock& horloge_;
};
