/*
 * Finds the points of an extrusion surface at extremal distance from a given point. Initialize
 * comes first and picks one of two routes, which Perform then follows for each point. For a line
 * or conic with a usable plane, the point is projected along the extrusion onto that plane and the
 * extrema to the curve are found there; they are lifted straight to the surface when the extrusion
 * is normal to the plane, and otherwise serve as starts for a root search. Other cases go to a
 * sampling solver. The accessors read from the route in use.
 */
#include <Extrema_ExtPExtS.hxx>

#include <ElCLib.hxx>
#include <Extrema_ExtPElC.hxx>
#include <Precision.hxx>
#include <StdFail_NotDone.hxx>
#include <Standard_OutOfRange.hxx>
#include <math_FunctionSetRoot.hxx>
#include <math_Vector.hxx>

#include <cfloat>
#include <cmath>

IMPLEMENT_STANDARD_RTTI(Extrema_ExtPExtS, Standard_Transient)

namespace
{
// Lines and conics: the curves with a closed-form point/curve solver.
Standard_Boolean isElementary(const GeomAbs_CurveType theType) noexcept
{
  return theType == GeomAbs_Line || theType == GeomAbs_Circle || theType == GeomAbs_Ellipse
         || theType == GeomAbs_Hyperbola || theType == GeomAbs_Parabola;
}

// The point where the line through Q of direction D meets the plane
// through O of normal N.
gp_Pnt projectAlong(const gp_Pnt& Q, const gp_XYZ& D, const gp_XYZ& O, const gp_XYZ& N)
{
  // D must not lie in the plane, or the divisor is zero. Initialize checks this for the curve's
  // plane, and the section plane in Perform has D itself as normal.
  const Standard_Real t = (O - Q.XYZ()).Dot(N) / D.Dot(N);
  return gp_Pnt(Q.XYZ() + D * t);
}
} // namespace

Extrema_ExtPExtS::Extrema_ExtPExtS()
    : myUMin(0.0), myUMax(0.0), myParTolU(0.0), myVMin(0.0), myVMax(0.0), myParTolV(0.0),
      myUsesClosedForm(Standard_False), myIsDone(Standard_False), myNbResults(0)
{
}

Extrema_ExtPExtS::Extrema_ExtPExtS(const gp_Pnt& P, const Handle(Adaptor3d_HSurfaceOfLinearExtrusion)& S,
                                   const Standard_Real Umin, const Standard_Real Usup, const Standard_Real Vmin,
                                   const Standard_Real Vsup, const Standard_Real TolU, const Standard_Real TolV)
    : Extrema_ExtPExtS()
{
  Initialize(S, Umin, Usup, Vmin, Vsup, TolU, TolV);
  Perform(P);
}

Extrema_ExtPExtS::Extrema_ExtPExtS(const gp_Pnt& P, const Handle(Adaptor3d_HSurfaceOfLinearExtrusion)& S,
                                   const Standard_Real TolU, const Standard_Real TolV)
    : Extrema_ExtPExtS()
{
  Initialize(S, S->FirstUParameter(), S->LastUParameter(), S->FirstVParameter(), S->LastVParameter(), TolU, TolV);
  Perform(P);
}

void Extrema_ExtPExtS::Initialize(const Handle(Adaptor3d_HSurfaceOfLinearExtrusion)& S, const Standard_Real Umin,
                                  const Standard_Real Usup, const Standard_Real Vmin, const Standard_Real Vsup,
                                  const Standard_Real TolU, const Standard_Real TolV)
{
  myUMin    = Umin;
  myUMax    = Usup;
  myVMin    = Vmin;
  myVMax    = Vsup;
  myParTolU = TolU;
  myParTolV = TolV;

  myBasisCurve = S->BasisCurve();
  myFunc.Initialize(S->Surface());
  mySurface = S;

  const GeomAbs_CurveType aType = myBasisCurve->GetType();
  switch (aType)
  {
    // A line defines no plane, so the frame takes the line's own direction as its normal. An
    // extrusion at right angles to the line then has a zero product in the test below and goes to
    // the sampler.
    case GeomAbs_Line: {
      const gp_Lin aLin = myBasisCurve->Line();
      myCurvePlaneFrame = gp_Ax2(aLin.Location(), aLin.Direction());
      break;
    }
    case GeomAbs_Circle:
      myCurvePlaneFrame = myBasisCurve->Circle().Position();
      break;
    case GeomAbs_Ellipse:
      myCurvePlaneFrame = myBasisCurve->Ellipse().Position();
      break;
    case GeomAbs_Hyperbola:
      myCurvePlaneFrame = myBasisCurve->Hyperbola().Position();
      break;
    case GeomAbs_Parabola:
      myCurvePlaneFrame = myBasisCurve->Parabola().Position();
      break;
    default:
      myCurvePlaneFrame = gp_Ax2();
      break;
  }

  myExtrusionDir = gp_Vec(S->Direction());
  // The extrusion direction must leave the curve's plane.
  myUsesClosedForm = isElementary(aType)
                     && std::fabs(myCurvePlaneFrame.Direction().XYZ().Dot(myExtrusionDir.XYZ())) > DBL_MIN;
  // The sampler is set up on this route only, so code that reads it has to look at
  // myUsesClosedForm first.
  if (!myUsesClosedForm)
    mySampler.Initialize(S->Surface(), 32, 32, Umin, Usup, Vmin, Vsup, TolU, TolV);
}

// The conic formulas accept parameters outside the bounds, which MakePreciser needs when it looks
// one step past either end.
gp_Pnt Extrema_ExtPExtS::curveValue(const Standard_Real U) const
{
  switch (myBasisCurve->GetType())
  {
    case GeomAbs_Line:
      return ElCLib::Value(U, myBasisCurve->Line());
    case GeomAbs_Circle:
      return ElCLib::Value(U, myBasisCurve->Circle());
    case GeomAbs_Ellipse:
      return ElCLib::Value(U, myBasisCurve->Ellipse());
    case GeomAbs_Hyperbola:
      return ElCLib::Value(U, myBasisCurve->Hyperbola());
    case GeomAbs_Parabola:
      return ElCLib::Value(U, myBasisCurve->Parabola());
    default:
      return myBasisCurve->Value(U);
  }
}

Standard_Real Extrema_ExtPExtS::generatrixSqDist(const Standard_Real U, const gp_Pnt& P,
                                                 const gp_Ax2& SectionFrame) const
{
  const gp_Pnt aFoot = projectAlong(curveValue(U), myExtrusionDir.XYZ(), SectionFrame.Location().XYZ(),
                                    SectionFrame.Direction().XYZ());
  return P.SquareDistance(aFoot);
}

void Extrema_ExtPExtS::MakePreciser(Standard_Real& U, const gp_Pnt& P, const Standard_Boolean IsMin,
                                    const gp_Ax2& SectionFrame) const
{
  if (U > myUMax)
  {
    U = myUMax;
    return;
  }
  if (U < myUMin)
  {
    U = myUMin;
    return;
  }

  Standard_Real       aStep = (myUMax - myUMin) / 30.0;
  Standard_Real       d0    = generatrixSqDist(U, P, SectionFrame);
  Standard_Real       dp    = generatrixSqDist(U + aStep, P, SectionFrame);
  const Standard_Real dm    = generatrixSqDist(U - aStep, P, SectionFrame);

  Standard_Boolean isContinue = IsMin ? (d0 > dm || d0 > dp) : (dm > d0 || dp > d0);
  // A minimum is looked for on the side where the distance falls; a
  // maximum always towards larger u.
  if (isContinue && dp > d0 && IsMin)
  {
    aStep = -aStep;
    // The loop takes dp as the distance one step ahead, so turning round must also swap in the
    // value from the other side.
    dp    = dm;
  }
  while (isContinue)
  {
    U += aStep;
    if (U > myUMax)
    {
      U = myUMax;
      break;
    }
    if (U < myUMin)
    {
      U = myUMin;
      break;
    }
    d0         = dp;
    dp         = generatrixSqDist(U + aStep, P, SectionFrame);
    isContinue = IsMin ? d0 > dp : dp > d0;
  }
}

// Returns whether there is room for another result, four being the limit; callers stop on false,
// which keeps the next write inside the arrays. Points that coincide in space are stored once,
// even if their parameters differ, because several starts can reach the same solution.
Standard_Boolean Extrema_ExtPExtS::addDistinct(const Extrema_POnSurf& thePoint, const Standard_Real theSqDist)
{
  const Standard_Real aTol2 = Precision::Confusion() * Precision::Confusion();
  for (Standard_Integer k = 0; k < myNbResults; ++k)
  {
    if (myResults[k].Pnt().SquareDistance(thePoint.Pnt()) <= aTol2)
      return myNbResults < 4;
  }
  myResults[myNbResults]      = thePoint;
  myResultSqDist[myNbResults] = theSqDist;
  ++myNbResults;
  return myNbResults < 4;
}

void Extrema_ExtPExtS::Perform(const gp_Pnt& P)
{
  myIsDone    = Standard_False;
  myNbResults = 0;

  if (!myUsesClosedForm)
  {
    mySampler.Perform(P);
    myIsDone    = mySampler.IsDone();
    // Only the count is copied; the points and distances stay in the sampler, where the accessors
    // fetch them.
    myNbResults = myIsDone ? mySampler.NbExt() : 0;
    return;
  }

  const gp_XYZ& D  = myExtrusionDir.XYZ();
  const gp_XYZ& N  = myCurvePlaneFrame.Direction().XYZ();
  // Sliding P along D does not change its distance to any generatrix, so Pe can stand in for P in
  // the curve's plane.
  const gp_Pnt  Pe = projectAlong(P, D, myCurvePlaneFrame.Location().XYZ(), N);

  Extrema_ExtPElC     anExt;
  const Standard_Real anInf = Precision::Infinite();
  // The whole curve is searched rather than the given bounds. An extremum outside them can still
  // serve the oblique case, where MakePreciser clamps it to the nearer end.
  switch (myBasisCurve->GetType())
  {
    case GeomAbs_Line:
      anExt.Perform(Pe, myBasisCurve->Line(), myParTolU, -anInf, anInf);
      break;
    case GeomAbs_Circle:
      anExt.Perform(Pe, myBasisCurve->Circle(), myParTolU, 0.0, 2.0 * M_PI);
      break;
    case GeomAbs_Ellipse:
      anExt.Perform(Pe, myBasisCurve->Ellipse(), myParTolU, 0.0, 2.0 * M_PI);
      break;
    case GeomAbs_Hyperbola:
      anExt.Perform(Pe, myBasisCurve->Hyperbola(), myParTolU, -anInf, anInf);
      break;
    case GeomAbs_Parabola:
      anExt.Perform(Pe, myBasisCurve->Parabola(), myParTolU, -anInf, anInf);
      break;
    default:
      return;
  }
  // A failed curve solver leaves the result not done, with no extrema.
  if (!anExt.IsDone())
    return;

  // Opposite directions pass as parallel too; V stays right because it is measured along D with
  // its sign.
  const Standard_Boolean isPlanar = gp_Dir(myExtrusionDir).IsParallel(myCurvePlaneFrame.Direction(),
                                                                      Precision::Angular());
  const Standard_Boolean isPeriodic = myBasisCurve->IsPeriodic();
  // The plane through P normal to D: projecting C(u) on it along D gives
  // the foot of the perpendicular from P to the generatrix through C(u).
  const gp_Ax2 aSection(P, gp_Dir(myExtrusionDir));

  math_Vector aTol(1, 2), aStart(1, 2), anInfB(1, 2), aSupB(1, 2), aUV(1, 2), aG(1, 2);
  aTol(1)   = myParTolU;
  aTol(2)   = myParTolV;
  anInfB(1) = myUMin;
  anInfB(2) = myVMin;
  aSupB(1)  = myUMax;
  aSupB(2)  = myVMax;

  const Standard_Integer aNbExt = anExt.NbExt();
  for (Standard_Integer i = 1; i <= aNbExt; ++i)
  {
    Standard_Real U = anExt.Point(i).Parameter();
    if (isPeriodic)
    {
      // Of the curves handled here only circles and ellipses are periodic, both with period 2 pi.
      // The solver answers from 0 to 2 pi, so U is moved into the turn that starts at myUMin: with
      // myUMin = -3.14, 4.71 becomes about -1.57. U2 only fills the second argument.
      Standard_Real U2 = U;
      ElCLib::AdjustPeriodic(myUMin, myUMin + 2.0 * M_PI, Precision::PConfusion(), U, U2);
    }

    if (isPlanar)
    {
      // For a circle of radius 2 in z = 0 extruded along Z and P = (5, 0, 3), Pe is (5, 0, 0) and
      // the nearest curve point P1 is (2, 0, 0) at U = 0. Lifting gives V = 3, the point (2, 0, 3)
      // and the squared distance 9, the same as in the plane.
      const gp_Pnt&       P1 = anExt.Point(i).Value();
      const gp_Pnt        Pe2(P1.XYZ() + D * (P.XYZ() - P1.XYZ()).Dot(D));
      const Standard_Real V = (Pe2.XYZ() - P1.XYZ()).Dot(D);
      myResults[myNbResults].SetValues(U, V, Pe2);
      myResultSqDist[myNbResults] = anExt.SquareDistance(i);
      if (++myNbResults == 4)
        break;
      continue;
    }

    // Oblique: walk to a start near the extremum, refine on the surface.
    const Standard_Boolean isMin  = anExt.IsMin(i);
    Standard_Boolean       isFull = Standard_False;
    for (Standard_Integer aPass = 0; aPass < 2 && !isFull; ++aPass)
    {
      myFunc.SetPoint(P);
      // The second start mirrors the parameter where the first walk ended, not the curve solver's
      // value. An end at 0.8 gives -0.8, which MakePreciser clamps to 0 when myUMin is 0.
      if (aPass == 1)
        U = -U;
      MakePreciser(U, P, isMin, aSection);
      const gp_Pnt P1 = curveValue(U);
      aStart(1)       = U;
      // This V is the foot of the perpendicular from P on the generatrix through P1, so the search
      // starts at the best point of that generatrix.
      aStart(2)       = (P.XYZ() - P1.XYZ()).Dot(D);
      math_FunctionSetRoot aSolver(myFunc, aTol, 100);
      aSolver.Perform(myFunc, aStart, anInfB, aSupB, Standard_False);

      // Solutions are collected by myFunc during the search, so they are read from it and not from
      // aSolver.
      for (Standard_Integer j = 1; j <= myFunc.NbExt() && !isFull; ++j)
      {
        const Standard_Real aSqDist = myFunc.SquareDistance(j);
        if (aPass == 1 && aSqDist > Precision::SquareConfusion())
        {
          // The solutions of the second start must be orthogonal.
          const Standard_Real d = std::sqrt(aSqDist);
          myFunc.Point(j).Parameters(aUV(1), aUV(2));
          myFunc.Value(aUV, aG);
          gp_Pnt aPnt;
          gp_Vec aSu, aSv;
          mySurface->D1(aUV(1), aUV(2), aPnt, aSu, aSv);
          const Standard_Real aSuM  = aSu.Magnitude();
          const Standard_Real aSvM  = aSv.Magnitude();
          const Standard_Real anEps = Precision::PConfusion();
          // Dividing by the distance and the tangent's length leaves the cosine of the angle
          // between them: 0.002 with d = 2 and a tangent of length 10 gives 0.0001, far above the
          // tolerance, so the point is dropped. A vanishing tangent has no direction and is not
          // tested. Points almost on the surface skip the whole test, as d would be close to zero.
          if ((aSuM > anEps && std::fabs(aG(1)) / d / aSuM > anEps)
              || (aSvM > anEps && std::fabs(aG(2)) / d / aSvM > anEps))
            continue;
        }
        // Once four results are stored, isFull ends this loop, the passes and the outer loop.
        isFull = !addDistinct(myFunc.Point(j), aSqDist);
      }
    }
    if (isFull)
      break;
  }
  myIsDone = Standard_True;
}

void Extrema_ExtPExtS::check(const Standard_Integer N) const
{
  if (!myIsDone)
    StdFail_NotDone::Raise("");
  if (N < 1 || N > myNbResults)
    Standard_OutOfRange::Raise("");
}

Standard_Integer Extrema_ExtPExtS::NbExt() const
{
  if (!myIsDone)
    StdFail_NotDone::Raise("");
  return myNbResults;
}

Standard_Real Extrema_ExtPExtS::SquareDistance(const Standard_Integer N) const
{
  check(N);
  // N counts from 1 while the arrays count from 0; the sampler takes N as it is.
  return myUsesClosedForm ? myResultSqDist[N - 1] : mySampler.SquareDistance(N);
}

const Extrema_POnSurf& Extrema_ExtPExtS::Point(const Standard_Integer N) const
{
  check(N);
  return myUsesClosedForm ? myResults[N - 1] : mySampler.Point(N);
}
