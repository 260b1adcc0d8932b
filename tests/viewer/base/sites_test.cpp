// The site list "sites_v2.ini" as every program reads it.
#include <gtest/gtest.h>

#include "support/temp_folder.h"
#include "libs/store/sites.h"

namespace {

using zr8::test::TempFolder;
using zr8::test::writeFile;

// Flattens a list to "active|address|port [name|address|port]", so one string comparison covers
// every field and the number of sites.
std::string Liste(const ListeSites& l)
{
    std::string r = std::to_string(l.ServeurGeneralActif) + "|" + l.AdresseServeurGeneral + "|" +
                    std::to_string(l.PortServeurGeneral);
    for (const SiteListe& s : l.Sites)
        r += " [" + s.Nom + "|" + s.Adresse + "|" + std::to_string(s.Port) + "]";
    return r;
}

TEST(Sites, ReadsTheGeneralServerAndEverySiteWithEitherLineEnd)
{
    const std::string adresse40 = "abcdefghij0123456789abcdefghij0123456789";
    struct Cas {
        std::string contenu;
        std::string attendu;
    };
    // Long texts are cut: 22 characters of general address become 20, the 24 of the site name
    // become 20, and the site address of 42 loses its "zz". Site counts of 101 and 150 give no
    // site at all rather than a shortened list.
    const Cas cas[] = {
        {"1\r\n10.0.0.9\r\n12600\r\n2\r\nNORD\r\n127.0.0.2\r\n6001\r\nSUD\r\n127.0.0.3\r\n6002\r\n",
         "1|10.0.0.9|12600 [NORD|127.0.0.2|6001] [SUD|127.0.0.3|6002]"},
        {"0\n10.0.0.9\n12600\n1\nNORD\n127.0.0.2\n6001\n", "0|10.0.0.9|12600 [NORD|127.0.0.2|6001]"},
        // Only the line end goes: a last line without one keeps every character.
        {"1\r\nx\r\n1\r\n1\r\nNORD\r\n127.0.0.2\r\n6001", "1|x|1 [NORD|127.0.0.2|6001]"},
        {"1\r\n0123456789012345678901\r\n1\r\n1\r\nUN_NOM_DE_SITE_TRES_LONG\r\n" + adresse40 + "zz\r\n7\r\n",
         "1|01234567890123456789|1 [UN_NOM_DE_SITE_TRES_|" + adresse40 + "|7]"},
        // A file that ends early leaves the remaining sites empty on the default port.
        {"0\r\n\r\n0\r\n2\r\nNORD\r\n", "0||0 [NORD||6000] [||6000]"},
        {"1\r\nx\r\n1\r\n0\r\nNORD\r\n127.0.0.2\r\n6001\r\n", "1|x|1"},
        {"1\r\nx\r\n1\r\n150\r\nNORD\r\n127.0.0.2\r\n6001\r\n", "1|x|1"},
        {"1\r\nx\r\n1\r\n101\r\n", "1|x|1"},
        {"", "0||12500"},
    };
    TempFolder dossier;
    for (const Cas& c : cas) {
        writeFile(dossier / "sites_v2.ini", c.contenu);
        EXPECT_EQ(Liste(LitSites(dossier / "sites_v2.ini")), c.attendu) << c.contenu;
    }
    // A missing file reads like an empty one: server inactive, no address, port 12500.
    EXPECT_EQ(Liste(LitSites(dossier / "absent.ini")), "0||12500");
}

TEST(Sites, ASiteFolderIsFoundWithoutLeavingDonnees)
{
    TempFolder donnees;
    // Created as "Nord" and asked for as "NORD": the match ignores case and the answer has the
    // spelling on disk.
    std::filesystem::create_directory(donnees / "Nord");
    EXPECT_EQ(DossierSite(donnees.path(), "NORD"), donnees / "Nord");
    // An empty name would give the data folder itself, and the others hold a separator or climb
    // out of it, so none may yield a path.
    for (const char* nom : {"", "..", "../x", "a/b", "a\\b", "/etc"})
        EXPECT_FALSE(DossierSite(donnees.path(), nom)) << nom;
}

} // namespace
