/*
 * Names the fixed-size array type whose elements are handles to connect points.
 */
#ifndef IGESDraw_Array1OfConnectPoint_HeaderFile
#define IGESDraw_Array1OfConnectPoint_HeaderFile
#include <IGESDraw_ConnectPoint.hxx>
#include <TCollection_Array1.hxx>
typedef TCollection_Array1<Handle(IGESDraw_ConnectPoint)> IGESDraw_Array1OfConnectPoint;
#endif
