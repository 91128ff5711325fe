/*
 * Makes circles held by handle, along three paths. A complete gp_Circ2d is wrapped as it is; a
 * radius given with an axis or axis system is tested here; the other inputs go through
 * gce_MakeCirc2d, whose value is then wrapped. Except for the concentric circle through a point,
 * that last path also copies the maker's status.
 */
#include <GCE2d_MakeCircle.hxx>

#include <gce_MakeCirc2d.hxx>

GCE2d_MakeCircle::GCE2d_MakeCircle(const gp_Circ2d& theC)
{
  SetResult(new Geom2d_Circle(theC));
}

GCE2d_MakeCircle::GCE2d_MakeCircle(const gp_Ax2d& theA, const Standard_Real theRadius, const Standard_Boolean theSense)
{
  // Tested first so that a negative radius is reported as a status, where the Geom2d_Circle
  // constructor would raise. Zero passes and gives a circle reduced to its centre.
  if (theRadius < 0.0)
  {
    TheError = gce_RadiusBelowZero;
    return;
  }
  SetResult(new Geom2d_Circle(theA, theRadius, theSense));
}

GCE2d_MakeCircle::GCE2d_MakeCircle(const gp_Ax22d& theA, const Standard_Real theRadius)
{
  if (theRadius < 0.0)
  {
    TheError = gce_RadiusBelowZero;
    return;
  }
  SetResult(new Geom2d_Circle(theA, theRadius));
}

GCE2d_MakeCircle::GCE2d_MakeCircle(const gp_Circ2d& theCirc, const Standard_Real theDist)
{
  const gce_MakeCirc2d aMaker(theCirc, theDist);
  // Copied before the test, so that a refusal by the maker reaches the caller; Value() is read
  // only once the maker is done.
  TheError = aMaker.Status();
  if (aMaker.IsDone())
    SetResult(new Geom2d_Circle(aMaker.Value()));
}

GCE2d_MakeCircle::GCE2d_MakeCircle(const gp_Circ2d& theCirc, const gp_Pnt2d& thePoint)
{
  // Converts the maker straight to its value, without going through its status.
  const gp_Circ2d aCirc = gce_MakeCirc2d(theCirc, thePoint);
  SetResult(new Geom2d_Circle(aCirc));
}

GCE2d_MakeCircle::GCE2d_MakeCircle(const gp_Pnt2d& theP1, const gp_Pnt2d& theP2, const gp_Pnt2d& theP3)
{
  const gce_MakeCirc2d aMaker(theP1, theP2, theP3);
  TheError = aMaker.Status();
  if (aMaker.IsDone())
    SetResult(new Geom2d_Circle(aMaker.Value()));
}

GCE2d_MakeCircle::GCE2d_MakeCircle(const gp_Pnt2d& theCenter, const Standard_Real theRadius,
                                   const Standard_Boolean theSense)
{
  const gce_MakeCirc2d aMaker(theCenter, theRadius, theSense);
  TheError = aMaker.Status();
  if (aMaker.IsDone())
    SetResult(new Geom2d_Circle(aMaker.Value()));
}

GCE2d_MakeCircle::GCE2d_MakeCircle(const gp_Pnt2d& theCenter, const gp_Pnt2d& thePoint, const Standard_Boolean theSense)
{
  const gce_MakeCirc2d aMaker(theCenter, thePoint, theSense);
  TheError = aMaker.Status();
  if (aMaker.IsDone())
    SetResult(new Geom2d_Circle(aMaker.Value()));
}
