/*
 * Expands the list implementation macro, naming the same node type as the header.
 */
#include <TColStd_ListOfInteger.hxx>
IMPLEMENT_LIST(TColStd_ListOfInteger, TColStd_ListNodeOfListOfInteger)
