#pragma once
// The help viewer: our own Spanish HTML pages from the resources, one per topic number,
// ":/ayuda/NNN.html", and the default page ":/ayuda/index.html". Every page opens in the
// one help window, which is not modal and stays open beside the game.
#include <QString>

// Shows the page of a topic; a topic with no page of its own shows the default page.
void AbreAyuda(int tema);
// Shows the default page (the help button of the button bar).
void AbreAyudaInicio();
// Closes every help window (leaving the program).
void CierraAyudas();
// The resource a topic is shown from (the default page when it has none), for tests.
QString PaginaAyuda(int tema);
// True while a help window is open.
bool AyudaAbierta();
