// Shared between the platform's own files: the window core (window.cpp, images.cpp, input.cpp,
// frames.cpp) and the services (text.cpp, sound.cpp, archive.cpp). Never included by game code.
#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "platform/file_kinds.h"

// --- Provided by the core ---------------------------------------------------------------------

// The renderer every draw goes through; nullptr before InitPlatform or after ShutdownPlatform.
SDL_Renderer* PlatformRenderer();
// True when draw calls must do no pixel work (--no-draw).
bool PlatformNoDraw();
// Applies the current blend mode and strength to a texture about to be drawn.
void ApplyBlendMode(SDL_Texture* texture);
// For tests: whether blended copies leave out their images' transparent edges (on by default),
// so that the picture can be compared with the one drawn whole.
void SetTransparentEdgeTrimming(bool on);
// Prints one line on stderr: a problem the player should know about. The game writes no log file.
void PlatformWarning(const std::string& message);

// --- Provided by archive.cpp ------------------------------------------------------------------

void ConfigureArchives(bool useArchives, const std::string& extension, const std::string& keyFromGame);
// Reads a data file by its game path ("Data01/SKWD_Bullet.bmp"). A folder "Data01" wins over an
// archive "Data01.dat" beside it. False when the file cannot be read or is more than its kind may
// have; the archive's problem is reported once on stderr, naming the archive and never the key.
// `refusal` (when given) says why a file of a folder was refused (ReadWholeFile), else is empty.
bool ReadDataFile(const std::string& path, const FileKind& kind, std::vector<unsigned char>& bytes,
                  std::string* refusal = nullptr);
// Reads at most the first `count` bytes of a data file and its whole size, when the file lies
// in a folder and not in an archive. False otherwise, or when it cannot be read: read it whole
// then, which also reports the problem.
bool ReadDataFileStart(const std::string& path, const FileKind& kind, std::size_t count,
                       std::vector<unsigned char>& start, std::uint64_t& fileSize);
// True when the path lies in an archive whose problem (wrong key, damage) was already reported:
// a loader then need not add a message of its own for each file.
bool DataArchiveProblemReported(const std::string& path);
// Tells the player that a data file could not be read: once for a whole missing folder or a
// broken archive, otherwise once for the file, with the refusal of ReadDataFile when there was one.
void ReportUnreadableDataFile(const std::string& path, const std::string& refusal = "");
void CloseArchives();

// --- Provided by text.cpp ---------------------------------------------------------------------

// ShutdownText destroys the cached text textures, so it runs while the renderer still exists.
void InitText();
void ShutdownText();
// For tests: strings rendered (cache misses) and font files opened since InitText, and the font
// file a face name (CP932 bytes) resolves to.
int TextRenderCountForTests();
int FontOpenCountForTests();
// For tests: characters drawn as '?' (bytes of no character) or with no glyph in any face tried.
int MissingCharacterCountForTests();
// For tests: whether fontconfig and the font library have been started (at the first text drawn).
bool FontsStartedForTests();
std::string FontFileForFaceForTests(const char* face);

// --- Provided by sound.cpp --------------------------------------------------------------------

// Opens the audio device (none when headless); without a device every sound call is silent.
void InitSound(bool headless);
void ShutdownSound();
// Holds or releases all sound output (the window lost or regained focus): every voice keeps its
// place, and a sound started meanwhile waits too.
void PauseAllSound(bool paused);
