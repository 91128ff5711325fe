// A surface swept by a basis curve (abstract): a surface of revolution or of
// linear extrusion.  The surface holds its own copy of the basis curve; its
// continuity is that of the basis.
#ifndef Geom_SweptSurface_HeaderFile
#define Geom_SweptSurface_HeaderFile

#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <gp_Dir.hxx>

DEFINE_STANDARD_HANDLE(Geom_SweptSurface, Geom_Surface)

class Geom_SweptSurface : public Geom_Surface
{
public:
  DEFINE_STANDARD_ALLOC

  const Handle(Geom_Curve)& BasisCurve() const { return myBasis; }
  // The direction of extrusion, or of the axis of revolution.
  const gp_Dir& Direction() const { return myDirection; }

  Standard_EXPORT GeomAbs_Shape Continuity() const override;

  DEFINE_STANDARD_RTTI(Geom_SweptSurface)

protected:
  Geom_SweptSurface() {}

  Handle(Geom_Curve) myBasis;
  gp_Dir             myDirection;
};

#endif
