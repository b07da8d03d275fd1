#include "platform/Ayuda.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>

#include "base/Texto.h"
#include "platform/Recursos.h"
#include "platform/TextoQt.h"

namespace {

QPointer<QTextBrowser> ventana;

const QString kInicio = QStringLiteral(":/ayuda/index.html");

// A help window opened from a modal message would be blocked by it; while that message
// is open the window is made its child. When it closes the window passes to the modal
// window still open under it (a side window that raised the message), or gets its own
// place when none is.
void SigueAlModal(QTextBrowser* v) {
    auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!modal || !modal->isVisible() || v->parentWidget() == modal) return;
    v->setParent(modal, Qt::Window);
    QObject::connect(modal, &QDialog::finished, v, [v] {
        v->setParent(nullptr, Qt::Window);
        SigueAlModal(v);
        v->show();
    });
}

void Muestra(const QString& pagina) {
    if (!ventana) {
        ventana = new QTextBrowser;
        ventana->setAttribute(Qt::WA_DeleteOnClose);
        ventana->setWindowTitle(QTextoDe(W("Ayuda de Zuden")));
        ventana->setOpenExternalLinks(false);
        ventana->resize(640, 520);
    }
    SigueAlModal(ventana);
    ventana->setSource(QUrl(QStringLiteral("qrc") + pagina));
    ventana->show();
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
