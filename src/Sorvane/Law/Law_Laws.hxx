// The list of laws of a composite law, with its node and iterator classes
// (Law_ListNodeOfLaws, Law_ListIteratorOfLaws).
#ifndef Law_Laws_HeaderFile
#define Law_Laws_HeaderFile

#include <Law_Function.hxx>
#include <TCollection_List.hxx>

DEFINE_LIST(Law_Laws, Law_ListNodeOfLaws, Law_ListIteratorOfLaws, Handle(Law_Function))

#endif
