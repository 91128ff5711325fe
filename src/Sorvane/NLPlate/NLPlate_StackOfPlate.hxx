// The plates of the non-linear solver, newest first, held by value.
#ifndef NLPlate_StackOfPlate_HeaderFile
#define NLPlate_StackOfPlate_HeaderFile
#include <Plate_Plate.hxx>
#include <TCollection_List.hxx>
DEFINE_LIST(NLPlate_StackOfPlate, NLPlate_ListNodeOfStackOfPlate, NLPlate_ListIteratorOfStackOfPlate, Plate_Plate)
#endif
