/*
 * Declares the list of points on two surfaces with its node and iterator classes through one
 * macro.
 */
#ifndef IntSurf_ListOfPntOn2S_HeaderFile
#define IntSurf_ListOfPntOn2S_HeaderFile
#include <IntSurf_PntOn2S.hxx>
#include <TCollection_List.hxx>
DEFINE_LIST(IntSurf_ListOfPntOn2S, IntSurf_ListNodeOfListOfPntOn2S, IntSurf_ListIteratorOfListOfPntOn2S,
            IntSurf_PntOn2S)
#endif
