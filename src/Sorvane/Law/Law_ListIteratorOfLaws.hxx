#ifndef Law_ListIteratorOfLaws_HeaderFile
#define Law_ListIteratorOfLaws_HeaderFile
// The iterator is declared with its list.
#include <Law_Laws.hxx>
#endif
