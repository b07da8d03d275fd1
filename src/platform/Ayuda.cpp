#include "platform/Ayuda.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>

#include "base/Texto.h"
#include "platform/Recursos.h"
#include "platform/TextoQt.h"

namespace {

// Esc closes it, as it closes the program's other windows.
class PaginasAyuda : public QTextBrowser {
  protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
            close();
            return;
        }
        QTextBrowser::keyPressEvent(e);
    }
};

QPointer<QTextBrowser> ventana;

const QString kInicio = QStringLiteral(":/ayuda/index.html");

// The window belongs to `dueno` as a window it owns, so that it stays above it: a help
// window behind the table, which covers the screen, could not be found again.
void Pertenece(QTextBrowser* v, QWidget* dueno) {
    if (dueno) dueno = dueno->window();
    if (dueno == v || v->parentWidget() == dueno) return;
    v->setParent(dueno, Qt::Window);
}

// A help window opened from a modal message would be blocked by it; while that message
// is open the window is made its child. When it closes the window passes to the modal
// window still open under it (a side window that raised the message), or else back to the
// window under the message.
void SigueAlModal(QTextBrowser* v) {
    auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!modal || !modal->isVisible() || v->parentWidget() == modal) return;
    Pertenece(v, modal);
    QPointer<QWidget> debajo = modal->parentWidget();
    QObject::connect(modal, &QDialog::finished, v, [v, debajo] {
        v->setParent(nullptr, Qt::Window);
        SigueAlModal(v);
        if (!v->parentWidget()) Pertenece(v, debajo);
        v->show();
    });
}

// Over the window it was called from, in the middle of that window's screen (frame included,
// which is known once the window is shown).
void Centra(QWidget* v, QWidget* llamante) {
    QScreen* pantalla = llamante ? llamante->screen() : QGuiApplication::primaryScreen();
    if (!pantalla) return;
    QRect marco = v->frameGeometry();
    marco.moveCenter(pantalla->availableGeometry().center());
    v->move(marco.topLeft());
}

void Muestra(const QString& pagina) {
    QWidget* llamante = QApplication::activeWindow();
    const bool nueva = !ventana;
    if (!ventana) {
        ventana = new PaginasAyuda;
        ventana->setAttribute(Qt::WA_DeleteOnClose);
        ventana->setWindowTitle(QTextoDe(W("Ayuda de Zuden")));
        ventana->setOpenExternalLinks(false);
        ventana->resize(640, 520);
    }
    if (!QApplication::activeModalWidget()) Pertenece(ventana, llamante);
    SigueAlModal(ventana);
    ventana->setSource(QUrl(QStringLiteral("qrc") + pagina));
    ventana->show();
    if (nueva) Centra(ventana, llamante);
    ventana->raise();
    ventana->activateWindow();
}

}  // namespace

QString PaginaAyuda(int tema) {
    IniciaRecursos();
    if (tema > 0) {
        QString pagina = QStringLiteral(":/ayuda/%1.html").arg(tema);
        if (QFile::exists(pagina)) return pagina;
    }
    return kInicio;
}

void AbreAyuda(int tema) { Muestra(PaginaAyuda(tema)); }

void AbreAyudaInicio() { Muestra(kInicio); }

void CierraAyudas() {
    if (ventana) ventana->close();
}

bool AyudaAbierta() { return ventana && ventana->isVisible(); }
