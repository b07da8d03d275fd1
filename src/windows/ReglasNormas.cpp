#include "windows/ReglasNormas.h"

#include "base/Texto.h"
#include "engine/Ajustes.h"
#include "engine/EstadoRed.h"
#include "engine/Interfaz.h"
#include "engine/Jugadas.h"
#include "engine/ModosMesa.h"
#include "engine/Partida.h"
#include "engine/Sonidos.h"
#include "engine/Tablero.h"
#include "engine/TemasAyuda.h"
#include "engine/Valores.h"
#include "network/Protocolo.h"
#include "platform/Formato.h"
#include "table/Botonera.h"
#include "table/Mensajes.h"

namespace {

constexpr int kPasoFila = 50;

// A question of the exit: one of the three options that change the game itself.
struct Pregunta {
    const char* titulo;
    const char* texto;
    Entero tema;
};
const Pregunta kPreguntaModo = {
    "Modo de juego",
    "Ha modificado el valor del selector 'Modo de juego', por lo que finalizará la "
    "partida actual y dará comienzo una  nueva partida  con  el  valor  "
    "actualmente  seleccionado.  Pulse el botón Aceptar para comenzar la nueva "
    "partida.  Si pulsa el botón   Cancelar   no  se  modificará  el  modo  de  "
    "juego  y continuará la partida actual.",
    TemaParejas};
const Pregunta kPreguntaDados = {
    "Número de dados",
    "Ha modificado el valor del selector 'Número de dados', por lo  que  "
    "finalizará la partida actual  y  comenzará  una nueva partida  con  el  "
    "valor  actualmente  seleccionado.  Pulse  el botón  Aceptar  para comenzar la "
    "nueva partida. Si pulsa el botón  Cancelar  no  se  modificarán  el número de "
    "dados y continuará la partida en juego.",
    TemaNumeroDados};
const Pregunta kPreguntaFichas = {
    "Fichas por jugador",
    "Ha modificado las fichas iniciales de cada  jugador,  por  lo que finalizará "
    "la partida actual  y  dará comienzo una nueva partida con la cantidad "
    "actualmente seleccionada. Pulse el botón Aceptar para comenzar la nueva "
    "partida.  Si  pulsa el botón  Cancelar  no se modificarán las fichas por "
    "jugador y continuará la partida en juego.",
    TemaFichasJugador};

// A changed option of the three asks, during a game past its first move, whether to end the
// game; agreed (or with nothing to end) a new game is marked, refused the option gets its
// entry value back. Once a new game is marked the later ones are not asked: they simply take
// effect in it. False when the change was refused.
bool PreguntaCambio(Entero& opcion, Entero entrada, const Pregunta& p) {
    if (opcion == entrada || NuevaPartida) return true;
    RespuestaMensaje = true;
    if (PartidaEnCurso && NumJugadas >= 2)
        RespuestaMensaje = Servicios->Mensaje(W(p.titulo), W(p.texto), 6, 2, p.tema);
    if (RespuestaMensaje) {
        NuevaPartida = Verdadero;
        return true;
    }
    opcion = entrada;
    return false;
}

// Controls of one group, placed one row after another from the frame's top; a switch sits 5
// pixels lower in its row than a selector. Returns the frame's height.
struct Fila {
    PuestoNormas* puesto;
    bool buleano;
    bool visible;
};
int ApilaGrupo(const MarcoNormas& marco, int izquierda, int ancho,
               std::initializer_list<Fila> filas) {
    int desplazamiento = 10 - kPasoFila;
    for (const Fila& f : filas) {
        *f.puesto = {f.visible, izquierda, 0, ancho};
        if (!f.visible) continue;
        desplazamiento += kPasoFila;
        f.puesto->y = marco.y + desplazamiento + (f.buleano ? 5 : 0);
    }
    return desplazamiento + kPasoFila;
}

}  // namespace

bool EsClienteDeRed() { return JugarEnRed && ModoRed == ClienteRed; }

std::string TextoSalida() {
    return NumDados == 2 && MetodoSalida == SalidaConDobles ? "doble" : "5";
}

std::string TextoSeis() { return NumDados == 2 ? "doble" : "6"; }

std::string TituloSelectorNormas(Entero k) {
    switch (k) {
        case 1:
            return "Modo de juego";
        case 2:
            return W("Número de dados");
        case 3:
            return "Fichas por jugador";
        case 5:
            return "Si se obtiene un " + TextoSeis() + W(" y están todas las fichas en juego");
        case 6:
            return "Primera ficha que se pone en juego";
        case 7:
            return W("Método de puesta en juego de ficha");
        case 8:
            return W("Método de cuenta de puntos de los dados");
        default:
            return "";
    }
}

std::string LeyendaSelectorNormas(Entero k, Entero posicion) {
    static const char* const kUnDado[] = {"Se cuenta 7", "Se cuenta 12",
                                          "No hay bonificación. Se cuenta 6"};
    static const char* const kDosDados[] = {"Se añaden los valores opuestos", "Se cuenta el doble",
                                            "No hay bonificación. Se cuenta el valor de los dados"};
    const int i = posicion - 1;
    const auto de = [i](std::initializer_list<const char*> leyendas) -> std::string {
        return i >= 0 && i < static_cast<int>(leyendas.size()) ? W(leyendas.begin()[i]) : "";
    };
    switch (k) {
        case 1:
            return de({"Individual", "Parejas"});
        case 2:
            return de({"Un dado", "Dos dados"});
        case 3:
            return de({"Cuatro fichas", "Ocho fichas"});
        case 5:
            if (i < 0 || i > 2) return "";
            return W(NumDados == 2 ? kDosDados[i] : kUnDado[i]);
        case 6:
            switch (posicion) {
                case 1:
                    return "Sigue la norma general de salidas";
                case 2:
                    return "Se ponen dos fichas en juego al obtener el primer " + TextoSalida();
                case 3:
                    return "La ficha inicial sale contando, el resto sacando un " + TextoSalida();
                default:
                    return "";
            }
        case 7:
            return de({"Consiguiendo un 5, dos 5 o sumar 5 con ambos dados",
                       "Consiguiendo dobles (mismo valor en ambos dados)"});
        case 8:
            return de({"Se suman los puntos de los dos dados",
                       "Se puede contar de forma individual o conjunta"});
        default:
            return "";
    }
}

std::string TituloBuleanoNormas(Entero k) {
    switch (k) {
        case 1:
            return "Para poner una ficha en juego hay que obtener un " + TextoSalida();
        case 2:
            return "Es obligatorio poner una ficha en juego al sacar un " + TextoSalida();
        case 3:
            return W("Hay bonificación al comer ficha saliendo del cuadro de espera");
        case 4:
            return "Dos fichas del mismo color en casilla Salida, forman barrera";
        case 5:
            return "Dos fichas del mismo color en casilla Seguro, forman barrera";
        default:
            return "";
    }
}

Entero& OpcionSelector(Entero k) {
    switch (k) {
        case 1:
            return ModoJuego;
        case 2:
            return NumDados;
        case 3:
            return SelFichas;
        case 5:
            return ReglaSeis;
        case 6:
            return PrimeraFicha;
        case 7:
            return MetodoSalida;
        default:
            return MetodoCuenta;
    }
}

Entero& OpcionBuleano(Entero k) {
    switch (k) {
        case 1:
            return SalidaCondicionada;
        case 2:
            return SalidaObligatoria;
        case 3:
            return BonoComerSaliendo;
        case 4:
            return BarreraEnSalida;
        default:
            return BarreraEnSeguro;
    }
}

DisposicionNormas DisponeNormas(bool condicionada, bool dosDados) {
    DisposicionNormas d{};
    // Without the exit rule every frame is 5 pixels lower than its rows would make it.
    const int recorte = condicionada ? 0 : 5;

    MarcoNormas& generales = d.marcos[GrupoGenerales];
    generales = {70, 15, 593, 62 - recorte, " Generales  "};
    d.selector[1] = {true, 80, 30, 185};
    d.selector[2] = {true, 275, 30, 185};
    d.selector[3] = {true, 470, 30, 185};

    MarcoNormas& salidas = d.marcos[GrupoSalidas];
    salidas = {15, 100, 343, 0, " Salidas  "};
    salidas.alto = ApilaGrupo(salidas, 25, 325,
                              {{&d.buleano[1], true, true},
                               {&d.buleano[2], true, condicionada},
                               {&d.buleano[3], true, condicionada},
                               {&d.selector[6], false, condicionada},
                               {&d.selector[7], false, condicionada && dosDados}}) -
                   recorte;

    MarcoNormas& varios = d.marcos[GrupoVarios];
    varios = {375, 100, 343, 0, " Varios  "};
    varios.alto = ApilaGrupo(varios, 385, 325,
                             {{&d.buleano[4], true, true},
                              {&d.buleano[5], true, true},
                              {&d.selector[5], false, true},
                              {&d.selector[8], false, dosDados}}) -
                  recorte;

    d.ayudaX = 18, d.ayudaY = 375;
    d.salirX = 670, d.salirY = 375;
    return d;
}

FotoNormas AbreFotoNormas() {
    // A client changes nothing here; its options are the administrator's to send, and a
    // settings message may arrive while the window is open: they are left to it.
    if (EsClienteDeRed()) return {TomaReglas(), TomaReglas()};
    FotoNormas foto{ReglasVigentes(), TomaReglas()};
    PonReglas(foto.entrada);
    return foto;
}

bool SalidaNormas(const FotoNormas& foto) {
    // A press that stops half way must leave no request of an earlier one behind.
    NuevaPartida = RestaurarAnterior = ReiniciarRed = Falso;
    Servicios->PonCursor(PunteroEspera);
    Servicios->Sonido(SonidoSincrono, SonidoBoton);
    // What differs on a client came from the administrator meanwhile, not from the user: it
    // is neither questioned nor turned back.
    if (EsClienteDeRed()) {
        Servicios->PonCursor(PunteroNormal);
        return true;
    }

    if (ModoJuego == ModoParejas && NumJugadores != 4) {
        Servicios->Mensaje(
            W("Selección improcedente del Modo de Juego"),
            W("Sólo se puede seleccionar el modo Parejas cuando estan activados los cuatro "
              "jugadores.  Actualmente sólo tiene en juego a ") +
                Formato(NumJugadores, "0") + " jugadores.",
            3, 1, TemaParejas);
        Servicios->PonCursor(PunteroNormal);
        return false;
    }

    const OpcionesReglas& e = foto.entrada;
    PreguntaCambio(ModoJuego, e.ModoJuego, kPreguntaModo);
    PreguntaCambio(NumDados, e.NumDados, kPreguntaDados);
    if (!PreguntaCambio(SelFichas, e.SelFichas, kPreguntaFichas)) NumFichas = 4 * SelFichas;

    const OpcionesReglas elegidas = TomaReglas();
    if (JugarEnRed && ModoRed == AdministradorRed) {
        if (elegidas != e) Red->EnviaConfiguracion();
        // A client starts the new game it is told of: only when this machine starts one too.
        if (NuevaPartida && PartidaEnCurso) Red->EnviaATodos(MensajeNuevaPartida());
    }

    // The throw in hand keeps the options it was made under; a new game replaces it.
    PonReglas(foto.enJuego);
    if (NuevaPartida) {
        ReglasPendientes.reset();
        PonReglas(elegidas);
    } else {
        CambiaReglasEnJuego(elegidas);
    }
    Servicios->PonCursor(PunteroNormal);
    return true;
}
