/*
 * Writes a complete data folder whose records are valid in size but contain references to things
 * that do not exist. The builders assemble each record as a fixed-size byte block with fields set
 * by offset, and the main function adds the record-specific faults and writes one file per table.
 * The id 90 stands for a deleted record wherever it is used, so the number of faults must stay in
 * step with the correction counts that the load tests expect. A list of folder removals and one
 * thumbnail complete the folder.
 */
#include "tests/libs/store/chargement/configuration_cassee.h"

#include <fstream>
#include <initializer_list>
#include <string>

#include "tests/libs/store/chargement/octets_test.h"

namespace fs = std::filesystem;

namespace zr8::test {

namespace {

// Binary mode keeps each byte as it is, and the records follow one another without separator. An
// existing file is replaced.
void ecrit(const fs::path& fichier, std::initializer_list<Octets> enregistrements)
{
    std::ofstream sortie(fichier, std::ios::binary | std::ios::trunc);
    for (const Octets& e : enregistrements)
        sortie << e.octets();
}

// Ids of records that do not exist.
constexpr int32_t Supprime = 90;

// The channel count at 79 is 4, and the camera ids start at 83, four bytes each. Channels 0 and 1
// hold cameras 1 and 2; the deleted id sits at channel 119, offset 559, so a repair that stopped
// at the channel count would miss it.
Octets enregistreur()
{
    Octets r(7805);
    r.entier(4, 1).texte(8, "127.0.0.1").texte(48, "Enregistreur demo").entier(79, 4).texte(2483, "c:\\stockage");
    r.entier(83, 1).entier(87, 2).entier(83 + 4 * 119, Supprime); // a deleted camera beyond the channel count
    r.entier(2739, 10).entier(2743, 80).entier(2747, 6000).entier(2751, 6666).texte(2755, "127.0.0.1");
    r.entier(2795, 6003).entier(2799, 70).entier(2803, 7001).entier(2807, 8000).entier(2811, 90).entier(2815, 9000);
    r.entier(2819, 30).entier(2828, 9001).entier(2833, 9002).entier(3094, 100000).entier(3100, 9003);
    r.entier(4118, 443).entier(4129, 21).entier(4133, 9004).entier(4137, 9700).entier(4143, 9005).entier(4155, 9900);
    return r;
}

// The storage folder at 156 ends with the label, so CAM1 stores in c:\stockage\CAM1. The removal
// list written later relies on this.
Octets camera(int32_t id, const std::string& libelle)
{
    Octets c(15928);
    c.entier(4, id).texte(8, libelle).entier(134, 80).entier(138, 554).entier(144, 10).entier(148, 5).entier(152, 30);
    c.texte(156, "c:\\stockage\\" + libelle).entier(516, 50).entier(520, 5).entier(524, 5).entier(629, 2).entier(633, 10);
    c.entier(9538, 50).entier(10204, 10).entier(10305, 50).entier(10425, 10).octet(10570, 1).entier(11269, 20);
    return c.entier(11279, 10000);
}

// Plates, access points, measuring points and face recognition share this beginning. The one
// reference, at 33, is to a deleted camera, which gives one correction in each of the four groups.
Octets point(std::size_t taille, int32_t id, const std::string& libelle)
{
    return Octets(taille).entier(4, id).texte(8, libelle).entier(29, 1).entier(33, Supprime);
}

// A thumbnail of one blue pixel (24-bit BMP).
Octets vignette()
{
    // 54 bytes of headers, then one pixel of 3 bytes padded to 4, as BMP rows are: 58 bytes in
    // total.
    Octets b(58);
    b.octet(0, 'B').octet(1, 'M').entier(2, 58).entier(10, 54).entier(14, 40).entier(18, 1).entier(22, 1);
    b.octet(26, 1).octet(28, 24).entier(34, 4).entier(38, 2835).entier(42, 2835);
    // BMP stores blue first, so setting the first pixel byte alone gives pure blue.
    return b.octet(54, 0xFF);
}

} // namespace

void EcritConfigurationCassee(const fs::path& d)
{
    // Creates missing parent folders as well, and does nothing if the folder is already there.
    fs::create_directories(d);
    ecrit(d / "enregistreurs_v1.dat", {enregistreur()});
    // CAM2's alarm input is number 8 on a device that has 4.
    ecrit(d / "cameras_v1.dat",
          {camera(1, "CAM1"), camera(2, "CAM2").entier(10525, 3).texte(10529, "192.168.1.40").octet(10570, 8)});
    // The address at 43 is the one CAM2 refers to. With 4 inputs and 2 outputs, input 8 of CAM2
    // and output 5 of the plan's command icon are both out of range.
    ecrit(d / "peripheriques_v2.dat",
          {Octets(27803).entier(4, 3).texte(8, "Boitier ES").texte(43, "192.168.1.40").entier(22795, 4)
               .entier(22799, 2).entier(22807, 80)});
    // Rights rows: CAM1, a deleted camera, CAM2.
    ecrit(d / "utilisateurs_v1.dat",
          {Octets(7873).entier(4, 1).texte(8, "admin").entier(73, 1).entier(101, Supprime).entier(129, 2)});
    // Camera icon 0 on a deleted recorder, icon 1 valid; a command icon on output 5 of 2.
    ecrit(d / "plans_v1.dat",
          {Octets(5871).entier(0, 1).texte(4, "Hall").entier(291, 2).entier(295 + 8, 1).entier(295 + 12, Supprime)
               .entier(331 + 8, 2).entier(331 + 12, 1).entier(871, 1).entier(875 + 8, 3).entier(875 + 12, 5)});
    // Screen 0, pane 0: recorder 1, CAM1, a deleted plan.
    ecrit(d / "monitorings_v1.dat",
          {Octets(110931).entier(4, 1).entier(8, 1).entier(13, 10).entier(19, 6000).entier(23, 6666).entier(27, 8001)
               .texte(31, "Ecran 1").entier(31 + 547, 1).entier(66, 1).entier(70, 1).entier(74, Supprime)});
    ecrit(d / "transmetteurs_v1.dat", {Octets(5674).entier(4, 1).texte(8, "Transmetteur")});
    // A preset on a deleted camera.
    ecrit(d / "destinataires_v1.dat",
          {Octets(5368).entier(4, 1).texte(8, "Gardien").entier(231, 80).entier(352, 2).entier(356, Supprime)
               .entier(360, 2).entier(364, 30)});
    // A deleted camera, a deleted device input, a deleted recipient.
    ecrit(d / "alarmes_v1.dat",
          {Octets(7331).entier(4, 1).texte(8, "Intrusion").octet(717, 1).entier(719, 1).entier(723, Supprime)
               .entier(1120, 3).entier(1124, 1).entier(1128, Supprime).entier(1132, 1).entier(1931, 1)
               .entier(1935, Supprime).entier(2011, 2).entier(2015, 2).entier(2019, 2)});
    ecrit(d / "caisses_v1.dat", {Octets(5116).entier(4, 1).texte(8, "Caisse 1").entier(29, 1).entier(73, 1)
                                     .entier(77, Supprime)});
    // The same layout serves four files; only the record size differs, 573 bytes for plates and
    // 5072 for the others.
    ecrit(d / "plaques_v1.dat", {point(573, 1, "AB123CD")});
    ecrit(d / "acces_v1.dat", {point(5072, 1, "Porte")});
    ecrit(d / "mesures_v1.dat", {point(5072, 1, "Balance")});
    ecrit(d / "recofaces_v1.dat", {point(5072, 1, "Entree")});
    // The first folder belongs to no camera and must stay in the list. The second is CAM1's folder
    // in lower case, so it must be dropped by a comparison that ignores case.
    std::ofstream(d / "filemanager.txt", std::ios::binary)
        << "RemoveDir\tc:\\stockage\\ancienne\r\nRemoveDir\tc:\\stockage\\cam1\r\n";
    // CAM2 gets no picture on purpose, so the backup index has one entry. The temporary stream
    // closes at the end of the statement, which leaves the file complete for the load.
    std::ofstream(d / "CAM1.bmp", std::ios::binary) << vignette().octets();
}

} // namespace zr8::test
