// Translation of a point of space into an IGES point entity (116), its
// coordinates divided by the unit.  A null point gives a new entity whose
// parameters were never set.
#ifndef GeomToIGES_GeomPoint_HeaderFile
#define GeomToIGES_GeomPoint_HeaderFile

#include <GeomToIGES_GeomEntity.hxx>
#include <Geom_CartesianPoint.hxx>
#include <Geom_Point.hxx>
#include <IGESGeom_Point.hxx>

class GeomToIGES_GeomPoint : public GeomToIGES_GeomEntity
{
public:
  DEFINE_STANDARD_ALLOC

  GeomToIGES_GeomPoint() = default;
  explicit GeomToIGES_GeomPoint(const GeomToIGES_GeomEntity& theGE) : GeomToIGES_GeomEntity(theGE) {}

  Standard_EXPORT Handle(IGESGeom_Point) TransferPoint(const Handle(Geom_Point)& theStart);
  Standard_EXPORT Handle(IGESGeom_Point) TransferPoint(const Handle(Geom_CartesianPoint)& theStart);
};

#endif
