/*
 * Expands the member definitions of the list and its node class.
 */
#include <IntSurf_ListOfPntOn2S.hxx>
IMPLEMENT_LIST(IntSurf_ListOfPntOn2S, IntSurf_ListNodeOfListOfPntOn2S)
