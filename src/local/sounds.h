// Local sound files played: a wave file, and any media file started and
// stopped through the media control interface. Each acts only on a file the
// plain directory search finds (see file_attributes.h), never waits for the
// sound to end and says nothing when the file cannot be played.
#pragma once

#include "platform/types.h"

namespace aol {

// Plays the wave file and returns at once: no default sound when it cannot
// be played.
void PlayWave(const Text& path);
// Sends the media commands play "<path>" and stop "<path>": the path in
// double quotation marks, the media interface's own quoting, so that a path
// with spaces plays and no word in a path is read as part of the command;
// stop names the same file and so reaches the device play opened.
void PlayMedia(const Text& path);
void StopMedia(const Text& path);

}  // namespace aol
