#pragma once
// The threads of each pane record 0 to 16 that are woken from their waits, published by the
// thread-set switch: the transport threads while the live set exists (woken on pane-record
// changes); the decode thread of pane n, woken when pane n's transport hands bytes over; the
// sound thread of each pane, published for the run, woken when sound bytes or a played buffer
// come; the overlay thread of each pane, published for the run, woken by the pane's picture
// hand-off when a picture is handed over; the talk-back thread when talk-back is switched or a
// captured block is filled. Publishing a pane's transport, decode or sound thread also installs
// the wakes on pane-record changes (changements_voies.h); once withdrawn, a thread gets no more
// wakes and its owner may delete it.
namespace zr8 {
class WorkerThread;
}

// Publishes (or, with nullptr, withdraws) the transport thread of `voie` for its wakes.
void PublieReveilTransport(int voie, zr8::WorkerThread* transport);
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
