#pragma once
// Camera record of "cameras_v1.dat".
#include "libs/store/enregistrements/champs.h"

struct ParametresCamera : zr8::Enregistrement<15928> {
    static constexpr std::size_t NbRegions = 4;
    static constexpr std::size_t NbPointsMaxRegion = 20;

    ZR8_ENTIER(Id, 4) // 0 or less: the record is dropped at load
    ZR8_TEXTE(Libelle, 8, 21)
    ZR8_OCTET(Active, 39) // 0: the camera is not active
    ZR8_ENTIER(IndexModele, 40) // line of the model list, from 0
    ZR8_ENTIER(IndexEntree, 44) // input of a multi-input device, from 0: the channel is this + 1
    ZR8_ENTIER(Compression, 48) // 0 MPEG-4, 1 MJPEG, 2 H.264
    ZR8_TEXTE(Adresse, 52, 40)  // IP address or host name
    ZR8_TEXTE(Login, 92, 21)
    ZR8_TEXTE(MotDePasse, 113, 21) // kept in clear
    ZR8_ENTIER(PortHttp, 134)
    ZR8_ENTIER(PortRtsp, 138)
    ZR8_OCTET(AlarmePeripheriques, 142) // alarms from a device input are taken into account
    ZR8_OCTET(AlarmeFtp, 143)
    ZR8_ENTIER(DureeAlarmePlanning, 144)
    ZR8_ENTIER(CadenceAlarmePlanning, 148)
    ZR8_ENTIER(NbJoursStockage, 152)
    ZR8_TEXTE(DossierStockage, 156, 256) // the recorder's text, kept as written
    ZR8_OCTET(Pilotable, 412)
    ZR8_OCTET(Audio, 413)
    // Weekly layers of the recording schedule, 96 quarter-hours a day, Monday first.
    ZR8_OCTETS(PlanningPermanent, 1473, 7 * 96)     // permanent recording rate, 0 = none
    ZR8_OCTETS(PlanningAlarmes, 2145, 7 * 96)       // 1: alarms taken into account
    ZR8_OCTETS(PlanningAlarmesBis, 2817, 7 * 96)    // written equal to the first alarm layer
    ZR8_OCTETS(PlanningEnregistrement, 3489, 7 * 96) // motion detection (1 where active)
    ZR8_OCTETS(PlanningObjets, 4161, 7 * 96)        // suspect objects (2 where active)
    ZR8_OCTETS(PlanningSensInterdit, 4833, 7 * 96)  // wrong way (3 where active)
    ZR8_OCTETS(PlanningPlaques, 6177, 7 * 96)        // plate reading (4 where active)
    ZR8_ENTIER(SensibiliteObjets, 516)
    ZR8_ENTIER(ApparitionObjets, 520)
    ZR8_ENTIER(DisparitionObjets, 524)
    ZR8_OCTET(SuiviActif, 628)
    ZR8_ENTIER(ZoomSuivi, 629)
    ZR8_ENTIER(DureeSuivi, 633)
    ZR8_OCTET(DetectionMouvementActive, 9537)
    ZR8_ENTIER(SensibiliteMouvement, 9538)
    ZR8_ENTIERS(NbPointsRegions, 9542, NbRegions)
    // Outlines of the regions: region k, point j: x at index 40k + 2j, y at 40k + 2j + 1.
    ZR8_ENTIERS(CoordonneesRegions, 9558, NbRegions * NbPointsMaxRegion * 2)
    ZR8_OCTET(DetectionHorsRegions, 10198)
    ZR8_OCTETS(RegionsActives, 10199, NbRegions)
    ZR8_OCTET(DetectionParRegion, 10203)
    ZR8_ENTIER(SeuilMouvement, 10204)
    ZR8_ENTIER(SensibiliteComptage, 10305)
    ZR8_ENTIERS(LigneComptage, 10329, 4) // first door line x1, y1, x2, y2
    ZR8_ENTIER(SeuilComptage, 10425)
    ZR8_ENTIER(IdPeripheriqueDeclencheur, 10525) // 0 = none
    ZR8_TEXTE(AdressePeripheriqueDeclencheur, 10529, 41)
    ZR8_OCTET(EntreePeripheriqueDeclencheur, 10570)
    ZR8_OCTET(AlarmeContactFerme, 10571) // the input raises the alarm on a closed contact
    ZR8_TEXTE(MessageAudio, 10672, 31) // a ".wav" file of the MESSAGES folder
    ZR8_OCTET(VignetteDynamique, 10928)
    ZR8_OCTET(Distante, 10929) // the preview connects without its ping test
    ZR8_OCTET(DetectionSimplifiee, 10930)
    ZR8_OCTET(AudioLocal, 10931)
    ZR8_OCTET(DoubleFlux, 11268)
    ZR8_ENTIER(CadenceFixe, 11269)
    ZR8_OCTET(EncodageVolee, 11273) // the MJPEG camera is recorded as MPEG-4
    ZR8_ENTIER(QualiteEncodage, 11274)
    ZR8_OCTET(AlarmeTcpMaintenue, 11278) // the motion indication stays until the alarm disappears
    ZR8_ENTIER(PortRtspUnicast, 11279)
    ZR8_TEXTE(PrefixeFtp, 11283, 21)
    ZR8_ENTIER(PortTemperature, 11363)
    ZR8_ENTIER(Famille, 11367) // zone (camera family) chosen on the camera page, 0 = none
    ZR8_ENTIER(AmplificationSon, 11371) // 0..9 for x 1 .. x 10
    ZR8_OCTET(CarteSD, 11375)  // the camera keeps recordings on an SD card with its own page
    ZR8_OCTET(ZoomNumeriqueAuto, 11376) // automatic digital zoom on motion
    ZR8_ENTIER(ZoomNumerique, 11377) // factor 2, 3 or 4; 0 = never set
    ZR8_ENTIER(DureeZoomNumerique, 11381) // seconds
    ZR8_ENTIER(VariableNVG, 11385)
    ZR8_OCTET(PrioritaireNVG, 11389)
    ZR8_ENTIER(RetardAudio, 11390) // milliseconds
    ZR8_ENTIER(CadenceH264, 11394)
    static constexpr int32_t CadenceH264Defaut = 20; // what the camera page shows for a rate below 1
    ZR8_OCTET(UltraRapide, 11398)
    ZR8_ENTIER(RapportStockage, 11399) // 0..19: one picture in (value + 1) stored
    ZR8_OCTET(Rotation90, 11403)
    ZR8_OCTET(DoublerAvi, 11404) // the recording is duplicated into film files
    ZR8_OCTET(Tourelle, 11405) // PTZ through a separate turret device
    ZR8_TEXTE(AdresseTourelle, 11406, 41)
    ZR8_TEXTE(LoginTourelle, 11447, 21)
    ZR8_TEXTE(MotDePasseTourelle, 11468, 21)
    ZR8_ENTIER(PortTourelle, 11489)
    ZR8_OCTET(RedemarrageDefaut, 11493)
    ZR8_OCTET(FluxReduit, 11494)
    // Plate-reading zone: left and top edges in percent, width and height fractions, and the
    // picture size when the page was saved.
    ZR8_ENTIER(ZonePlaquesX, 11520)
    ZR8_ENTIER(ZonePlaquesY, 11524)
    ZR8_ENTIER(ZonePlaquesTailleX, 11529)
    ZR8_ENTIER(LargeurImagePlaques, 11533)
    ZR8_ENTIER(HauteurImagePlaques, 11537)
    ZR8_ENTIER(ZonePlaquesTailleY, 11541)
    ZR8_OCTET(FluxReduitStocke, 11566)
    // Plate reading: the car-detection input and the output driven on recognition (device id,
    // 0 = none, and number), what is done with a plate read, the motion detection before the
    // reading and its lime zone (percent and fractions), the UDP notice and the delay.
    ZR8_ENTIER(IdPeriphEntreePlaques, 11495)
    ZR8_ENTIER(EntreePlaques, 11499)
    ZR8_ENTIER(IdPeriphSortiePlaques, 11503)
    ZR8_ENTIER(SortiePlaques, 11507)
    ZR8_OCTET(EnregPlaques, 11511)
    ZR8_OCTET(SortieSurPlaque, 11512)
    ZR8_OCTET(EntreeDetectionVoiture, 11513)
    ZR8_OCTET(LimiterPlaques, 11514)
    ZR8_ENTIER(CaracteresPlaques, 11515)
    ZR8_OCTET(ReductionPlaques, 11519)
    ZR8_OCTET(DetectionMvtPlaques, 11528)
    ZR8_ENTIER(ImagesMvtPlaques, 11545)
    ZR8_ENTIER(ZoneMvtPlaquesX, 11549)
    ZR8_ENTIER(ZoneMvtPlaquesY, 11553)
    ZR8_ENTIER(ZoneMvtPlaquesTailleX, 11557)
    ZR8_ENTIER(ZoneMvtPlaquesTailleY, 11561)
    ZR8_OCTET(ReductionMvtPlaques, 11565)
    ZR8_OCTET(LimiterSortiePlaques, 11567)
    ZR8_ENTIER(CaracteresSortiePlaques, 11568)
    ZR8_OCTET(InfoUdpPlaques, 11634)
    ZR8_TEXTE(AdresseInfoUdpPlaques, 11635, 21)
    ZR8_OCTET(WiegandPlaques, 11657)
    ZR8_ENTIER(TemporisationPlaques, 11683)
    // Film files duplicating the recording: length and period in minutes, MP4 (1) or AVI (0),
    // one single file, moved to a folder.
    ZR8_ENTIER(DureeDoublerAvi, 11572)
    ZR8_ENTIER(PeriodeDoublerAvi, 11576)
    ZR8_OCTET(FichierMp4, 11580)
    ZR8_OCTET(FichierUnique, 11581)
    ZR8_OCTET(DeplacerFilms, 11582)
    ZR8_TEXTE(DossierFilms, 11583, 51)
    // Where a known plate's Wiegand number is sent: a dotted IPv4 address and a UDP port.
    ZR8_TEXTE(AdresseWiegand, 11658, 21)
    ZR8_ENTIER(PortWiegand, 11679)
    ZR8_OCTET(StockageBis, 11687)
    // Suspect objects and doors: detection switches, doors in use, their point counts, the
    // wrong-way (1) or counting (0) mode and the one-sided counting option. The door points,
    // 3 per door, x then y in percent, start at 10329 (PointPorteX/Y).
    ZR8_OCTET(ObjetActif, 515)
    ZR8_OCTET(PortesActives, 10304)
    ZR8_OCTETS(PorteUtilisee, 10309, 4)
    ZR8_ENTIERS(NbPointsPorte, 10313, 4)
    ZR8_OCTET(ModeSensInterdit, 10429)
    ZR8_OCTET(ComptageUnilateral, 11656)
    static constexpr ::zr8::ChampEntiers<10329, 24> ChampPointsPortes{};
    int32_t PointPorteX(std::size_t k, std::size_t p) const { return lit(ChampPointsPortes, 6 * k + 2 * p); }
    int32_t PointPorteY(std::size_t k, std::size_t p) const { return lit(ChampPointsPortes, 6 * k + 2 * p + 1); }
    void FixePointPorte(std::size_t k, std::size_t p, int32_t x, int32_t y)
    {
        ecrit(ChampPointsPortes, 6 * k + 2 * p, x);
        ecrit(ChampPointsPortes, 6 * k + 2 * p + 1, y);
    }
    ZR8_TEXTE(DossierStockageBis, 11688, 256)
    // PTZ rounds: round r (0..3), preset n (1..16) at byte 16 r + n - 1, the pause there in
    // seconds, 0 = preset skipped.
    ZR8_OCTETS(Rondes, 737, 4 * 16)
    // PTZ patrol schedule, 96 quarter-hours a day, Monday first: 0 nothing, 1..16 go to that
    // preset, 17..20 run round 1..4.
    ZR8_OCTETS(PlanningPtz, 801, 7 * 96)

    // Preset names 1..16 at 10932, 21 bytes each (entry i for preset i + 1).
    static constexpr std::size_t NbPresets = 16, OffsetNomsPresets = 10932, LargeurNomPreset = 21;
    std::string NomPreset(std::size_t i) const { return std::string(texteA(offsetPreset(i), LargeurNomPreset)); }
    void FixeNomPreset(std::size_t i, std::string_view v) { fixeTexteA(offsetPreset(i), LargeurNomPreset, v); }

    int32_t PointRegionX(std::size_t k, std::size_t j) const { return CoordonneesRegions(indexPoint(k, j)); }
    int32_t PointRegionY(std::size_t k, std::size_t j) const { return CoordonneesRegions(indexPoint(k, j) + 1); }
    void FixePointRegion(std::size_t k, std::size_t j, int32_t x, int32_t y)
    {
        FixeCoordonneesRegions(indexPoint(k, j), x);
        FixeCoordonneesRegions(indexPoint(k, j) + 1, y);
    }

private:
    static std::size_t offsetPreset(std::size_t i)
    {
        if (i >= NbPresets)
            zr8::horsLimitesEnregistrement(i, 1, NbPresets);
        return OffsetNomsPresets + i * LargeurNomPreset;
    }
    static std::size_t indexPoint(std::size_t k, std::size_t j)
    {
        if (j >= NbPointsMaxRegion)
            zr8::horsLimitesEnregistrement(j, 1, NbPointsMaxRegion);
        return k * NbPointsMaxRegion * 2 + j * 2;
    }
};
ZR8_TAILLE_ENREGISTREMENT(ParametresCamera, 15928);
