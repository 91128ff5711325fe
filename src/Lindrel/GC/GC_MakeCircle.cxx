/*
 * Makes circles held by handle, along three paths. A finished gp_Circ is wrapped directly, a
 * radius given with an axis system is tested on the spot, and the remaining constructions go
 * through gce_MakeCirc. Where the maker's status is copied into TheError, SetResult runs only if
 * the maker is done, so a failure leaves a reason and no circle.
 */
#include <GC_MakeCircle.hxx>

#include <gce_MakeCirc.hxx>

GC_MakeCircle::GC_MakeCircle(const gp_Circ& theC)
{
  SetResult(new Geom_Circle(theC));
}

GC_MakeCircle::GC_MakeCircle(const gp_Ax2& theA2, const Standard_Real theRadius)
{
  // Zero passes and gives a circle reduced to its centre; only a negative radius is refused,
  // before gp_Circ sees it.
  if (theRadius < 0.0)
  {
    TheError = gce_RadiusBelowZero;
    return;
  }
  SetResult(new Geom_Circle(gp_Circ(theA2, theRadius)));
}

GC_MakeCircle::GC_MakeCircle(const gp_Circ& theC, const Standard_Real theDist)
{
  // theDist is signed: from a radius of 5, a distance of -2 asks for a radius of 3.
  const gce_MakeCirc aMaker(theC, theDist);
  TheError = aMaker.Status();
  if (aMaker.IsDone())
    SetResult(new Geom_Circle(aMaker.Value()));
}

GC_MakeCircle::GC_MakeCircle(const gp_Circ& theC, const gp_Pnt& theP)
{
  // The temporary maker converts straight to gp_Circ, so its status is not copied to TheError on
  // this path.
  const gp_Circ aCirc = gce_MakeCirc(theC, theP);
  SetResult(new Geom_Circle(aCirc));
}

GC_MakeCircle::GC_MakeCircle(const gp_Pnt& theP1, const gp_Pnt& theP2, const gp_Pnt& theP3)
{
  const gce_MakeCirc aMaker(theP1, theP2, theP3);
  TheError = aMaker.Status();
  if (aMaker.IsDone())
    SetResult(new Geom_Circle(aMaker.Value()));
}

GC_MakeCircle::GC_MakeCircle(const gp_Pnt& theCenter, const gp_Dir& theNorm, const Standard_Real theRadius)
{
  const gce_MakeCirc aMaker(theCenter, theNorm, theRadius);
  TheError = aMaker.Status();
  if (aMaker.IsDone())
    SetResult(new Geom_Circle(aMaker.Value()));
}

GC_MakeCircle::GC_MakeCircle(const gp_Pnt& theCenter, const gp_Pnt& thePtAxis, const Standard_Real theRadius)
{
  const gce_MakeCirc aMaker(theCenter, thePtAxis, theRadius);
  TheError = aMaker.Status();
  if (aMaker.IsDone())
    SetResult(new Geom_Circle(aMaker.Value()));
}

GC_MakeCircle::GC_MakeCircle(const gp_Ax1& theAxis, const Standard_Real theRadius)
{
  const gce_MakeCirc aMaker(theAxis, theRadius);
  TheError = aMaker.Status();
  if (aMaker.IsDone())
    SetResult(new Geom_Circle(aMaker.Value()));
}
