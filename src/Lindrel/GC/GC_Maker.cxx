#include <GC_Maker.hxx>

// The status base is header-only; this unit anchors the package.
