#pragma once
// RAVIZO: the CGI connection library, 16 slots of HTTP MJPEG streams. A connection is a GET of
// the path with Basic credentials (Digest on a challenge); its body is handed on as it is read.
constexpr int NombreSlotsRavizo = 16;

// 0 when the stream is open; -1 for a bad slot, a refused connection or a reply other than 2xx.
int RAVIZO_Connect(int slot, const char* adresse, int port, const char* utilisateur, const char* motDePasse,
                   const char* chemin);
// Bytes copied (at most capacite); 0 while nothing is ready; -1 when the connection is lost
// or the slot is not open (a failed call).
int RAVIZO_Read(int slot, unsigned char* tampon, int capacite);
// Closes the slot's connection; 0, or -1 for a bad slot.
int RAVIZO_Disconnect(int slot);
