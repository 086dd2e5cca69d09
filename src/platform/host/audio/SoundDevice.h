// Whether this machine has a sound device to open, asked before anything of
// the sound library is loaded.
#pragma once

namespace platform::audio {

// False on a machine without sound cards or a sound server (a school's
// server of terminal sessions, say): there is no device to open, and asking
// for one costs each session the sound library and the libraries it brings
// (a megabyte of its memory), and makes that library print its complaints
// on the terminal.
bool SoundDeviceLikely();

}  // namespace platform::audio
