#pragma once
// The saved-games window `cargua`: saves the game in progress under a name, loads a saved game
// or deletes one, in the mode ModoCargua (1 load, 2 save, 3 delete) that the options popup sets
// before it shows the window modally. A saved game is a state file of the working folder named
// by the user, with the ending ".den".
#include <optional>
#include <string>
#include <vector>

#include "base/Tipos.h"
#include "windows/VentanaLateral.h"

class AreaDibujo;
class QLabel;
class QLineEdit;
class QListWidget;

// The name a text of the name box stands for: its first 64 characters, without the blanks at
// both ends.
std::string NombreDeTexto(const std::string& texto);
// A name the window may read, write or delete as `nombre` + ".den": a plain file name of the
// working folder (no separator, control character or wildcard, not "." or "..", no leading
// dot, 255 bytes at most on disk with the ending). The action buttons stay disabled for any
// other name.
bool EsNombrePartida(const std::string& nombre);
// The entries of the list for these file names: each name less its ending, in alphabetical
// order without regard to case; names that are no saved game's, or that the name box would
// cut or trim to another name, are left out.
std::vector<std::string> EntradasLista(const std::vector<std::string>& ficheros);

class VentanaCargua : public VentanaLateral {
    Q_OBJECT

  public:
    // Opening (Form_Load): the window laid out and drawn for ModoCargua, the list filled, the
    // action buttons disabled.
    VentanaCargua();

    // Saves the game under the current name, or gives the overwrite warning instead when a
    // game of that name is there and the warning has not been given for it yet. A save that
    // fails is told in the message window. ExisteFichero: false only when the game was saved.
    void GuardaPartida();
    // Fills the list with the saved games of the working folder.
    void RellenaLista();

    // Handlers, by the controls' names.
    void Form_Load();
    void Form_Activate();
    void Tex_CarGua_Change();
    void Tex_CarGua_KeyPress(int codigo);
    void Lis_CarGua_Click(int fila);
    void Lis_CarGua_DblClick(int fila);
    void Pic_Cargar_Click();
    void Pic_Guardar_Click();
    void Pic_Borrar_Click();
    void Pic_BotAyuda_MouseDown();
    void Pic_BotSalir_MouseDown();

    // The current name and the warning flag (the overwrite warning has been shown for it).
    const std::string& NombreActual() const { return nombreActual_; }
    bool AvisoDado() const { return avisoDado_; }
    // An action button is enabled while it shows the pointing hand.
    static bool Habilitado(const AreaDibujo* boton);

    QLabel* Tex_Titulo;
    QLabel* Tex_Mensaje;
    QLineEdit* Tex_CarGua;
    QListWidget* Lis_CarGua;
    // The hidden file list: the names (as the disk spells them) of the working folder's files
    // that end in ".den" without regard to case.
    std::vector<std::string> Fil_CarGua;
    AreaDibujo* Pic_Cargar;
    AreaDibujo* Pic_Guardar;
    AreaDibujo* Pic_Borrar;
    AreaDibujo* Pic_BotAyuda;
    AreaDibujo* Pic_BotSalir;

  protected:
    void showEvent(QShowEvent* evento) override;
    void Salir() override { Pic_BotSalir_MouseDown(); }

  private:
    AreaDibujo* BotonModo() const;
    void Habilita(AreaDibujo* boton, bool habilitado);
    // The saved game of the current name that can be opened for reading, as the disk names it.
    std::optional<std::string> FicheroActual() const;

    std::string nombreActual_;
    bool avisoDado_ = false;
};

// Opens the window modally in the mode ModoCargua (the options popup's entry).
void AbreCargua();
