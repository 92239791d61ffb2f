#include "szenarien.h"
namespace testhost {
void SzenarioFotos(CUmgebung&) {}
}
