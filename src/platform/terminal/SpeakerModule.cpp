// The speaker as a module of its own, which the terminal frontend loads the
// first time the program sounds: the program in a terminal that never beeps
// never loads SDL and the libraries it brings.
#include "platform/host/audio/Speaker.h"

extern "C" platform::audio::Speaker* PalimexOpenSpeaker() {
  return platform::audio::OpenSpeaker().release();
}
