// The options popup: its rows and size, where it opens, the row under the pointer, and what a
// release on a row does.
#include <QTest>

#include "JuegoFixture.h"
#include "base/Texto.h"
#include "engine/Ajustes.h"
#include "engine/EscenarioTablero.h"
#include "engine/FicherosEstado.h"
#include "engine/Jugadas.h"
#include "engine/ModosMesa.h"
#include "engine/Partida.h"
#include "table/Dimensiones.h"
#include "table/Entrada.h"
#include "table/Laterales.h"
#include "table/Mesa.h"
#include "table/Paneles.h"
#include "table/Popup.h"

namespace {

using juego::MesaDeJuego;

class PopupMesa : public MesaDeJuego {
  protected:
    static AreaDibujo* Pic_SelOpciones() { return mesa->popup.Pic_SelOpciones(); }
    void Abre(QPoint p) { Clic(p, Qt::RightButton); }
    // Points at row k and releases there.
    void Elige(Entero fila) {
        const QPoint p(40, 18 * (fila - 1) + 10);
        MueveSobre(Pic_SelOpciones(), p);
        QTest::mouseRelease(Pic_SelOpciones(), Qt::LeftButton, {}, p);
    }
    // Black pixels in the popup's mark column of a row (the bold X).
    int MarcaEnFila(Entero fila) const {
        const int y = 18 * (fila - 1) + 4;
        int n = 0;
        for (int x = 4; x < 13; ++x)
            for (int dy = 0; dy < 12; ++dy)
                n += Pic_SelOpciones()->Lienzo().Punto(x, y + dy) == kNegro;
        return n;
    }
};

TEST_F(PopupMesa, FilasYTamanoSiguenLaPartida) {
    Abre({100, 100});
    ASSERT_TRUE(PopupVisible());
    EXPECT_EQ(Pic_SelOpciones()->geometry(), QRect(100, 100, 150, 40)) << "load and delete";
    EXPECT_EQ(OpcionDeFila(1), OpcionCargar);
    EXPECT_EQ(OpcionDeFila(2), OpcionBorrar);
    EXPECT_EQ(OpcionDeFila(3), 0);

    EnPausa(2, 5);
    Abre({100, 100});
    EXPECT_EQ(Pic_SelOpciones()->size(), QSize(150, 76));
    for (Entero k = 1; k <= 4; ++k) EXPECT_EQ(OpcionDeFila(k), k);
    // The etched separator above the manual-moving row.
    EXPECT_EQ(Pic_SelOpciones()->Lienzo().Punto(30, 18 * 3 + 4 - 3), 0x808080u);
    EXPECT_EQ(Pic_SelOpciones()->Lienzo().Punto(30, 18 * 3 + 4 - 2), kBlanco);
}

TEST_F(PopupMesa, SeQuedaEnElTableroYEnLaPantalla) {
    EnPausa(2, 5);
    Abre({LadoTablero - 10, 100});
    EXPECT_EQ(Pic_SelOpciones()->geometry().right() + 1, LadoTablero);
    Abre({100, AltoPantalla - 10});
    EXPECT_EQ(Pic_SelOpciones()->geometry().bottom() + 1, AltoPantalla);
    EXPECT_EQ(Pic_SelOpciones()->x(), 100);
}

TEST_F(PopupMesa, FilaBajoElPuntero) {
    struct Caso {
        float y;
        Entero fila;
    };
    for (const Caso c :
         {Caso{0, 0}, Caso{1, 0}, Caso{1.5f, 1}, Caso{2, 1}, Caso{19, 1}, Caso{20, 2}, Caso{55, 3},
          Caso{56, 4}, Caso{73, 4}, Caso{74, 5}, Caso{75, 5}})
        EXPECT_EQ(FilaPopup(c.y), c.fila) << c.y;
}

TEST_F(PopupMesa, SoltarEnElBordeSuperiorNoEligeNada) {
    EnPausa(2, 5);
    Abre({100, 100});
    MueveSobre(Pic_SelOpciones(), {40, 0});
    QTest::mouseRelease(Pic_SelOpciones(), Qt::LeftButton, {}, {40, 0});
    EXPECT_TRUE(PopupVisible());
    EXPECT_FALSE(MovimientoManual);
    // Back on the table, the highlight goes.
    Elige(4);
    Abre({100, 100});
    MueveSobre(Pic_SelOpciones(), {40, 60});
    ASSERT_EQ(OpcionSenalada, 4);
    MueveSobre(mesa, {60, 90});
    EXPECT_EQ(OpcionSenalada, 0);
}

TEST_F(PopupMesa, LaFilaDeMovimientoManualConmutaYSeMarca) {
    EnPausa(2, 5);
    MensajeTurno = W("Tobal lanza el dado");
    Abre({100, 100});
    EXPECT_EQ(MarcaEnFila(4), 0);
    Elige(4);
    EXPECT_FALSE(PopupVisible());
    EXPECT_TRUE(MovimientoManual);
    EXPECT_EQ(JugadorManual, 2);
    Abre({100, 100});
    MueveSobre(Pic_SelOpciones(), {40, 10});  // the highlight leaves the row chosen last
    EXPECT_GT(MarcaEnFila(4), 4) << "a bold X while manual moving is on";
    Elige(4);
    EXPECT_FALSE(MovimientoManual);
    EXPECT_EQ(Turno, 2);
}

TEST_F(PopupMesa, LasFilasDePartidasGuardadasAbrenSuVentanaSalvoRechazo) {
    std::vector<Entero> modos;
    EnPausa(2, 5);
    Abre({100, 100});
    Elige(1);
    EXPECT_TRUE(modos.empty()) << "no saved-games window yet: the row does nothing";
    EXPECT_EQ(OpcionElegida, 0);

    Laterales.AbreCargua = [&] { modos.push_back(ModoCargua); };
    for (Entero fila = 1; fila <= 3; ++fila) {
        Abre({100, 100});
        Elige(fila);
    }
    EXPECT_EQ(modos, (std::vector<Entero>{2, 1, 3}));

    // With the recorder on, saving and loading are refused with a message; deleting is not.
    modos.clear();
    GrabadoraEncendida = Verdadero;
    for (Entero fila = 1; fila <= 3; ++fila) {
        Abre({100, 100});  // refused by the right click itself: the popup is opened by hand
        for (Entero i = 1; i <= 4; ++i) OpcionDisponible[i] = Verdadero;
        OpcionSenalada = fila;
        mesa->popup.Pic_SelOpciones_MouseUp();
    }
    EXPECT_EQ(modos, (std::vector<Entero>{3}));
    ASSERT_EQ(servicios.mensajes.size(), 2u);
    EXPECT_EQ(servicios.mensajes[0].titulo, "Grabadora encendida");
    EXPECT_EQ(servicios.mensajes[0].texto,
              "Tiene que apagar la Grabadora de jugadas antes de poder cargar o guardar una "
              "partida.");
    EXPECT_EQ(servicios.mensajes[0].tema, 3030);
}

TEST_F(PopupMesa, LaPartidaCargadaSigueConSuAsiento) {
    // A game saved with seat 3 to throw move 6.
    EnPausa(3, 6);
    escenario::Coloca(3, 1, 30);
    GuardaFichero("prueba.den");
    PreparaPartida();
    EnPausa(1, 2);

    Laterales.AbreCargua = [] {
        if (ModoCargua == 1) CargaPartida("prueba.den");
    };
    Entero turno = 0, numero = 0;
    AnotaPrimeraPausa(turno, numero);
    Abre({100, 100});
    Elige(2);
    EXPECT_EQ(turno, 3);
    EXPECT_EQ(numero, 6);
    EXPECT_EQ(PartidaCargada, Falso);
}

}  // namespace
