#pragma once
// FicheReglage, the page protocol: what every settings page hosted by the settings window
// provides. The window creates the page with its page panel as owner, writes the record to
// edit into IdDonnees (and IdDonnees2 for the two pages that take a second value), makes it
// load (AfficheDonnees) and show, and commits it (ValideDonnees) before the selection leaves it.
#include <QWidget>
#include <cstdint>

#include "zozivezo/pages/frame/classes_fiches.h"

class FicheReglage : public QWidget {
public:
    // The page is open from here: its flag in FichesOuvertes is set.
    FicheReglage(ClasseFiche classe, QWidget* proprietaire);
    // Clears the flag when the page was not closed through Ferme.
    ~FicheReglage() override;
    FicheReglage(const FicheReglage&) = delete;
    FicheReglage& operator=(const FicheReglage&) = delete;

    ClasseFiche Classe() const { return classe_; }

    // Record id to edit, written by the host before each load.
    int32_t IdDonnees = 0;
    // Second value: the screen id of the monitoring page, the round number (0 to 3) of the
    // round page.
    int32_t IdDonnees2 = 0;
    // Set by the page while a control differs from the stored record.
    bool DonneesModifiees = false;

    // Loads record IdDonnees into the controls and clears DonneesModifiees; true when every
    // control was filled.
    virtual bool AfficheDonnees() = 0;
    // The commit: true at once when unmodified; false when the page's checks fail (after its
    // own message); with `demande` asks to save (No: edits dropped, true); otherwise writes the
    // record, sets ConfigModifiee, clears DonneesModifiees and returns true.
    virtual bool ValideDonnees(bool demande) = 0;
    // Writes the page's current analysis settings into the preview pipeline; the pages whose
    // settings the preview analyses override it.
    virtual void PousseApercu() {}
    // Writes again, in the language now chosen, the texts the page composes itself from the
    // language table (the caption table's assignments reach the captions only); the pages that
    // compose such texts override it.
    virtual void AppliqueLangue() {}

    // Closes the page: its flag is cleared now, and the page is freed by the event loop, so a
    // page may be closed from inside its own handlers.
    void Ferme();

private:
    ClasseFiche classe_;
};
