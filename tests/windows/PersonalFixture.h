#pragma once
// The shared settings of a fresh start in a working folder of its own, with the engine's
// hooks replaced by spies: messages answered from a script, sounds and waits noted, the
// network's and the table's calls written into one log in the order they came.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "base/Tipos.h"
#include "engine/Interfaz.h"

namespace personal {

struct MensajeVisto {
    std::string titulo, texto;
    Entero lineas, tipo, tema;
};

class ServiciosGuion : public ServiciosJuego {
  public:
    explicit ServiciosGuion(std::vector<std::string>& registro) : registro_(registro) {}
    bool Mensaje(const std::string& titulo, const std::string& texto, Entero lineas, Entero tipo,
                 Entero tema) override;
    void Sonido(Entero modo, Entero numero) override;
    void Espera(Entero milisegundos) override;
    void PonCursor(const std::string& nombre) override { cursores.push_back(nombre); }

    std::vector<MensajeVisto> mensajes;
    std::deque<bool> respuestas;  // answers of the questions; Aceptar once they run out
    std::vector<Entero> sonidos;
    // Each wait with the game speed it was made at.
    std::vector<std::pair<Entero, Entero>> esperas;
    std::vector<std::string> cursores;

  private:
    std::vector<std::string>& registro_;
};

class RedEspia : public RedJuego {
  public:
    explicit RedEspia(std::vector<std::string>& registro) : registro_(registro) {}
    void EnviaConfiguracion() override { registro_.push_back("11"); }
    void CierraAsientoRemoto(Entero jugador) override;
    // DesconectarRemoto as each close found it.
    std::vector<Entero> desconectandoAlCerrar;

  private:
    std::vector<std::string>& registro_;
};

class MesaEspia : public MesaJuego {
  public:
    explicit MesaEspia(std::vector<std::string>& registro) : registro_(registro) {}
    void DibujaTablero() override { registro_.push_back("DibujaTablero"); }
    void ColocaFichas() override { registro_.push_back("ColocaFichas"); }
    void LimpiaMesa() override { registro_.push_back("LimpiaMesa"); }

  private:
    std::vector<std::string>& registro_;
};

class AjustesPersonal : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Network play on in a role: 1 administrator with seats 1 and 2 remote (addresses
    // given), 2 a client of the administrator at 192.168.1.20.
    static void EnRed(Entero modo);
    // A game in progress at move `numero`.
    static void EnPartida(Entero numero = 5);
    static bool Existe(const std::string& nombre);
    // Titles of the messages shown, in order (UTF-8).
    std::vector<std::string> Titulos() const;

    std::vector<std::string> registro;  // "M:<title>", "CierraRed", "Cierra 2", "11", ...
    ServiciosGuion servicios{registro};
    RedEspia red{registro};
    MesaEspia mesaEspia{registro};
    std::filesystem::path carpeta;
    std::string carpetaAntes;
};

}  // namespace personal
