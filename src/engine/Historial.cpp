/*
 * Turns game results into fixed-width text records and back, and keeps them in the history file.
 * RecorreCamposHistorial drives both the writer and the reader, so the two cannot disagree on a
 * position; the pairs mark is handled apart in each. CargaHistorial reads the whole file and
 * LeeHistorial cuts, sorts and decodes it. Running out of memory ends as false or an empty list,
 * not as an exception.
 */
#include "engine/Historial.h"

#include <algorithm>
#include <ctime>
#include <new>
#include <system_error>

#include "base/Archivos.h"
#include "engine/Campos.h"

namespace {

// Four names from position 13 start at 13, 22, 31 and 40 and end at 48, just before the points at
// 49. Another width would move every later position.
constexpr int LargoNombre = 9;

// The one list of the record's fields, for the writer and the reader.
template <class Registro, class Funcion>
void RecorreCamposHistorial(Registro& r, Funcion&& f) {
    f(CampoNumero(1, 4, 4, Lectura::Valor), r.Anio);
    f(CampoNumero(5, 2, 2, Lectura::Valor), r.Mes);
    f(CampoNumero(7, 2, 2, Lectura::Valor), r.Dia);
    f(CampoNumero(9, 2, 2, Lectura::Valor), r.Hora);
    f(CampoNumero(11, 2, 2, Lectura::Valor), r.Minuto);
    for (int n = 0; n < 4; ++n) f(CampoTexto(13 + LargoNombre * n, LargoNombre), r.Nombre[n]);
    f(CampoNumero(49, 3, 3, Lectura::Valor), r.Puntos);
}

// Counted from 1 like the field positions, hence the - 1 when indexing. Positions 53 to 57 stay
// blank.
constexpr int PosicionParejas = 52;

}  // namespace

std::string CodificaHistorial(const RegistroHistorial& registro) {
    std::string texto(LargoRegistroHistorial, ' ');
    RecorreCamposHistorial(registro, EscritorCampos{texto});
    if (registro.Parejas) texto[PosicionParejas - 1] = 'P';
    return texto;
}

RegistroHistorial DecodificaHistorial(std::string_view texto) {
    RegistroHistorial registro;
    // Numbers read by value never fail short of overflow; a damaged field then reads as 0.
    RecorreCamposHistorial(registro, [&](const Formato& f, auto& valor) {
        // A new reader for each field, so nothing left in it by a damaged field reaches the next
        // one.
        LectorCampos lector{texto};
        lector(f, valor);
    });
    registro.Parejas = texto.size() >= PosicionParejas && texto[PosicionParejas - 1] == 'P';
    return registro;
}

std::vector<RegistroHistorial> LeeHistorial(std::string_view contenido) {
    std::vector<std::string_view> textos;
    // A text of 120 characters gives records at 0 and 57; the last 6 characters are dropped.
    for (size_t i = 0; i + LargoRegistroHistorial <= contenido.size(); i += LargoRegistroHistorial)
        textos.push_back(contenido.substr(i, LargoRegistroHistorial));
    // The text itself can be sorted because year, month, day, hour and minute lead it in that
    // order. The views point into `contenido`, which must outlive the decoding below.
    std::stable_sort(textos.begin(), textos.end());
    std::vector<RegistroHistorial> registros;
    registros.reserve(textos.size());
    for (std::string_view t : textos) registros.push_back(DecodificaHistorial(t));
    return registros;
}

void PonFechaActual(RegistroHistorial& registro) {
    std::time_t ahora = std::time(nullptr);
    std::tm local{};
    localtime_r(&ahora, &local);
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 become 2024 and 1.
    registro.Anio = static_cast<Entero>(local.tm_year + 1900);
    registro.Mes = static_cast<Entero>(local.tm_mon + 1);
    registro.Dia = static_cast<Entero>(local.tm_mday);
    registro.Hora = static_cast<Entero>(local.tm_hour);
    registro.Minuto = static_cast<Entero>(local.tm_min);
}

bool AnadeHistorial(const RegistroHistorial& registro) {
    try {
        return AnadeAFichero(RutaFichero(FicheroHistorial), CodificaHistorial(registro),
                             LargoMaximoHistorial, LargoRegistroHistorial);
    } catch (const std::bad_alloc&) {
        return false;
    }
}

std::vector<RegistroHistorial> CargaHistorial() {
    try {
        std::string contenido;
        std::error_code error;
        if (!LeeFichero(RutaFichero(FicheroHistorial), contenido, error, LargoMaximoHistorial))
            return {};
        return LeeHistorial(contenido);
    } catch (const std::bad_alloc&) {
        return {};
    }
}
