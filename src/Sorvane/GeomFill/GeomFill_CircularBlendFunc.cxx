/*
 * Describes a circular fillet section of constant radius that sweeps along a path between two
 * contact curves, as poles and weights with up to two derivatives. The constructor samples the
 * whole path for the extreme opening angles and a barycentre, then uses the largest angle to fix
 * the form of the section. D0, D1 and D2 rebuild the circle from the trimmed curves that
 * SetInterval sets, whereas the interval queries read the full curves. The three curves must share
 * one parametrisation, because they are evaluated at the same parameter.
 */
#include <GeomFill_CircularBlendFunc.hxx>

#include <GCPnts_QuasiUniformDeflection.hxx>
#include <GeomFill.hxx>
#include <Precision.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColStd_SequenceOfReal.hxx>
#include <gp_Dir.hxx>

#include <cmath>
#include <limits>

IMPLEMENT_STANDARD_RTTI(GeomFill_CircularBlendFunc, Approx_SweepFunction)

namespace
{
//! Directions within 1e-6 rad of parallel or opposite.
Standard_Boolean areParallel(const gp_Vec& W1, const gp_Vec& W2)
{
  // Angle raises an exception for a null vector, so neither contact point may coincide with the
  // path point.
  const Standard_Real a = W1.Angle(W2);
  return a <= 1.e-6 || a >= M_PI - 1.e-6;
}

//! Unit vector of W with its first derivative.
void normalized(const gp_Vec& W, const gp_Vec& DW, gp_Vec& U, gp_Vec& DU)
{
  const Standard_Real l = 1. / W.Magnitude();
  U                     = l * W;
  // Removing the part of DW along U leaves only the turning of the direction. For W = (2, 0, 0)
  // and DW = (3, 4, 0), l is 0.5 and DU is (0, 2, 0).
  DU                    = l * (DW - DW.Dot(U) * U);
}

//! Unit vector of W with its first two derivatives.
void normalized(const gp_Vec& W, const gp_Vec& DW, const gp_Vec& D2W, gp_Vec& U, gp_Vec& DU, gp_Vec& D2U)
{
  const Standard_Real l = 1. / W.Magnitude();
  U                     = l * W;
  // d is the rate of change of the length of W. The second derivative of W / |W| is written out in
  // terms of d, so W must not be null.
  const Standard_Real d = DW.Dot(U);
  D2U                   = l * (D2W + (3. * l * d * d - D2W.Dot(U) - l * DW.SquareMagnitude()) * U - 2. * l * d * DW);
  DU                    = l * (DW - d * U);
}

//! Bounds of A and B merged: bounds within 0.99 PConfusion become their
//! mean.
void merge(const TColStd_Array1OfReal& A, const TColStd_Array1OfReal& B, TColStd_SequenceOfReal& R)
{
  const Standard_Real eps = 0.99 * Precision::PConfusion();
  // Both arrays must be increasing. Merging {0, 1, 2} with {0, 1.5, 2} gives {0, 1, 1.5, 2}, the
  // shared ends appearing once, which avoids intervals of almost no length.
  Standard_Integer    i = A.Lower(), j = B.Lower();
  while (i <= A.Upper() && j <= B.Upper())
  {
    const Standard_Real a = A(i), b = B(j);
    if (std::abs(a - b) <= eps)
    {
      R.Append((a + b) / 2.);
      i++;
      j++;
    }
    else if (b > a)
    {
      R.Append(a);
      i++;
    }
    else
    {
      R.Append(b);
      j++;
    }
  }
  // At most one of these two loops still has bounds to append.
  for (; i <= A.Upper(); i++)
    R.Append(A(i));
  for (; j <= B.Upper(); j++)
    R.Append(B(j));
}

TColStd_Array1OfReal bounds(const Handle(Adaptor3d_HCurve)& C, const GeomAbs_Shape S)
{
  // n intervals have n + 1 bounds, both ends included.
  const Standard_Integer n = C->NbIntervals(S);
  TColStd_Array1OfReal   T(1, n + 1);
  C->Intervals(T, S);
  return T;
}
} // namespace

GeomFill_CircularBlendFunc::GeomFill_CircularBlendFunc(const Handle(Adaptor3d_HCurve)& Path,
                                                       const Handle(Adaptor3d_HCurve)& Curve1,
                                                       const Handle(Adaptor3d_HCurve)& Curve2,
                                                       const Standard_Real Radius, const Standard_Boolean Polynomial)
    : myRadius(Radius),
      myMaxAng(-std::numeric_limits<Standard_Real>::max()),
      myMinAng(std::numeric_limits<Standard_Real>::max()),
      myPath(Path),
      myCurve1(Curve1),
      myCurve2(Curve2),
      myTPath(Path),
      myTCurve1(Curve1),
      myTCurve2(Curve2),
      myDegree(0),
      myNbKnots(0),
      myNbPoles(0),
      myTConv(Convert_TgtThetaOver2)
{
  // discret must come first, as the choice of conversion and GetShape both depend on myMaxAng. The
  // extreme angles start at opposite infinities of the range so that the first sample replaces
  // both.
  discret();
  // The limit is 117 degrees: a section opening to 120 degrees switches to the quasi-angular form,
  // one of 90 degrees keeps the initial rational form. A polynomial request overrides the angle.
  if (Polynomial)
    myTConv = Convert_Polynomial;
  else if (myMaxAng > 0.65 * M_PI)
    myTConv = Convert_QuasiAngular;
  GeomFill::GetShape(myMaxAng, myNbPoles, myNbKnots, myDegree, myTConv);
}

void GeomFill_CircularBlendFunc::discret()
{
  const Standard_Real Uf = myPath->FirstParameter(), Ul = myPath->LastParameter(), Um = (Uf + Ul) / 2.;
  auto estimate = [&](const Handle(Adaptor3d_HCurve)& C) {
    // The length is estimated by the two chords through the middle parameter, which is enough to
    // pick the longer curve and scale the deflection.
    const gp_Pnt Pm = C->Value(Um);
    return C->Value(Uf).Distance(Pm) + Pm.Distance(C->Value(Ul));
  };
  const Standard_Real L1 = estimate(myCurve1), L2 = estimate(myCurve2);
  const Handle(Adaptor3d_HCurve)& aSampled = L1 > L2 ? myCurve1 : myCurve2;

  GCPnts_QuasiUniformDeflection aDistrib;
  // The allowed deflection is 1% of the longer estimate, so the sampling density follows the size
  // of the fillet.
  aDistrib.Initialize(aSampled->GetCurve(), 0.01 * std::max(L1, L2), GeomAbs_C1);

  gp_XYZ aBary(0., 0., 0.);
  auto   sample = [&](const Standard_Real U) {
    const gp_Pnt P1 = myCurve1->Value(U), P2 = myCurve2->Value(U), P = myPath->Value(U);
    const gp_Vec u1(gp_Dir(gp_Vec(P1, P))), u2(gp_Dir(gp_Vec(P2, P)));
    // Rounding can push the dot product of two equal unit vectors slightly above 1, outside the
    // domain of ACos.
    const Standard_Real c = std::min(1., u1.Dot(u2));
    const Standard_Real a = std::abs(ACos(c));
    myMaxAng              = std::max(myMaxAng, a);
    myMinAng              = std::min(myMinAng, a);
    aBary += P1.XYZ() + P2.XYZ();
  };
  Standard_Real aFactor;
  if (aDistrib.IsDone())
  {
    const Standard_Integer n = aDistrib.NbPoints();
    for (Standard_Integer i = 1; i <= n; i++)
      sample(aDistrib.Parameter(i));
    // Each sample adds two points to aBary, one per contact curve, hence 2n.
    aFactor = 1. / (2. * n);
  }
  else
  {
    // When the distribution fails, 21 evenly spaced parameters are used, which makes 42 points in
    // the mean.
    for (Standard_Integer i = 0; i <= 20; i++)
      sample(Uf + i * (Ul - Uf) / 20.);
    aFactor = 1. / 42.;
  }
  myBary = gp_Pnt(aBary * aFactor);
}

Standard_Boolean GeomFill_CircularBlendFunc::D0(const Standard_Real Param, const Standard_Real,
                                                const Standard_Real, TColgp_Array1OfPnt& Poles,
                                                TColgp_Array1OfPnt2d&, TColStd_Array1OfReal& Weigths)
{
  gp_Pnt Center = myTPath->Value(Param);
  const gp_Pnt P1 = myTCurve1->Value(Param), P2 = myTCurve2->Value(Param);
  const gp_Vec W1(P1, Center), W2(P2, Center);
  gp_Vec       N;
  // For parallel directions the cross product gives no usable plane normal, so the path tangent
  // takes its place.
  if (areParallel(W1, W2))
  {
    gp_Pnt P;
    myTPath->D1(Param, P, N);
  }
  else
    N = W1 ^ W2;
  const gp_Vec u1{gp_Dir(W1)}, u2{gp_Dir(W2)}, Nu{gp_Dir(N)};
  // Center held the path point until here. It becomes the mean of the two centres found by going
  // myRadius from each contact point towards the path. With radius 5, contacts (0, 5) and (5, 0)
  // and path point (5, 5), both are (5, 5); when they differ, the mean shares the gap between the
  // sides.
  Center = gp_Pnt(0.5 * (P1.XYZ() + P2.XYZ() + myRadius * u1.XYZ() + myRadius * u2.XYZ()));
  GeomFill::GetCircle(myTConv, u1, u2, Nu, P1, P2, myRadius, Center, Poles, Weigths);
  return Standard_True;
}

Standard_Boolean GeomFill_CircularBlendFunc::D1(const Standard_Real Param, const Standard_Real,
                                                const Standard_Real, TColgp_Array1OfPnt& Poles,
                                                TColgp_Array1OfVec& DPoles, TColgp_Array1OfPnt2d&,
                                                TColgp_Array1OfVec2d&, TColStd_Array1OfReal& Weigths,
                                                TColStd_Array1OfReal& DWeigths)
{
  gp_Pnt Center, P1, P2;
  gp_Vec DCenter, DP1, DP2;
  myTPath->D1(Param, Center, DCenter);
  myTCurve1->D1(Param, P1, DP1);
  myTCurve2->D1(Param, P2, DP2);
  const gp_Vec W1(P1, Center), W2(P2, Center), DW1 = DCenter - DP1, DW2 = DCenter - DP2;
  gp_Vec       N, DN;
  if (areParallel(W1, W2))
  {
    gp_Pnt P;
    // The normal is the path's first derivative here, so its own derivative needs the second one.
    myTPath->D2(Param, P, N, DN);
  }
  else
  {
    N  = W1 ^ W2;
    // Product rule on W1 ^ W2; the order of the factors matters because the cross product changes
    // sign when they are swapped.
    DN = (W1 ^ DW2) + (DW1 ^ W2);
  }
  gp_Vec u1, Du1, u2, Du2, Nu, DNu;
  normalized(W1, DW1, u1, Du1);
  normalized(W2, DW2, u2, Du2);
  normalized(N, DN, Nu, DNu);
  Center  = gp_Pnt(0.5 * (P1.XYZ() + P2.XYZ() + myRadius * (u1.XYZ() + u2.XYZ())));
  // Differentiates the averaged centre above. The radius is constant, so it adds no term of its
  // own.
  DCenter = 0.5 * (DP1 + DP2 + myRadius * (Du1 + Du2));
  GeomFill::GetCircle(myTConv, u1, u2, Du1, Du2, Nu, DNu, P1, P2, DP1, DP2, myRadius, 0., Center, DCenter, Poles,
                      DPoles, Weigths, DWeigths);
  return Standard_True;
}

Standard_Boolean GeomFill_CircularBlendFunc::D2(const Standard_Real Param, const Standard_Real,
                                                const Standard_Real, TColgp_Array1OfPnt& Poles,
                                                TColgp_Array1OfVec& DPoles, TColgp_Array1OfVec& D2Poles,
                                                TColgp_Array1OfPnt2d&, TColgp_Array1OfVec2d&,
                                                TColgp_Array1OfVec2d&, TColStd_Array1OfReal& Weigths,
                                                TColStd_Array1OfReal& DWeigths, TColStd_Array1OfReal& D2Weigths)
{
  gp_Pnt Center, P1, P2;
  gp_Vec DCenter, D2Center, DP1, D2P1, DP2, D2P2;
  myTPath->D2(Param, Center, DCenter, D2Center);
  myTCurve1->D2(Param, P1, DP1, D2P1);
  myTCurve2->D2(Param, P2, DP2, D2P2);
  const gp_Vec W1(P1, Center), W2(P2, Center);
  const gp_Vec DW1 = DCenter - DP1, DW2 = DCenter - DP2, D2W1 = D2Center - D2P1, D2W2 = D2Center - D2P2;
  gp_Vec       N, DN, D2N;
  if (areParallel(W1, W2))
  {
    gp_Pnt P;
    // One order higher than the contact curves again: the second derivative of the tangent is the
    // path's third derivative.
    myTPath->D3(Param, P, N, DN, D2N);
  }
  else
  {
    N   = W1 ^ W2;
    DN  = (W1 ^ DW2) + (DW1 ^ W2);
    // Second-order product rule, in which the mixed term DW1 ^ DW2 occurs twice.
    D2N = (D2W1 ^ W2) + 2. * (DW1 ^ DW2) + (W1 ^ D2W2);
  }
  gp_Vec u1, Du1, D2u1, u2, Du2, D2u2, Nu, DNu, D2Nu;
  normalized(W1, DW1, D2W1, u1, Du1, D2u1);
  normalized(W2, DW2, D2W2, u2, Du2, D2u2);
  // The full, unnormalised derivatives of N have to be ready before this call, since the unit
  // normal's derivatives are computed from them.
  normalized(N, DN, D2N, Nu, DNu, D2Nu);
  Center   = gp_Pnt(0.5 * (P1.XYZ() + P2.XYZ() + myRadius * (u1.XYZ() + u2.XYZ())));
  DCenter  = 0.5 * (DP1 + DP2 + myRadius * (Du1 + Du2));
  D2Center = 0.5 * (D2P1 + D2P2 + myRadius * (D2u1 + D2u2));
  GeomFill::GetCircle(myTConv, u1, u2, Du1, Du2, D2u1, D2u2, Nu, DNu, D2Nu, P1, P2, DP1, DP2, D2P1, D2P2,
                      myRadius, 0., 0., Center, DCenter, D2Center, Poles, DPoles, D2Poles, Weigths, DWeigths,
                      D2Weigths);
  return Standard_True;
}

void GeomFill_CircularBlendFunc::Knots(TColStd_Array1OfReal& TKnots) const
{
  GeomFill::Knots(myTConv, TKnots);
}

void GeomFill_CircularBlendFunc::Mults(TColStd_Array1OfInteger& TMults) const
{
  GeomFill::Mults(myTConv, TMults);
}

Handle(TColStd_HArray1OfReal) GeomFill_CircularBlendFunc::intervals(const GeomAbs_Shape S) const
{
  GeomAbs_Shape aPathS;
  // The path is split for one order of continuity more than requested, because in the parallel
  // case its tangent serves as the section normal. A C1 request therefore splits the path where it
  // is not C2.
  switch (S)
  {
    case GeomAbs_C0:
      aPathS = GeomAbs_C1;
      break;
    case GeomAbs_C1:
      aPathS = GeomAbs_C2;
      break;
    case GeomAbs_C2:
      aPathS = GeomAbs_C3;
      break;
    default:
      aPathS = GeomAbs_CN;
      break;
  }
  TColStd_SequenceOfReal aCurves;
  // The contact curves are merged first and the path is merged into that result, so a break of any
  // of the three curves starts a new interval.
  merge(bounds(myCurve1, S), bounds(myCurve2, S), aCurves);
  // merge reads arrays but writes a sequence, so the intermediate result is copied before the
  // second merge.
  TColStd_Array1OfReal aFirst(1, aCurves.Length());
  for (Standard_Integer i = 1; i <= aCurves.Length(); i++)
    aFirst(i) = aCurves.Value(i);
  TColStd_SequenceOfReal aAll;
  merge(aFirst, bounds(myPath, aPathS), aAll);
  Handle(TColStd_HArray1OfReal) aResult = new TColStd_HArray1OfReal(1, aAll.Length());
  for (Standard_Integer i = 1; i <= aAll.Length(); i++)
    aResult->SetValue(i, aAll.Value(i));
  return aResult;
}

Standard_Integer GeomFill_CircularBlendFunc::NbIntervals(const GeomAbs_Shape S) const
{
  // The bounds are recomputed on each call, here and in Intervals, and nothing is cached.
  return intervals(S)->Length() - 1;
}

void GeomFill_CircularBlendFunc::Intervals(TColStd_Array1OfReal& T, const GeomAbs_Shape S) const
{
  const Handle(TColStd_HArray1OfReal) aBounds = intervals(S);
  // T is written from index 1 and must hold NbIntervals(S) + 1 values for the same S.
  for (Standard_Integer i = 1; i <= aBounds->Length(); i++)
    T(i) = aBounds->Value(i);
}

void GeomFill_CircularBlendFunc::SetInterval(const Standard_Real First, const Standard_Real Last)
{
  // Trimming starts from the full curves, not the previous trim, so intervals may be set in any
  // order. All three are cut to the same range to stay in step. The angles and barycentre sampled
  // at construction are not updated.
  myTPath   = myPath->Trim(First, Last, Precision::PConfusion());
  myTCurve1 = myCurve1->Trim(First, Last, Precision::PConfusion());
  myTCurve2 = myCurve2->Trim(First, Last, Precision::PConfusion());
}

void GeomFill_CircularBlendFunc::GetTolerance(const Standard_Real BoundTol, const Standard_Real SurfTol,
                                              const Standard_Real AngleTol, TColStd_Array1OfReal& Tol3d) const
{
  const Standard_Real t = GeomFill::GetTolerance(myTConv, myMinAng, myRadius, AngleTol, SurfTol);
  // The assignments go from the inside outwards and the ends must come last: with only two or
  // three poles the indices overlap, and the boundary tolerance has to win at the ends. With five
  // poles, t = 5e-4, SurfTol = 1e-3 and BoundTol = 1e-4, the result is 1e-4, 5e-4, 1e-3, 5e-4,
  // 1e-4.
  Tol3d.Init(SurfTol);
  Tol3d(Tol3d.Lower() + 1) = std::min(t, SurfTol);
  Tol3d(Tol3d.Upper() - 1) = std::min(t, SurfTol);
  Tol3d(Tol3d.Lower())     = std::min(t, BoundTol);
  Tol3d(Tol3d.Upper())     = std::min(t, BoundTol);
}

void GeomFill_CircularBlendFunc::GetMinimalWeight(TColStd_Array1OfReal& Weigths) const
{
  // Uses the angle range sampled over the whole path, so the result does not depend on the current
  // interval.
  GeomFill::GetMinimalWeights(myTConv, myMinAng, myMaxAng, Weigths);
}
