/*
 * Names the TCollection_Array1 instantiation that holds gp_Lin lines.
 */
#ifndef Intf_Array1OfLin_HeaderFile
#define Intf_Array1OfLin_HeaderFile
#include <TCollection_Array1.hxx>
#include <gp_Lin.hxx>
typedef TCollection_Array1<gp_Lin> Intf_Array1OfLin;
#endif
