/*
 * Bounds a cylindrical surface to one turn and a height. The implemented constructors pass a
 * temporary GC_MakeCylindricalSurface and a height to trim, which takes over its status and builds
 * the bounded surface only on success; the two that start from a gp_Cylinder raise instead.
 */
#include <GC_MakeTrimmedCylinder.hxx>

#include <GC_MakeCylindricalSurface.hxx>
#include <Standard_NotImplemented.hxx>

#include <cmath>

void GC_MakeTrimmedCylinder::trim(const GC_MakeCylindricalSurface& theMaker, const Standard_Real theHeight)
{
  TheError = theMaker.Status();
  // On failure no surface is set and the caller finds the maker's code in Status(). A theHeight of
  // zero gives equal V bounds, on which Geom_RectangularTrimmedSurface raises.
  if (theMaker.IsDone())
    SetResult(new Geom_RectangularTrimmedSurface(theMaker.Value(), 0.0, 2.0 * M_PI, 0.0, theHeight, Standard_True,
                                                 Standard_True));
}

GC_MakeTrimmedCylinder::GC_MakeTrimmedCylinder(const gp_Pnt& theP1, const gp_Pnt& theP2, const gp_Pnt& theP3)
{
  trim(GC_MakeCylindricalSurface(theP1, theP2, theP3), theP1.Distance(theP2));
}

GC_MakeTrimmedCylinder::GC_MakeTrimmedCylinder(const gp_Circ& theCirc, const Standard_Real theHeight)
{
  trim(GC_MakeCylindricalSurface(theCirc), theHeight);
}

GC_MakeTrimmedCylinder::GC_MakeTrimmedCylinder(const gp_Ax1& theA1, const Standard_Real theRadius,
                                               const Standard_Real theHeight)
{
  trim(GC_MakeCylindricalSurface(theA1, theRadius), theHeight);
}

GC_MakeTrimmedCylinder::GC_MakeTrimmedCylinder(const gp_Cylinder&, const gp_Pnt&, const Standard_Real)
{
  Standard_NotImplemented::Raise("GC_MakeTrimmedCylinder");
}

GC_MakeTrimmedCylinder::GC_MakeTrimmedCylinder(const gp_Cylinder&, const gp_Pnt&, const gp_Pnt&)
{
  Standard_NotImplemented::Raise("GC_MakeTrimmedCylinder");
}
