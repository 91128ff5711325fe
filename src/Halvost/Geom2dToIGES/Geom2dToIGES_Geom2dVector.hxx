// Translation of a 2D vector or direction into an IGES direction entity
// (123) in the XY plane: the unit vector (X, Y, 0).  The Geom2d_Vector
// overload gives a null handle for a null vector or an unknown kind; the
// two others give a new entity whose parameters were never set for a null
// handle.  A vector of zero magnitude gives non-finite components.
#ifndef Geom2dToIGES_Geom2dVector_HeaderFile
#define Geom2dToIGES_Geom2dVector_HeaderFile

#include <Geom2dToIGES_Geom2dEntity.hxx>
#include <Geom2d_Direction.hxx>
#include <Geom2d_Vector.hxx>
#include <Geom2d_VectorWithMagnitude.hxx>
#include <IGESGeom_Direction.hxx>

class Geom2dToIGES_Geom2dVector : public Geom2dToIGES_Geom2dEntity
{
public:
  DEFINE_STANDARD_ALLOC

  Geom2dToIGES_Geom2dVector() = default;
  explicit Geom2dToIGES_Geom2dVector(const Geom2dToIGES_Geom2dEntity& theG2dE) : Geom2dToIGES_Geom2dEntity(theG2dE)
  {
  }

  Standard_EXPORT Handle(IGESGeom_Direction) Transfer2dVector(const Handle(Geom2d_Vector)& theStart);
  Standard_EXPORT Handle(IGESGeom_Direction) Transfer2dVector(const Handle(Geom2d_VectorWithMagnitude)& theStart);
  Standard_EXPORT Handle(IGESGeom_Direction) Transfer2dVector(const Handle(Geom2d_Direction)& theStart);
};

#endif
