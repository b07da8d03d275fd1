/*
 * Builds the prompt for the seat in turn as a chain in which a later condition overwrites the text
 * of an earlier one. A bonus count returns its own text at once; otherwise the number of pieces
 * able to move picks the base prompt, and the chosen move or a compulsory play may replace it. The
 * result is kept in MensajeTurno as well as shown, so it can be shown again later.
 */
#include "table/Guia.h"

#include "base/Texto.h"
#include "engine/EligeJugada.h"
#include "engine/Jugadas.h"
#include "engine/Partida.h"
#include "engine/Reglas.h"
#include "engine/Tablero.h"
#include "engine/Valores.h"
#include "platform/Formato.h"
#include "table/Paneles.h"

namespace {

constexpr Entero Varios = 2;

Entero ValorElegido() {
    // An index outside 0 to 5 gives 0 instead of reading past the table.
    return IndiceValor >= 0 && IndiceValor <= 5 ? ValoresContar[IndiceValor] : 0;
}

// The chosen value would take a piece out of the box.
bool PuedeSalirCon(Entero valor) { return CalculaDestino(Turno, valor, 0) && PuedeSacar; }

std::string TextoBono() {
    const std::string inicio = FichasParaContar > 1 ? W("Elija ficha para contar  ")
                                                    : W("Sólo hay una ficha para contar  ");
    return inicio + Formato(PasosJugada, "#0");
}

}  // namespace

std::string TextoMensajeTurno() {
    if (TipoJugada == TipoBono) return TextoBono();

    // Stays empty when no piece can count and none of the later cases applies.
    std::string texto;
    const Entero valor = ValorElegido();
    const std::string v = Formato(valor, "#0");
    const bool sinDesglosar = IndiceValor == 0 && ValoresParaContar >= Varios;
    if (FichasParaContar >= Varios) {
        texto = PuedeSalirCon(valor) ? W("Elija ficha para sacar o para contar ") + v
                                     : W("Elija ficha para contar ") + v;
        if (sinDesglosar) texto += W(" o marque un valor desglosado");
    } else if (FichasParaContar == 1) {
        texto = W("Sólo hay una ficha para contar ") + v;
        if (sinDesglosar) texto += W(" o un valor desglosado");
        // Replaces the whole sentence, including the ending about a separate value added just
        // above.
        if (PuedeSalirCon(valor)) texto = W("Sólo puede sacar ficha");
    }

    // The forced exits and the barrier outrank the plain counting prompt, in this order.
    if (JugadaElegida.Tipo == TipoSaleDoblePrimera)
        texto = W("Saliendo doble con la primera ficha");
    if (JugadaElegida.Tipo == TipoSaleDobleSegunda)
        texto = W("Saliendo doble con la segunda ficha");
    if (JugadaElegida.Tipo == TipoSaleContando) texto = W("La primera ficha sale contando");
    if (SacarObligatorio) texto = W("Tiene que sacar ficha obligatoriamente");
    if (AbrirBarrera)
        texto = W("Tiene que abrir ") + W(NumBarreras == 1 ? "la barrera" : "una de sus barreras");
    return texto;
}

void MuestraMensajeTurno() {
    MensajeTurno = TextoMensajeTurno();
    MuestraTextoMensaje(MensajeTurno);
}
