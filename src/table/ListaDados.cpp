#include "table/ListaDados.h"

#include <QListWidget>
#include <algorithm>

#include "base/Redondeo.h"
#include "engine/Ajustes.h"
#include "engine/Interfaz.h"
#include "engine/Jugadas.h"
#include "engine/ModosMesa.h"
#include "engine/Partida.h"
#include "engine/Tablero.h"
#include "engine/Valores.h"
#include "platform/Fuentes.h"
#include "table/DibujoFichas.h"
#include "table/Dimensiones.h"
#include "table/Mesa.h"
#include "table/Popup.h"

QPointer<QListWidget> Lis_Dados;

namespace {

constexpr int kAncho = 56;
constexpr Entero kEsperaEleccion = 500;
// Set while the list's own code changes check marks: those changes are not the user's.
bool marcandoDesdeCodigo = false;

int Items() { return NumDados == 2 ? 2 * ItemsPorDado : ItemsPorDado; }

void LeeMarcas(bool marcados[2 * ItemsPorDado]) {
    for (int i = 0; i < 2 * ItemsPorDado; ++i) {
        const QListWidgetItem* it = Lis_Dados ? Lis_Dados->item(i) : nullptr;
        marcados[i] = it && it->checkState() == Qt::Checked;
    }
}

void EscribeMarcas(const bool marcados[2 * ItemsPorDado]) {
    marcandoDesdeCodigo = true;
    for (int i = 0; i < Lis_Dados->count(); ++i)
        Lis_Dados->item(i)->setCheckState(marcados[i] ? Qt::Checked : Qt::Unchecked);
    marcandoDesdeCodigo = false;
}

void LlenaLista() {
    marcandoDesdeCodigo = true;
    Lis_Dados->clear();
    for (int i = 0; i < Items(); ++i) {
        auto* it = new QListWidgetItem(QString::number(i % ItemsPorDado + 1));
        it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        it->setCheckState(Qt::Unchecked);
        Lis_Dados->addItem(it);
    }
    marcandoDesdeCodigo = false;
}

// The list's height is made for one die's six values: the rows are made low enough to show
// every value without scrolling, as far as a check box still fits.
void AjustaAltoItems() {
    constexpr int kAltoMinimo = 11;
    const int util = Lis_Dados->height() - 2 * Lis_Dados->frameWidth();
    const int filas = std::max(1, Lis_Dados->count());
    for (int i = 0; i < Lis_Dados->count(); ++i) {
        QListWidgetItem* it = Lis_Dados->item(i);
        const int natural = Lis_Dados->sizeHintForRow(i);
        const int alto = std::max(kAltoMinimo, std::min(natural, util / filas));
        it->setSizeHint(QSize(Lis_Dados->width() - 2 * Lis_Dados->frameWidth(), alto));
    }
}

}  // namespace

void CreaListaDados(VentanaMesa* ventana) {
    auto* lista = new QListWidget(ventana);
    lista->setFocusPolicy(Qt::NoFocus);
    lista->setFont(QFontDe(Fuente{}));
    lista->setSelectionMode(QAbstractItemView::NoSelection);
    lista->hide();
    Lis_Dados = lista;
    QObject::connect(lista, &QListWidget::itemChanged, [](QListWidgetItem* it) {
        if (!marcandoDesdeCodigo && Lis_Dados) Lis_Dados_ItemCheck(Lis_Dados->row(it));
    });
    // Only the check marks show: a click selects nothing.
    QObject::connect(lista, &QListWidget::itemClicked, [] {
        if (Lis_Dados) Lis_Dados->setCurrentRow(-1);
    });
}

void DesmarcaMismoDado(int item, bool marcados[2 * ItemsPorDado]) {
    if (item < 0 || item >= 2 * ItemsPorDado) return;
    const int desde = item < ItemsPorDado ? 0 : ItemsPorDado;
    for (int i = desde; i < desde + ItemsPorDado; ++i)
        if (i != item) marcados[i] = false;
}

bool DadosDeLista(const bool marcados[2 * ItemsPorDado], Entero numDados, Entero& dado1,
                  Entero& dado2) {
    const int items = numDados == 2 ? 2 * ItemsPorDado : ItemsPorDado;
    int marcadas = 0;
    Entero d1 = 0, d2 = 0;
    for (int i = 0; i < items; ++i) {
        if (!marcados[i]) continue;
        ++marcadas;
        if (i < ItemsPorDado)
            d1 = static_cast<Entero>(i + 1);
        else
            d2 = static_cast<Entero>(i - ItemsPorDado + 1);
    }
    if (marcadas != (numDados == 2 ? 2 : 1)) return false;
    dado1 = d1;
    if (numDados == 2) dado2 = d2;
    return true;
}

void AlternaListaDados() {
    if (!PartidaEnCurso || !EsperandoTirada || GrabadoraEncendida) return;
    if (!Lis_Dados || !EsAsiento(Turno)) return;
    const bool estabaVisible = ListaDadosVisible();
    LlenaLista();
    const int altoAux = NumDados == 2 ? 124 : 64;
    const int izquierda =
        static_cast<int>(RedondeaPar(CuadroEsperaX[Turno] + (LadoCuadroEspera - kAncho) / 2.0));
    const int arriba =
        static_cast<int>(RedondeaPar(CuadroEsperaY[Turno] + (LadoCuadroEspera - altoAux) / 2.0));
    Lis_Dados->setGeometry(izquierda, arriba, kAncho, altoAux + 16);
    AjustaAltoItems();
    if (estabaVisible) {
        Lis_Dados->hide();
        MuestraUltimosDados(Turno);
    } else {
        DibujaDados(Turno, 0, 0);
        if (mesa) mesa->update();
        Lis_Dados->setCurrentRow(-1);
        Lis_Dados->show();
        Lis_Dados->raise();
    }
    OcultaPopup();
}

bool ListaDadosVisible() { return Lis_Dados && Lis_Dados->isVisibleTo(Lis_Dados->parentWidget()); }

void OcultaListaDados() {
    if (Lis_Dados) Lis_Dados->hide();
}

void Lis_Dados_ItemCheck(int item) {
    if (!Lis_Dados || item < 0 || item >= Lis_Dados->count()) return;
    Lis_Dados->setCurrentRow(-1);
    bool marcados[2 * ItemsPorDado] = {};
    LeeMarcas(marcados);
    if (marcados[item]) {
        DesmarcaMismoDado(item, marcados);
        EscribeMarcas(marcados);
    }
    Entero d1 = 0, d2 = 0;
    if (!DadosDeLista(marcados, NumDados, d1, d2)) {
        Lis_Dados->viewport()->update();
        return;
    }
    // The wait below lets no events run: the tick that completes the throw shows now.
    Lis_Dados->viewport()->repaint();
    Dado1 = d1;
    if (NumDados == 2) Dado2 = d2;
    Servicios->Espera(kEsperaEleccion);
    EsperandoTirada = Falso;
}
