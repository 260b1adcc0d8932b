#pragma once
// Recorder record of "enregistreurs_v1.dat": addresses and ports of the recorder used by every
// program.
#include "libs/store/enregistrements/champs.h"

struct ParametresEnregistreur : zr8::Enregistrement<7805> {
    ZR8_ENTIER(Id, 4)
    ZR8_TEXTE(AdresseServeur, 8, 40)
    ZR8_TEXTE(Libelle, 48, 21)
    ZR8_ENTIER(NbVoies, 79)
    ZR8_ENTIERS(CamerasVoies, 83, 120) // camera id per channel, 0 = free
    ZR8_TEXTE(RepertoireStockage, 2483, 256)
    ZR8_ENTIER(EspaceDisqueMini, 2739)
    ZR8_ENTIER(PortWebHttp, 2743)
    ZR8_ENTIER(PortRedistributionVideo, 2747)
    ZR8_ENTIER(PortAlarmeMonitoring, 2751) // UDP port of the event dispatcher
    ZR8_TEXTE(AdresseGestionAlarmes, 2755, 40)
    ZR8_ENTIER(PortGestionAlarmes, 2795)
    ZR8_ENTIER(PortAlarmeEsReseau, 2799)
    ZR8_ENTIER(PortAlarmeCamera, 2803)
    ZR8_ENTIER(PortAlarmeConfiguration, 2807) // destination of the reload datagram
    ZR8_ENTIER(Constante90, 2811)
    ZR8_ENTIER(PortCaisseLeo, 2815)
    ZR8_ENTIER(NbJoursStockageDefaut, 2819)
    ZR8_ENTIER(PotarCompressionStreaming, 2823) // zoom setting of the turret cameras, 0 to 2000
    ZR8_OCTET(DeconnexionAutoClientsAdsl, 2827)
    ZR8_ENTIER(PortControleAcces, 2828)
    ZR8_OCTET(AccesAnonyme, 2832)
    ZR8_ENTIER(PortCaisseOmc, 2833)
    ZR8_TEXTE(RepertoirePoolingFtp, 2837, 201)
    ZR8_OCTET(InterdireNonHeberges, 3093)
    ZR8_ENTIER(TailleMaxJournalKo, 3094)
    ZR8_OCTET(QualiteWebBonne, 3098) // with 3108: both 0 means low quality
    ZR8_OCTET(EncodageMp4Adsl, 3099)
    ZR8_ENTIER(PortMesures, 3100)
    ZR8_OCTET(PasEnregistrementAudio, 3104)
    ZR8_OCTET(ReglageDistant, 3105)
    ZR8_OCTET(ReglageDistantLimite, 3106)
    ZR8_OCTET(EncodageVoleeDisponible, 3107) // set on the storage page
    ZR8_OCTET(QualiteWebMoyenne, 3108)
    ZR8_TEXTE(CheminFichierGeneral, 3109, 201)
    ZR8_OCTET(FermetureAnnuelle, 3332)
    ZR8_DATE(DebutFermeture, 3333) // days since 30 December 1899
    ZR8_DATE(FinFermeture, 3341)
    ZR8_OCTET(DetectionSimplifieeMp4, 3349) // hidden on the storage page, kept as loaded
    ZR8_OCTET(TransfertFichiersMinute, 3350)
    ZR8_OCTET(JournalDetections, 3351)
    // The recorder's version text, written by the recorder alone: read here, never written.
    static constexpr ::zr8::ChampTexte<3352, 21> ChampVersionEnregistreur{};
    std::string VersionEnregistreur() const { return std::string(this->vue(ChampVersionEnregistreur)); }
    ZR8_OCTET(ForceRepertoireExport, 3373)
    ZR8_TEXTE(RepertoireExport, 3374, 201) // the imposed export folder
    ZR8_OCTET(JournalPtz, 3575)         // PTZ commands of the viewer go to the journal
    ZR8_OCTET(MasqueSurchargeCpu, 3576) // the viewer never shows its CPU-overload icon
    ZR8_ENTIER(PotarPTZAxis, 3577) // PTZ control setting, 0 to 5
    ZR8_TEXTE(RepertoireExportSnapshots, 3581, 201)
    ZR8_TEXTE(RepertoireExportVideos, 3837, 201)
    ZR8_OCTET(CrypterEnregistrements, 4093)
    ZR8_TEXTE(MotDePasseEnregistrements, 4094, 21) // as typed: the recorder reads it
    ZR8_OCTET(RedemarrageJournalier, 4115)
    ZR8_OCTET(RedemarrageCamerasDemarrage, 4116)
    ZR8_OCTET(RedemarrageApresDeconnexionAdsl, 4117)
    ZR8_ENTIER(PortWebHttps, 4118)
    ZR8_OCTET(SansBridageCoeurs, 4122)
    ZR8_ENTIER(PortMoteurPlaques, 4124) // 0 = no plate engine
    ZR8_OCTET(PasDeControleCpu, 4128)
    ZR8_ENTIER(PortFtp, 4129)
    ZR8_ENTIER(PortCaisseStrator, 4133)
    ZR8_ENTIER(PortDetectionSimplifiee, 4137)
    ZR8_OCTET(StockageUsbExterne, 4141) // autonomous cameras: 0 internal SD card, 1 external USB disk
    ZR8_OCTET(RedemarrageAlerteDisque, 4142)
    ZR8_ENTIER(PortRecoFaces, 4143)
    ZR8_ENTIER(HeurePurge, 4147) // 0 to 23
    ZR8_ENTIER(PortInfoPlaques, 4151)
    ZR8_ENTIER(PortCapteurs, 4155)
    ZR8_OCTET(TransformerEnAvi, 4167)
    ZR8_ENTIER(DureeFilmsAvi, 4168) // 0 to 5: films of 5, 10, 15, 20, 30 or 60 minutes
    ZR8_OCTET(AudioDoubleClic, 4172)
    ZR8_OCTET(BipLocalSeul, 4173)
    ZR8_OCTET(BasculeQualiteDoubleClic, 4174)
};
ZR8_TAILLE_ENREGISTREMENT(ParametresEnregistreur, 7805);
