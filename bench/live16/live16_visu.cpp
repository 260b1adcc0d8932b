// One measured run of the viewer on 16 live panes, for bench/live16/live16: the viewer's own entry
// runs in this process on the root in ZR8_ROOT (beside the recorder stand-in), the 16-pane mosaic
// is chosen from camera 1 as a user would, and after the warm-up the counters of every pane are
// sampled every 100 ms on the main thread: pictures decoded (the pane record's count) and painted
// (paint events of the pane's picture or video panel), the longest time without a new painted
// picture, seconds of video waiting in the transport and work buffers, shedding seconds, and the
// event-loop delay (how late the sampling timer fires). Then the mosaic goes to 4 panes and the
// rates of those 4 are measured again. Prints one line of name=value pairs on stdout.
// Arguments: warm-up seconds, measured seconds, seconds on 4 panes, stream bytes a second.
// ZR8_BENCH_CAPTURE names a PNG of the window taken at the end of the 16-pane measure.
// ZR8_BENCH_OWN_LOAD=1 makes the viewer's system load that of its own process: on a machine
// shared with other busy programs, their load would otherwise shed every pane and leave nothing
// to measure of the route's cost.
#include <sys/resource.h>

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "controls/qj_panel.h"
#include "support/charge/sources_processus_seul.h"
#include "platform/qt/fil_principal_qt.h"
#include "tools/viewer/pilote_visu.h"
#include "viewer/entree_visu.h"
#include "viewer/panes/charge/charge_cpu.h"
#include "viewer/panes/table_voies.h"
#include "viewer/panes/charge/th_cpu_visu.h"
#include "viewer/live/decode/th_decode_client.h"
#include "viewer/live/decode/th_transport_client.h"
#include "viewer/live/decode/transports_voies.h"
#include "viewer/shell/application_visu.h"
#include "viewer/base/droits_visu.h"
#include "viewer/shell/lecteur_principale.h"
#include "viewer/base/sections_critiques.h"
#include "libs/store/enregistrements/lecture_enregistrements.h"
#include "libs/store/enregistrements/parametres_camera.h"
#include "libs/store/enregistrements/parametres_enregistreur.h"

namespace {

constexpr int Voies = 16;
constexpr int PeriodeMs = 100;

double SecondesCpu()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    const auto s = [](const timeval& v) { return double(v.tv_sec) + double(v.tv_usec) / 1e6; };
    return s(u.ru_utime) + s(u.ru_stime);
}

// Context switches of the process so far: voluntary and not, summed over its threads (those
// that ended are not counted: the measure keeps every thread of the 16 panes alive).
double Commutations()
{
    double total = 0;
    for (const auto& tache : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream status(tache.path() / "status");
        std::string ligne;
        while (std::getline(status, ligne))
            if (ligne.rfind("voluntary_ctxt_switches:", 0) == 0 || ligne.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
                total += std::atof(ligne.substr(ligne.find(':') + 1).c_str());
    }
    return total;
}

double MegaOctetsResidents()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, residentes = 0;
    statm >> pages >> residentes;
    return double(residentes) * double(sysconf(_SC_PAGESIZE)) / 1048576.0;
}

// Paint events of each slot's picture and video panel, counted on the main thread.
class CompteurPeintures : public QObject {
public:
    std::array<int64_t, Voies> Peintures{};

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        if (evenement->type() == QEvent::Paint) {
            const int s = Emplacement(objet->objectName());
            if (s >= 0)
                ++Peintures[size_t(s)];
        }
        return false;
    }

private:
    static int Emplacement(const QString& nom)
    {
        bool ok = false;
        int s = -1;
        if (nom.startsWith("Image"))
            s = nom.mid(5).toInt(&ok);
        else if (nom.startsWith("QJDirectXH264_"))
            s = nom.mid(14).toInt(&ok);
        return ok && s >= 1 && s <= Voies ? s - 1 : -1;
    }
};

struct SuiviVoie {
    int64_t decodees = 0, peintes = 0;
    int32_t dernierCompteur = 0;
    int64_t dernieresPeintures = 0;
    int64_t derniereImageMs = 0, plusLongTrouMs = 0;
    int secondesDelestage = 0;
};

double Mediane(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Mesure {
    explicit Mesure(CompteurPeintures& p, int nombre) : peintures(p), voies(size_t(nombre)) {}
    CompteurPeintures& peintures;
    std::vector<SuiviVoie> voies;
    std::vector<double> retardsMs, attentesS, chargesProcessus, chargesSysteme;
    QElapsedTimer chrono;
    int64_t attenduMs = 0;
    double cpuDebut = 0, commutationsDebut = 0;

    void Demarre()
    {
        chrono.start();
        cpuDebut = SecondesCpu();
        commutationsDebut = Commutations();
        for (size_t v = 0; v < voies.size(); ++v) {
            GardeSectionUnitaire garde{int(v)};
            voies[v].dernierCompteur = TableVoies[v].CompteurImages;
            voies[v].dernieresPeintures = peintures.Peintures[Slot(int(v))];
        }
    }

    static size_t Slot(int voie)
    {
        GardeSectionUnitaire garde(voie);
        return size_t(std::clamp(TableVoies[size_t(voie)].EmplacementAffichage, 0, Voies - 1));
    }

    void Echantillon(const std::vector<TH_DecodeClient*>& decodeurs, double octetsParSeconde, bool seconde)
    {
        const int64_t maintenant = chrono.elapsed();
        attenduMs += PeriodeMs;
        retardsMs.push_back(double(std::max<int64_t>(0, maintenant - attenduMs)));
        attenduMs = std::max(attenduMs, maintenant);
        const int32_t heure = int32_t(zr8::clock().nowMs() / 1000);
        if (seconde) {
            chargesProcessus.push_back(ChargeProcessus.load());
            chargesSysteme.push_back(ChargeSysteme.load());
        }
        for (size_t v = 0; v < voies.size(); ++v) {
            SuiviVoie& s = voies[v];
            int32_t compteur = 0, delestage = 0, enAttente = 0;
            TH_TransportClient* transport = TransportVoie(int(v));
            {
                GardeSectionUnitaire garde{int(v)};
                compteur = TableVoies[v].CompteurImages;
                delestage = TableVoies[v].DernierDelestage;
                enAttente = transport ? transport->Remplissage : 0;
            }
            // The state list restarts the count now and then.
            s.decodees += compteur >= s.dernierCompteur ? compteur - s.dernierCompteur : compteur;
            s.dernierCompteur = compteur;
            const int64_t p = peintures.Peintures[Slot(int(v))];
            if (p != s.dernieresPeintures)
                s.derniereImageMs = maintenant;
            s.peintes += p - s.dernieresPeintures;
            s.dernieresPeintures = p;
            s.plusLongTrouMs = std::max(s.plusLongTrouMs, maintenant - s.derniereImageMs);
            if (!seconde)
                continue;
            if (delestage >= heure - 1 && delestage > 0)
                ++s.secondesDelestage;
            for (TH_DecodeClient* d : decodeurs)
                if (d->Voie == int(v))
                    enAttente += d->RemplissageTravail.load();
            attentesS.push_back(double(enAttente) / octetsParSeconde);
        }
    }

    std::vector<double> Par(int64_t SuiviVoie::*champ, double duree) const
    {
        std::vector<double> r;
        for (const SuiviVoie& s : voies)
            r.push_back(double(s.*champ) / duree);
        return r;
    }
};

std::vector<TH_DecodeClient*> Decodeurs(QWidget* fenetre)
{
    std::vector<TH_DecodeClient*> liste;
    if (auto* lecteur = dynamic_cast<TLecteurPrincipale*>(fenetre))
        for (zr8::WorkerThread* t : lecteur->ThreadsJeu())
            if (auto* d = dynamic_cast<TH_DecodeClient*>(t))
                liste.push_back(d);
    return liste;
}

// Clicks a mosaic button; the ms the click took on the main thread.
double Clique(QWidget& fenetre, const char* bouton)
{
    QElapsedTimer t;
    t.start();
    fenetre.findChild<QToolButton*>(bouton)->click();
    return double(t.nsecsElapsed()) / 1e6;
}

void ChoisitSeizeVoies(QWidget& fenetre)
{
    fenetre.setGeometry(fenetre.screen()->geometry());
    fenetre.findChild<TQJPanel*>("PanelMosaiques")->SetRollMode(rmUnroll);
    fenetre.findChild<QLineEdit*>("DebutAutoRemplissage")->setText("1");
    fenetre.findChild<QCheckBox*>("FlagAutoRemplissage")->setChecked(true);
    Clique(fenetre, "BoutonMosaique16");
}

void Ecrit(const char* nom, const std::vector<double>& v)
{
    const auto [mini, maxi] = std::minmax_element(v.begin(), v.end());
    std::printf(" %s=%.2f/%.2f/%.2f", nom, v.empty() ? 0 : *mini, Mediane(v), v.empty() ? 0 : *maxi);
}

constexpr std::size_t OctetSansAffinite = 4122;

int Resultat(const Mesure& seize, double duree, const Mesure& quatre, double dureeQuatre, double cpu,
             double clic, double memoire, double commutations)
{
    int64_t decodees = 0;
    std::vector<double> trous, delestages;
    int sansImage = 0;
    for (const SuiviVoie& s : seize.voies) {
        decodees += s.decodees;
        trous.push_back(double(s.plusLongTrouMs) / 1000.0);
        delestages.push_back(s.secondesDelestage);
        sansImage += s.peintes == 0 ? 1 : 0;
    }
    std::printf("cpu_s=%.2f decoded=%lld rss_mb=%.0f click_ms=%.1f ctx_s=%.0f", cpu, static_cast<long long>(decodees),
                memoire, clic, commutations / std::max(duree, 1e-3));
    Ecrit("dec_fps", seize.Par(&SuiviVoie::decodees, duree));
    Ecrit("paint_fps", seize.Par(&SuiviVoie::peintes, duree));
    Ecrit("gap_s", trous);
    Ecrit("wait_s", seize.attentesS);
    Ecrit("loop_ms", seize.retardsMs);
    Ecrit("shed_s", delestages);
    Ecrit("proc_load", seize.chargesProcessus);
    Ecrit("sys_load", seize.chargesSysteme);
    Ecrit("dec4_fps", quatre.Par(&SuiviVoie::decodees, dureeQuatre));
    Ecrit("paint4_fps", quatre.Par(&SuiviVoie::peintes, dureeQuatre));
    std::printf(" blank_panes=%d\n", sansImage);
    std::fflush(stdout);
    if (sansImage == 0)
        return 0;
    // The short run only shows that the bench still runs: on a busy machine a pane may show its
    // first picture after its two measured seconds, which is a figure of the table, not a failure.
    const bool courte = qEnvironmentVariableIntValue("ZR8_BENCH_SHORT") == 1;
    std::fprintf(stderr, "%s: %d of the 16 panes showed no picture at all\n", courte ? "note" : "FAILED", sansImage);
    return courte ? 0 : 1;
}

// Makes a demo root a bench root: every camera an H.264 camera of the H.264 model at 127.0.0.1,
// the recorder at `adresse` (the bench's own loopback address: other programs on this machine
// may run a stand-in on 127.0.0.1), byte 4122 of the recorder record at 1 so that the viewer
// keeps the processors it was given, and no configuration port: a reload datagram from another
// program would otherwise make the viewer push its configuration and close.
bool PrepareRacine(const std::filesystem::path& racine, const std::string& adresse)
{
    const auto donnees = racine / "DONNEES";
    auto cameras = LitEnregistrements<ParametresCamera>(donnees / "cameras_v1.dat");
    auto enregistreurs = LitEnregistrements<ParametresEnregistreur>(donnees / "enregistreurs_v1.dat");
    if (!cameras || !enregistreurs || enregistreurs->empty())
        return false;
    std::ofstream sortie(donnees / "enregistreurs_v1.dat", std::ios::binary);
    for (ParametresEnregistreur& e : *enregistreurs) {
        e.FixeAdresseServeur(adresse);
        e.fixeOctetA(OctetSansAffinite, 1);
        e.FixePortAlarmeConfiguration(0);
        sortie.write(reinterpret_cast<const char*>(e.octets()), std::streamsize(ParametresEnregistreur::Taille));
    }
    sortie.close();
    std::ofstream sortieCameras(donnees / "cameras_v1.dat", std::ios::binary);
    for (ParametresCamera& c : *cameras) {
        c.FixeIndexModele(1);
        c.FixeCompression(2);
        c.FixeAdresse("127.0.0.1");
        sortieCameras.write(reinterpret_cast<const char*>(c.octets()), std::streamsize(ParametresCamera::Taille));
    }
    return bool(sortie) && bool(sortieCameras);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::string(argv[1]) == "--racine")
        return PrepareRacine(argv[2], argv[3]) ? 0 : 1;
    if (argc < 5) {
        std::fprintf(stderr, "usage: live16_visu <warm-up s> <measured s> <4-pane s> <stream bytes a second>\n");
        return 2;
    }
    const int chauffe = std::atoi(argv[1]), duree = std::atoi(argv[2]), dureeQuatre = std::atoi(argv[3]);
    const double octetsParSeconde = std::max(1.0, std::atof(argv[4]));
    int argcVisu = 1;
    ApplicationVisu application(argcVisu, argv);
    zr8::installeExecutionFilPrincipalQt();
    CompteurPeintures peintures;
    application.installEventFilter(&peintures);
    const QString capture = qEnvironmentVariable("ZR8_BENCH_CAPTURE");
    zr8::test::SourcesProcessusSeul processusSeul(SourcesCpuSysteme());
    if (qEnvironmentVariableIntValue("ZR8_BENCH_OWN_LOAD") == 1)
        RemplaceSourcesCpuSysteme(&processusSeul);

    Mesure seize(peintures, Voies), quatre(peintures, 4);
    Mesure* courante = nullptr;
    std::vector<TH_DecodeClient*> decodeurs;
    double cpu = 0, clic = 0, memoire = 0, commutations = 0;
    int code = 0, etape = 0, ticks = 0;
    QTimer pilote, echantillons;
    QObject::connect(&echantillons, &QTimer::timeout, [&] {
        if (courante)
            courante->Echantillon(decodeurs, octetsParSeconde, ++ticks % (1000 / PeriodeMs) == 0);
    });
    QObject::connect(&pilote, &QTimer::timeout, [&] {
        QWidget* fenetre = FenetreVisible();
        if (!fenetre || !Droits().InitTerminee)
            return;
        switch (etape++) {
        case 0:
            ChoisitSeizeVoies(*fenetre);
            pilote.setInterval(chauffe * 1000);
            return;
        case 1:
            decodeurs = Decodeurs(fenetre);
            courante = &seize;
            seize.Demarre();
            echantillons.start(PeriodeMs);
            pilote.setInterval(duree * 1000);
            return;
        case 2:
            cpu = SecondesCpu() - seize.cpuDebut;
            commutations = Commutations() - seize.commutationsDebut;
            memoire = MegaOctetsResidents();
            courante = nullptr;
            if (!capture.isEmpty() && !fenetre->grab().save(capture))
                std::fprintf(stderr, "The picture could not be written to %s\n", qPrintable(capture));
            clic = Clique(*fenetre, "BoutonMosaique4");
            pilote.setInterval(5000); // the 4 panes settle (key picture, first second)
            return;
        case 3:
            decodeurs = Decodeurs(fenetre);
            courante = &quatre;
            quatre.Demarre();
            pilote.setInterval(dureeQuatre * 1000);
            return;
        default:
            pilote.stop();
            echantillons.stop();
            code = Resultat(seize, duree, quatre, dureeQuatre, cpu, clic, memoire, commutations);
            FermeVisu(fenetre);
        }
    });
    pilote.start(500);
    const int fin = WinMain({"DIRECT"});
    RemplaceSourcesCpuSysteme(nullptr);
    return code != 0 ? code : fin;
}
