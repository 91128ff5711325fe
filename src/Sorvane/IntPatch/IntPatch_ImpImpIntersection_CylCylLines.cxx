/*
 * Adds points to an intersection line, working in the solver's order of cylinders and swapping to
 * the callers' order only when a point is stored or read back. AppendPointToLine is the gate that
 * checks range and order, and it calls DensifyLineSegment when the spacing suddenly shrinks.
 * AppendVBoundaryPoints finds where a height met its bound and sends those points through the same
 * gate, smaller U1 first. The line itself is the shared state: every insertion or removal shifts
 * the indices behind it.
 */
#include <IntPatch_ImpImpIntersection_CylCylLines.hxx>

#include <IntPatch_ImpImpIntersection_CylCylSteps.hxx>

#include <cfloat>
#include <climits>
#include <cmath>

namespace
{
typedef IntPatch_ImpImpIntersection_CylCylCurve Curve;

const Standard_Real THE_EPSILON = DBL_EPSILON;

} // namespace

Standard_Integer IntPatch_ImpImpIntersection_CylCylLines::ToInt(const Standard_Real theX)
{
  // NaN is the one value unequal to itself. It would pass both range tests below and reach the
  // cast, whose result is undefined for it.
  if (!(theX == theX))
    return 0;
  // Casting a double outside the int range is undefined. An infinite ratio from two equal U1
  // values ends here or in the test below.
  if (theX >= static_cast<Standard_Real>(INT_MAX))
    return INT_MAX;
  if (theX <= static_cast<Standard_Real>(INT_MIN))
    return INT_MIN;
  return static_cast<Standard_Integer>(theX);
}

IntPatch_ImpImpIntersection_CylCylLines::Boxes::Boxes(const Bnd_Box2d& theBox1, const Bnd_Box2d& theBox2)
{
  theBox1.Get(U1min, V1min, U1max, V1max);
  theBox2.Get(U2min, V2min, U2max, V2max);
}

IntSurf_PntOn2S IntPatch_ImpImpIntersection_CylCylLines::MakePoint(const Context& Ctx, const Standard_Real U1,
                                                                   const Standard_Real V1, const Standard_Real U2,
                                                                   const Standard_Real V2)
{
  const gp_XYZ    aMid = 0.5 * (Ctx.Quad1->Value(U1, V1).XYZ() + Ctx.Quad2->Value(U2, V2).XYZ());
  IntSurf_PntOn2S aP;
  if (Ctx.Reversed)
    aP.SetValue(gp_Pnt(aMid), U2, V2, U1, V1);
  else
    aP.SetValue(gp_Pnt(aMid), U1, V1, U2, V2);
  return aP;
}

Standard_Boolean IntPatch_ImpImpIntersection_CylCylLines::AppendPointToLine(
    const Context& Ctx, const Standard_Boolean CheckStep, const gp_Pnt2d& UV1, const gp_Pnt2d& UV2,
    const Handle(IntSurf_LineOn2S)& Line, const Standard_Integer K, const Standard_Boolean Force,
    const Standard_Boolean AnyOrder)
{
  const Boxes&        b  = Ctx.Box;
  Standard_Real       u1 = UV1.X(), u2 = UV2.X();
  const Standard_Real v1 = UV1.Y(), v2 = UV2.Y();
  // Both U values are shifted in place, so the order test and the stored point use the shifted
  // ones. Force acts on U1 only.
  if (!Curve::FitParameterIntoRange(b.U1min, b.U1max, u1, Ctx.Tol2D, Ctx.Period, Force)
      || !Curve::FitParameterIntoRange(b.U2min, b.U2max, u2, Ctx.Tol2D, Ctx.Period))
    return Standard_False;
  // Heights are not periodic, so they are only tested; one outside by no more than Tol2D is stored
  // as it is.
  if (v1 - b.V1max > Ctx.Tol2D || b.V1min - v1 > Ctx.Tol2D || v2 - b.V2max > Ctx.Tol2D || b.V2min - v2 > Ctx.Tol2D)
    return Standard_False;
  const IntSurf_PntOn2S aNew = MakePoint(Ctx, u1, v1, u2, v2);

  const Standard_Integer aNb = Line->NbPoints();
  if (aNb > 0)
  {
    const IntSurf_PntOn2S& aLast = Line->Value(aNb);
    if (!AnyOrder && FirstU(aLast, Ctx.Reversed) >= u1)
      return Standard_False;
    // The factor just below 1 keeps a point exactly at tolerance distance from counting as the
    // same. After the removal aLast refers to a deleted point and must not be read.
    if (aNew.IsSame(aLast, Ctx.Tol3D * (1.0 - THE_EPSILON), Ctx.Tol2D * (1.0 - THE_EPSILON)))
      Line->RemovePoint(aNb);
  }
  Line->Add(aNew);

  const Standard_Integer n = Line->NbPoints();
  if (CheckStep && n >= 3)
  {
    const Standard_Real    uA = FirstU(Line->Value(n - 2), Ctx.Reversed);
    const Standard_Real    uB = FirstU(Line->Value(n - 1), Ctx.Reversed);
    const Standard_Real    uC = FirstU(Line->Value(n), Ctx.Reversed);
    // Compares the last two steps. U1 values 0, 0.5 and 0.625 give 0.5 / 0.125 = 4, so the
    // interval from 0 to 0.5 is refined for N = 4. A ratio of 2 passes the test but adds nothing,
    // since the two end points already satisfy it.
    const Standard_Integer J  = ToInt((uB - uA) / (uC - uB));
    if (1 < J && J < 2000)
      DensifyLineSegment(Ctx, Line, K, J, n - 2, n - 1);
  }
  return Standard_True;
}

Standard_Boolean IntPatch_ImpImpIntersection_CylCylLines::AppendVBoundaryPoints(
    const Context& Ctx, const Handle(IntPatch_WLine)& Line, const Standard_Real U1, const Standard_Real U2,
    const Standard_Real V1, const Standard_Real V1prev, const Standard_Real V2, const Standard_Real V2prev,
    const Standard_Integer K, const Standard_Boolean Force, Standard_Boolean& OnBound1, Standard_Boolean& OnBound2)
{
  const Boxes& b = Ctx.Box;
  // The bound of one surface that the height reached or crossed, if any.
  auto boundOf = [&](const Standard_Real V, const Standard_Real Vprev, const Standard_Real Vmin,
                     const Standard_Real Vmax, Standard_Real& theBound) {
    // A product that is zero or negative means the two heights lie on opposite sides of the bound
    // or one lies on it. With Vmax = 1, heights 0.8 and 1.2 give -0.2 * 0.2 < 0, hence a crossing.
    if (std::fabs(V - Vmin) <= Ctx.Tol2D || (V - Vmin) * (Vprev - Vmin) <= 0.0)
      theBound = Vmin;
    else if (std::fabs(V - Vmax) <= Ctx.Tol2D || (V - Vmax) * (Vprev - Vmax) <= 0.0)
      theBound = Vmax;
    else
      return Standard_False;
    return Standard_True;
  };
  // Starting anUb at U1 makes the loop below clear a flag that came in true although no bound was
  // met.
  Standard_Real aBound[2] = {0.0, 0.0}, anUb[2] = {U1, U1};
  if (boundOf(V1, V1prev, b.V1min, b.V1max, aBound[0]))
    OnBound1 = IntPatch_ImpImpIntersection_CylCylSteps::FindU1OnVBound(1, *Ctx.Curve, aBound[0], V2, U2, U1, anUb[0]);
  if (boundOf(V2, V2prev, b.V2min, b.V2max, aBound[1]))
    OnBound2 = IntPatch_ImpImpIntersection_CylCylSteps::FindU1OnVBound(2, *Ctx.Curve, aBound[1], V1, U2, U1, anUb[1]);
  if (!OnBound1 && !OnBound2)
    return Standard_True;

  Standard_Boolean* aFlag[2] = {&OnBound1, &OnBound2};
  // The smaller U1 goes first because AppendPointToLine refuses a point not beyond the last one.
  // For anUb = {0.7, 0.4} the order is 1, 0.
  const int         anOrder[2] = {anUb[1] > anUb[0] ? 0 : 1, anUb[1] > anUb[0] ? 1 : 0};
  for (const int i : anOrder)
  {
    Standard_Boolean& anOn = *aFlag[i];
    if (!anOn || U1 <= anUb[i])
    {
      anOn = Standard_False;
      continue;
    }
    Standard_Real u2 = 0.0, v1 = 0.0, v2 = 0.0;
    // The search returns only U1, so the other parameters are recomputed on line K. The height on
    // the bound is then overwritten with the bound itself, which removes rounding.
    anOn = Ctx.Curve->ComputeLinePoint(anUb[i], K, u2, v1, v2);
    (i == 0 ? v1 : v2) = aBound[i];
    // From here the flag means that the point was really stored, not merely that a crossing was
    // found.
    if (anOn)
      anOn = AppendPointToLine(Ctx, Standard_False, gp_Pnt2d(anUb[i], v1), gp_Pnt2d(u2, v2), Line->Curve(), K, Force,
                               Standard_False);
  }
  return Standard_True;
}

void IntPatch_ImpImpIntersection_CylCylLines::DensifyLineSegment(const Context& Ctx,
                                                                 const Handle(IntSurf_LineOn2S)& Line,
                                                                 const Standard_Integer K, const Standard_Integer N,
                                                                 const Standard_Integer I0, const Standard_Integer I1)
{
  if (Line.IsNull() || I1 - I0 + 1 >= N)
    return;
  auto uAt = [&](const Standard_Integer i) { return FirstU(Line->Value(i), Ctx.Reversed); };
  // Intervals at or below this width are not split, which together with the count of insertions
  // ends the loop.
  const Standard_Real aMinDelta = std::max(std::fabs(uAt(I1) - uAt(I0)) / N, Ctx.Tol2D);
  Standard_Integer    anEnd     = I1;
  Standard_Integer    anInserted;
  do
  {
    anInserted = 0;
    // After an insertion the old right end sits at lp + 2, so the stride of two moves on to the
    // next interval. For U1 from 0 to 0.5 and N = 4, the first pass adds 0.25 and the second 0.125
    // and 0.375, giving five points.
    for (Standard_Integer lp = I0; lp < anEnd; lp += 2)
    {
      const Standard_Real uA = uAt(lp), uB = uAt(lp + 1);
      if (std::fabs(uB - uA) <= aMinDelta)
        continue;
      const Standard_Real u = 0.5 * (uA + uB);
      Standard_Real       u2 = 0.0, v1 = 0.0, v2 = 0.0;
      if (!Ctx.Curve->ComputeLinePoint(u, K, u2, v1, v2))
        continue;
      // Only U2 needs shifting: u lies between two U1 values already stored.
      Curve::FitParameterIntoRange(Ctx.Box.U2min, Ctx.Box.U2max, u2, Ctx.Tol2D, Ctx.Period);
      Line->InsertBefore(lp + 1, MakePoint(Ctx, u, v1, u2, v2));
      ++anEnd;
      ++anInserted;
    }
  } while (anEnd - I0 + 1 < N && anInserted > 0);
}
