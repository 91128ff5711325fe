#include <GC_MakeArcOfCircle.hxx>

#include <Extrema_ExtElC.hxx>
#include <Extrema_POnCurv.hxx>
#include <gce_MakeCirc.hxx>
#include <gce_MakeLin.hxx>
#include <gp_Lin.hxx>

#include <cfloat>

GC_MakeArcOfCircle::GC_MakeArcOfCircle(const gp_Circ& theCirc, const Standard_Real theAlpha1,
                                       const Standard_Real theAlpha2, const Standard_Boolean theSense)
{
  Trim(theCirc, theAlpha1, theAlpha2, theSense);
}

GC_MakeArcOfCircle::GC_MakeArcOfCircle(const gp_Circ& theCirc, const gp_Pnt& theP, const Standard_Real theAlpha,
                                       const Standard_Boolean theSense)
{
  TrimFrom(theCirc, theP, theAlpha, theSense);
}

GC_MakeArcOfCircle::GC_MakeArcOfCircle(const gp_Circ& theCirc, const gp_Pnt& theP1, const gp_Pnt& theP2,
                                       const Standard_Boolean theSense)
{
  TrimBetween(theCirc, theP1, theP2, theSense);
}

GC_MakeArcOfCircle::GC_MakeArcOfCircle(const gp_Pnt& theP1, const gp_Pnt& theP2, const gp_Pnt& theP3)
{
  const gce_MakeCirc aMaker(theP1, theP2, theP3);
  TheError = aMaker.Status();
  if (!aMaker.IsDone())
    return;
  // The circle through three points has its X direction towards theP1: theP1 is at 0.
  const gp_Circ& aCirc = aMaker.Value();
  Trim(aCirc, 0.0, ElCLib::Parameter(aCirc, theP3), Standard_True);
}

GC_MakeArcOfCircle::GC_MakeArcOfCircle(const gp_Pnt& theP1, const gp_Vec& theV, const gp_Pnt& theP2)
{
  const gce_MakeLin aChord(theP1, theP2);
  TheError = aChord.Status();
  if (!aChord.IsDone())
    return;

  const gp_Dir& aD = aChord.Value().Direction();
  const gp_Dir  aT(theV);
  // Normal of the arc's plane; raises when theV lies along the chord.
  const gp_Dir aZ = aT.Crossed(aD);
  const gp_Dir aB = aZ.Crossed(aD);
  const gp_Pnt aMid((theP1.XYZ() + theP2.XYZ()) / 2.0);
  // The centre lies on the bisector of the chord and on the normal of the tangent at theP1.
  const gp_Lin aBisector(aMid, aB);
  const gp_Dir aN = aT.Crossed(aZ);
  const gp_Lin aNormal(theP1, aN);

  const Extrema_ExtElC anExt(aBisector, aNormal, 1.0e-9);
  if (!anExt.IsDone() || anExt.IsParallel() || anExt.NbExt() == 0)
  {
    TheError = gce_CenterNotFound;
    return;
  }
  Standard_Integer aBest   = 0;
  Standard_Real    aBestSq = DBL_MAX;
  for (Standard_Integer i = 1; i <= anExt.NbExt(); ++i)
  {
    if (anExt.SquareDistance(i) < aBestSq)
    {
      aBestSq = anExt.SquareDistance(i);
      aBest   = i;
    }
  }
  if (aBest == 0)
  {
    // Only reachable with distances that are not numbers.
    TheError = gce_CenterNotFound;
    return;
  }
  Extrema_POnCurv anOnBisector, anOnNormal;
  anExt.Points(aBest, anOnBisector, anOnNormal);
  const gp_Pnt        aCenter((anOnBisector.Value().XYZ() + anOnNormal.Value().XYZ()) / 2.0);
  const Standard_Real aRadius = (aCenter.Distance(theP1) + aCenter.Distance(theP2)) / 2.0;

  // Z as main direction and N as X direction: the parameter grows from theP1 along theV.
  const gp_Circ aCirc(gp_Ax2(aCenter, aZ, aN), aRadius);
  TrimBetween(aCirc, theP1, theP2, Standard_True);
}
