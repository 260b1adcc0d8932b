#!/usr/bin/env python3
"""Reads parameter files of the settings program without its record library.

  parametres.py champs FILE [FIELD ...]      prints the chosen fields of every record
  parametres.py compare A B [OFFSET:WIDTH ...]  compares two files record by record outside
                                               the given byte ranges; exit status 1 when they differ

A parameter file is its records end to end; numbers are little-endian int32, texts are
Windows-1252 up to their NUL, weekly schedules 7 days of 96 quarter-hour bytes (printed as
runs "Lun 08H00-18H00=8"). Page work adds its fields to RECORDS below.
"""
import struct
import sys
from pathlib import Path

# File name: (record size, {field: (offset, kind, width)}); kinds: int, uint, byte, text.
RECORDS = {
    "enregistreurs_v1.dat": (7805, {
        "Id": (4, "int", 4), "NbVoies": (79, "int", 4), "PortConfiguration": (2807, "int", 4),
        "PortPlaques": (4124, "int", 4),
    }),
    "cameras_v1.dat": (15928, {
        "Id": (4, "int", 4), "Libelle": (8, "text", 21), "Active": (39, "byte", 1),
        "Compression": (48, "int", 4), "Adresse": (52, "text", 40), "PortHttp": (134, "int", 4),
        "NbJoursStockage": (152, "int", 4), "Pilotable": (412, "byte", 1), "Audio": (413, "byte", 1),
        "AlarmePeripheriques": (142, "byte", 1), "AlarmeFtp": (143, "byte", 1),
        "DureeAlarmePlanning": (144, "int", 4), "CadenceAlarmePlanning": (148, "int", 4),
        "PlanningPermanent": (1473, "planning", 672), "PlanningAlarmes": (2145, "planning", 672),
        "PlanningAlarmesBis": (2817, "planning", 672), "PlanningMouvement": (3489, "planning", 672),
        "PlanningObjets": (4161, "planning", 672), "PlanningSensInterdit": (4833, "planning", 672),
        "Planning5505": (5505, "planning", 672), "PlanningPlaques": (6177, "planning", 672),
        "IdPeripherique": (10525, "int", 4), "AdressePeripherique": (10529, "text", 41),
        "EntreePeripherique": (10570, "byte", 1), "AlarmeContactFerme": (10571, "byte", 1),
        "AlarmeTcpMaintenue": (11278, "byte", 1), "PrefixeFtp": (11283, "text", 21),
        "ZoomNumeriqueAuto": (11376, "byte", 1), "ZoomNumerique": (11377, "int", 4),
        "DureeZoomNumerique": (11381, "int", 4), "RapportStockage": (11399, "int", 4),
        "DoublerAvi": (11404, "byte", 1), "DureeDoublerAvi": (11572, "int", 4),
        "PeriodeDoublerAvi": (11576, "int", 4), "FichierMp4": (11580, "byte", 1),
        "FichierUnique": (11581, "byte", 1), "DeplacerFilms": (11582, "byte", 1),
        "DossierFilms": (11583, "text", 51),
    }),
    "utilisateurs_v1.dat": (7873, {
        "Id": (4, "int", 4), "Login": (8, "text", 22), "DroitAdministrer": (71, "byte", 1),
        "Camera1": (73, "int", 4), "MotDePasseBrouille": (2877, "byte", 1),
    }),
    "caisses_v1.dat": (5116, {
        "Id": (4, "int", 4), "Libelle": (8, "text", 21), "CodeCaisse": (29, "int", 4),
        "Modele": (117, "int", 4), "OuvertureAuto": (121, "byte", 1),
    }),
    "destinataires_v1.dat": (5368, {
        "Id": (4, "int", 4), "Libelle": (8, "text", 21), "Email": (39, "text", 101),
        "Telephone": (140, "text", 51), "AdresseNotification": (191, "text", 40),
        "PortNotification": (231, "int", 4), "ProtocoleNotification": (235, "int", 4),
        "MessageNotification": (239, "text", 101), "IdPeripheriqueSortie": (340, "int", 4),
        "NumeroSortie": (344, "int", 4), "EtatSortie": (348, "int", 4), "DureeImpulsionSortie": (352, "int", 4),
        "IdCameraPreset": (356, "int", 4), "NumeroPreset": (360, "int", 4), "DureePreset": (364, "int", 4),
        "SortieStable": (368, "byte", 1), "IdEcran": (369, "int", 4), "CouleurCamera": (373, "int", 4),
    }),
    "alarmes_v1.dat": (7331, {
        "Id": (4, "int", 4), "Libelle": (8, "text", 21), "Planning": (39, "planning", 672),
        "SurAlarmeMvt": (711, "byte", 1), "SurAlarmeObjet": (712, "byte", 1), "SurAlarmeSens": (713, "byte", 1),
        "SurDefautVideo": (714, "byte", 1), "SurInactivite": (715, "byte", 1), "SurAlarmeFtp": (716, "byte", 1),
        "SurAlarmesEs": (717, "byte", 1), "ToutesCameras": (718, "byte", 1),
        "Camera1": (719, "int", 4), "Camera2": (723, "int", 4), "ToutesEntrees": (1119, "byte", 1),
        "Entree1Peripherique": (1120, "int", 4), "Entree1Numero": (1124, "int", 4),
        "EnvoiMail": (1920, "byte", 1), "EnvoiSms": (1921, "byte", 1), "BipSonore": (1922, "byte", 1),
        "MonitoringPleinEcran": (1923, "byte", 1), "MonitoringPlan": (1924, "byte", 1),
        "PresetCamera": (1925, "byte", 1), "SortieIo": (1926, "byte", 1), "MsgVocalTel": (1927, "byte", 1),
        "PrendreInstantane": (1928, "byte", 1), "EnvoiFtp": (1929, "byte", 1), "TousDestinataires": (1930, "byte", 1),
        "Destinataire1": (1931, "int", 4), "NbCameras": (2011, "int", 4), "NbEntrees": (2015, "int", 4),
        "NbDestinataires": (2019, "int", 4), "MsgHpPc": (2025, "byte", 1), "Consigne": (2026, "byte", 1),
        "SurAlarmeSysteme": (2027, "byte", 1), "FichierConsignes": (2028, "text", 31), "TaIp": (2059, "byte", 1),
        "NVG": (2060, "byte", 1), "AlCamera": (2061, "byte", 1),
    }),
    "plaques_v1.dat": (573, {
        "Id": (4, "int", 4), "Plaque": (8, "text", 21), "NbCameras": (29, "int", 4),
        "Camera1": (33, "int", 4), "Camera2": (37, "int", 4), "NumeroWiegand": (73, "uint", 4),
    }),
    "acces_v1.dat": (5072, {
        "Id": (4, "int", 4), "Libelle": (8, "text", 21), "NbCameras": (29, "int", 4),
        "Camera1": (33, "int", 4), "Camera2": (37, "int", 4), "Code": (73, "int", 4),
    }),
    "mesures_v1.dat": (5072, {
        "Id": (4, "int", 4), "Libelle": (8, "text", 21), "NbCameras": (29, "int", 4),
        "Camera1": (33, "int", 4), "Camera2": (37, "int", 4),
    }),
    "recofaces_v1.dat": (5072, {
        "Id": (4, "int", 4), "Libelle": (8, "text", 21), "NbCameras": (29, "int", 4),
        "Camera1": (33, "int", 4), "Camera2": (37, "int", 4),
    }),
}


def layout(path):
    name = Path(path).name.lower()
    if name not in RECORDS:
        sys.exit(f"{name}: no layout known (known: {', '.join(sorted(RECORDS))})")
    return RECORDS[name]


def records(path, size):
    data = Path(path).read_bytes()
    return [data[i:i + size] for i in range(0, len(data) - size + 1, size)], len(data) % size


DAYS = ["Lun", "Mar", "Mer", "Jeu", "Ven", "Sam", "Dim"]


def hour(q):
    return f"{(q // 4) % 24:02d}H{15 * (q % 4):02d}"


def planning(table):
    runs = []
    for day in range(7):
        row = table[96 * day:96 * day + 96]
        q = 0
        while q < 96:
            end = q
            while end + 1 < 96 and row[end + 1] == row[q]:
                end += 1
            if row[q]:
                runs.append(f"{DAYS[day]} {hour(q)}-{hour(end + 1)}={row[q]}")
            q = end + 1
    return ", ".join(runs) or "empty"


def value(record, offset, kind, width):
    if kind == "planning":
        return planning(record[offset:offset + width])
    if kind == "int":
        return struct.unpack_from("<i", record, offset)[0]
    if kind == "uint":
        return struct.unpack_from("<I", record, offset)[0]
    if kind == "byte":
        return record[offset]
    return record[offset:offset + width].split(b"\0", 1)[0].decode("cp1252", errors="replace")


def champs(path, names):
    size, fields = layout(path)
    names = names or list(fields)
    for name in names:
        if name not in fields:
            sys.exit(f"{name}: unknown field of {Path(path).name}")
    recs, rest = records(path, size)
    for index, record in enumerate(recs):
        shown = " ".join(f"{n}={value(record, *fields[n])!r}" for n in names
                         if fields[n][1] != "planning" or len(names) < len(fields))
        print(f"[{index}] {shown}")
    if rest:
        print(f"({rest} bytes after the last whole record)")


def ranges(plages):
    out = []
    for plage in plages:
        offset, _, width = plage.partition(":")
        out.append((int(offset), int(offset) + int(width or 1)))
    return out


def compare(a, b, plages):
    size, _ = layout(a)
    ignored = ranges(plages)
    ra, resta = records(a, size)
    rb, restb = records(b, size)
    differs = False
    if len(ra) != len(rb) or resta != restb:
        print(f"record counts differ: {len(ra)} and {len(rb)}")
        differs = True
    for index, (x, y) in enumerate(zip(ra, rb)):
        if x == y:
            continue
        for offset in range(size):
            if x[offset] != y[offset] and not any(lo <= offset < hi for lo, hi in ignored):
                print(f"record {index}, byte {offset}: {x[offset]} and {y[offset]}")
                differs = True
    return 1 if differs else 0


def main(argv):
    if len(argv) >= 2 and argv[0] == "champs":
        champs(argv[1], argv[2:])
        return 0
    if len(argv) >= 3 and argv[0] == "compare":
        return compare(argv[1], argv[2], argv[3:])
    sys.exit(__doc__)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
