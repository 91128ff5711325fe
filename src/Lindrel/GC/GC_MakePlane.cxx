/*
 * Makes planes directly from a gp_Pln or a point and normal, from equation coefficients after a
 * test of the normal, or through gce_MakePln. Only the three-point construction copies the maker's
 * status to TheError; the other uses of the maker convert it straight to gp_Pln.
 */
#include <GC_MakePlane.hxx>

#include <Standard_NotImplemented.hxx>
#include <gce_MakePln.hxx>
#include <gp.hxx>

#include <cmath>

GC_MakePlane::GC_MakePlane(const gp_Ax2&)
{
  Standard_NotImplemented::Raise("GC_MakePlane");
}

GC_MakePlane::GC_MakePlane(const gp_Pln& thePl)
{
  SetResult(new Geom_Plane(thePl));
}

GC_MakePlane::GC_MakePlane(const gp_Pnt& theP, const gp_Dir& theV)
{
  SetResult(new Geom_Plane(theP, theV));
}

GC_MakePlane::GC_MakePlane(const Standard_Real theA, const Standard_Real theB, const Standard_Real theC,
                           const Standard_Real theD)
{
  // theD plays no part in the test, since it only shifts the plane. The coefficients need not be
  // normalised: (0, 0, 2, -6) is the plane z = 3.
  if (std::sqrt(theA * theA + theB * theB + theC * theC) <= gp::Resolution())
  {
    TheError = gce_NoPlaneNormal;
    return;
  }
  SetResult(new Geom_Plane(gp_Pln(theA, theB, theC, theD)));
}

GC_MakePlane::GC_MakePlane(const gp_Pln& thePln, const gp_Pnt& thePoint)
{
  const gp_Pln aPln = gce_MakePln(thePln, thePoint);
  SetResult(new Geom_Plane(aPln));
}

GC_MakePlane::GC_MakePlane(const gp_Pln& thePln, const Standard_Real theDist)
{
  // The sign of theDist picks the side: the plane z = 0 with normal +Z moves to z = -2 for -2.
  const gp_Pln aPln = gce_MakePln(thePln, theDist);
  SetResult(new Geom_Plane(aPln));
}

GC_MakePlane::GC_MakePlane(const gp_Pnt& theP1, const gp_Pnt& theP2, const gp_Pnt& theP3)
{
  const gce_MakePln aMaker(theP1, theP2, theP3);
  TheError = aMaker.Status();
  if (aMaker.IsDone())
    SetResult(new Geom_Plane(aMaker.Value()));
}

GC_MakePlane::GC_MakePlane(const gp_Ax1& theAxis)
{
  const gp_Pln aPln = gce_MakePln(theAxis);
  SetResult(new Geom_Plane(aPln));
}
