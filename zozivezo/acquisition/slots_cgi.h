#pragma once
// The 16 connection slots of the CGI connection library, shared by every acquisition object
// and guarded by the data lock.

constexpr int NombreSlotsCgi = 16;

// The lowest free slot, now held; -1 when all are held.
int PrendSlotCGI();
// Frees a slot; an index outside 0 to 15 is ignored.
void LibereSlotCGI(int slot);
