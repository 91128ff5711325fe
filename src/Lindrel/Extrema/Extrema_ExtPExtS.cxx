/*
 * Finds where the distance from a point to an extruded surface is extremal, by reducing the
 * problem to the basis curve whenever that curve is a line or conic that the extrusion direction
 * leaves. Initialize stores the box, builds the plane of the curve and chooses between the closed
 * form and the sampler; Perform reads those choices, so it has to come second. On the closed-form
 * road the point is projected along the direction onto the plane, and the curve extrema found
 * there are either lifted straight back or used as starts for a walk and a root finder. Results
 * gather in myResults, which the queries in the class read.
 */
#include <Extrema_ExtPExtS.hxx>

#include <ElCLib.hxx>
#include <Extrema_ExtPElC.hxx>
#include <Extrema_SweptBasisCurve.hxx>
#include <Precision.hxx>
#include <math_FunctionSetRoot.hxx>
#include <math_Vector.hxx>

#include <cfloat>
#include <cmath>

IMPLEMENT_STANDARD_RTTI(Extrema_ExtPExtS, Standard_Transient)

namespace
{
// The point where the line through Q of direction D meets the plane
// through O of normal N.
gp_Pnt projectAlong(const gp_Pnt& Q, const gp_XYZ& D, const gp_XYZ& O, const gp_XYZ& N)
{
  // The divisor must not be zero. Perform relies on the check in Initialize that D leaves the
  // curve's plane, and generatrixSqDist passes a plane whose normal is D itself, where the divisor
  // is 1. With Q = (0, 0, 5), D = N = (0, 0, 1) and O at the origin, t is -5 and the result is (0,
  // 0, 0).
  const Standard_Real t = (O - Q.XYZ()).Dot(N) / D.Dot(N);
  return gp_Pnt(Q.XYZ() + D * t);
}

// U brought to the nearer bound when it lies outside [theMin, theMax]; true
// when it did.
Standard_Boolean clampToRange(Standard_Real& U, const Standard_Real theMin, const Standard_Real theMax) noexcept
{
  // A value exactly on a bound is inside and returns false, so MakePreciser still walks from
  // there.
  if (U > theMax)
    U = theMax;
  else if (U < theMin)
    U = theMin;
  else
    return Standard_False;
  return Standard_True;
}
} // namespace

Extrema_ExtPExtS::Extrema_ExtPExtS()
    : myUMin(0.0), myUMax(0.0), myParTolU(0.0), myVMin(0.0), myVMax(0.0), myParTolV(0.0)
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
  // The box is the surface's own parameter range.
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
  if (aType == GeomAbs_Line)
  {
    // The plane normal to the line.
    const gp_Lin aLin = myBasisCurve->Line();
    // A line fixes no plane of its own, so its direction serves as the normal. An extrusion along
    // the line itself is then parallel to that normal, and one perpendicular to the line lies in
    // the plane and goes to the sampler.
    myCurvePlaneFrame = gp_Ax2(aLin.Location(), aLin.Direction());
  }
  else
    myCurvePlaneFrame = Extrema_SweptBasisCurve::ConicFrame(*myBasisCurve);

  // The direction has unit length, so a dot product with it is directly a V parameter.
  myExtrusionDir = gp_Vec(S->Direction());
  // The extrusion direction must leave the curve's plane.
  myResults.SetClosedForm(Extrema_SweptBasisCurve::IsElementary(aType)
                          && std::fabs(myCurvePlaneFrame.Direction().XYZ().Dot(myExtrusionDir.XYZ())) > DBL_MIN);
  // The sampler gets its grid just on its own road; the closed form never reads it.
  if (!myResults.UsesClosedForm())
    myResults.Sampler().Initialize(S->Surface(), 32, 32, Umin, Usup, Vmin, Vsup, TolU, TolV);
}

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
  // The whole infinite generatrix is measured here; the V bounds play no part in this distance.
  const gp_Pnt aFoot = projectAlong(curveValue(U), myExtrusionDir.XYZ(), SectionFrame.Location().XYZ(),
                                    SectionFrame.Direction().XYZ());
  return P.SquareDistance(aFoot);
}

void Extrema_ExtPExtS::MakePreciser(Standard_Real& U, const gp_Pnt& P, const Standard_Boolean IsMin,
                                    const gp_Ax2& SectionFrame) const
{
  // A start outside the range is moved to the nearer bound and not walked any further.
  if (clampToRange(U, myUMin, myUMax))
    return;

  // A u range of [0, 3] gives steps of 0.1. The probes on either side are not clamped, so they may
  // lie up to one step outside the range.
  Standard_Real       aStep = (myUMax - myUMin) / 30.0;
  Standard_Real       d0    = generatrixSqDist(U, P, SectionFrame);
  Standard_Real       dp    = generatrixSqDist(U + aStep, P, SectionFrame);
  const Standard_Real dm    = generatrixSqDist(U - aStep, P, SectionFrame);

  Standard_Boolean isContinue = IsMin ? (d0 > dm || d0 > dp) : (dm > d0 || dp > d0);
  // A minimum is looked for on the side where the distance falls; a
  // maximum always towards larger u.
  if (isContinue && dp > d0 && IsMin)
  {
    // Here the minimum lies towards smaller u. Once the step is reversed, the neighbour ahead is
    // the one measured as dm, so dp has to take its value before the loop starts.
    aStep = -aStep;
    dp    = dm;
  }
  // On entry to each turn dp is the squared distance one step ahead of U. For a minimum with
  // distances 9, 4, 1, 2 along the walk, U stops at the 1. The comparisons are strict, so a flat
  // stretch ends the walk, and reaching a bound ends it too.
  while (isContinue)
  {
    U += aStep;
    if (clampToRange(U, myUMin, myUMax))
      break;
    d0         = dp;
    dp         = generatrixSqDist(U + aStep, P, SectionFrame);
    isContinue = IsMin ? d0 > dp : dp > d0;
  }
}

void Extrema_ExtPExtS::Perform(const gp_Pnt& P)
{
  // A true result means the sampler has dealt with P and the closed form must not run.
  if (myResults.PerformSampled(P))
    return;

  const gp_XYZ& D  = myExtrusionDir.XYZ();
  const gp_XYZ& N  = myCurvePlaneFrame.Direction().XYZ();
  // Projection along D shrinks each generatrix to its curve point, which turns the surface problem
  // into a plane one. Distances survive this exactly when D is normal to the plane; otherwise the
  // plane extrema are just starting values.
  const gp_Pnt  Pe = projectAlong(P, D, myCurvePlaneFrame.Location().XYZ(), N);

  Extrema_ExtPElC anExt;
  if (!Extrema_SweptBasisCurve::Perform(anExt, Pe, *myBasisCurve, myParTolU) || !anExt.IsDone())
    return;

  // Opposite directions count as parallel too; V is measured along D below, so its sign stays
  // right in both cases.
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
      Standard_Real U2 = U;
      // The result starts at myUMin: with myUMin = 0, a parameter of -pi/2 becomes 3 pi/2. U2 is
      // there because the call adjusts a pair; its value is not used.
      ElCLib::AdjustPeriodic(myUMin, myUMin + 2.0 * M_PI, Precision::PConfusion(), U, U2);
    }

    if (isPlanar)
    {
      const gp_Pnt&       P1 = anExt.Point(i).Value();
      // Moves from the curve point along D to the height of P. With P1 = (1, 0, 0), D = (0, 0, 1)
      // and P = (3, 0, 5), Pe2 is (1, 0, 5) and V is 5; the squared distance 4 found in the plane
      // is also the one in space. Neither parameter is compared with the box here;
      // Extrema_ExtPS::TreatSolution does that for its own results.
      const gp_Pnt        Pe2(P1.XYZ() + D * (P.XYZ() - P1.XYZ()).Dot(D));
      const Standard_Real V = (Pe2.XYZ() - P1.XYZ()).Dot(D);
      myResults.Append(Extrema_POnSurf(U, V, Pe2), anExt.SquareDistance(i));
      if (myResults.IsFull())
        break;
      continue;
    }

    // Oblique: walk to a start near the extremum, refine on the surface.
    const Standard_Boolean isMin  = anExt.IsMin(i);
    Standard_Boolean       isFull = Standard_False;
    // One start may lead to just one of several extrema, so a second is tried at the opposite
    // parameter. It negates the U that the first walk left behind: a walk ending at 0.5 gives a
    // second start at -0.5, moved to a bound if that is outside the range.
    for (Standard_Integer aPass = 0; aPass < 2 && !isFull; ++aPass)
    {
      myFunc.SetPoint(P);
      if (aPass == 1)
        U = -U;
      MakePreciser(U, P, isMin, aSection);
      const gp_Pnt P1 = curveValue(U);
      aStart(1)       = U;
      // V of the foot of the perpendicular from P on the generatrix through P1, the best V for
      // this U.
      aStart(2)       = (P.XYZ() - P1.XYZ()).Dot(D);
      math_FunctionSetRoot aSolver(myFunc, aTol, 100);
      aSolver.Perform(myFunc, aStart, anInfB, aSupB, Standard_False);

      for (Standard_Integer j = 1; j <= myFunc.NbExt() && !isFull; ++j)
      {
        const Standard_Real aSqDist = myFunc.SquareDistance(j);
        // The test below divides by the distance, so a point practically on the surface is
        // accepted without it.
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
          // Dividing by the distance and the length of the derivative turns each residual into a
          // cosine, independent of scale. A residual of 0.006 at distance 2 with a derivative of
          // length 3 gives 0.001, far above the tolerance, and the solution is dropped. A
          // vanishing derivative gives no direction to test and is left out.
          if ((aSuM > anEps && std::fabs(aG(1)) / d / aSuM > anEps)
              || (aSvM > anEps && std::fabs(aG(2)) / d / aSvM > anEps))
            continue;
        }
        isFull = !myResults.AddDistinct(myFunc.Point(j), aSqDist);
      }
    }
    if (isFull)
      break;
  }
  // Reached even when no extremum was kept: done with zero results differs from the early return
  // above, which leaves the results not done.
  myResults.SetDone();
}
