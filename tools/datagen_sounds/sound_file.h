// Writing a finished sound as a 44.1 kHz, 16-bit, mono WAV file.
#pragma once

#include <string>

#include "synth.h"

// Writes the samples (clamped to -1..1) to `path`. False, with a message on stderr, on failure.
bool WriteSoundFile(const std::string& path, const SampleBuffer& samples);
