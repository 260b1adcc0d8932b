/*
 * Works out when each picture of a minute is due, whether it is shown or waited for, and how a
 * pause lets single steps through. The timing functions keep no state; PauseLecture does, and
 * needs Reinitialise at each new pass.
 */
#include "viewer/recordings/canal/cadence_magneto.h"

#include <algorithm>

int32_t IntervalleDebutMinute(uint32_t duree, uint32_t nbImg, double vitesse)
{
    if (nbImg == 0 || vitesse <= 0)
        return 0;
    // The first division drops its fraction before the speed applies: 60000 / 7 gives 8571, then
    // 4285 at speed 2.
    return static_cast<int32_t>(static_cast<int32_t>(duree / nbImg) / vitesse);
}

int32_t IntervalleImage(uint32_t duree, uint32_t nbImg, double vitesse)
{
    if (nbImg == 0 || vitesse <= 0)
        return 50;
    return static_cast<int32_t>((duree + 0.5) / (nbImg * vitesse));
}

int64_t EcheanceImage(uint32_t duree, uint32_t nbImg, double vitesse, uint32_t n)
{
    if (nbImg == 0 || vitesse <= 0)
        return 0;
    // Computed from the pass start, so rounding does not pile up: picture 3 of 7 in 60000 is due
    // at 25714, not 3 x 8571 = 25713.
    return static_cast<int64_t>((static_cast<double>(duree) * n + 0.5) / (nbImg * vitesse));
}

bool AttendApresImage(uint32_t n, uint32_t nbImgFichier) { return n < nbImgFichier; }

bool MontreImage(double vitesse, int64_t echeance, int64_t derniere, int64_t retardMs)
{
    if (vitesse < 1)
        return true;
    // A late picture is dropped only while the gap since the last one shown stays short, so the
    // screen keeps moving.
    if (retardMs > RetardMaxMs && echeance - derniere < EcartMaxSansImageMs)
        return false;
    return vitesse <= 1 || echeance - derniere >= EcartAffichageMs;
}

bool ImagesClesSeules(double vitesse, int64_t retardMs, bool panneau)
{
    return vitesse >= (panneau ? VitesseClesPanneau : VitesseImagesCles) || (vitesse >= 1 && retardMs > RetardMaxMs);
}

int64_t BorneAttenteUneVoie(int64_t attente, bool routeImage, double vitesse)
{
    if (routeImage && vitesse == 1.0)
        attente = std::max<int64_t>(attente, 30);
    return std::min<int64_t>(attente, 1000);
}

void PauseLecture::Reinitialise()
{
    fronArme_ = true;
    montreesDepuisPause_ = 0;
    pasEnCours_ = false;
}

bool PauseLecture::EnPause(bool demandePas, int32_t pasLecture, bool lecturePause, bool lectureActive,
                           int32_t intervalle)
{
    // The pause's edge first: a step asked at the first look of a pause counts from it.
    const bool enPause = lecturePause && lectureActive;
    // Runs once per pause; later looks leave the budget alone so that steps add up.
    if (enPause && fronArme_) {
        fronArme_ = false;
        budget_ = 0;
        montreesDepuisPause_ = 0;
        pasEnCours_ = false;
    } else if (!enPause) {
        fronArme_ = true;
    }
    if (demandePas) {
        budget_ += pasLecture;
        // At interval 40 with 3 pictures shown, 120 exceeds a budget of 100 and waits; another
        // step of 100 lets it through.
        pasEnCours_ = int64_t{intervalle} * montreesDepuisPause_ <= budget_;
        return !pasEnCours_;
    }
    // A step let through goes on until its picture comes out: a decoder that holds a picture
    // back would otherwise swallow the step.
    return enPause && !pasEnCours_;
}
