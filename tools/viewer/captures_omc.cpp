/*
 * Saves a picture of a three-part ticket in its window, then one of the ticket properties dialog.
 * Each part of the ticket is a fixed-layout binary block written to a numbered file and shown in
 * turn. Both steps use the properties of register 1, so the dialog is created only after the
 * window is destroyed and the properties file removed.
 */
#include "captures_omc.h"


#include "tests/support/temp_folder.h"
#include "tests/support/verif_ecran/verif_capture.h"
#include "viewer/shell/donnees/d_caisses_omc.h"
#include "viewer/shell/donnees/d_prop_ticket_omc.h"
#include "viewer/base/etat_visualisateur.h"

namespace fs = std::filesystem;

namespace {

// A block of register 1 as the dispatcher hands it over.
std::string Bloc(int32_t genre, const std::string& texte)
{
    // Fields sit at fixed places among zero bytes; the text starts at 145, so up to 814 bytes fit
    // before the block would grow.
    std::string r(959, '\0');
    r.replace(0, 12, "OMC_VESPANE;");
    // Stores the lowest byte first on any machine: 1 becomes 01 00 00 00.
    const auto entier = [&r](std::size_t pos, int32_t v) {
        for (std::size_t i = 0; i < 4; ++i)
            r[pos + i] = static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF);
    };
    entier(56, 1);
    entier(141, genre);
    r.replace(145, texte.size(), texte);
    return r;
}

ProprietesTicketOMC TroisStyles()
{
    ProprietesTicketOMC p = ProprietesTicketOMC::Defaut(0, 0, 489, 330);
    // Each section has its own font, so a style landing on the wrong section shows in the picture.
    p.FixeSection(SectionEntete, {0x800000, "Arial", 11, true, false, false, false, 0xFF0000});
    p.FixeSection(SectionCorps, {0x000000, "Courier New", 10, false, false, false, false, 0xFF0000});
    p.FixeSection(SectionPied, {0x000090, "Tahoma", 10, true, true, false, false, 0xFF0000});
    return p;
}

} // namespace

bool CapturesOMC(const fs::path& dossier)
{
    bool ok;
    {
        // The text window as it lies over its background: the key colour is not applied yet.
        TDCaissesOMC fenetre(1);
        fenetre.TimerAffichage->stop();
        fenetre.TimerInit->stop();
        fenetre.Proprietes = TroisStyles();
        const std::pair<int32_t, const char*> blocs[] = {
            {BlocEntete, "\nMAGASIN CENTRE\tCaisse 1\n"},
            {BlocCorps, "\nPAIN COMPLET\t1.20\n\nLAIT 1L\t0.95\n\nCAFE 250G\t3.40\n"},
            {BlocPied, "\nTOTAL\t5.55\n"}};
        int numero = 1;
        for (const auto& [genre, texte] : blocs) {
            zr8::test::writeFile(Visu().Dossiers.DossierDonnees / ("omc_" + std::to_string(numero) + ".tmp"),
                                 Bloc(genre, texte));
            // The number advances only after naming the file and being passed here, so the header
            // is omc_1.tmp and the foot omc_3.tmp.
            fenetre.AfficheTicketOMC(false, numero++, 1);
        }
        fenetre.show();
        fenetre.AligneColonneDroite();
        ok = zr8::test::SauveFenetreVerifiee(fenetre, dossier / "ticket_omc.png");
        fenetre.hide();
    }
    {
        // The dialog's design values: the window above may have saved its place.
        std::error_code erreur;
        fs::remove(CheminProprietesOMC(Visu().Dossiers.DossierDonnees, 1), erreur);
        // Set before the dialog is created, and the same register as in the path removed above.
        NumeroProprietes = 1;
        TDPropTicketOMC dialogue(nullptr);
        dialogue.show();
        ok = zr8::test::SauveFenetreVerifiee(dialogue, dossier / "proprietes_omc.png") && ok;
        dialogue.hide();
    }
    return ok;
}
