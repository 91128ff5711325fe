/*
 * Defines the list of int by macro, which also takes the names of its node and iterator types.
 */
#ifndef TColStd_ListOfInteger_HeaderFile
#define TColStd_ListOfInteger_HeaderFile
#include <TCollection_List.hxx>
#include <Standard_Integer.hxx>
DEFINE_LIST(TColStd_ListOfInteger, TColStd_ListNodeOfListOfInteger, TColStd_ListIteratorOfListOfInteger, Standard_Integer)
#endif
