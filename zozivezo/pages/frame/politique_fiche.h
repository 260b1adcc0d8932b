#pragma once
// What each page class does differently from the frame, as data: the frame reads its page's
// policy at every step where the pages part ways, so no page carries its quirk in code.
#include <string_view>

#include "zozivezo/pages/frame/classes_fiches.h"

// The skin operation of FormCreate.
enum class Habillage {
    Simple,      // AppliqueSkinFormulaire
    Detail,      // AppliqueSkinFormulaireDetail, with the page's inner panel
    Utilisateur, // AppliqueSkinFormulaireUtilisateur, with the page's two inner panels
};

// Step 7 of the save: what runs after the write.
enum class ApresEcriture {
    Rien,
    TriLibelle,                // label changed: sort, reload, start TimerArbre
    TriLibellePuisTest,        // the same, then the modification test
    TestPuisTriLibelle,        // the modification test, then the label steps
    RechargeRafraichit,        // reload, then RafraichitArbre on the recorder's node
    RechargeRafraichitPuisTest, // the same, then the modification test
    RemplitArbre,              // the whole tree rebuilt, no node selected
    Page,                      // the page's own steps only
};

// The end of ButtonOkClick after a successful save.
enum class FinOk {
    TestModifications, // the modification test again
    FicheValidee,      // ends after the host's hook (the save ran the test)
    RemplitGrille,     // the page refills its grid from its working copy
};

struct PolitiqueFiche {
    Habillage habillage = Habillage::Simple;
    bool desactiveChargement = false;      // the load disables the input panel while it runs
    int messageErreurChargement = 25;      // 0: texteErreurChargement instead
    std::string_view texteErreurChargement;
    ApresEcriture apresEcriture = ApresEcriture::Rien;
    std::string_view proprieteArbre;       // the recorder node's property for RafraichitArbre
    bool effaceLibelleApresTri = false;    // the label flag is cleared after the label steps
    bool chargementEffaceLibelle = true;   // the load clears the label-changed flag
    bool testMemeDesactive = false;        // the modification test runs even on a disabled panel
    FinOk finOk = FinOk::TestModifications;
    bool afficheAvantChargement = false;   // the host shows the page before loading it
    bool doubleTampon = true;              // double-buffered painting
    bool redimensionne = true;             // FormResize places the panels
    bool maximiseALaMontre = false;        // FormShow maximises the page
    bool activationRecharge = false;       // FormActivate reloads the record
    bool policeCouleurSeule = false;       // FormCreate sets the skin font's colour only
};

// The policy of a hosted page class; the default frame for a class that has no departure.
const PolitiqueFiche& PolitiqueDe(ClasseFiche classe);
