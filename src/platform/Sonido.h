#pragma once
// The numbered sound effects and the one voice that plays them.
//
// Every sound is one of our own RIFF WAVE files, 8-bit mono PCM, in the resources as
// ":/sonidos/NN.wav". The voice lives on an audio thread of its own, so an asynchronous
// sound goes on while the main thread waits or draws; a synchronous one returns when the
// sound has played. A new sound always replaces the one still playing. With no sound
// device the voice is silent and says nothing, and a synchronous call still takes the
// sound's length, so the game keeps its pace.
#include <QByteArray>
#include <QString>
#include <optional>
#include <span>

#include "base/Tipos.h"

struct DatosSonido {
    Entero numero;
    int muestrasPorSegundo;
    int milisegundos;  // length of the sound
};

// The sounds that exist, in increasing number (2, 3, 4, 8 and 16 do not).
std::span<const DatosSonido> TablaSonidos();
// The entry of a number, or nullptr when there is no such sound.
const DatosSonido* BuscaSonido(Entero numero);
// The resource a number is played from (":/sonidos/05.wav").
QString RecursoSonido(Entero numero);

// The PCM payload of a RIFF WAVE file and its format.
struct OndaPcm {
    int formato = 0;  // 1 for PCM
    int canales = 0;
    int muestrasPorSegundo = 0;
    int bitsPorMuestra = 0;
    QByteArray muestras;
};
// Reads the chunks of a RIFF WAVE image; nothing when it is not a complete one.
std::optional<OndaPcm> LeeWav(const QByteArray& fichero);

// A sound server can be reached: one named in PULSE_SERVER, or the socket of the user's or
// the system's server. Without one the voice stays silent and never asks the audio layer,
// which would only complain.
bool HayServidorSonido();

// Plays a sound through the voice; a number that does not exist plays nothing and costs
// no time. Whether sound is switched on is the caller's business.
void ReproduceSonido(Entero numero, bool asincrono);
