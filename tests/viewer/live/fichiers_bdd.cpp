/*
 * Builds database records as byte strings: a builder asks RecordVide for a record of a fixed size,
 * writes fields at fixed offsets with the Pose helpers and returns it. Repeated parts lie at a
 * start offset plus a stride times the index, and callers keep their lists within the room before
 * the next field. EcritRecords joins finished records into one file.
 */
#include "fichiers_bdd.h"

#include "support/temp_folder.h"

namespace zr8::test {

std::string RecordCamera(const Camera& c)
{
    std::string r = RecordVide(15928);
    PoseEntier(r, 4, c.Id);
    PoseTexte(r, 8, c.Libelle);
    PoseOctet(r, 39, c.Active);
    PoseEntier(r, 48, c.Codec);
    PoseTexte(r, 52, c.Adresse);
    PoseEntier(r, 11367, c.Famille);
    // Names are 21 bytes apart, so the third starts at 10974; twenty slots end at 11352, ahead of
    // the id at 11367.
    for (std::size_t i = 0; i < c.Presets.size(); ++i)
        PoseTexte(r, 10932 + 21 * i, c.Presets[i]);
    return r;
}

std::string RecordEnregistreur(const Enregistreur& e)
{
    std::string r = RecordVide(7805);
    PoseEntier(r, 4, e.Id);
    PoseTexte(r, 8, e.Adresse);
    PoseTexte(r, 48, e.Libelle);
    PoseEntier(r, 79, static_cast<int32_t>(e.Voies.size()));
    // Ids follow the count in steps of 4: index 2 is at 91, and 666 of them fill the space up to
    // the port at 2747.
    for (std::size_t i = 0; i < e.Voies.size(); ++i)
        PoseEntier(r, 83 + 4 * i, e.Voies[i]);
    PoseEntier(r, 2747, e.Port);
    return r;
}

std::string RecordUtilisateur(const std::vector<Droit>& droits)
{
    std::string r = RecordVide(7873);
    PoseEntier(r, 4, 1);
    // Rows are 28 bytes long, so the second starts at 101 with its live flag at 105. No row count
    // is stored.
    for (std::size_t i = 0; i < droits.size(); ++i) {
        const std::size_t o = 73 + 28 * i;
        PoseEntier(r, o, droits[i].Camera);
        PoseOctet(r, o + 4, droits[i].Live);
        PoseOctet(r, o + 5, droits[i].Lecture);
        PoseOctet(r, o + 6, droits[i].Ptz);
        PoseOctet(r, o + 7, droits[i].Son);
    }
    return r;
}

std::string RecordMonitoring(const std::vector<Ecran>& ecrans)
{
    std::string r = RecordVide(110931);
    PoseEntier(r, 4, 1);
    PoseEntier(r, 8, static_cast<int32_t>(ecrans.size()));
    for (std::size_t k = 0; k < ecrans.size(); ++k) {
        const std::size_t o = 31 + 1059 * k;
        PoseTexte(r, o, ecrans[k].Libelle);
        PoseEntier(r, o + 31, ecrans[k].Mosaique);
        PoseOctet(r, o + 551, ecrans[k].HorsCycle);
        // Sixteen pane slots of 32 bytes fit between o + 35 and the flag at o + 551. For the
        // second screen o is 1090, and the camera of its third pane is at 1193.
        for (std::size_t j = 0; j < ecrans[k].Volets.size(); ++j) {
            const Volet& v = ecrans[k].Volets[j];
            PoseEntier(r, o + 35 + 32 * j, v.Enregistreur);
            PoseEntier(r, o + 35 + 32 * j + 4, v.Camera);
            PoseEntier(r, o + 35 + 32 * j + 8, v.Plan);
        }
    }
    return r;
}

std::string RecordEcranMultiSite(const Ecran& e)
{
    std::string r = RecordVide(1011);
    PoseTexte(r, 0, e.Libelle);
    PoseEntier(r, 31, e.Mosaique);
    // A pane names its recorder by label here, not by number, and takes 29 bytes: the second
    // starts at 64, its camera id at 85, its plan at 89.
    for (std::size_t j = 0; j < e.Volets.size(); ++j) {
        PoseTexte(r, 35 + 29 * j, e.Volets[j].LibelleEnregistreur);
        PoseEntier(r, 35 + 29 * j + 21, e.Volets[j].Camera);
        PoseEntier(r, 35 + 29 * j + 25, e.Volets[j].Plan);
    }
    return r;
}

namespace {

// compte is the offset of the count, debut that of the first entry and taille the stride, which
// lets one routine serve lists of different widths.
void PoseIcones(std::string& r, std::size_t compte, std::size_t debut, std::size_t taille, const std::vector<Icone>& icones)
{
    PoseEntier(r, compte, static_cast<int32_t>(icones.size()));
    for (std::size_t k = 0; k < icones.size(); ++k) {
        const std::size_t o = debut + taille * k;
        PoseEntier(r, o, icones[k].X);
        PoseEntier(r, o + 4, icones[k].Y);
        PoseEntier(r, o + 8, icones[k].Id);
        PoseEntier(r, o + 12, icones[k].Numero);
        if (!icones[k].Libelle.empty())
            PoseTexte(r, o + 16, icones[k].Libelle);
    }
}

void PoseBoutons(std::string& r, std::size_t compte, std::size_t debut, std::size_t taille,
                 const std::vector<Bouton>& boutons)
{
    PoseEntier(r, compte, static_cast<int32_t>(boutons.size()));
    for (std::size_t k = 0; k < boutons.size(); ++k) {
        const std::size_t o = debut + taille * k;
        PoseEntier(r, o, 30);
        PoseEntier(r, o + 4, 40);
        PoseEntier(r, o + 8, boutons[k].Cible);
        PoseOctet(r, o + 12, boutons[k].Genre);
        PoseOctet(r, o + 13, boutons[k].Preset);
        PoseTexte(r, o + 14, boutons[k].Texte);
    }
}

} // namespace

std::string RecordPlan(const Plan& p)
{
    std::string r = RecordVide(5871);
    PoseEntier(r, 0, p.Id);
    PoseTexte(r, 4, p.Libelle);
    PoseTexte(r, 35, p.Image);
    // Each icon list has room for 16 entries before the next count: 295 + 16 * 36 = 871, 875 + 16
    // * 41 = 1531, 1535 + 16 * 36 = 2111.
    PoseIcones(r, 291, 295, 36, p.Cameras);
    PoseIcones(r, 871, 875, 41, p.Sorties);
    PoseIcones(r, 1531, 1535, 36, p.Entrees);
    PoseBoutons(r, 2111, 2115, 53, p.Boutons);
    return r;
}

std::string RecordPlanMultiSite(const Plan& p)
{
    std::string r = RecordVide(6033);
    PoseEntier(r, 0, p.Id);
    PoseTexte(r, 4, p.Libelle);
    PoseTexte(r, 35, p.Image);
    // Entries are wider than in RecordPlan, and p.Sorties and p.Entrees are not written.
    PoseIcones(r, 291, 295, 58, p.Cameras);
    PoseBoutons(r, 1223, 1227, 74, p.Boutons);
    return r;
}

std::string RecordPeripherique(int32_t id, const std::string& libelle, int32_t type, const std::string& nom,
                               int32_t cleCamera)
{
    std::string r = RecordVide(27803);
    PoseEntier(r, 4, id);
    PoseTexte(r, 8, libelle);
    PoseEntier(r, 39, type);
    PoseTexte(r, 43, nom);
    PoseEntier(r, 22803, cleCamera);
    return r;
}

std::string RecordCaisse(const std::string& libelle, int32_t code, int32_t modele, const std::vector<int32_t>& cameras,
                         int32_t compte)
{
    std::string r = RecordVide(5116);
    PoseTexte(r, 8, libelle);
    PoseEntier(r, 29, code);
    // A negative compte, the default, stores the real list size; another value is stored as given,
    // so 12 with three cameras announces 12 but writes three ids. Ten ids fit before the model at
    // 117.
    PoseEntier(r, 73, compte >= 0 ? compte : static_cast<int32_t>(cameras.size()));
    for (std::size_t i = 0; i < cameras.size(); ++i)
        PoseEntier(r, 77 + 4 * i, cameras[i]);
    PoseEntier(r, 117, modele);
    PoseOctet(r, 121, 1);
    return r;
}

std::string RecordPoint(const std::string& libelle, const std::vector<int32_t>& cameras)
{
    std::string r = RecordVide(5072);
    PoseTexte(r, 8, libelle);
    PoseEntier(r, 29, static_cast<int32_t>(cameras.size()));
    for (std::size_t i = 0; i < cameras.size(); ++i)
        PoseEntier(r, 33 + 4 * i, cameras[i]);
    return r;
}

void EcritRecords(const std::filesystem::path& fichier, const std::vector<std::string>& records)
{
    // The folder has to exist before the file can be created in it.
    std::filesystem::create_directories(fichier.parent_path());
    std::string octets;
    for (const std::string& r : records)
        octets += r;
    writeFile(fichier, octets);
}

} // namespace zr8::test
