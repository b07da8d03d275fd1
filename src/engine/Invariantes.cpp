#include "engine/Invariantes.h"

#include <string>

#include "engine/Tablero.h"

namespace {

std::string Texto(int n) { return std::to_string(n); }

std::string CompruebaTablero() {
    for (Entero s = 0; s <= NumRanuras; ++s)
        if (Tablero[0][s] != 0) return "la caja (casilla 0) tiene fichas en el tablero";
    for (Entero c = 1; c <= NumCasillas; ++c) {
        const std::string donde = "casilla " + Texto(c) + ": ";
        if (Tablero[c][0] != 0) return donde + "ranura 0 ocupada";
        if (EsUnaCasa(c) && Tablero[c][1] != 0) return donde + "una casa no guarda fichas";
        Entero ocupadas = 0;
        for (Entero s = 1; s <= NumRanuras; ++s) {
            const Entero codigo = Tablero[c][s];
            if (codigo == 0) continue;
            if (s > ocupadas + 1) return donde + "ranura " + Texto(s) + " tras una vacia";
            ++ocupadas;
            const Entero j = JugadorDeCodigo(codigo);
            const Entero f = FichaDeCodigo(codigo);
            if (!EsAsiento(j) || f < 1 || f > NumFichas)
                return donde + "codigo " + Texto(codigo) + " no es una ficha";
            if (Posicion[j][f] != c)
                return donde + "la ficha " + Texto(codigo) + " dice estar en " +
                       Texto(Posicion[j][f]);
            for (Entero t = 1; t < s; ++t)
                if (Tablero[c][t] == codigo) return donde + "ficha repetida " + Texto(codigo);
        }
        // A third piece only waits on a start square for the capture its entry made.
        if (ocupadas == 3) {
            const Entero entra = JugadorDeCodigo(Tablero[c][3]);
            if (CasillaSalida[entra] != c) return donde + "tres fichas fuera de una salida";
        }
    }
    return {};
}

std::string CompruebaJugador(Entero j) {
    const std::string quien = "jugador " + Texto(j) + ": ";
    Entero enEspera = 0, enCasa = 0, primera = 0;
    for (Entero f = 1; f <= NumFichas; ++f) {
        const Entero c = Posicion[j][f];
        const std::string cual = quien + "ficha " + Texto(f) + " en " + Texto(c) + ": ";
        if (c == 0) {
            ++enEspera;
            if (primera == 0) primera = f;
            continue;
        }
        if (c == CasillaCasa[j]) {
            ++enCasa;
            continue;
        }
        if (c < 1 || c > NumCasillas || !EnRecorrido(j, c)) return cual + "fuera de su recorrido";
        Entero veces = 0;
        for (Entero s = 1; s <= NumRanuras; ++s)
            if (Tablero[c][s] == CodigoFicha(j, f)) ++veces;
        if (veces != 1) return cual + "figura " + Texto(veces) + " veces en su casilla";
    }
    if (FichasEspera[j] != enEspera)
        return quien + "FichasEspera " + Texto(FichasEspera[j]) + ", en la caja " + Texto(enEspera);
    if (FichasCasa[j] != enCasa)
        return quien + "FichasCasa " + Texto(FichasCasa[j]) + ", en casa " + Texto(enCasa);
    if (enEspera > 0 && PrimeraEnEspera[j] != primera)
        return quien + "PrimeraEnEspera " + Texto(PrimeraEnEspera[j]) + ", la primera en la caja " +
               Texto(primera);
    return {};
}

}  // namespace

std::string CompruebaPosicion() {
    if (NumFichas != 4 && NumFichas != 8) return "NumFichas " + Texto(NumFichas);
    std::string fallo = CompruebaTablero();
    for (Entero j = 1; fallo.empty() && j <= NumJugadoresMax; ++j) fallo = CompruebaJugador(j);
    return fallo;
}
