// Translation of a 2D curve, restricted to [U1, U2], into an IGES curve
// entity lying in the absolute XY plane: the curve is laid on the plane
// z = 0 with its own parameter and written by the curve translator of
// space with the unit 1 (parameter-space curves are not scaled).  A null
// curve gives a null handle.
#ifndef Geom2dToIGES_Geom2dCurve_HeaderFile
#define Geom2dToIGES_Geom2dCurve_HeaderFile

#include <Geom2dToIGES_Geom2dEntity.hxx>
#include <Geom2d_Curve.hxx>
#include <IGESData_IGESEntity.hxx>

class Geom2dToIGES_Geom2dCurve : public Geom2dToIGES_Geom2dEntity
{
public:
  DEFINE_STANDARD_ALLOC

  Geom2dToIGES_Geom2dCurve() = default;
  explicit Geom2dToIGES_Geom2dCurve(const Geom2dToIGES_Geom2dEntity& theG2dE) : Geom2dToIGES_Geom2dEntity(theG2dE) {}

  Standard_EXPORT Handle(IGESData_IGESEntity) Transfer2dCurve(const Handle(Geom2d_Curve)& theStart,
                                                              const Standard_Real theUdeb,
                                                              const Standard_Real theUfin);
};

#endif
