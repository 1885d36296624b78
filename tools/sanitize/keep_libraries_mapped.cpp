// Linked into the checked builds only (see HM_SANITIZE in CMakeLists.txt). Closing a shared
// library here leaves it mapped, so the leak check at exit still scans the globals of the
// libraries the GL stack opened and closed on its own (Mesa's driver among them) and can name
// their code. Unmapped, whatever their globals held reads as leaked and every frame of theirs
// as an unknown module, which no suppression can pick out. The executables export this symbol,
// so it stands in for the C library's in every library they load.
extern "C" int dlclose(void*) { return 0; }
