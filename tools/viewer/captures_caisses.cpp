/*
 * Draws two sample tickets in the cash-register window and saves each as a picture. Both go the
 * same way: the ticket text is written to a file in the data folder, the window is told to show
 * it, then the window is saved. The first ticket needs the table of line codes filled beforehand;
 * that table outlives the windows, so it is emptied at the end.
 */
#include "captures_caisses.h"

#include <cstdio>
#include <sstream>

#include "tests/support/temp_folder.h"
#include "viewer/shell/donnees/d_caisses.h"
#include "viewer/base/etat_visualisateur.h"
#include "tests/support/verif_ecran/verif_capture.h"

namespace fs = std::filesystem;

namespace {

// A kind-0 line of register 1; the layout drops the text's last character.
std::string Leo(const char* code, int type, const std::string& texte)
{
    // The header is 20 characters: 6 digits, 9 blanks, the code padded or cut to exactly 4, then
    // the type, so a title line reads "000001", nine blanks, "TITR1".
    char entete[32];
    std::snprintf(entete, sizeof entete, "%06d%9s%-4.4s%d", 1, "", code, type);
    return entete + texte + ";" + SeparateurTicket;
}

bool EcritCapturesCaisses(TDCaisses& fenetre, const std::string& ticket, const fs::path& dossier, const char* nom)
{
    zr8::test::writeFile(Visu().Dossiers.DossierDonnees / "caisse1_1.tmp", ticket);
    fenetre.AfficheTicketCaisse(false, 1);
    return zr8::test::SauveFenetreVerifiee(fenetre, dossier / nom);
}

} // namespace

bool CapturesCaisses(const fs::path& dossier)
{
    std::istringstream codes("code\tcouleur\tgras\tbarre\tannule\tmoins\n"
                             "TITR\tB\tOUI\tNON\tNON\tNON\n"
                             "PROM\tJ\tOUI\tNON\tNON\tNON\n"
                             "RETR\tR\tNON\tOUI\tNON\tNON\n"
                             "VEND\tB\tNON\tNON\tNON\tNON\n"
                             "ANUL\tV\tNON\tNON\tOUI\tNON\n");
    TableCodesLeo() = LitCodesLeo(codes);
    bool ok;
    {
        // The text window as it lies over its background: the key colour is not applied yet.
        TDCaisses leo(1);
        leo.TimerInit->stop();
        ok = EcritCapturesCaisses(leo,
                   Leo("TITR", 1, "MAGASIN CENTRE - CAISSE 1") + Leo("PROM", 2, "PROMO CAFE -10%") +
                       Leo("RETR", 3, "RETOUR YAOURT x2   -2.10") +
                       Leo("ANUL", 4, "PAIN COMPLET        1.20\r\nLAIT 1L             0.95\r\nCAFE 250G           3.40\r\n"),
                   dossier, "ticket_caisse.png");
    }
    {
        TDCaisses strator(1);
        strator.TimerInit->stop();
        strator.Leo = false;
        const std::string ticket = "CAISSE 2;Client 0042;Vendeur : Paul;PAIN COMPLET        1.20\r\nLAIT 1L     "
                                   "        0.95\r\n\r\nTOTAL               2.15\r\nSTRATOR POS v3\r\nMERCI\r\n;";
        // Twelve digits and the closing zero fill the 13 bytes; the second group is the ticket's
        // length, here 140, giving "000000000140".
        char entete[13];
        std::snprintf(entete, sizeof entete, "%06d%06d", 0, static_cast<int>(ticket.size()));
        // The capture stands before `&& ok`, so this picture is taken even when the first one
        // failed.
        ok = EcritCapturesCaisses(strator, entete + ticket, dossier, "ticket_strator.png") && ok;
    }
    TableCodesLeo() = {};
    return ok;
}
