// The status line as a player sees it: a text written while the turn loop lets events run
// must reach the screen, not only the window's picture.
#include <QCoreApplication>
#include <QEvent>
#include <QPaintEvent>

#include "JuegoFixture.h"
#include "base/Texto.h"
#include "engine/EligeJugada.h"
#include "engine/Jugadas.h"
#include "engine/Partida.h"
#include "engine/Valores.h"
#include "table/Dimensiones.h"
#include "table/Guia.h"
#include "table/Mesa.h"
#include "table/Paneles.h"

namespace {

using juego::MesaDeJuego;

// Collects the regions the table window is painted in.
class Pinturas : public QObject {
  public:
    QRegion pintado;

  protected:
    bool eventFilter(QObject*, QEvent* evento) override {
        if (evento->type() == QEvent::Paint) pintado += static_cast<QPaintEvent*>(evento)->region();
        return false;
    }
};

class GuiaPantalla : public MesaDeJuego {
  protected:
    bool PintaLineaDeEstado(const std::function<void()>& escribe) {
        QCoreApplication::processEvents();
        Pinturas pinturas;
        mesa->installEventFilter(&pinturas);
        escribe();
        QCoreApplication::processEvents();
        mesa->removeEventFilter(&pinturas);
        const QRect linea(IzqPanelMensaje, ArribaPanelMensaje, AnchoPanelMensaje, AltoPanelMensaje);
        return pinturas.pintado.contains(linea);
    }
};

TEST_F(GuiaPantalla, LosTextosDeEstadoLleganALaPantalla) {
    PreparaPartida();
    EnPausa(1, 2);
    EXPECT_TRUE(PintaLineaDeEstado([] { MuestraTextoMensaje(TextoLanza(1)); }))
        << "the throw's prompt";

    EsperandoTirada = Falso;
    EsperandoJugada = Verdadero;
    TipoJugada = TipoBono;
    PasosJugada = 20;
    FichasParaContar = 99;
    EXPECT_TRUE(PintaLineaDeEstado([] { MuestraMensajeTurno(); })) << "the guidance line";
    EXPECT_EQ(MensajeTurno, W("Elija ficha para contar  20"));
}

}  // namespace
