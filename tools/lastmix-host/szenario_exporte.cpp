// Loading the module: its version resource, the exports by name and by ordinal, the calling
// convention (32 bit: the caller removes the arguments; 64 bit has only the one convention of the
// platform), and the grid window class that exists from the moment of loading.
#include <cstdint>
#include <string>

#include "szenarien.h"
#include "treiber.h"

namespace testhost {

namespace {

#if defined(__i386__)
// Operands of the call below, as globals so that the assembler addresses them absolutely while
// it moves the stack pointer.
void* g_funktion = nullptr;
const std::uint32_t* g_argumente = nullptr;
std::uint32_t g_anzahl = 0;
std::uint32_t g_polster = 0;

struct CRuf {
  int ergebnis;
  int entfernt;  // bytes the called function removed from the stack itself
};

// Pushes the words argumente[0..anzahl) from right to left, calls funktion and measures the stack
// pointer before and after, then restores it whatever the callee did.
CRuf RufeMitStapel(void* funktion, const std::uint32_t* argumente, std::uint32_t anzahl) {
  g_funktion = funktion;
  g_argumente = argumente;
  g_anzahl = anzahl;
  g_polster = (16 - (4 * anzahl) % 16) % 16;
  int ergebnis = 0;
  std::uint32_t vorher = 0;
  std::uint32_t nachher = 0;
  asm volatile(
      "movl %%esp, %%esi\n\t"
      "andl $-16, %%esp\n\t"
      "subl %[polster], %%esp\n\t"
      "movl %[anzahl], %%ecx\n\t"
      "movl %[argumente], %%edx\n\t"
      "1:\n\t"
      "testl %%ecx, %%ecx\n\t"
      "jz 2f\n\t"
      "decl %%ecx\n\t"
      "pushl (%%edx,%%ecx,4)\n\t"
      "jmp 1b\n\t"
      "2:\n\t"
      "movl %%esp, %%edi\n\t"
      "call *%[funktion]\n\t"
      "movl %%esp, %%ebx\n\t"
      "movl %%esi, %%esp\n\t"
      : "=a"(ergebnis), "=D"(vorher), "=b"(nachher)
      : [polster] "m"(g_polster), [anzahl] "m"(g_anzahl), [argumente] "m"(g_argumente),
        [funktion] "m"(g_funktion)
      : "ecx", "edx", "esi", "memory", "cc");
  return {ergebnis, static_cast<int>(nachher - vorher)};
}

std::uint32_t Wort(const void* zeiger) {
  return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(zeiger));
}

// The three calls without a file, each made with the arguments pushed by hand, so that a function
// that removes its own arguments (stdcall) shows in the stack pointer.
void RufeOhneDatei(void* const adressen[3], const std::string& fehlt) {
  int norm = 7;
  int zeilenLaenge = 99;
  char puffer[4] = {};
  const std::uint32_t lastmix[] = {1, 3, Wort(&norm), Wort(fehlt.c_str())};
  const CRuf r1 = RufeMitStapel(adressen[0], lastmix, 4);
  Pruefe(r1.ergebnis == -1 && norm == 7, "Lastmix(nurPruefen) ohne Datei");
  Pruefe(r1.entfernt == 0, "Lastmix räumt " + std::to_string(r1.entfernt) + " Bytes selbst ab");
  const std::uint32_t lese[] = {Wort(&norm), Wort(puffer), Wort(&zeilenLaenge), 4,
                                Wort(fehlt.c_str())};
  const CRuf r2 = RufeMitStapel(adressen[1], lese, 5);
  Pruefe(r2.ergebnis == -1 && zeilenLaenge == 0 && norm == 7, "LeseLastmixDaten ohne Datei");
  Pruefe(r2.entfernt == 0,
         "LeseLastmixDaten räumt " + std::to_string(r2.entfernt) + " Bytes selbst ab");
  const std::uint32_t on[] = {Wort(fehlt.c_str())};
  const CRuf r3 = RufeMitStapel(adressen[2], on, 1);
  Pruefe(r3.ergebnis == 0, "OnLastmix1 ohne Datei");
  Pruefe(r3.entfernt == 0, "OnLastmix1 räumt " + std::to_string(r3.entfernt) + " Bytes selbst ab");
}
#else
// The three calls without a file through the types a host declares.
void RufeOhneDatei(void* const adressen[3], const std::string& fehlt) {
  int norm = 7;
  int zeilenLaenge = 99;
  char puffer[4] = {};
  const auto lastmix = reinterpret_cast<LastmixFn>(adressen[0]);
  const auto lese = reinterpret_cast<LeseLastmixDatenFn>(adressen[1]);
  const auto on = reinterpret_cast<OnLastmix1Fn>(adressen[2]);
  Pruefe(lastmix(1, 3, &norm, fehlt.c_str()) == -1 && norm == 7, "Lastmix(nurPruefen) ohne Datei");
  Pruefe(
      lese(&norm, puffer, &zeilenLaenge, 4, fehlt.c_str()) == -1 && zeilenLaenge == 0 && norm == 7,
      "LeseLastmixDaten ohne Datei");
  Pruefe(on(fehlt.c_str()) == 0, "OnLastmix1 ohne Datei");
}
#endif

bool KlasseDa(HMODULE modul) {
  WNDCLASSEXW klasse{};
  klasse.cbSize = sizeof(klasse);
  return GetClassInfoExW(modul, L"GXWnd", &klasse) != FALSE;
}

}  // namespace

void SzenarioExporte(CUmgebung& u) {
  HMODULE modul = LoadLibraryA("Lastmix.dll");
  if (modul == nullptr) Abbruch("Lastmix.dll nicht geladen");
  Pruefe(KlasseDa(modul), "die Fensterklasse GXWnd ist nach dem Laden nicht registriert");
  PruefeVersion(modul);

  const char* namen[] = {"Lastmix", "LeseLastmixDaten", "OnLastmix1"};
  void* adressen[3] = {};
  for (int i = 0; i < 3; ++i) {
    auto nachName = reinterpret_cast<void*>(GetProcAddress(modul, namen[i]));
    auto nachNummer =
        reinterpret_cast<void*>(GetProcAddress(modul, MAKEINTRESOURCEA(static_cast<WORD>(i + 1))));
    Pruefe(nachName != nullptr, std::string("kein Export ") + namen[i]);
    Pruefe(nachName == nachNummer,
           std::string(namen[i]) + " liegt nicht auf Ordinalzahl " + std::to_string(i + 1));
    adressen[i] = nachName;
  }
  Pruefe(GetProcAddress(modul, MAKEINTRESOURCEA(4)) == nullptr, "ein Export auf Ordinalzahl 4");
  Pruefe(GetProcAddress(modul, "_Lastmix") == nullptr &&
             GetProcAddress(modul, "_Lastmix@16") == nullptr,
         "dekorierte Exportnamen");
  if (adressen[0] == nullptr || adressen[1] == nullptr || adressen[2] == nullptr) return;

  RufeOhneDatei(adressen, Pfad(u, "gibt-es-nicht.lmx"));

  // Unloading removes the class again, and loading once more brings it back.
  Pruefe(FreeLibrary(modul) != FALSE, "FreeLibrary");
  Pruefe(!KlasseDa(modul), "GXWnd bleibt nach dem Entladen registriert");
  HMODULE wieder = LoadLibraryA("Lastmix.dll");
  Pruefe(wieder != nullptr && KlasseDa(wieder), "GXWnd nach erneutem Laden");
}

}  // namespace testhost
