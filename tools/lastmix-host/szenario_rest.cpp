#include "szenarien.h"
namespace testhost {
void SzenarioGrid(CUmgebung&) {}
void SzenarioCodeDialog(CUmgebung&) {}
void SzenarioVorlagen(CUmgebung&) {}
void SzenarioFotos(CUmgebung&) {}
}
