/*
 * Names the fixed-size array of leader arrow handles, its bounds chosen at construction.
 */
#ifndef IGESDimen_Array1OfLeaderArrow_HeaderFile
#define IGESDimen_Array1OfLeaderArrow_HeaderFile
#include <IGESDimen_LeaderArrow.hxx>
#include <TCollection_Array1.hxx>
typedef TCollection_Array1<Handle(IGESDimen_LeaderArrow)> IGESDimen_Array1OfLeaderArrow;
#endif
