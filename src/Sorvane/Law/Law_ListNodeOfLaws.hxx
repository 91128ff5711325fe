#ifndef Law_ListNodeOfLaws_HeaderFile
#define Law_ListNodeOfLaws_HeaderFile
// The node class is declared with its list.
#include <Law_Laws.hxx>
#endif
