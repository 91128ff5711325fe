// Translation of a vector or a direction of space into an IGES direction
// entity (123): the unit vector of the same direction.  Directions are not
// lengths, so the unit does not scale them.  The Geom_Vector overload gives
// a null handle for a null vector or an unknown kind; the two others give a
// new entity whose parameters were never set for a null handle.  A vector
// of zero magnitude gives non-finite components.
#ifndef GeomToIGES_GeomVector_HeaderFile
#define GeomToIGES_GeomVector_HeaderFile

#include <GeomToIGES_GeomEntity.hxx>
#include <Geom_Direction.hxx>
#include <Geom_Vector.hxx>
#include <Geom_VectorWithMagnitude.hxx>
#include <IGESGeom_Direction.hxx>

class GeomToIGES_GeomVector : public GeomToIGES_GeomEntity
{
public:
  DEFINE_STANDARD_ALLOC

  GeomToIGES_GeomVector() = default;
  explicit GeomToIGES_GeomVector(const GeomToIGES_GeomEntity& theGE) : GeomToIGES_GeomEntity(theGE) {}

  Standard_EXPORT Handle(IGESGeom_Direction) TransferVector(const Handle(Geom_Vector)& theStart);
  Standard_EXPORT Handle(IGESGeom_Direction) TransferVector(const Handle(Geom_VectorWithMagnitude)& theStart);
  Standard_EXPORT Handle(IGESGeom_Direction) TransferVector(const Handle(Geom_Direction)& theStart);
};

#endif
