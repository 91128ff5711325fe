/*
 * Makes conical surfaces from a finished gp_Cone, from a position with semi-angle and radius
 * tested here, or from points through gce_MakeCone. The first failing test decides the status, and
 * no surface is set after a failure. Four overloads have no construction behind them and raise
 * instead of reporting a status.
 */
#include <GC_MakeConicalSurface.hxx>

#include <Standard_NotImplemented.hxx>
#include <gce_MakeCone.hxx>
#include <gp.hxx>

#include <cmath>

GC_MakeConicalSurface::GC_MakeConicalSurface(const gp_Ax2& theA2, const Standard_Real theAng,
                                             const Standard_Real theRadius)
{
  // The radius is tested before the angle, so a call with a radius of -1 and an angle of 0 reports
  // gce_RadiusBelowZero.
  if (theRadius < 0.0)
  {
    TheError = gce_RadiusBelowZero;
    return;
  }
  // Both ends are excluded: a semi-angle of 0 would be a cylinder and pi/2 a plane.
  // gp::Resolution() is far smaller than the spacing of doubles near pi/2, so the subtraction
  // rounds back to pi/2 and that value itself is the upper limit.
  if (theAng <= gp::Resolution() || theAng >= M_PI / 2.0 - gp::Resolution())
  {
    TheError = gce_SemiAngleOutOfRange;
    return;
  }
  SetResult(new Geom_ConicalSurface(gp_Ax3(theA2), theAng, theRadius));
}

GC_MakeConicalSurface::GC_MakeConicalSurface(const gp_Cone& theC)
{
  SetResult(new Geom_ConicalSurface(theC));
}

GC_MakeConicalSurface::GC_MakeConicalSurface(const gp_Cone&, const gp_Pnt&)
{
  // The exception leaves the constructor, so the caller gets no object whose status could be
  // tested.
  Standard_NotImplemented::Raise("GC_MakeConicalSurface");
}

GC_MakeConicalSurface::GC_MakeConicalSurface(const gp_Cone&, const Standard_Real)
{
  Standard_NotImplemented::Raise("GC_MakeConicalSurface");
}

GC_MakeConicalSurface::GC_MakeConicalSurface(const gp_Pnt& theP1, const gp_Pnt& theP2, const gp_Pnt& theP3,
                                             const gp_Pnt& theP4)
{
  const gce_MakeCone aMaker(theP1, theP2, theP3, theP4);
  TheError = aMaker.Status();
  if (aMaker.IsDone())
    SetResult(new Geom_ConicalSurface(aMaker.Value()));
}

GC_MakeConicalSurface::GC_MakeConicalSurface(const gp_Ax1&, const gp_Pnt&, const gp_Pnt&)
{
  Standard_NotImplemented::Raise("GC_MakeConicalSurface");
}

GC_MakeConicalSurface::GC_MakeConicalSurface(const gp_Lin&, const gp_Pnt&, const gp_Pnt&)
{
  Standard_NotImplemented::Raise("GC_MakeConicalSurface");
}

GC_MakeConicalSurface::GC_MakeConicalSurface(const gp_Pnt& theP1, const gp_Pnt& theP2, const Standard_Real theR1,
                                             const Standard_Real theR2)
{
  const gce_MakeCone aMaker(theP1, theP2, theR1, theR2);
  TheError = aMaker.Status();
  if (aMaker.IsDone())
    SetResult(new Geom_ConicalSurface(aMaker.Value()));
}
