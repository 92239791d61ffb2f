/*
 * Lastmix: the C interface of the load-combination module.
 *
 * Conventions for every export:
 *  - Plain C functions with undecorated names, the platform's default calling convention
 *    (cdecl: the caller removes the arguments). On Windows the DLL exports them at ordinals
 *    1 (Lastmix), 2 (LeseLastmixDaten) and 3 (OnLastmix1).
 *  - Paths are zero-terminated 8-bit texts in the system's character set. All texts that the
 *    module hands over are Windows-1252 bytes.
 *  - The module keeps one combination store while it is loaded. Every call first reads the data
 *    file at the given path into it; nothing else is reset between calls.
 *  - Calls must not overlap: call the exports from one thread, one at a time.
 *  - Failures the user must know about are shown in a message box with the caption "Lastmix".
 */
#ifndef LASTMIX_H
#define LASTMIX_H

#ifdef __cplusplus
extern "C" {
#endif

#if defined(_WIN32)
#define LASTMIX_API __declspec(dllexport)
#elif defined(__GNUC__)
#define LASTMIX_API __attribute__((visibility("default")))
#else
#define LASTMIX_API
#endif

/*
 * Reads the data file at pfad and copies the stored expressions into puffer: one expression per
 * row of *pZeilenLaenge bytes, each ending in a zero byte (the rest of a row is not written).
 * The row width is the smallest multiple of 10 that is greater than max(10, longest + 1), so at
 * least 20. The expressions of every system that has actions are handed over, system 0 first.
 *
 * Returns the number of expressions, or -1:
 *  - pNorm, puffer, pZeilenLaenge or pfad is a null pointer, or pufferGroesse is negative:
 *    nothing is written;
 *  - no readable file at pfad: *pZeilenLaenge is 0, *pNorm untouched;
 *  - the file holds no valid data (a message names it): *pZeilenLaenge is 0;
 *  - rows x width exceeds pufferGroesse: message "zu viele Kombinationen! Abbruch",
 *    *pZeilenLaenge is 0 and the buffer is untouched.
 * On success *pNorm receives the stored design code (0 DIN 1045, 1 DIN 1045-1, 2 EC2, 3 SIA 162).
 */
LASTMIX_API int LeseLastmixDaten(int* pNorm, char* puffer, int* pZeilenLaenge, int pufferGroesse,
                                 const char* pfad);

/*
 * Runs the main dialog "Lastkollektive" for system 0 of the data file at pfad.
 *  - nurPruefen non-zero: only the checks below run; no dialog; the result is -1.
 *  - nLf: the host's number of load cases (0 to 40; otherwise a message and -1, no dialog).
 *  - *pNorm: in the host's design code; when the file holds another one, the user is asked
 *    whether to take the file's code (then *pNorm receives it) or to discard the file's data.
 *    A code that is none of 0 to 3 (and not replaced by the file's) gives a message and -1,
 *    no dialog.
 * Result: the number of combinations saved after "OK\nNeue Daten Sichern"; the number read
 * after "Abbrechen\n(alte Daten bleiben erhalten)" (the file is not touched); -1 after
 * "Abbrechen\n(alle Daten werden gelöscht)", Escape or the close box (the file is deleted), when
 * the file cannot be written (the previous file stays as it was), when the file holds no valid
 * data, when no dialog can be shown, or for a null pointer.
 *
 * For every export: a path that is empty, a folder, not a plain file, or in a missing folder is
 * read as no file and cannot be written. Saving writes a temporary file of its own
 * ("<pfad>.neu-" and eight random characters) in the same folder and renames it over the old
 * file, so a failed save never destroys it; the dialog exports lock the file from reading to that
 * rename, and ask before overwriting a file that another program changed meanwhile. No exception
 * leaves an export. doc/host-interface.md lists what each argument may be.
 */
LASTMIX_API int Lastmix(int nurPruefen, int nLf, int* pNorm, const char* pfad);

/*
 * Runs the code dialog of the design code stored in the data file at pfad, for system 0.
 * Result: after OK the number of combinations saved (the number read when the file cannot be
 * written); 0 when the file is missing or invalid, its code is none of 0 to 3, the dialog was
 * cancelled or could not be shown, or pfad is a null pointer.
 */
LASTMIX_API int OnLastmix1(const char* pfad);

#ifdef __cplusplus
}
#endif

#endif /* LASTMIX_H */
