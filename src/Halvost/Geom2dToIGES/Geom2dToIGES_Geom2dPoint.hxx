// Translation of a 2D point into an IGES point entity (116) at Z = 0,
// unscaled.  A null point gives a new entity whose parameters were never
// set.
#ifndef Geom2dToIGES_Geom2dPoint_HeaderFile
#define Geom2dToIGES_Geom2dPoint_HeaderFile

#include <Geom2dToIGES_Geom2dEntity.hxx>
#include <Geom2d_CartesianPoint.hxx>
#include <Geom2d_Point.hxx>
#include <IGESGeom_Point.hxx>

class Geom2dToIGES_Geom2dPoint : public Geom2dToIGES_Geom2dEntity
{
public:
  DEFINE_STANDARD_ALLOC

  Geom2dToIGES_Geom2dPoint() = default;
  explicit Geom2dToIGES_Geom2dPoint(const Geom2dToIGES_Geom2dEntity& theG2dE) : Geom2dToIGES_Geom2dEntity(theG2dE) {}

  Standard_EXPORT Handle(IGESGeom_Point) Transfer2dPoint(const Handle(Geom2d_Point)& theStart);
  Standard_EXPORT Handle(IGESGeom_Point) Transfer2dPoint(const Handle(Geom2d_CartesianPoint)& theStart);
};

#endif
