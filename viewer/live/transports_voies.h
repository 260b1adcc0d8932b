#pragma once
// The live transport and decode threads of each pane record 0 to 16, published by the thread-set
// switch while the live set exists: the decode thread of pane n reaches pane n's transport
// through it, and the transport wakes pane n's decode thread when it hands bytes over; the
// sound thread of each pane, published for the run, is woken when sound bytes or a played
// buffer come; the overlay thread of each pane, published for the run, by the pane's picture
// hand-off when a picture is handed over; the talk-back thread when talk-back is switched or a
// captured block is filled. Publishing a pane's transport, decode or sound thread also installs
// the wakes on pane-record changes (changements_voies.h); once withdrawn, a thread gets no more
// wakes and its owner may delete it.
class TH_TransportClient;
namespace zr8 {
class WorkerThread;
}

// Publishes (or, with nullptr, withdraws) the transport thread of `voie`.
void PublieTransportVoie(int voie, TH_TransportClient* transport);
// The transport thread of `voie`; nullptr outside 0..16 or while none is published.
TH_TransportClient* TransportVoie(int voie);
// Wakes every published transport thread from its wait.
void ReveilleTransports();

// Publishes (or, with nullptr, withdraws) the decode thread of `voie`.
void PublieDecodeVoie(int voie, zr8::WorkerThread* decode);
// Wakes the decode thread of `voie` from its wait, when one is published.
void ReveilleDecodeVoie(int voie);
// Publishes (or withdraws) the sound thread of `voie`.
void PublieSonVoie(int voie, zr8::WorkerThread* son);
// Wakes the sound thread of `voie` from its wait, when one is published.
void ReveilleSonVoie(int voie);
// Publishes (or withdraws) the overlay thread of `voie`: the reader its picture hand-off wakes.
void PublieAffichageVoie(int voie, zr8::WorkerThread* affichage);
// Publishes (or withdraws) the talk-back thread.
void PublieParler(zr8::WorkerThread* parler);
// Wakes the talk-back thread from its wait, when one is published.
void ReveilleParler();
