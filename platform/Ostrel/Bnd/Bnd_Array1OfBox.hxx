/*
 * Gives the TCollection_Array1 instantiation over Bnd_Box a single shared name.
 */
#ifndef Bnd_Array1OfBox_HeaderFile
#define Bnd_Array1OfBox_HeaderFile
#include <TCollection_Array1.hxx>
#include <Bnd_Box.hxx>
typedef TCollection_Array1<Bnd_Box> Bnd_Array1OfBox;
#endif
