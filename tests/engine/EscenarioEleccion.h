#pragma once
// Test fixture for the computer player: a board from EscenarioTablero, a working folder of
// its own for the snapshot files, and checks that every choice leaves the game as it found
// it.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "EscenarioTablero.h"
#include "base/Archivos.h"
#include "base/Texto.h"
#include "engine/Ajustes.h"
#include "engine/EligeJugada.h"
#include "engine/FicherosEstado.h"
#include "engine/Instantaneas.h"
#include "engine/RegistroEstado.h"
#include "engine/Simulacion.h"

namespace escenario {

// Everything a choice must leave untouched, as one text: both state records and every field
// of every move record, those past NumJugadas included.
inline std::string Huella() {
    const EstadoPartida e = TomaEstadoPartida();
    std::string huella = CodificaRegistroEstado(e) + "|" + CodificaRegistroJugadas(e) + "|";
    for (const Jugada& j : Jugadas)
        for (Entero campo : {j.Jugador, j.JugadorEnTurno, j.Dado1, j.Dado2, j.Pasos, j.Tipo,
                             j.Ficha, j.IndiceValor, j.CasillaOrigen, j.CasillaDestino, j.NumDobles,
                             j.InicioTirada, j.Suceso})
            huella += std::to_string(campo) + ",";
    return huella + "|" + std::to_string(Jugadas.size());
}

// Names of the folder's files that end in ".SIM" in any letter case.
inline std::vector<std::string> FicherosSim(const std::filesystem::path& carpeta) {
    std::vector<std::string> nombres;
    for (const auto& entrada : std::filesystem::directory_iterator(carpeta)) {
        const std::string nombre = entrada.path().filename().string();
        if (nombre.size() >= 4 && Mayusculas(nombre.substr(nombre.size() - 4)) == ".SIM")
            nombres.push_back(nombre);
    }
    return nombres;
}

// What a choice produced, to compare two calls.
struct Resultado {
    Eleccion jugada;
    Entero fichas, valores, desglosar, sacar, obligatorio;
    bool operator==(const Resultado& o) const {
        return jugada.Ficha == o.jugada.Ficha && jugada.Pasos == o.jugada.Pasos &&
               jugada.IndiceValor == o.jugada.IndiceValor &&
               jugada.CasillaOrigen == o.jugada.CasillaOrigen &&
               jugada.CasillaDestino == o.jugada.CasillaDestino && jugada.Tipo == o.jugada.Tipo &&
               fichas == o.fichas && valores == o.valores && desglosar == o.desglosar &&
               sacar == o.sacar && obligatorio == o.obligatorio;
    }
};

inline Resultado ResultadoActual() {
    return {JugadaElegida,     FichasParaContar, ValoresParaContar,
            ObligadoDesglosar, PuedeSacar,       SacarObligatorio};
}

inline std::ostream& operator<<(std::ostream& os, const Resultado& r) {
    return os << "ficha " << r.jugada.Ficha << " pasos " << r.jugada.Pasos << " indice "
              << r.jugada.IndiceValor << " " << r.jugada.CasillaOrigen << "->"
              << r.jugada.CasillaDestino << " tipo " << r.jugada.Tipo << " fichas " << r.fichas
              << " valores " << r.valores << " desglosar " << r.desglosar << " sacar " << r.sacar
              << " obligatorio " << r.obligatorio;
}

// The state files as the game uses them, counting the loads that fail: a test position the
// snapshots cannot carry would leave the search on a simulated board.
class AlmacenVigilado : public AlmacenInstantaneas {
  public:
    void Carga(const std::string& nombre) override {
        if (!CargaPartida(nombre)) ++fallos;
    }
    int fallos = 0;
};

}  // namespace escenario

class EscenarioEleccion : public EscenarioTablero {
  protected:
    void SetUp() override {
        EscenarioTablero::SetUp();
        char plantilla[] = "/tmp/zuden-eleccion-XXXXXX";
        ASSERT_NE(mkdtemp(plantilla), nullptr);
        carpeta_ = plantilla;
        carpetaAnterior_ = Carpeta;
        PonCarpeta(carpeta_.string());
        Instantaneas = &almacen_;
        PartidaEnCurso = Verdadero;
        NumJugadores = 4;
        for (Entero j = 1; j <= 4; ++j) {
            NivelJugador[j] = 100;
            CaracterJugador[j] = CaracterNormal;
            ControlJugador[j] = ControlOrdenador;
        }
        SalidaDosFichas = SinSalidaDoble;
        ModoJuego = ModoIndividual;
    }

    void TearDown() override {
        InstalaAlmacenPorDefecto();
        PonCarpeta(carpetaAnterior_);
        std::error_code ec;
        std::filesystem::remove_all(carpeta_, ec);
        EscenarioTablero::TearDown();
    }

    // One choice, with the checks every choice must pass: the game as it was, no snapshot
    // file left, Simulando off.
    escenario::Resultado Elige() {
        const std::string antes = escenario::Huella();
        almacen_.fallos = 0;
        EligeJugada();
        EXPECT_EQ(almacen_.fallos, 0) << "una instantánea no se pudo cargar";
        EXPECT_EQ(escenario::Huella(), antes) << "la elección ha cambiado la partida";
        EXPECT_TRUE(escenario::FicherosSim(carpeta_).empty()) << "quedan instantáneas";
        EXPECT_FALSE(Simulando);
        return escenario::ResultadoActual();
    }

    // A search must not depend on anything but the position: a second call agrees.
    escenario::Resultado EligeDosVeces() {
        const escenario::Resultado primera = Elige();
        const escenario::Resultado segunda = Elige();
        EXPECT_EQ(primera, segunda);
        return primera;
    }

    escenario::AlmacenVigilado almacen_;
    std::filesystem::path carpeta_;
    std::string carpetaAnterior_;
};
