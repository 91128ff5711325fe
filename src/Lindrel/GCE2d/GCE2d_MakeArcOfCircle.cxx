#include <GCE2d_MakeArcOfCircle.hxx>

#include <IntAna2d_AnaIntersection.hxx>
#include <gce_MakeCirc2d.hxx>
#include <gce_MakeLin2d.hxx>
#include <gp_Lin2d.hxx>

GCE2d_MakeArcOfCircle::GCE2d_MakeArcOfCircle(const gp_Circ2d& theCirc, const Standard_Real theAlpha1,
                                             const Standard_Real theAlpha2, const Standard_Boolean theSense)
{
  Trim(theCirc, theAlpha1, theAlpha2, theSense);
}

GCE2d_MakeArcOfCircle::GCE2d_MakeArcOfCircle(const gp_Circ2d& theCirc, const gp_Pnt2d& theP,
                                             const Standard_Real theAlpha, const Standard_Boolean theSense)
{
  TrimFrom(theCirc, theP, theAlpha, theSense);
}

GCE2d_MakeArcOfCircle::GCE2d_MakeArcOfCircle(const gp_Circ2d& theCirc, const gp_Pnt2d& theP1, const gp_Pnt2d& theP2,
                                             const Standard_Boolean theSense)
{
  TrimBetween(theCirc, theP1, theP2, theSense);
}

GCE2d_MakeArcOfCircle::GCE2d_MakeArcOfCircle(const gp_Pnt2d& theP1, const gp_Pnt2d& theP2, const gp_Pnt2d& theP3)
{
  const gce_MakeCirc2d aMaker(theP1, theP2, theP3);
  TheError = aMaker.Status();
  if (aMaker.IsDone())
    TrimBetween(aMaker.Value(), theP1, theP3, Standard_True);
}

GCE2d_MakeArcOfCircle::GCE2d_MakeArcOfCircle(const gp_Pnt2d& theP1, const gp_Vec2d& theV, const gp_Pnt2d& theP2)
{
  // Raises StdFail_NotDone when the points coincide.
  const gp_Lin2d  aChord = gce_MakeLin2d(theP1, theP2);
  const gp_Dir2d& aD     = aChord.Direction();
  const gp_Pnt2d  aMid((theP1.XY() + theP2.XY()) / 2.0);
  // The centre lies on the bisector of the chord and on the normal of the tangent at theP1.
  const gp_Lin2d aBisector(aMid, gp_Dir2d(-aD.Y(), aD.X()));
  const gp_Lin2d aNormal(theP1, gp_Dir2d(-theV.Y(), theV.X()));

  TheError = gce_CoincidentPoints;
  const IntAna2d_AnaIntersection anInter(aBisector, aNormal);
  if (!anInter.IsDone() || anInter.IsEmpty() || anInter.NbPoints() == 0)
    return; // theV lies along the chord: no centre
  const gp_Pnt2d      aCenter = anInter.Point(1).Value();
  const Standard_Real aRadius = (aCenter.Distance(theP1) + aCenter.Distance(theP2)) / 2.0;
  const gp_Circ2d     aCirc   = gce_MakeCirc2d(aCenter, aRadius, Standard_True);

  // The circle runs counter-clockwise: the arc follows it when theV points to the right of
  // the chord (theV x D > 0) and runs against it otherwise.
  const Standard_Boolean aSense = theV.X() * aD.Y() - theV.Y() * aD.X() > 0.0;
  TrimBetween(aCirc, theP1, theP2, aSense);
}
