/*
 * Checks, asks about and applies the player and network settings when their window is left.
 * TomaCopiaPersonal records the shared options, and SalidaPersonal later compares the edited ones
 * with that copy. Its Decide steps either let a change stand, raising the shared requests
 * NuevaPartida, ReiniciarRed or RestaurarAnterior where needed, or put the copied values back.
 * Later steps read the requests raised by earlier ones, so their order decides which questions are
 * asked. The two Comprueba steps are the ones that can keep the window open. The rest normalises
 * seat controls, names and addresses.
 */
#include "windows/ReglasPersonal.h"

#include "base/Texto.h"
#include "engine/Ajustes.h"
#include "engine/EstadoRed.h"
#include "engine/FicherosEstado.h"
#include "engine/Interfaz.h"
#include "engine/Jugadas.h"
#include "engine/Sonidos.h"
#include "engine/Tablero.h"
#include "engine/TemasAyuda.h"
#include "engine/Valores.h"
#include "platform/Cursores.h"
#include "table/Botonera.h"
#include "table/Laterales.h"

namespace {

// One fixed message, its fields in the order Mensaje takes them. In the table below tipo is 1
// where the answer is ignored and 2 where it picks a branch.
struct Aviso {
    const char* titulo;
    const char* texto;
    Entero lineas, tipo, tema;
};

const Aviso kPocosJugadores = {
    "Número de Jugadores",
    "Ha  modificado  los  jugadores  activados,  pero  debe haber como mínimo dos jugadores "
    "activados para poder jugar una partida.",
    3, 1, TemaNumeroJugadores};
const Aviso kSinRemotos = {
    "Número de Jugadores en Red",
    "Tiene activado el selector Jugar en Red y ha seleccionado Administrador en el "
    "de  Modo de juego en red,  pero  no  ha seleccionado el valor  Remoto  en el  "
    "Control del Juego  de ninguno  de  los  jugadores.  Debe haber como  mínimo  un "
    "jugador activado en  Remoto  para poder jugar una partida en Red.",
    6, 1, TemaAvisosRed};
const Aviso kCambioRed = {
    "Jugar en red",
    "Ha modificado el selector Jugar en red,  por lo que se dará por  finalizada  la "
    " partida   actual  y  comenzará  una  nueva partida con el valor seleccionado. "
    " Pulse el  botón  Aceptar para comenzar la nueva partida. Si pulsa el botón Cancelar "
    "no se modificará el valor y continuará la partida en juego.",
    5, 2, TemaJuegoRed};
// Cancel does not undo anything here, unlike in the other questions: both answers go on, one to
// RestaurarAnterior and the other to NuevaPartida.
const Aviso kRestaurar = {
    "Restaurar situación anterior",
    "Ha terminado de jugar en red. ¿Desea restaurar la situación que había antes de "
    "entrar en red?.  Pulse  el  botón  Aceptar para volver a la situación anterior. "
    " Pulse el  botón  Cancelar para iniciar una nueva partida con los valores actuales.",
    4, 2, TemaAvisosRed};
const Aviso kCambioModo = {
    "Modo de juego en red",
    "Ha modificado el Modo de juego en red, por lo que se dará por  finalizada  la "
    " partida  actual   y   comenzará  una  nueva partida  con  el  modo  actualmente "
    "seleccionado.  Pulse  el botón  Aceptar  para comenzar la nueva partida.  Si pulsa "
    "el botón Cancelar no se modificará el Modo de juego en red y continuará la partida "
    "en juego.",
    6, 2, TemaModoRed};
const Aviso kCambioControl = {
    "Control del juego",
    "Ha modificado el  Control del juego  de algún jugador, por lo que se dará por "
    " finalizada  la  partida  actual   y   comenzará  una  nueva partida  con  el "
    "valor  actualmente  seleccionado.  Pulse  el botón  Aceptar  para comenzar la "
    "nueva partida.  Si pulsa el botón Cancelar no se modificará el Control de juego "
    " y continuará la partida actual.",
    6, 2, TemaControlAsiento};
const Aviso kDesconectar = {
    "Control del juego",
    "Ha cambiado el  Control del juego de un jugador pasándolo de   Remoto   a   Automático "
    ",  por lo que se va a proceder a desconectarlo  de  la  partida.  Pulse el botón "
    " Aceptar  para desconectar al jugador.  Si  pulsa  el  botón  Cancelar  no se "
    "modificará el Control de juego y continuará la partida.",
    5, 2, TemaControlAsiento};
const Aviso kCambioActivos = {
    "Jugadores Activados",
    "Ha modificado los jugadores activados, por lo que se dará por  finalizada  la "
    " partida  actual   y  comenzará  una  nueva partida   con   los   jugadores   "
    "actualmente   seleccionados. Pulse el botón  Aceptar para comenzar la nueva partida. "
    "Si pulsa  el  botón  Cancelar  no se modificarán los jugadores activados y continuará "
    "la partida en juego.",
    6, 2, TemaNumeroJugadores};
const Aviso kCambioDirecciones = {
    "Modo de juego en red",
    "Ha modificado alguna  Dirección IP ,  por lo que se dará por finalizada la partida "
    "actual  y  comenzará una nueva  partida con las nuevas direcciones IP. Pulse el "
    "botón  Aceptar  para comenzar la nueva partida. Si pulsa el botón Cancelar no "
    "se modificará ninguna  dirección  IP  y  continuará  la  partida en juego.",
    6, 2, TemaDireccionRemota};
const Aviso kCambioSentido = {
    "Sentido del juego",
    "Ha modificado el valor del selector  'Sentido del juego' , por lo  que  finalizará "
    " la  partida actual  y  comenzará una nueva partida  con  el  valor  actualmente "
    " seleccionado.   Pulse  el botón  Aceptar  para comenzar la nueva partida.  Si "
    "pulsa el botón  Cancelar  no  se  modificará  el  sentido  del  juego  y continuará "
    "la partida actual.",
    6, 2, TemaSentidoJuego};
const Aviso kTutorEnRed = {
    "Partida en red",
    "Cuando se juega una partida en red no puede utilizar el Tutor de  Juego  ninguno  de  los  "
    "jugadores, por tanto, el valor que seleccione en este conmutador es intrascendente.",
    3, 1, TemaAvisosRed};
const Aviso kAsientoAdministrador = {
    "Juego en Red",
    "Si va a jugar en red como  Administrador  de la partida, este jugador no puede estar "
    "desactivado, ya que es el que está asignado al Administrador de la partida.",
    3, 1, TemaNumeroJugadores};
const char* const kTituloDireccion = "Dirección IP";
// Not an Aviso, because the text is completed at run time: it starts with a blank since
// CompruebaDirecciones puts in front of it whose address failed.
const char* const kFormatoDireccion =
    " no tiene el formato previsto.\r\n\r\nEl número IP se forma con cuatro cifras  de  3  "
    "dígitos como máximo cada una y separadas por puntos. Ninguna de las cuatro cifras puede "
    "superar el número 255.";
constexpr Entero kLineasDireccion = 6;

// True means the user accepted; callers showing a notice of tipo 1 drop the result.
bool Pregunta(const Aviso& a) {
    return Servicios->Mensaje(W(a.titulo), W(a.texto), a.lineas, a.tipo, a.tema);
}

// Ignores case, so "ana" and "Ana" are equal and a change of case alone is not taken as a change.
bool MismoTexto(const std::string& a, const std::string& b) {
    return Minusculas(a) == Minusculas(b);
}

bool Activo(Entero j) { return EstadoJugador[j] == EstadoActivado; }
bool ActivoYRemoto(Entero j) { return Activo(j) && ControlJugador[j] == ControlRemoto; }

// Seat 4 is included because NormalizaControles may have changed it as well as the other three.
void RestauraControles(const CopiaPersonal& c) {
    for (Entero j = 1; j <= 4; ++j) ControlJugador[j] = c.ControlJugador[j];
}
// A refused network or role change: the opening normalisation is undone with it.
void RestauraNormalizacion(const CopiaPersonal& c) {
    RestauraControles(c);
    // NormalizaControles switches the tutor off for network play, so undoing only the controls
    // would leave it off.
    TutorAutomatico = c.TutorAutomatico;
}
// The administrator's panel puts this machine's address into seat 4, over the administrator's
// address a client keeps there; a refused role, or network play refused before it began,
// gives that address back.
void RestauraDireccionAdministrador(const CopiaPersonal& c) { DireccionIP[4] = c.DireccionIP[4]; }

// Written with network play on and the game on the board about to be replaced: that game,
// network or local, must not come back at the next start, which would play it without the
// connection phase.
void GuardaConfiguracionSinPartida() {
    // The flag is false just for the write; the game in memory keeps its real state for the steps
    // that follow.
    const Entero enCurso = PartidaEnCurso;
    PartidaEnCurso = Falso;
    GuardaConfiguracion();
    PartidaEnCurso = enCurso;
}

// Each step below returns false to stop: the window stays open with what was done so far.

bool CompruebaJugadores() {
    // Recounted from the edited seats before anything is decided, and kept even when the check
    // fails. DecideActivos counts again if it puts the old seats back.
    NumJugadores = CuentaJugadoresActivos();
    if (NumJugadores < 2) {
        Pregunta(kPocosJugadores);
        return false;
    }
    if (EsAdministradorEnRed()) {
        NumJugadoresRed = 0;
        // Seat 4 is the administrator's own, so only seats 1 to 3 can supply the remote player
        // that is required.
        for (Entero j = 1; j <= 3; ++j)
            if (ActivoYRemoto(j)) ++NumJugadoresRed;
        if (NumJugadoresRed == 0) {
            Pregunta(kSinRemotos);
            return false;
        }
    }
    return true;
}

// Handles network play being switched on or off. A refusal also returns the role and the
// normalised controls, since they were changed on the strength of the new value.
void DecideRed(const CopiaPersonal& c) {
    if (JugarEnRed == c.JugarEnRed) return;
    if (!Pregunta(kCambioRed)) {
        JugarEnRed = c.JugarEnRed;
        ModoRed = c.ModoRed;
        RestauraNormalizacion(c);
        // If network play was already on, the refusal keeps it on and DecideModo still compares
        // roles, so the address is left alone here.
        if (!c.JugarEnRed) RestauraDireccionAdministrador(c);
        return;
    }
    if (JugarEnRed) {
        // This request alone silences the questions of DecideModo, DecideActivos and
        // DecideDirecciones and skips DecideRemotos: the user has already agreed to a restart.
        ReiniciarRed = Verdadero;
        return;
    }
    // The hook may be unset, hence the test. It runs before the question because network play ends
    // whichever answer is given.
    if (Laterales.CierraRed) Laterales.CierraRed();
    const bool restaura = Pregunta(kRestaurar);
    // Exactly one of the two requests is left raised: going back to the earlier situation and
    // starting a new game exclude each other.
    RestaurarAnterior = restaura ? Verdadero : Falso;
    NuevaPartida = restaura ? Falso : Verdadero;
}

void DecideModo(const CopiaPersonal& c) {
    if (!JugarEnRed || ModoRed == c.ModoRed) return;
    // The order of the operands matters: with a restart already agreed in DecideRed, the short
    // circuit accepts the new role without a second question.
    const bool acepta = ReiniciarRed || Pregunta(kCambioModo);
    if (acepta) {
        GuardaConfiguracionSinPartida();
        ReiniciarRed = NuevaPartida = Verdadero;
    } else {
        ModoRed = c.ModoRed;
        RestauraNormalizacion(c);
        RestauraDireccionAdministrador(c);
    }
}

// Sorts the control changes of seats 1 to 3 into two cases: a seat that became remote needs a
// network restart, while one that stopped being remote can be closed with the game going on.
void DecideRemotos(const CopiaPersonal& c) {
    if (!EsAdministradorEnRed() || ReiniciarRed) return;
    bool nuevoRemoto = false;
    DesconectarRemoto = Falso;
    for (Entero j = 1; j <= 3; ++j) {
        // Seats that were not active when the copy was taken are passed over; activating one is
        // left to DecideActivos.
        if (c.EstadoJugador[j] != EstadoActivado || ControlJugador[j] == c.ControlJugador[j])
            continue;
        if (ControlJugador[j] == ControlRemoto)
            nuevoRemoto = true;
        else
            DesconectarRemoto = Verdadero;
    }
    if (nuevoRemoto) {
        // A new remote seat outweighs a disconnection. If seat 1 becomes remote and seat 2 stops
        // being so, both flags were set by the loop, and the single restart covers both.
        DesconectarRemoto = Falso;
        // With no game under way, or at most one move played, nothing worth asking about is lost
        // and the restart is taken as accepted.
        const bool pregunta = PartidaEnCurso && NumJugadas > 1 && !NuevaPartida;
        if (!pregunta || Pregunta(kCambioControl))
            ReiniciarRed = NuevaPartida = Verdadero;
        else
            RestauraControles(c);
        return;
    }
    if (!DesconectarRemoto) return;
    // Accepting raises no request for a new game; only the changed seats are closed. Refusing
    // restores the controls of all the seats, not just those in the question.
    if (Pregunta(kDesconectar)) {
        for (Entero j = 1; j <= 3; ++j)
            if (ControlJugador[j] != c.ControlJugador[j] && ControlJugador[j] != ControlRemoto)
                Red->CierraAsientoRemoto(j);
    } else {
        RestauraControles(c);
    }
    DesconectarRemoto = Falso;
}

void DecideActivos(const CopiaPersonal& c) {
    bool cambio = false;
    for (Entero j = 1; j <= 4; ++j) cambio = cambio || EstadoJugador[j] != c.EstadoJugador[j];
    if (!cambio) return;
    // Unlike DecideRemotos, this does not look at the number of moves: any game in progress is
    // asked about, unless an earlier step already replaces it.
    const bool pregunta = PartidaEnCurso && !NuevaPartida && !ReiniciarRed;
    if (!pregunta || Pregunta(kCambioActivos)) {
        if (JugarEnRed) ReiniciarRed = Verdadero;
        NuevaPartida = Verdadero;
    } else {
        for (Entero j = 1; j <= 4; ++j) EstadoJugador[j] = c.EstadoJugador[j];
        // CompruebaJugadores counted the edited seats, so the total must be taken again once the
        // old ones are back.
        NumJugadores = CuentaJugadoresActivos();
    }
}

// The first address that fails is named to the user, and the window stays open.
bool CompruebaDirecciones() {
    if (!JugarEnRed) return true;
    auto prueba = [](Entero j, const std::string& quien) {
        // The blanks are removed from the shared option itself, so the cleaned address stays even
        // if the check then fails.
        DireccionIP[j] = SinBlancos(DireccionIP[j]);
        if (DireccionValida(DireccionIP[j])) return true;
        // The caller has already passed its fixed words through W and appended the player name as
        // stored, so only the constant text is converted here.
        Servicios->Mensaje(W(kTituloDireccion), quien + W(kFormatoDireccion), kLineasDireccion, 1,
                           TemaDireccionRemota);
        return false;
    };
    // The administrator needs an address for each active remote seat; other seats may hold
    // anything. Any other network role needs just seat 4, where the administrator's address is
    // kept.
    if (EsAdministradorEnRed()) {
        for (Entero j = 1; j <= 3; ++j)
            if (ActivoYRemoto(j) && !prueba(j, W("La Dirección IP remota de ") + NombreJugador[j]))
                return false;
        return true;
    }
    return prueba(4, W("La  Dirección  IP  del Administrador"));
}

// Compares all four seats, including those whose address CompruebaDirecciones did not need to
// validate. A refusal puts back all four together.
void DecideDirecciones(const CopiaPersonal& c) {
    if (!JugarEnRed) return;
    bool cambio = false;
    for (Entero j = 1; j <= 4; ++j)
        cambio = cambio || !MismoTexto(DireccionIP[j], c.DireccionIP[j]);
    if (!cambio) return;
    if (ReiniciarRed || Pregunta(kCambioDirecciones)) {
        ReiniciarRed = NuevaPartida = Verdadero;
    } else {
        for (Entero j = 1; j <= 4; ++j) DireccionIP[j] = c.DireccionIP[j];
    }
}

void DecideSentido(const CopiaPersonal& c) {
    // When the change is not asked about, it simply stands: before the second move, or with a new
    // game marked, there is no play under the old direction to protect.
    if (SentidoJuego == c.SentidoJuego || NumJugadas <= 1 || NuevaPartida) return;
    if (Pregunta(kCambioSentido)) {
        NuevaPartida = Verdadero;
    } else {
        SentidoJuego = c.SentidoJuego;
        // Must follow the assignment, so that it works from the restored direction and not from
        // the refused one.
        CalculaSentido();
    }
}

// What the clients must be told of when the administrator goes on with the same game.
bool CambioParaClientes(const CopiaPersonal& c) {
    // Active seats are not compared: an accepted change there marks a new game, which Aplica
    // excludes, and a refused one has already been undone.
    if (SentidoJuego != c.SentidoJuego || PausaJugadas != c.PausaJugadas) return true;
    for (Entero j = 1; j <= 4; ++j) {
        if (!MismoTexto(NombreJugador[j], c.NombreJugador[j]) ||
            ControlJugador[j] != c.ControlJugador[j] || NivelJugador[j] != c.NivelJugador[j] ||
            CaracterJugador[j] != c.CaracterJugador[j] ||
            !MismoTexto(DireccionIP[j], c.DireccionIP[j]))
            return true;
    }
    return false;
}

void Aplica(const CopiaPersonal& c) {
    if (GiroColores != c.GiroColores) {
        GanchosMesa->DibujaTablero();
        GanchosMesa->ColocaFichas();
    }
    // Pairs need four players, so a change in the active seats can force individual play. This
    // comes before the settings are sent.
    if (ModoJuego == ModoParejas && NumJugadores != 4) ModoJuego = ModoIndividual;
    // Trimmed before CambioParaClientes compares the names; otherwise a trailing blank would count
    // as a change and be sent to the clients.
    for (Entero j = 1; j <= 4; ++j) NombreJugador[j] = SinBlancosExtremos(NombreJugador[j]);
    if (EsperandoConexiones) GanchosMesa->LimpiaMesa();
    if (EsAdministradorEnRed() && !NuevaPartida && CambioParaClientes(c)) Red->EnviaConfiguracion();
}

}  // namespace

CopiaPersonal TomaCopiaPersonal() {
    // Seats are numbered from 1, so index 0 of each array is not filled in.
    CopiaPersonal c;
    for (Entero j = 1; j <= 4; ++j) {
        c.NombreJugador[j] = NombreJugador[j];
        c.EstadoJugador[j] = EstadoJugador[j];
        c.ControlJugador[j] = ControlJugador[j];
        c.CaracterJugador[j] = CaracterJugador[j];
        c.NivelJugador[j] = NivelJugador[j];
        c.DireccionIP[j] = DireccionIP[j];
    }
    c.JugarEnRed = JugarEnRed;
    c.ModoRed = ModoRed;
    c.SentidoJuego = SentidoJuego;
    c.PausaJugadas = PausaJugadas;
    c.GiroColores = GiroColores;
    c.TutorAutomatico = TutorAutomatico;
    return c;
}

// Both role tests are false with network play off, whatever ModoRed still holds.
bool EsClienteEnRed() { return JugarEnRed && ModoRed == ClienteRed; }
bool EsAdministradorEnRed() { return JugarEnRed && ModoRed == AdministradorRed; }

// Adjusts seat controls to the current role. A client whose connection is not yet accepted takes
// the second branch, as local play does, and loses any remote control in seats 1 to 3.
void NormalizaControles() {
    if (JugarEnRed && (ModoRed == AdministradorRed || ConexionAceptada)) {
        for (Entero j = 1; j <= 3; ++j)
            if (ControlJugador[j] == ControlPersona) ControlJugador[j] = ControlOrdenador;
        if (ControlJugador[4] == ControlOrdenador) ControlJugador[4] = ControlPersona;
        TutorAutomatico = Falso;
    } else {
        for (Entero j = 1; j <= 3; ++j)
            if (ControlJugador[j] == ControlRemoto) ControlJugador[j] = ControlOrdenador;
    }
}

// Returns the control that a choice really gives. Remote turns into person off the network or for
// the administrator's seat 4, and that return comes first so the next rule cannot turn it into the
// computer.
Entero ControlAdmitido(Entero jugador, Entero elegido) {
    if (elegido == ControlRemoto && (!JugarEnRed || (EsAdministradorEnRed() && jugador == 4)))
        return ControlPersona;
    if (elegido == ControlPersona && EsAdministradorEnRed()) return ControlOrdenador;
    return elegido;
}

bool CaracterAdmisible(unsigned char c) {
    // The parameter is unsigned, so accented letters such as 0xE9 compare as large values and pass
    // instead of looking negative and being rejected as control characters.
    if (c < 0x20 || c == 0x7F || c == '"') return false;
    // The five bytes Windows-1252 leaves without a character.
    return c != 0x81 && c != 0x8D && c != 0x8F && c != 0x90 && c != 0x9D;
}

// Leading blanks go and trailing ones stay until Aplica trims them: "  ana MARIA " gives "Ana
// Maria ". Empty or all-blank text gives an empty string.
std::string CapitalizaNombre(std::string_view texto) {
    const size_t inicio = texto.find_first_not_of(' ');
    std::string r(inicio == std::string_view::npos ? std::string_view{} : texto.substr(inicio));
    for (size_t i = 0; i < r.size(); ++i)
        r[i] = (i == 0 || r[i - 1] == ' ') ? Mayuscula(r[i]) : Minuscula(r[i]);
    return r;
}

// Removes inner blanks too, so "1 2" becomes "12". Tabs are kept, and DireccionValida then rejects
// them.
std::string SinBlancos(std::string_view texto) {
    std::string r;
    for (char c : texto)
        if (c != ' ') r += c;
    return r;
}

std::string SinBlancosExtremos(std::string_view texto) {
    const size_t a = texto.find_first_not_of(' ');
    if (a == std::string_view::npos) return {};
    // Cannot fail, since a non-blank was just found. For "  ab " a is 2 and b is 3, giving a
    // length of 2.
    const size_t b = texto.find_last_not_of(' ');
    return std::string(texto.substr(a, b - a + 1));
}

// Accepts exactly four decimal parts of one to three digits, none above 255; leading zeros are
// allowed.
bool DireccionValida(std::string_view direccion) {
    int partes = 0, digitos = 0, valor = 0;
    // The loop runs one place past the end so that the last part is closed like those followed by
    // a dot. The size test comes first, so that position is never read.
    for (size_t i = 0; i <= direccion.size(); ++i) {
        if (i == direccion.size() || direccion[i] == '.') {
            // No digits means empty text or a leading, trailing or doubled dot. A part "256"
            // builds up as 2, 25, 256 and fails here.
            if (digitos == 0 || valor > 255) return false;
            ++partes;
            digitos = valor = 0;
            continue;
        }
        const char c = direccion[i];
        // The limit of three digits also keeps valor at 999 or less, so it cannot overflow however
        // long the text is.
        if (c < '0' || c > '9' || ++digitos > 3) return false;
        valor = valor * 10 + (c - '0');
    }
    return partes == 4;
}

void AvisaTutorEnRed() { Pregunta(kTutorEnRed); }
void AvisaAsientoAdministrador() { Pregunta(kAsientoAdministrador); }

bool SalidaPersonal(const CopiaPersonal& copia) {
    Servicios->PonCursor(CursorRelojArena);
    Servicios->Sonido(SonidoSincrono, SonidoBoton);
    // What an earlier, stopped press asked for must not survive into this one.
    NuevaPartida = ReiniciarRed = RestaurarAnterior = Falso;
    // Runs before any question, so a setup that cannot be played is turned away without asking the
    // user to give up the game.
    bool cierra = CompruebaJugadores();
    if (cierra) {
        DecideRed(copia);
        DecideModo(copia);
        DecideRemotos(copia);
        DecideActivos(copia);
        // Checked after the decisions, because a refusal may change the role, the controls or the
        // active seats, and those determine which addresses are needed.
        cierra = CompruebaDirecciones();
    }
    if (cierra) {
        DecideDirecciones(copia);
        DecideSentido(copia);
        Aplica(copia);
    }
    // Reached on both outcomes, so the waiting cursor does not remain when the window stays open.
    Servicios->PonCursor(CursorFlecha);
    return cierra;
}
