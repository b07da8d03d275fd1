/*
 * Lets a person choose the dice by ticking check boxes laid over the waiting box of the seat in
 * turn. AlternaListaDados fills, places and shows or hides the list; a tick then arrives through
 * Qt's itemChanged signal at Lis_Dados_ItemCheck, which clears the other ticks of that die and
 * tests whether the choice is complete. A complete choice goes into Dado1 and Dado2 and ends the
 * pause by clearing EsperandoTirada. The free functions at the end reach the same list through
 * mesa.
 */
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

namespace {

constexpr int kAncho = 56;
constexpr Entero kEsperaEleccion = 500;
int Items() { return NumDados == 2 ? 2 * ItemsPorDado : ItemsPorDado; }

}  // namespace

void ListaDados::LeeMarcas(bool marcados[2 * ItemsPorDado]) const {
    for (int i = 0; i < 2 * ItemsPorDado; ++i) {
        // With one die the list holds six items; item() gives null for 6 to 11, so those entries
        // read as unchecked.
        const QListWidgetItem* it = lista_ ? lista_->item(i) : nullptr;
        marcados[i] = it && it->checkState() == Qt::Checked;
    }
}

void ListaDados::EscribeMarcas(const bool marcados[2 * ItemsPorDado]) {
    // setCheckState emits itemChanged; without this flag every mark written here would call
    // Lis_Dados_ItemCheck again from inside itself.
    marcandoDesdeCodigo_ = true;
    for (int i = 0; i < lista_->count(); ++i)
        lista_->item(i)->setCheckState(marcados[i] ? Qt::Checked : Qt::Unchecked);
    marcandoDesdeCodigo_ = false;
}

void ListaDados::LlenaLista() {
    marcandoDesdeCodigo_ = true;
    lista_->clear();
    for (int i = 0; i < Items(); ++i) {
        auto* it = new QListWidgetItem(QString::number(i % ItemsPorDado + 1));
        it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        // Qt draws a check box only for an item that has a check state, so even an empty box needs
        // one set.
        it->setCheckState(Qt::Unchecked);
        lista_->addItem(it);
    }
    marcandoDesdeCodigo_ = false;
}

// The list's height is made for one die's six values: the rows are made low enough to show
// every value without scrolling, as far as a check box still fits.
void ListaDados::AjustaAltoItems() {
    constexpr int kAltoMinimo = 11;
    const int util = lista_->height() - 2 * lista_->frameWidth();
    const int filas = std::max(1, lista_->count());
    for (int i = 0; i < lista_->count(); ++i) {
        QListWidgetItem* it = lista_->item(i);
        const int natural = lista_->sizeHintForRow(i);
        // With a 1-pixel frame, two dice give (140 - 2) / 12 = 11 pixels a row and one die (80 -
        // 2) / 6 = 13; a smaller natural height wins, but never below 11.
        const int alto = std::max(kAltoMinimo, std::min(natural, util / filas));
        it->setSizeHint(QSize(lista_->width() - 2 * lista_->frameWidth(), alto));
    }
}

void ListaDados::Crea(VentanaMesa& ventana) {
    auto* lista = new QListWidget(&ventana);
    lista->setFocusPolicy(Qt::NoFocus);
    lista->setFont(QFontDe(Fuente{}));
    lista->setSelectionMode(QAbstractItemView::NoSelection);
    lista->hide();
    lista_ = lista;
    QObject::connect(lista, &QListWidget::itemChanged, [this](QListWidgetItem* it) {
        if (!marcandoDesdeCodigo_ && lista_) Lis_Dados_ItemCheck(lista_->row(it));
    });
    // Only the check marks show: a click selects nothing.
    QObject::connect(lista, &QListWidget::itemClicked, [this] {
        if (lista_) lista_->setCurrentRow(-1);
    });
}

void DesmarcaMismoDado(int item, bool marcados[2 * ItemsPorDado]) {
    if (item < 0 || item >= 2 * ItemsPorDado) return;
    // Item 8 belongs to die 2, so items 6 to 11 are cleared except 8 and die 1 keeps its mark.
    const int desde = item < ItemsPorDado ? 0 : ItemsPorDado;
    for (int i = desde; i < desde + ItemsPorDado; ++i)
        if (i != item) marcados[i] = false;
}

// With two dice, marks at 2 and 9 give 2 + 1 = 3 and 9 - 6 + 1 = 4. Marks are counted over both
// dice together, so the caller must leave at most one per die, as DesmarcaMismoDado does. The
// outputs stay untouched on false, and dado2 also when one die is in play.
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

void ListaDados::AlternaListaDados() {
    if (!PartidaEnCurso || !EsperandoTirada || GrabadoraEncendida) return;
    if (!lista_ || !EsAsiento(Turno)) return;
    // Read before the refill and kept, since it decides below between hiding and showing.
    const bool estabaVisible = ListaDadosVisible();
    LlenaLista();
    const int altoAux = NumDados == 2 ? 124 : 64;
    const int izquierda =
        static_cast<int>(RedondeaPar(CuadroEsperaX[Turno] + (LadoCuadroEspera - kAncho) / 2.0));
    const int arriba =
        static_cast<int>(RedondeaPar(CuadroEsperaY[Turno] + (LadoCuadroEspera - altoAux) / 2.0));
    // The list is 16 pixels taller than the height it was centred by, so its middle lies 8 pixels
    // below the box's.
    lista_->setGeometry(izquierda, arriba, kAncho, altoAux + 16);
    AjustaAltoItems();
    if (estabaVisible) {
        lista_->hide();
        MuestraUltimosDados(Turno);
    } else {
        DibujaDados(Turno, 0, 0);
        if (mesa) mesa->update();
        lista_->setCurrentRow(-1);
        lista_->show();
        lista_->raise();
    }
    OcultaPopup();
}

bool ListaDados::ListaDadosVisible() const {
    // Asks about the list's own state: isVisibleTo stays true for a shown list even while the
    // window itself is hidden.
    return lista_ && lista_->isVisibleTo(lista_->parentWidget());
}

void ListaDados::OcultaListaDados() {
    if (lista_) lista_->hide();
}

void ListaDados::Lis_Dados_ItemCheck(int item) {
    if (!lista_ || item < 0 || item >= lista_->count()) return;
    lista_->setCurrentRow(-1);
    bool marcados[2 * ItemsPorDado] = {};
    LeeMarcas(marcados);
    if (marcados[item]) {
        DesmarcaMismoDado(item, marcados);
        EscribeMarcas(marcados);
    }
    Entero d1 = 0, d2 = 0;
    if (!DadosDeLista(marcados, NumDados, d1, d2)) {
        lista_->viewport()->update();
        return;
    }
    // The wait below lets no events run: the tick that completes the throw shows now.
    lista_->viewport()->repaint();
    Dado1 = d1;
    if (NumDados == 2) Dado2 = d2;
    Servicios->Espera(kEsperaEleccion);
    // Cleared last, so that whoever waits on it finds both dice already stored.
    EsperandoTirada = Falso;
}

void AlternaListaDados() {
    if (mesa) mesa->listaDados.AlternaListaDados();
}

bool ListaDadosVisible() { return mesa && mesa->listaDados.ListaDadosVisible(); }

void OcultaListaDados() {
    if (mesa) mesa->listaDados.OcultaListaDados();
}
