#pragma once
// The viewer's debug traces "<unit><n>.log" in the program's folder ("Visualisateur<n>.log" for
// the shell, "Monitor<n>.log" for the live transport of pane n...), written only with the command
// word DEBUG. Appends and cuts of every trace are serialised, so lines stay whole.
#include <cstdint>
#include <filesystem>
#include <string_view>

// Longest trace before a cut, and what the cut keeps (the newest bytes).
inline constexpr int64_t TailleMaxTrace = 1500000;
inline constexpr int64_t TailleGardeeTrace = 1000000;

inline constexpr std::string_view UniteTraceVisu = "Visualisateur";

// Appends "dd/mm/yyyy hh:nn:ss <texte>" (the text cut to 300 characters) and CR LF to trace
// `n` of `unite` when ModeDebug is set; then, when the trace is longer than 1,500,000 bytes, replaces it
// with its last 1,000,000 bytes (the first kept line may be partial). Errors are silent.
void EcritLog(std::string_view texte, int n, std::string_view unite = UniteTraceVisu);

// The same with the steady clock's milliseconds after the date and time:
// "dd/mm/yyyy hh:nn:ss(<ms>) <texte>", the line of the playback channels' traces.
void EcritLogHorloge(std::string_view texte, int n, std::string_view unite, int64_t horlogeMs);

// A trace entry point that writes nothing.
void TraceVide(const void* texte);

// The file of trace `n` of `unite`.
std::filesystem::path FichierTrace(int n, std::string_view unite = UniteTraceVisu);

// The same line written whatever ModeDebug says (the sound traces), cut beyond `maximum` bytes to
// the newest `garde` bytes.
void EcritLogToujours(std::string_view texte, int n, std::string_view unite, int64_t maximum = TailleMaxTrace,
                      int64_t garde = TailleGardeeTrace);
