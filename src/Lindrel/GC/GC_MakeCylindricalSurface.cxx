/*
 * Makes cylindrical surfaces from a finished gp_Cylinder, from a position and a radius tested
 * here, from an existing cylinder given a new radius, or through gce_MakeCylinder. The arguments
 * are never modified: a new radius goes into a copy.
 */
#include <GC_MakeCylindricalSurface.hxx>

#include <gce_MakeCylinder.hxx>
#include <gp_Lin.hxx>

#include <cmath>

GC_MakeCylindricalSurface::GC_MakeCylindricalSurface(const gp_Ax2& theA2, const Standard_Real theRadius)
{
  if (theRadius < 0.0)
  {
    TheError = gce_RadiusBelowZero;
    return;
  }
  SetResult(new Geom_CylindricalSurface(gp_Ax3(theA2), theRadius));
}

GC_MakeCylindricalSurface::GC_MakeCylindricalSurface(const gp_Cylinder& theC)
{
  SetResult(new Geom_CylindricalSurface(theC));
}

GC_MakeCylindricalSurface::GC_MakeCylindricalSurface(const gp_Cylinder& theCyl, const gp_Pnt& thePoint)
{
  gp_Cylinder aCyl(theCyl);
  // The axis is taken as an unbounded line, so the height of thePoint along it does not count:
  // with the Z axis, (3, 4, 7) gives a radius of 5. A point on the axis gives 0.
  aCyl.SetRadius(gp_Lin(theCyl.Axis()).Distance(thePoint));
  SetResult(new Geom_CylindricalSurface(aCyl));
}

GC_MakeCylindricalSurface::GC_MakeCylindricalSurface(const gp_Cylinder& theCyl, const Standard_Real theDist)
{
  const Handle(Geom_CylindricalSurface) aSurf = new Geom_CylindricalSurface(theCyl);
  // The distance is subtracted, unlike the offset of GC_MakeCircle: radius 5 gives 3 for a
  // distance of 2 and 7 for -2. The absolute value keeps the radius from going negative, so radius
  // 2 with distance 5 gives 3.
  aSurf->SetRadius(std::abs(theCyl.Radius() - theDist));
  SetResult(aSurf);
}

GC_MakeCylindricalSurface::GC_MakeCylindricalSurface(const gp_Pnt& theP1, const gp_Pnt& theP2, const gp_Pnt& theP3)
{
  const gce_MakeCylinder aMaker(theP1, theP2, theP3);
  TheError = aMaker.Status();
  if (aMaker.IsDone())
    SetResult(new Geom_CylindricalSurface(aMaker.Value()));
}

GC_MakeCylindricalSurface::GC_MakeCylindricalSurface(const gp_Ax1& theAxis, const Standard_Real theRadius)
{
  const gce_MakeCylinder aMaker(theAxis, theRadius);
  TheError = aMaker.Status();
  if (aMaker.IsDone())
    SetResult(new Geom_CylindricalSurface(aMaker.Value()));
}

GC_MakeCylindricalSurface::GC_MakeCylindricalSurface(const gp_Circ& theCirc)
{
  const gp_Cylinder aCyl = gce_MakeCylinder(theCirc);
  SetResult(new Geom_CylindricalSurface(aCyl));
}
