/*
 * Defines the list of Standard_Transient handles by macro, which also takes the names of its node
 * and iterator types.
 */
#ifndef TColStd_ListOfTransient_HeaderFile
#define TColStd_ListOfTransient_HeaderFile
#include <TCollection_List.hxx>
#include <Standard_Transient.hxx>
DEFINE_LIST(TColStd_ListOfTransient, TColStd_ListNodeOfListOfTransient, TColStd_ListIteratorOfListOfTransient, Handle(Standard_Transient))
#endif
