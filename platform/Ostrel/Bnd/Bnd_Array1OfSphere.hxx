/*
 * Gives the TCollection_Array1 instantiation over Bnd_Sphere a single shared name.
 */
#ifndef Bnd_Array1OfSphere_HeaderFile
#define Bnd_Array1OfSphere_HeaderFile
#include <TCollection_Array1.hxx>
#include <Bnd_Sphere.hxx>
typedef TCollection_Array1<Bnd_Sphere> Bnd_Array1OfSphere;
#endif
